#include "type_grammar.h"

#include <cstddef>

#include "scoped_names.h"
#include "syntax/print.h"

namespace vexil::fuzz {
namespace {

using syntax::Delimiter;
using syntax::Group;
using syntax::Spacing;
using syntax::TokenStream;
using syntax::TokenTree;

// A name: an identifier that is no keyword of every edition. Keywords that
// later editions added (`async`, `gen`, ...) are names in the editions
// before, and the input may come from one.
bool is_name(StringView text) {
  return !text.empty() && text != "_" && !is_keyword_of_every_edition(text);
}

// A recursive descent over one stream; each group's contents get a parser
// of their own. Every rule returns false without promising where it left
// the position, so a caller that tries another rule restores it first.
class Parser {
 public:
  explicit Parser(const TokenStream& s) : s_(s) {}

  bool at_end() const { return i_ == s_.size(); }

  // A type; `plus` allows a trait object of several bounds without `dyn`
  // (`Trait + Send`), as everywhere but after `&`, `*` and `->`.
  bool type(bool plus) {
    const TokenTree* t = peek();
    if (t == nullptr) return false;
    if (const Group* g = t->group()) {
      ++i_;
      switch (g->delimiter) {
        case Delimiter::None:
          return true;
        case Delimiter::Parenthesis:
          return paren_type(g->stream, plus);
        case Delimiter::Bracket:
          return array_or_slice(g->stream);
        case Delimiter::Brace:
          return false;
      }
      return false;
    }
    if (t->literal() != nullptr) return false;
    if (punct('!')) {
      ++i_;
      return true;
    }
    if (punct('*')) {
      ++i_;
      if (!eat_word("const") && !eat_word("mut")) return false;
      return type(false);
    }
    if (punct('&')) {
      ++i_;
      if (punct('\'')) {
        if (!lifetime()) return false;
      }
      eat_word("mut");
      return type(false);
    }
    if (punct('<') || path_sep()) return path_type(plus);
    if (const syntax::Ident* id = t->ident()) {
      const StringView w = id->text;
      if (w == "_") {
        ++i_;
        return true;
      }
      if (w == "for") {
        ++i_;
        if (!binder()) return false;
        if (word("fn") || word("unsafe") || word("extern")) return bare_fn();
        if (!trait_bound_path()) return false;
        return !plus || more_bounds();
      }
      if (w == "fn" || w == "unsafe" || w == "extern") return bare_fn();
      if (w == "impl") {
        ++i_;
        return bounds(true);
      }
      if (w == "dyn" && dyn_starts_bounds()) {
        ++i_;
        return plus ? bounds(true) : bound();
      }
      return path_type(plus);
    }
    return false;
  }

  // `+`-separated bounds, with a trailing `+` allowed; `nonempty` asks for
  // at least one.
  bool bounds(bool nonempty) {
    if (at_end() || punct(',') || punct('>') || punct('=') || punct(';')) return !nonempty;
    if (!bound()) return false;
    return more_bounds();
  }

  // `'a + 'b`, with a trailing `+` allowed, or nothing.
  bool lifetime_bounds() {
    while (!at_end()) {
      if (!lifetime()) return false;
      if (!eat_punct('+')) break;
    }
    return at_end();
  }

  // One where predicate, the whole stream.
  bool where_predicate() {
    if (punct('\'')) {
      if (!lifetime() || !single_colon()) return false;
      ++i_;
      return lifetime_bounds();
    }
    if (word("for")) {
      ++i_;
      if (!binder()) return false;
    }
    if (!type(true) || !single_colon()) return false;
    ++i_;
    return bounds(false) && at_end();
  }

 private:
  const TokenTree* peek(std::size_t n = 0) const {
    return i_ + n < s_.size() ? &s_[i_ + n] : nullptr;
  }
  bool punct(char c, std::size_t n = 0) const {
    const TokenTree* t = peek(n);
    return t != nullptr && t->is_punct(c);
  }
  bool joint(std::size_t n) const {
    const TokenTree* t = peek(n);
    return t != nullptr && t->punct() != nullptr && t->punct()->spacing == Spacing::Joint;
  }
  bool word(StringView w, std::size_t n = 0) const {
    const TokenTree* t = peek(n);
    return t != nullptr && t->is_ident(w);
  }
  bool eat_word(StringView w) {
    if (!word(w)) return false;
    ++i_;
    return true;
  }
  bool eat_punct(char c) {
    if (!punct(c)) return false;
    ++i_;
    return true;
  }
  // `dyn` begins a trait object, not a path named `dyn` (as it may be in
  // the 2015 edition), when a bound follows.
  bool dyn_starts_bounds() const {
    const TokenTree* next = peek(1);
    if (next == nullptr) return false;
    if (next->ident() != nullptr) return true;
    return next->is_punct('\'') || next->is_punct('?') || next->is_group(Delimiter::Parenthesis) ||
           next_is_path_sep(1);
  }
  bool next_is_path_sep(std::size_t n) const {
    return punct(':', n) && joint(n) && punct(':', n + 1);
  }
  bool path_sep() const { return next_is_path_sep(0); }
  // A `:` that is not part of `::`.
  bool single_colon() const { return punct(':') && !path_sep(); }
  bool arrow() const { return punct('-') && joint(0) && punct('>', 1); }

  // `'a`: the quote joint to a name (`'_` and `'static` included).
  bool lifetime() {
    if (!punct('\'') || !joint(0)) return false;
    const TokenTree* name = peek(1);
    if (name == nullptr || name->ident() == nullptr) return false;
    const StringView w = name->ident()->text;
    if (w != "_" && w != "static" && !is_name(w)) return false;
    i_ += 2;
    return true;
  }

  // `<'a, 'b: 'a>` after `for`.
  bool binder() {
    if (!eat_punct('<')) return false;
    while (!punct('>')) {
      if (!lifetime()) return false;
      if (single_colon()) {
        ++i_;
        while (lifetime()) {
          if (!eat_punct('+')) break;
        }
      }
      if (!eat_punct(',')) break;
    }
    return eat_punct('>');
  }

  // `(...)`: the unit type, a tuple, or a parenthesised type (which, with
  // `plus`, may go on with `+` bounds when it holds a trait bound).
  bool paren_type(const TokenStream& inside, bool plus) {
    Parser in(inside);
    if (in.at_end()) return true;
    bool tuple = false;
    for (;;) {
      if (!in.type(true)) return false;
      if (in.at_end()) break;
      if (!in.eat_punct(',')) return false;
      tuple = true;
      if (in.at_end()) break;
    }
    if (!tuple && plus && punct('+')) return more_bounds();
    return true;
  }

  // `[T]` or `[T; length]`; the length, an expression, is not judged.
  bool array_or_slice(const TokenStream& inside) {
    Parser in(inside);
    if (!in.type(true)) return false;
    if (in.at_end()) return true;
    return in.eat_punct(';') && !in.at_end();
  }

  // `unsafe extern "C" fn(a: A, B, ...) -> R`, at its first word.
  bool bare_fn() {
    eat_word("unsafe");
    if (eat_word("extern")) {
      const TokenTree* abi = peek();
      if (abi != nullptr && abi->literal() != nullptr) {
        const StringView text = abi->literal()->text;
        if (!text.starts_with('"') && !text.starts_with("r\"") && !text.starts_with("r#")) {
          return false;
        }
        ++i_;
      }
    }
    if (!eat_word("fn")) return false;
    const TokenTree* params = peek();
    if (params == nullptr || !params->is_group(Delimiter::Parenthesis)) return false;
    ++i_;
    Parser in(params->group()->stream);
    while (!in.at_end()) {
      while (in.punct('#')) {
        ++in.i_;
        if (!in.peek() || !in.peek()->is_group(Delimiter::Bracket)) return false;
        ++in.i_;
      }
      if (in.punct('.') && in.joint(0) && in.punct('.', 1) && in.joint(1) && in.punct('.', 2)) {
        in.i_ += 3;
        if (!in.at_end()) return false;
        break;
      }
      const TokenTree* first = in.peek();
      if (first != nullptr && first->ident() != nullptr &&
          (first->ident()->text == "_" || is_name(first->ident()->text)) && in.punct(':', 1) &&
          !in.next_is_path_sep(1)) {
        in.i_ += 2;
      }
      if (!in.type(true)) return false;
      if (in.at_end()) break;
      if (!in.eat_punct(',')) return false;
    }
    return return_type();
  }

  // An optional `-> Type`.
  bool return_type() {
    if (!arrow()) return true;
    i_ += 2;
    return type(false);
  }

  // A path as a type: `a::B<C>`, `<T as Tr>::X`, `m!(...)`; with `plus`,
  // `+` bounds may follow.
  bool path_type(bool plus) {
    bool plain = false;
    if (punct('<')) {
      if (!qualified_self()) return false;
      if (!path_sep()) return false;
      i_ += 2;
      if (!segments(true, plain)) return false;
    } else {
      if (path_sep()) i_ += 2;
      if (!segments(true, plain)) return false;
      if (plain && punct('!')) {
        ++i_;
        const TokenTree* body = peek();
        if (body == nullptr || body->group() == nullptr ||
            body->group()->delimiter == Delimiter::None) {
          return false;
        }
        ++i_;
        return true;
      }
    }
    return !plus || !punct('+') || more_bounds();
  }

  // `<T>` or `<T as Trait>`, before a `::`.
  bool qualified_self() {
    if (!eat_punct('<') || !type(true)) return false;
    if (eat_word("as")) {
      bool plain = false;
      if (path_sep()) i_ += 2;
      if (!segments(false, plain)) return false;
    }
    return eat_punct('>');
  }

  // `a::b::<C>::D(E) -> F`: segments joined by `::`, each with optional
  // generic arguments (`<...>`, `::<...>`, or in the form of a function's,
  // `(A, B) -> C`). `plain` tells whether no segment had arguments, as a
  // macro's path needs.
  bool segments(bool first_may_be_keyword, bool& plain) {
    plain = true;
    bool first = true;
    for (;;) {
      const TokenTree* t = peek();
      if (t == nullptr || t->ident() == nullptr) return false;
      const StringView w = t->ident()->text;
      const bool path_word = is_one_of(w, {"self", "super", "crate", "Self", "$crate"});
      if (!is_name(w) && !path_word) return false;
      if (w == "$crate" && !(first && first_may_be_keyword)) return false;
      ++i_;
      first = false;
      if (punct('<') || (path_sep() && punct('<', 2))) {
        if (path_sep()) i_ += 2;
        if (!generic_args()) return false;
        plain = false;
      } else if (peek() != nullptr && peek()->is_group(Delimiter::Parenthesis)) {
        if (!fn_sugar()) return false;
        plain = false;
      }
      if (!path_sep()) return true;
      // `::` then not a name: the end of the path is not here.
      const TokenTree* after = peek(2);
      if (after == nullptr || after->ident() == nullptr) return false;
      i_ += 2;
    }
  }

  // `(A, B) -> C` after a path segment (`Fn(A) -> B`).
  bool fn_sugar() {
    const Group& g = *peek()->group();
    ++i_;
    Parser in(g.stream);
    while (!in.at_end()) {
      if (!in.type(true)) return false;
      if (in.at_end()) break;
      if (!in.eat_punct(',')) return false;
    }
    return return_type();
  }

  // `<...>`: lifetimes, types, const arguments, `Name = T` and `Name: B`.
  bool generic_args() {
    if (!eat_punct('<')) return false;
    while (!punct('>')) {
      if (!generic_arg()) return false;
      if (!eat_punct(',')) break;
    }
    return eat_punct('>');
  }

  bool generic_arg() {
    if (punct('\'')) return lifetime();
    if (const_arg()) return true;
    const std::size_t start = i_;
    const TokenTree* t = peek();
    if (t != nullptr && t->ident() != nullptr && is_name(t->ident()->text)) {
      // An associated item's binding or bound: `Item = T`, `Item<'a>: B`.
      ++i_;
      if (!punct('<') || generic_args()) {
        if (punct('=') && !punct('=', 1)) {
          ++i_;
          return const_arg() || type(true);
        }
        if (single_colon()) {
          ++i_;
          return bounds(false);
        }
      }
      i_ = start;
    }
    return type(true);
  }

  // A literal, a negated one, `true`, `false`, or a block.
  bool const_arg() {
    const TokenTree* t = peek();
    if (t == nullptr) return false;
    if (t->literal() != nullptr || t->is_ident("true") || t->is_ident("false") ||
        t->is_group(Delimiter::Brace)) {
      ++i_;
      return true;
    }
    if (t->is_punct('-') && peek(1) != nullptr && peek(1)->literal() != nullptr) {
      i_ += 2;
      return true;
    }
    return false;
  }

  // `+ bound + ...` after a first bound, a trailing `+` allowed.
  bool more_bounds() {
    while (eat_punct('+')) {
      if (at_end() || punct(',') || punct('>') || punct('=') || punct(';')) return true;
      if (!bound()) return false;
    }
    return true;
  }

  // A lifetime, `use<'a, T>`, `(Bound)`, or a trait: `?Sized`,
  // `for<'a> Fn(&'a u8)`.
  bool bound() {
    if (punct('\'')) return lifetime();
    if (const TokenTree* t = peek(); t != nullptr && t->is_group(Delimiter::Parenthesis)) {
      ++i_;
      Parser in(t->group()->stream);
      return in.bound() && in.at_end();
    }
    if (eat_word("use")) {
      if (!eat_punct('<')) return false;
      while (!punct('>')) {
        if (!lifetime()) {
          const TokenTree* name = peek();
          if (name == nullptr || name->ident() == nullptr ||
              !(is_name(name->ident()->text) || name->ident()->text == "Self")) {
            return false;
          }
          ++i_;
        }
        if (!eat_punct(',')) break;
      }
      return eat_punct('>');
    }
    eat_punct('?');
    if (eat_word("for") && !binder()) return false;
    return trait_bound_path();
  }

  bool trait_bound_path() {
    bool plain = false;
    if (path_sep()) i_ += 2;
    return segments(true, plain);
  }

  const TokenStream& s_;
  std::size_t i_ = 0;
};

}  // namespace

bool is_keyword_of_every_edition(StringView text) {
  static constexpr StringView kKeywords[] = {
      "as",    "break",    "const",  "continue", "crate",   "else",    "enum",   "extern",
      "false", "fn",       "for",    "if",       "impl",    "in",      "let",    "loop",
      "match", "mod",      "move",   "mut",      "pub",     "ref",     "return", "self",
      "Self",  "static",   "struct", "super",    "trait",   "true",    "type",   "unsafe",
      "use",   "where",    "while",  "abstract", "become",  "box",     "do",     "final",
      "macro", "override", "priv",   "typeof",   "unsized", "virtual", "yield",
  };
  for (StringView k : kKeywords) {
    if (k == text) return true;
  }
  return false;
}

bool is_type(const TokenStream& tokens) {
  Parser p(tokens);
  return p.type(true) && p.at_end();
}

bool is_bounds(const TokenStream& tokens) {
  Parser p(tokens);
  return p.bounds(false) && p.at_end();
}

bool is_lifetime_bounds(const TokenStream& tokens) {
  Parser p(tokens);
  return p.lifetime_bounds();
}

bool is_where_predicate(const TokenStream& tokens) {
  Parser p(tokens);
  return p.where_predicate();
}

String item_syntax_fault(const syntax::InputItem& item) {
  auto fault = [](StringView what, const TokenStream& tokens) {
    return String(what) + " `" + syntax::to_source(tokens) + "`";
  };
  auto fields = [&](const List<syntax::VariantField>& list) -> String {
    for (const syntax::VariantField& f : list) {
      if (!is_type(f.ty)) return fault("field type", f.ty);
    }
    return {};
  };
  for (const syntax::GenericParam& p : item.generics.params) {
    switch (p.kind) {
      case syntax::GenericParamKind::Lifetime:
        if (!is_lifetime_bounds(p.bounds)) return fault("lifetime bounds", p.bounds);
        break;
      case syntax::GenericParamKind::Type:
        if (!is_bounds(p.bounds)) return fault("bounds", p.bounds);
        if (!p.default_value.empty() && !is_type(p.default_value)) {
          return fault("default type", p.default_value);
        }
        break;
      case syntax::GenericParamKind::Const:
        if (!is_type(p.ty)) return fault("const parameter type", p.ty);
        break;
    }
  }
  for (const TokenStream& predicate : item.generics.where_predicates) {
    if (!is_where_predicate(predicate)) return fault("where predicate", predicate);
  }
  if (String f = fields(item.struct_fields); !f.empty()) return f;
  for (const syntax::EnumVariant& v : item.variants) {
    if (String f = fields(v.fields); !f.empty()) return f;
  }
  return {};
}

}  // namespace vexil::fuzz
