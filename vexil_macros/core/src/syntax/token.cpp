#include "syntax/token.h"

#include <new>
#include <utility>

namespace vexil::syntax {

TokenTree::TokenTree(Group g) : kind_(Kind::Group) { new (&group_) Group(std::move(g)); }
TokenTree::TokenTree(Ident i) : kind_(Kind::Ident) { new (&ident_) Ident(std::move(i)); }
TokenTree::TokenTree(Punct p) : kind_(Kind::Punct) { new (&punct_) Punct(p); }
TokenTree::TokenTree(Literal l) : kind_(Kind::Literal) { new (&literal_) Literal(std::move(l)); }

// The tag is set in the initializer because copy_from() reads this token's own kind_ to pick the
// member to build.
TokenTree::TokenTree(const TokenTree& other) : kind_(other.kind_) { copy_from(other); }

TokenTree::TokenTree(TokenTree&& other) noexcept : kind_(other.kind_) { move_from(other); }

TokenTree& TokenTree::operator=(const TokenTree& other) {
  if (this != &other) {
    // Copied first, so that a failed copy leaves this token as it was.
    TokenTree copy(other);
    *this = std::move(copy);
  }
  return *this;
}

TokenTree& TokenTree::operator=(TokenTree&& other) noexcept {
  if (this != &other) {
    // Moved out first: `other` may live inside this token's group.
    TokenTree moved(std::move(other));
    // The order matters: destroy() needs the old kind_ and move_from() the new one. Assigning an
    // Ident to a Group token runs ~Group, sets kind_ to Ident, then constructs the Ident in the
    // freed storage.
    destroy();
    kind_ = moved.kind_;
    move_from(moved);
  }
  return *this;
}

TokenTree::~TokenTree() { destroy(); }

void TokenTree::copy_from(const TokenTree& other) {
  switch (kind_) {
    case Kind::Group:
      new (&group_) Group(other.group_);
      return;
    case Kind::Ident:
      new (&ident_) Ident(other.ident_);
      return;
    case Kind::Punct:
      new (&punct_) Punct(other.punct_);
      return;
    case Kind::Literal:
      new (&literal_) Literal(other.literal_);
      return;
  }
}

// Expects no live member here, since it constructs over raw storage. `other` keeps its kind and a
// moved-from member, which its own destructor still destroys.
void TokenTree::move_from(TokenTree& other) noexcept {
  switch (kind_) {
    case Kind::Group:
      new (&group_) Group(std::move(other.group_));
      return;
    case Kind::Ident:
      new (&ident_) Ident(std::move(other.ident_));
      return;
    case Kind::Punct:
      new (&punct_) Punct(other.punct_);
      return;
    case Kind::Literal:
      new (&literal_) Literal(std::move(other.literal_));
      return;
  }
}

void TokenTree::destroy() noexcept {
  switch (kind_) {
    case Kind::Group:
      group_.~Group();
      return;
    case Kind::Ident:
      ident_.~Ident();
      return;
    case Kind::Punct:
      return;
    case Kind::Literal:
      literal_.~Literal();
      return;
  }
}

Span TokenTree::span() const {
  switch (kind_) {
    case Kind::Group:
      return group_.span;
    case Kind::Ident:
      return ident_.span;
    case Kind::Punct:
      return punct_.span;
    case Kind::Literal:
      return literal_.span;
  }
  // Reached only if kind_ matches no case.
  return Span::call_site();
}

void append(TokenStream& head, const TokenStream& tail) { head.append(tail.begin(), tail.end()); }

void append(TokenStream& head, TokenStream&& tail) {
  // An empty head takes the tail's storage, unless it has room of its own
  // already (a stream reserved for all it will hold).
  if (head.empty() && head.capacity() < tail.size()) {
    head = std::move(tail);
    return;
  }
  // No reserve(): callers append many streams to one head, and an exact
  // reserve each time would copy the head every time.
  for (TokenTree& t : tail) head.push_back(std::move(t));
}

TokenStream to_tokens(const TokenStream& s) { return s; }
TokenStream to_tokens(const TokenTree& t) { return {t}; }
TokenStream to_tokens(const Ident& i) { return {TokenTree(i)}; }
TokenStream to_tokens(const Literal& l) { return {TokenTree(l)}; }
TokenStream to_tokens(const Punct& p) { return {TokenTree(p)}; }
// The group stays one token with its delimiters; its contents are not spliced in.
TokenStream to_tokens(const Group& g) { return {TokenTree(g)}; }

}  // namespace vexil::syntax
