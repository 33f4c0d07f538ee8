#include "helpers/text_arms.h"

#include <utility>

#include "base/list.h"
#include "syntax/quote.h"

namespace vexil::helpers {

using syntax::quote;
using syntax::TokenStream;

void TextArms::add_text(TokenStream pattern, const syntax::Literal& text) {
  arms_.push_back(Arm{std::move(pattern), syntax::to_tokens(text), true});
}

void TextArms::add_result(TokenStream pattern, TokenStream result) {
  arms_.push_back(Arm{std::move(pattern), std::move(result), false});
}

TokenStream TextArms::finish(TokenStream use_text, TokenStream disabled) {
  bool picks_text = false;
  for (const Arm& arm : arms_) picks_text = picks_text || arm.is_text;
  List<TokenStream> arms;
  arms.reserve(arms_.size() + 1);
  for (Arm& arm : arms_) {
    arms.push_back(picks_text && !arm.is_text
                       ? quote("#pattern => return #value", {{"pattern", std::move(arm.pattern)},
                                                             {"value", std::move(arm.value)}})
                       : quote("#pattern => #value", {{"pattern", std::move(arm.pattern)},
                                                      {"value", std::move(arm.value)}}));
  }
  if (any_disabled) arms.push_back(quote("_ => #disabled", {{"disabled", std::move(disabled)}}));
  if (!picks_text) return quote("match *self { #(#arms),* }", {{"arms", std::move(arms)}});
  return quote("let __vexil_text: &::core::primitive::str = match *self { #(#arms),* }; #use_text",
               {{"arms", std::move(arms)}, {"use_text", std::move(use_text)}});
}

}  // namespace vexil::helpers
