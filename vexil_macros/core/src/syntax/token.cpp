#include "syntax/token.h"

namespace vexil::syntax {

Span TokenTree::span() const {
  return std::visit([](const auto& t) { return t.span; }, value);
}

void append(TokenStream& head, const TokenStream& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
}

}  // namespace vexil::syntax
