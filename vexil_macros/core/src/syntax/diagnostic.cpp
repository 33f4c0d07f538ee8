/*
 * Turns failures into messages and messages into `compile_error!` tokens. report() hands a
 * diagnostic to the innermost ReportedDiagnostics on this thread, whose list drops repeats, or
 * throws it when there is none. Diagnostic and DiagnosticList share render_message(), so thrown
 * and gathered errors come out alike.
 */
#include "syntax/diagnostic.h"

#include <utility>

#include "syntax/literal.h"

namespace vexil::syntax {
namespace {

// Innermost live frame on this thread, null outside any; each frame remembers the one it replaced.
thread_local ReportedDiagnostics* current_reported = nullptr;

void render_message(const DiagnosticMessage& m, TokenStream& out) {
  // Built in place: pushing a temporary TokenTree moves its variant, and g++ 12
  // at -O2 then takes the inactive alternatives for uninitialised reads.
  const bool at_user = m.start.position() != 0 && m.end.position() != 0;
  // Both ends need a position: if either is 0, both fall back to the call site, so one message
  // never mixes the two forms.
  Span s = at_user ? Span{m.start.position()} : m.start.resolved_at_call_site();
  Span end = at_user ? Span{m.end.position()} : m.end.resolved_at_call_site();
  if (!at_user) {
    // The path must resolve in every edition, wherever the message points.
    out.emplace_back(Punct{':', Spacing::Joint, s});
    // Joint then Alone makes the two colons read as one `::`.
    out.emplace_back(Punct{':', Spacing::Alone, s});
    out.emplace_back(Ident{"core", s});
    out.emplace_back(Punct{':', Spacing::Joint, s});
    out.emplace_back(Punct{':', Spacing::Alone, s});
  }
  out.emplace_back(Ident{"compile_error", s});
  out.emplace_back(Punct{'!', Spacing::Alone, s});
  // An invocation in braces needs no `;` after it as an item, so several messages can simply
  // follow one another.
  out.emplace_back(Group{Delimiter::Brace, {string_literal(m.text, end)}, end, end, end});
}

}  // namespace

Diagnostic::Diagnostic(Span span, String message) : Diagnostic(span, span, std::move(message)) {}

Diagnostic::Diagnostic(Span start, Span end, String message) {
  messages_.push_back(DiagnosticMessage{start, end, std::move(message)});
}

Diagnostic Diagnostic::spanning_tokens(const TokenStream& tokens, String message) {
  // Must come first, as front() and back() need at least one token.
  if (tokens.empty()) return Diagnostic(Span::call_site(), std::move(message));
  return Diagnostic(tokens.front().span(), tokens.back().span(), std::move(message));
}

void Diagnostic::append(const Diagnostic& other) {
  messages_.append(other.messages_.begin(), other.messages_.end());
}

TokenStream Diagnostic::render() const {
  TokenStream out;
  for (const DiagnosticMessage& m : messages_) render_message(m, out);
  return out;
}

void DiagnosticList::add(const Diagnostic& diagnostic) {
  for (const DiagnosticMessage& m : diagnostic.messages()) {
    bool seen = false;
    // Start, end and text must all match, so the same text at another span is kept. Repeats within
    // `diagnostic` itself are caught too, because messages_ grows during the loop.
    for (const DiagnosticMessage& earlier : messages_) seen = seen || earlier == m;
    if (!seen) messages_.push_back(m);
  }
}

void DiagnosticList::throw_if_any() const {
  if (messages_.empty()) return;
  Diagnostic all;
  // A copy, so the list still holds its messages after the throw.
  all.messages_ = messages_;
  throw all;
}

TokenStream DiagnosticList::render() const {
  TokenStream out;
  for (const DiagnosticMessage& m : messages_) render_message(m, out);
  return out;
}

ReportedDiagnostics::ReportedDiagnostics() : outer_(current_reported) { current_reported = this; }

// Restores the frame that was current before, so frames must end in the reverse order of their
// creation.
ReportedDiagnostics::~ReportedDiagnostics() { current_reported = outer_; }

void report(const Diagnostic& diagnostic) {
  if (current_reported == nullptr) throw diagnostic;
  current_reported->list().add(diagnostic);
}

void report(const DiagnosticList& list) {
  if (current_reported == nullptr) {
    list.throw_if_any();
    return;
  }
  for (const DiagnosticMessage& m : list.messages()) {
    // Going through add() also drops messages that were reported earlier.
    current_reported->list().add(Diagnostic(m.start, m.end, m.text));
  }
}

}  // namespace vexil::syntax
