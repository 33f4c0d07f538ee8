/*
 * Gathers match arms one by one and joins them into a single `match *self` body. The add methods
 * push to all three lists together, so one index describes one arm throughout. finish moves the
 * patterns and values out, so it is called once, after the last add and after any_disabled is
 * settled.
 */
#include "helpers/text_arms.h"

#include <utility>

#include "base/list.h"
#include "syntax/quote.h"

namespace vexil::helpers {

using syntax::quote;
using syntax::TokenStream;

void TextArms::add_text(TokenStream pattern, const syntax::Literal& text) {
  patterns_.push_back(std::move(pattern));
  values_.push_back(syntax::to_tokens(text));
  is_text_.push_back(1);
}

void TextArms::add_result(TokenStream pattern, TokenStream result) {
  patterns_.push_back(std::move(pattern));
  values_.push_back(std::move(result));
  is_text_.push_back(0);
}

TokenStream TextArms::finish(TokenStream use_text, TokenStream disabled) {
  bool picks_text = false;
  for (std::size_t is_text : is_text_) picks_text = picks_text || is_text == 1;
  List<TokenStream> arms;
  arms.reserve(patterns_.size() + 1);
  for (std::size_t i = 0; i < patterns_.size(); ++i) {
    // Beside a text arm the match initialises a `let`, so a result arm must leave the function
    // with `return`; without one the match is the tail expression and the bare value is enough.
    arms.push_back(picks_text && is_text_[i] == 0
                       ? quote("#pattern => return #value", {{"pattern", std::move(patterns_[i])},
                                                             {"value", std::move(values_[i])}})
                       : quote("#pattern => #value", {{"pattern", std::move(patterns_[i])},
                                                      {"value", std::move(values_[i])}}));
  }
  if (any_disabled) arms.push_back(quote("_ => #disabled", {{"disabled", std::move(disabled)}}));
  if (!picks_text) return quote("match *self { #(#arms),* }", {{"arms", std::move(arms)}});
  return quote("let __vexil_text: &::core::primitive::str = match *self { #(#arms),* }; #use_text",
               {{"arms", std::move(arms)}, {"use_text", std::move(use_text)}});
}

}  // namespace vexil::helpers
