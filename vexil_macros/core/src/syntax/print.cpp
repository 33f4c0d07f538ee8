#include "syntax/print.h"

#include <cstddef>

#include "base/list.h"
#include "syntax/ident.h"

namespace vexil::syntax {
namespace {

// An identifier that reads as a name in a path or call (not `if`, `impl`...).
bool is_name(const TokenTree& t) {
  const Ident* i = t.ident();
  if (i == nullptr) return false;
  StringView text = i->text;
  return !is_keyword(text) || text == "crate" || text == "self" || text == "super" ||
         text == "Self";
}

bool is_path_separator_end(const List<const TokenTree*>& flat, std::size_t i) {
  return i > 0 && flat[i]->is_punct(':') && flat[i]->punct()->spacing == Spacing::Alone &&
         flat[i - 1]->is_punct(':') && flat[i - 1]->punct()->spacing == Spacing::Joint;
}

// Whether flat[i] can follow flat[i - 1] without a space, for readability
// only: every case leaves the tokens unchanged when the text is lexed again.
bool tight(const List<const TokenTree*>& flat, std::size_t i) {
  const TokenTree& prev = *flat[i - 1];
  const TokenTree& next = *flat[i];
  const Punct* p = prev.punct();
  if (p != nullptr && p->spacing == Spacing::Joint) return true;
  const Punct* n = next.punct();
  if (p == nullptr && n != nullptr && (n->ch == ',' || n->ch == ';')) return true;
  // `::name`
  if (is_path_separator_end(flat, i - 1) && next.ident() != nullptr) return true;
  if (is_name(prev)) {
    // `name::`, `name!`, `name: T`, `name(args)`, `name[index]`.
    if (n != nullptr && n->ch == ':' && n->spacing == Spacing::Joint && i + 1 < flat.size() &&
        flat[i + 1]->is_punct(':')) {
      return true;
    }
    if (n != nullptr && (n->ch == '!' || n->ch == ':') && n->spacing == Spacing::Alone) return true;
    if (next.is_group(Delimiter::Parenthesis) || next.is_group(Delimiter::Bracket)) return true;
  }
  // `name!(args)`, `name![items]`
  if (i >= 2 && p != nullptr && p->ch == '!' && is_name(*flat[i - 2]) &&
      (next.is_group(Delimiter::Parenthesis) || next.is_group(Delimiter::Bracket))) {
    return true;
  }
  // `&'a T`: a quote never joins the punctuation before it.
  if (prev.is_punct('&') && next.is_punct('\'')) return true;
  // `#[attr]`
  return prev.is_punct('#') && next.is_group(Delimiter::Bracket);
}

// A Joint `/` before `/` or `*` would start a comment: those need a space.
bool opens_comment(const TokenTree& prev, const TokenTree& next) {
  return prev.is_punct('/') && (next.is_punct('/') || next.is_punct('*'));
}

void flatten(const TokenStream& tokens, List<const TokenTree*>& out) {
  for (const TokenTree& t : tokens) {
    if (t.is_group(Delimiter::None)) {
      flatten(t.group()->stream, out);
    } else {
      out.push_back(&t);
    }
  }
}

void print(const TokenStream& tokens, String& out);

void print_one(const TokenTree& t, String& out) {
  if (const Ident* i = t.ident()) {
    out += i->text;
  } else if (const Punct* p = t.punct()) {
    out += p->ch;
  } else if (const Literal* l = t.literal()) {
    out += l->text;
  } else if (const Group* g = t.group()) {
    bool empty = g->stream.empty();
    switch (g->delimiter) {
      case Delimiter::Parenthesis:
        out += '(';
        print(g->stream, out);
        out += ')';
        break;
      case Delimiter::Bracket:
        out += '[';
        print(g->stream, out);
        out += ']';
        break;
      case Delimiter::Brace:
        out += empty ? "{" : "{ ";
        print(g->stream, out);
        out += empty ? "}" : " }";
        break;
      case Delimiter::None:
        print(g->stream, out);
        break;
    }
  }
}

void print(const TokenStream& tokens, String& out) {
  // Invisible groups are transparent, so spacing is decided across them.
  List<const TokenTree*> flat;
  flatten(tokens, flat);
  for (std::size_t i = 0; i < flat.size(); ++i) {
    if (i > 0) {
      if (!tight(flat, i) || opens_comment(*flat[i - 1], *flat[i])) {
        out += ' ';
      }
    }
    print_one(*flat[i], out);
  }
}

}  // namespace

String to_source(const TokenStream& tokens) {
  String out;
  print(tokens, out);
  return out;
}

}  // namespace vexil::syntax
