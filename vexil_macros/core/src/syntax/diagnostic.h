// Compile errors as values: a list of messages, each with a start and an
// end span. Fallible operations of the core throw a Diagnostic; the entry
// frame renders it as `compile_error!` invocations. A derive that can carry
// on past a mistake reports it instead (report()), and the frame renders
// what was reported before the derive's output.
#pragma once

#include "base/list.h"
#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

struct DiagnosticMessage {
  Span start;
  Span end;
  String text;

  friend bool operator==(const DiagnosticMessage&, const DiagnosticMessage&) = default;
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

  // One `compile_error! { "message" }` per message, in order: path and `!`
  // at the start span, the literal and braces at the end span.
  //
  // A message at the user's tokens is a bare `compile_error!` with every
  // token at the user's spans. The compiler then merges the identical
  // errors of several derives that read the same attribute into one,
  // without "in this derive macro expansion" notes, and the name resolves
  // in every edition (2015 included), in a `#![no_implicit_prelude]`
  // module and beside a user's `mod core`. The price: a macro of the
  // user's named `compile_error` in scope would be called instead, which
  // no one has reason to write. A message at the call site keeps
  // `::core::compile_error!` resolved at the call site, which nothing in
  // the user's scope can change.
  TokenStream render() const;

 private:
  friend class DiagnosticList;
  Diagnostic() = default;
  List<DiagnosticMessage> messages_;
};

// Diagnostics gathered while reading carries on past them, each message
// once (the same text at the same spans is kept the first time only).
class DiagnosticList {
 public:
  void add(const Diagnostic& diagnostic);
  bool empty() const { return messages_.empty(); }
  const List<DiagnosticMessage>& messages() const { return messages_; }
  // Throws the gathered messages as one Diagnostic, in order; does nothing
  // when there are none.
  void throw_if_any() const;
  // The gathered messages rendered as Diagnostic::render() does.
  TokenStream render() const;

 private:
  List<DiagnosticMessage> messages_;
};

// The diagnostics reported by the derive running on this thread. The entry
// frame holds one around each derive; while it exists, report() adds to it.
class ReportedDiagnostics {
 public:
  ReportedDiagnostics();
  ~ReportedDiagnostics();
  ReportedDiagnostics(const ReportedDiagnostics&) = delete;
  ReportedDiagnostics& operator=(const ReportedDiagnostics&) = delete;

  DiagnosticList& list() { return list_; }

 private:
  DiagnosticList list_;
  ReportedDiagnostics* outer_;
};

// Reports a mistake the derive carries on past: its output stays complete,
// so that uses of what it declares raise nothing further. Without a frame
// around the derive (a generator called directly), it throws `diagnostic`.
void report(const Diagnostic& diagnostic);
// Reports every message of `list` at once; throws them as one Diagnostic
// without a frame. Does nothing when `list` is empty.
void report(const DiagnosticList& list);

}  // namespace vexil::syntax
