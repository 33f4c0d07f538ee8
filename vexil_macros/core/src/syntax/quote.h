// Templates: Rust source text with `#name` placeholders, lexed by the core's
// own lexer (once per template, then cached) and filled with bound tokens.
//
// - `#name` is replaced by the tokens bound to `name`.
// - `#( ... )*` and `#( ... ),*` (any one punctuation character as the
//   separator) repeat their body once per element of the lists bound to the
//   placeholders inside; placeholders bound to a single stream repeat as
//   they are. Repetitions do not nest.
// - `#[...]` and `#![...]` stay literal attributes.
// - A placeholder is always a token boundary: punctuation written before it
//   stands alone, and so does the last token of what is bound, so spacing
//   is the template's, whatever is bound.
//
// Template text can only be a string literal (or another constant
// expression), so user text can never become template text: it only ever
// arrives as bound tokens. A template that does not lex, `#` before anything
// but the forms above, an unbound placeholder, an unused binding and lists
// of unequal length are programming errors (InternalError), which the
// entry frame reports as its internal error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "base/list.h"
#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

// The text of a template, fixed at compile time.
class Template {
 public:
  template <std::size_t N>
  consteval Template(const char (&text)[N]) : text_(text, N - 1) {}  // NOLINT: implicit

  constexpr StringView text() const { return text_; }

 private:
  StringView text_;
};

// A name bound to tokens: a stream, one token, or a list of streams for a
// repetition. A binding only refers to what it is given, so it costs no copy
// and nothing to destroy; it lives in the initializer list of one quote()
// call, and every argument of that call, temporaries included, outlives it.
// Streams and lists given as rvalues are the template's to move from. The
// name is a string literal, measured only when the template looks it up, so
// that a call site passes one pointer for it.
class Binding {
 public:
  enum class Kind : std::uint8_t { Stream, Token, Ident, Literal, Punct, Group, List };

  Binding(const char* name, const TokenStream& tokens)
      : name_(name), kind_(Kind::Stream), stream_(&tokens) {}
  Binding(const char* name, TokenStream&& tokens)
      : name_(name), kind_(Kind::Stream), movable_(true), stream_(&tokens) {}
  Binding(const char* name, const TokenTree& token)
      : name_(name), kind_(Kind::Token), token_(&token) {}
  Binding(const char* name, const Ident& i) : name_(name), kind_(Kind::Ident), ident_(&i) {}
  Binding(const char* name, const Literal& l) : name_(name), kind_(Kind::Literal), literal_(&l) {}
  Binding(const char* name, const Punct& p) : name_(name), kind_(Kind::Punct), punct_(&p) {}
  Binding(const char* name, const Group& g) : name_(name), kind_(Kind::Group), group_(&g) {}
  Binding(const char* name, const List<TokenStream>& list)
      : name_(name), kind_(Kind::List), list_(&list) {}
  Binding(const char* name, List<TokenStream>&& list)
      : name_(name), kind_(Kind::List), movable_(true), list_(&list) {}

  StringView name() const { return name_; }
  Kind kind() const { return kind_; }
  // True when the stream or list was given as an rvalue, so its tokens may
  // be moved out.
  bool movable() const { return movable_; }

  // Each is valid for its kind only.
  const TokenStream& stream() const { return *stream_; }
  const TokenTree& token() const { return *token_; }
  const Ident& ident() const { return *ident_; }
  const Literal& literal() const { return *literal_; }
  const Punct& punct() const { return *punct_; }
  const Group& group() const { return *group_; }
  const List<TokenStream>& list() const { return *list_; }
  // What a movable binding refers to, to move from. The const is only the
  // binding's: a movable stream or list was given as a non-const rvalue.
  TokenStream& movable_stream() const { return const_cast<TokenStream&>(*stream_); }
  List<TokenStream>& movable_list() const { return const_cast<List<TokenStream>&>(*list_); }

 private:
  const char* name_;
  Kind kind_;
  bool movable_ = false;
  union {
    const TokenStream* stream_;
    const TokenTree* token_;
    const Ident* ident_;
    const Literal* literal_;
    const Punct* punct_;
    const Group* group_;
    const List<TokenStream>* list_;
  };
};

// Bindings that several templates share (an impl header's generics, the
// enum's name, the crate path): unlike a template's own bindings, any of
// them may go unused.
class Shared {
 public:
  Shared() = default;
  // Copies the tokens of each binding, which is not a list.
  Shared(std::initializer_list<Binding> bindings);

  // The tokens bound to `name`, or null.
  const TokenStream* find(StringView name) const;

 private:
  // Names and streams side by side: list types every generator compiles
  // anyway, where a list of pairs would be one more.
  List<StringView> names_;
  List<TokenStream> streams_;
};

// Expands the template with its own bindings.
TokenStream quote(Template text, std::initializer_list<Binding> bindings = {});

// Expands the template with its own bindings and, for names it does not
// bind itself, the shared ones.
TokenStream quote(Template text, const Shared& shared,
                  std::initializer_list<Binding> bindings = {});

// The elements separated by commas, none after the last.
TokenStream join_comma(List<TokenStream> elements);

// The elements one after another.
TokenStream concat(List<TokenStream> elements);

}  // namespace vexil::syntax
