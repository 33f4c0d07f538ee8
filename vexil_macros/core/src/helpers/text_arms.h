// The `match *self` of derives that pick each variant's text and then do
// one thing with it (pad it, make a String of it), so that the one thing is
// written once rather than in every arm.
#pragma once

#include <cstddef>

#include "base/list.h"
#include "syntax/token.h"

namespace vexil::helpers {

class TextArms {
 public:
  // Set when a variant is skipped as disabled: the match then ends in a
  // wildcard arm.
  bool any_disabled = false;

  // An arm whose variant's text is `text` (a string literal).
  void add_text(syntax::TokenStream pattern, const syntax::Literal& text);
  // An arm that produces the function's result by itself.
  void add_result(syntax::TokenStream pattern, syntax::TokenStream result);

  // The function body. When some arm picks a text:
  // `let __vexil_text: &str = match *self { ... }; «use_text»`, the other
  // arms returning their result; else `match *self { ... }` of the results.
  // A wildcard arm running `disabled` comes last when any_disabled is set.
  syntax::TokenStream finish(syntax::TokenStream use_text, syntax::TokenStream disabled);

 private:
  // Per arm, side by side: its pattern, its value, and 1 when the value is a
  // text, 0 when it is a result (lists of types the core compiles anyway).
  List<syntax::TokenStream> patterns_;
  List<syntax::TokenStream> values_;
  List<std::size_t> is_text_;
};

}  // namespace vexil::helpers
