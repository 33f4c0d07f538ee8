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
// of unequal length are programming errors (std::logic_error), which the
// entry frame reports as its internal error.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "list.h"
#include "syntax/token.h"

namespace vexil::syntax {

// The text of a template, fixed at compile time.
class Template {
 public:
  template <std::size_t N>
  consteval Template(const char (&text)[N]) : text_(text, N - 1) {}  // NOLINT: implicit

  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// A name bound to tokens: a stream (referenced, or moved in), one token, or
// a list of streams for a repetition. A referenced stream must outlive the
// quote() call, which any argument of the call does.
class Binding {
 public:
  Binding(std::string_view name, const TokenStream& tokens) : name_(name), stream_(&tokens) {}
  Binding(std::string_view name, TokenStream&& tokens)
      : name_(name), owned_(std::move(tokens)), stream_(&owned_) {}
  // One token is referenced too, so that binding an identifier costs no
  // allocation.
  Binding(std::string_view name, const TokenTree& token) : name_(name), token_(&token) {}
  Binding(std::string_view name, const Ident& i)
      : name_(name), owned_token_(i), token_(&*owned_token_) {}
  Binding(std::string_view name, const Literal& l)
      : name_(name), owned_token_(l), token_(&*owned_token_) {}
  Binding(std::string_view name, const Punct& p)
      : name_(name), owned_token_(p), token_(&*owned_token_) {}
  Binding(std::string_view name, const Group& g) : Binding(name, TokenStream{TokenTree(g)}) {}
  Binding(std::string_view name, const List<TokenStream>& list) : name_(name), list_(&list) {}
  Binding(std::string_view name, List<TokenStream>&& list)
      : name_(name), owned_list_(std::move(list)), list_(&owned_list_) {}

  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  std::string_view name() const { return name_; }
  // The one token, or null.
  const TokenTree* token() const { return token_; }
  // The stream, or null for a list or one token.
  const TokenStream* stream() const { return stream_; }
  // The list, or null for a stream.
  const List<TokenStream>* list() const { return list_; }
  // True when the tokens belong to the binding, so they may be moved out.
  bool owned() const { return stream_ == &owned_ || list_ == &owned_list_; }
  // The owned tokens, for moving out at their one use.
  TokenStream& owned_stream() const { return owned_; }
  List<TokenStream>& owned_list() const { return owned_list_; }

 private:
  std::string_view name_;
  // Mutable so that a template can move owned tokens out of the const
  // elements of an initializer list.
  mutable TokenStream owned_;
  mutable List<TokenStream> owned_list_;
  std::optional<TokenTree> owned_token_;
  const TokenTree* token_ = nullptr;
  const TokenStream* stream_ = nullptr;
  const List<TokenStream>* list_ = nullptr;
};

// Bindings that several templates share (an impl header's generics, the
// enum's name, the crate path): unlike a template's own bindings, any of
// them may go unused.
class Shared {
 public:
  Shared() = default;
  Shared(std::initializer_list<std::pair<std::string_view, TokenStream>> bindings)
      : bindings_(bindings) {}

  // The tokens bound to `name`, or null.
  const TokenStream* find(std::string_view name) const;

 private:
  List<std::pair<std::string_view, TokenStream>> bindings_;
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
