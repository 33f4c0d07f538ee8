#include "syntax/diagnostic.h"

#include <utility>

#include "syntax/literal.h"

namespace vexil::syntax {

Diagnostic::Diagnostic(Span span, String message) : Diagnostic(span, span, std::move(message)) {}

Diagnostic::Diagnostic(Span start, Span end, String message) {
  messages_.push_back(DiagnosticMessage{start, end, std::move(message)});
}

Diagnostic Diagnostic::spanning_tokens(const TokenStream& tokens, String message) {
  if (tokens.empty()) return Diagnostic(Span::call_site(), std::move(message));
  return Diagnostic(tokens.front().span(), tokens.back().span(), std::move(message));
}

void Diagnostic::append(const Diagnostic& other) {
  messages_.append(other.messages_.begin(), other.messages_.end());
}

TokenStream Diagnostic::render() const {
  TokenStream out;
  for (const DiagnosticMessage& m : messages_) {
    // The path must resolve in every edition, wherever the message points.
    Span s = m.start.resolved_at_call_site();
    Span end = m.end.resolved_at_call_site();
    // Built in place: pushing a temporary TokenTree moves its variant, and g++ 12
    // at -O2 then takes the inactive alternatives for uninitialised reads.
    out.emplace_back(Punct{':', Spacing::Joint, s});
    out.emplace_back(Punct{':', Spacing::Alone, s});
    out.emplace_back(Ident{"core", s});
    out.emplace_back(Punct{':', Spacing::Joint, s});
    out.emplace_back(Punct{':', Spacing::Alone, s});
    out.emplace_back(Ident{"compile_error", s});
    out.emplace_back(Punct{'!', Spacing::Alone, s});
    out.emplace_back(Group{Delimiter::Brace, {string_literal(m.text, end)}, end, end, end});
  }
  return out;
}

}  // namespace vexil::syntax
