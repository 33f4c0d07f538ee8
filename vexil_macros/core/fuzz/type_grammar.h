// Whether tokens are a type, bounds or a where predicate as the compiler
// parses them, judged by code of the fuzzers' own.
//
// The compiler hands a derive only an item it has parsed, so every field
// type is a type. The core's item parser does not check that: it takes a
// field's type as every token up to the next top-level `,` (`u8{x}64gen()`,
// `&mut`), and a derive copies those tokens into its output as they are.
// derive_fuzz's inputs are text; one whose types are not types is an item
// the compiler never hands over, and the output check would read its copied
// tokens as part of the generated code around them (`<&mut as Default>`
// declaring `as`). derive_fuzz runs only inputs whose types pass here.
//
// The grammar is the compiler's, without what needs a feature gate to get
// past its parser; what it refuses that the compiler accepts only narrows
// the inputs. Expressions inside a type (an array's length, a const
// argument in braces) are not judged: the derives copy them whole, inside
// their group. An invisible group (a captured `$t:ty`) is a type.
#pragma once

#include "base/str.h"
#include "syntax/item.h"
#include "syntax/token.h"

namespace vexil::fuzz {

// `tokens` are one type.
bool is_type(const syntax::TokenStream& tokens);

// `tokens` are the bounds after a type parameter's `:` (`Clone + 'a`, or
// none).
bool is_bounds(const syntax::TokenStream& tokens);

// `tokens` are the bounds after a lifetime parameter's `:` (`'a + 'b`, or
// none).
bool is_lifetime_bounds(const syntax::TokenStream& tokens);

// `tokens` are one predicate of a where clause (`T: Clone`, `'a: 'b`,
// `for<'a> &'a T: Debug`).
bool is_where_predicate(const syntax::TokenStream& tokens);

// What of `item`, as the core's parser split it, the compiler would not
// have parsed: "field type `u8 mut`", say; empty when every field type,
// every generic parameter's bounds, type and default, and every where
// predicate is what it should be.
String item_syntax_fault(const syntax::InputItem& item);

// Keywords of every edition, strict and reserved: never a name.
bool is_keyword_of_every_edition(StringView text);

}  // namespace vexil::fuzz
