// Compile errors as values: a list of messages, each with a start and an
// end span. Fallible operations of the core throw a Diagnostic; the entry
// frame renders it as `::core::compile_error!` invocations.
#pragma once

#include "base/list.h"
#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

struct DiagnosticMessage {
  Span start;
  Span end;
  String text;
};

class Diagnostic {
 public:
  // One message at one span.
  Diagnostic(Span span, String message);
  // One message covering `start` to `end`.
  Diagnostic(Span start, Span end, String message);

  // One message spanning the first to the last token of `element`; at the
  // call site when the element has no tokens.
  template <class Element>
  static Diagnostic spanning(const Element& element, String message) {
    return spanning_tokens(to_tokens(element), std::move(message));
  }
  static Diagnostic spanning_tokens(const TokenStream& tokens, String message);

  // Adds the messages of `other` after this one's.
  void append(const Diagnostic& other);

  const List<DiagnosticMessage>& messages() const { return messages_; }

  // One `::core::compile_error! { "message" }` per message, in order: path
  // and `!` at the start span, the literal and braces at the end span.
  TokenStream render() const;

 private:
  List<DiagnosticMessage> messages_;
};

}  // namespace vexil::syntax
