/*
 * Decides which texts can be Rust identifiers and builds Ident tokens from them. There are two
 * levels: is_identifier_token() accepts what can form a token, keywords and `_` included, and
 * guards make_ident(), while is_valid_ident() also demands that the text is usable as a name.
 */
#include "syntax/ident.h"

#include <cstddef>

#include "base/error.h"
#include "base/str.h"
#include "text/unicode_xid.h"

namespace vexil::syntax {
namespace {

// Bare spellings, compared exactly, so `r#type` is not found here.
constexpr StringView kKeywords[] = {
    // Strict keywords.
    "as", "break", "const", "continue", "crate", "else", "enum", "extern", "false", "fn", "for",
    "if", "impl", "in", "let", "loop", "match", "mod", "move", "mut", "pub", "ref", "return",
    "self", "Self", "static", "struct", "super", "trait", "true", "type", "unsafe", "use", "where",
    "while", "async", "await", "dyn",
    // Reserved for future use.
    "abstract", "become", "box", "do", "final", "macro", "override", "priv", "typeof", "unsized",
    "virtual", "yield", "try", "gen"};

// Keywords that name a path root; they cannot be written raw.
constexpr StringView kNotRaw[] = {"crate", "self", "super", "Self", "_"};

// Identifier characters only, `_` and keywords included.
bool is_ident_text(StringView text) { return text::is_xid_identifier(text); }

template <std::size_t N>
bool contains(const StringView (&list)[N], StringView text) {
  for (StringView entry : list) {
    if (entry == text) return true;
  }
  return false;
}

}  // namespace

bool is_identifier_token(StringView text) {
  StringView bare = text.substr(0, 2) == "r#" ? text.substr(2) : text;
  // Equal sizes mean that no `r#` was removed, and the second list applies to raw forms only:
  // `self` and `r#type` pass, `r#self` does not.
  return is_ident_text(bare) && (bare.size() == text.size() || !contains(kNotRaw, bare));
}

Ident make_ident(StringView text, Span span) {
  if (!is_identifier_token(text))
    throw InternalError("make_ident: not an identifier: `" + String(text) + "`");
  return Ident{String(text), span};
}

bool is_keyword(StringView text) { return contains(kKeywords, text); }

// These words are in kKeywords too, so is_keyword() is also true for them; callers that want to
// let them through must test both.
bool is_edition_keyword(StringView text) {
  return text == "async" || text == "await" || text == "dyn" || text == "try" || text == "gen";
}

// A raw prefix lifts the keyword ban: `type` fails, `r#type` passes, `r#crate` fails.
bool is_valid_ident(StringView text) {
  if (text.substr(0, 2) == "r#") {
    StringView bare = text.substr(2);
    return is_ident_text(bare) && !contains(kNotRaw, bare);
  }
  return is_ident_text(text) && text != "_" && !is_keyword(text);
}

// The result is a view into `ident.text` and must not outlive it.
StringView unraw(const Ident& ident) {
  StringView text = ident.text;
  return text.substr(0, 2) == "r#" ? text.substr(2) : text;
}

// The prefix stays in front: `r#type` with `Iter` gives `r#typeIter`.
Ident suffixed_ident(const Ident& base, StringView suffix, Span span) {
  return make_ident(base.text + String(suffix), span);
}

}  // namespace vexil::syntax
