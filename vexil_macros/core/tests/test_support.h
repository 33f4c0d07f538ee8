// Shared helpers of the core's unit tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "base/str.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"
#include "syntax/lex.h"
#include "syntax/print.h"
#include "syntax/token.h"

namespace vexil {

// Lets tests stream the core's strings into failure messages, and gtest
// print them as text.
inline std::ostream& operator<<(std::ostream& os, StringView s) {
  return os.write(s.data(), static_cast<std::streamsize>(s.size()));
}
inline std::ostream& operator<<(std::ostream& os, const String& s) { return os << s.view(); }

// A view of a literal that may hold NULs.
constexpr StringView operator""_sv(const char* text, std::size_t n) { return {text, n}; }

}  // namespace vexil

namespace vexil::testing {

// One row of a table of expansions: a derive's input and what it must give.
template <typename Expected = String>
struct ExpansionCase {
  const char* input;
  Expected expected;
};

// Compares two token streams by kind and text, and by spacing between two
// punctuation characters (spans ignored): `expected`
// is Rust source, lexed. On mismatch both are printed.
::testing::AssertionResult tokens_eq(const syntax::TokenStream& actual, StringView expected);

// What a thrown Diagnostic said: each message with the line and column of
// its start span, formatted "«line»:«column»: «text»", joined by "\n".
String describe(const syntax::Diagnostic& diagnostic, const syntax::SourceMap& map);

// Runs `body`, which must throw a Diagnostic, and returns describe() of it;
// returns "no diagnostic" when nothing was thrown.
String diagnostic_of(const std::function<void()>& body, const syntax::SourceMap& map);

// The first literal in `tokens` (searching groups too) whose text starts
// with `prefix`, or "" when there is none.
String find_literal(const syntax::TokenStream& tokens, StringView prefix);

// Lexes `source` with spans recorded in `map` and parses it as an item.
syntax::InputItem parse(StringView source, syntax::SourceMap& map);

// The derive's output for `source`, or its Diagnostic rendered as tokens
// (as the entry frame would return it). Adds a test failure where the output
// writes a name the user's scope can shadow (`Option`, `usize`, ...) without
// a path, or calls a method on a value: generated code means the same in any
// module. Adds one for a trait impl without `#[automatically_derived]`
// directly before its `impl`, and for an inherent impl with it.
syntax::TokenStream expand(syntax::TokenStream (*generator)(const syntax::InputItem&),
                           StringView source);

// `tokens` with each `$( ... )` in them (inside groups too) made the
// invisible group that a `macro_rules!` fragment (`$e:expr`, `$t:ty`)
// reaches a derive as.
syntax::TokenStream with_invisible_groups(const syntax::TokenStream& tokens);

// As expand, for a source in which `$( ... )` stands for an invisible group.
syntax::TokenStream expand_from_macro(syntax::TokenStream (*generator)(const syntax::InputItem&),
                                      StringView source);

// A derive's expected expansion kept as Rust in tests/expansions/«name».rs,
// which `cargo test` compiles (vexil/tests/expansions.rs): the item after the
// line `// input:` is the derive's input, the text after the line
// `// expands to:` its output. Items before `// input:` are for the compiler.
struct ExpansionFile {
  String input;
  String expected;
};

// Reads tests/expansions/«name».rs ("enum_count/week"); a test failure, and
// both parts empty, when it is missing or lacks a marker line.
ExpansionFile read_expansion(StringView name);

// The generator's output for the file's input, through expand(), against the
// file's expected output.
::testing::AssertionResult expands_as_file(
    syntax::TokenStream (*generator)(const syntax::InputItem&), StringView name);

}  // namespace vexil::testing
