// The parsed input of a derive: the item that carries it.
#pragma once

#include "base/list.h"
#include "base/optional.h"
#include "syntax/generics.h"
#include "syntax/token.h"

namespace vexil::syntax {

enum class AttrStyle : std::uint8_t { Word, List, NameValue };

// An outer attribute `#[path]`, `#[path(args)]` or `#[path = value]`.
struct Attribute {
  TokenStream tokens;  // `#` and the bracketed group, as written
  TokenStream path;    // the path inside the brackets
  AttrStyle style = AttrStyle::Word;
  Group args;         // List: the delimited group after the path
  Punct eq;           // NameValue: the `=`
  TokenStream value;  // NameValue: the tokens after `=`
};

enum class FieldShape : std::uint8_t { Unit, Named, Unnamed };

struct VariantField {
  List<Attribute> attrs;
  TokenStream vis;
  Optional<Ident> name;  // set for a named field
  TokenStream ty;
};

struct EnumVariant {
  List<Attribute> attrs;
  Ident name;
  FieldShape shape = FieldShape::Unit;
  List<VariantField> fields;
  Optional<TokenStream> discriminant;  // the expression after `=`
  TokenStream tokens;                  // the whole variant as written, attributes included
};

enum class ItemKind : std::uint8_t { Enum, Struct, Union };

struct InputItem {
  List<Attribute> attrs;
  TokenStream vis;
  ItemKind kind = ItemKind::Enum;
  Ident name;
  Generics generics;
  List<EnumVariant> variants;                  // Enum only
  Span variants_span;                          // Enum only: the braces around the variants
  FieldShape struct_shape = FieldShape::Unit;  // Struct and Union only
  List<VariantField> struct_fields;            // Struct and Union only
};

// Parses the tokens of an item carrying a derive: an enum, a struct or a
// union with outer attributes, visibility and generics. Throws a Diagnostic
// for anything else or for malformed input.
InputItem parse_item(const TokenStream& tokens);

}  // namespace vexil::syntax
