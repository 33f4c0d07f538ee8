// The attribute grammar: one table of keywords per level (enum, its
// `vexil_discriminants`, variant, field), read by one reader. A keyword's
// row gives its text, whether it may repeat, how its value is read and
// which field of the level's record it fills; the "expected one of" list,
// the once-per-item check and the "did you mean" hint all come from the
// table. A new keyword is one row and the record's field.
//
// Reading collects every mistake of the attributes, each at its token, and
// carries on: an item with a mistake counts as absent, so the record is
// what it would be without it.
#pragma once

#include <span>
#include <utility>

#include "base/error.h"
#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/attr_text.h"
#include "helpers/case_style.h"
#include "helpers/diagnostics.h"
#include "helpers/keyword.h"
#include "syntax/attr.h"
#include "syntax/cursor.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"

namespace vexil::helpers {

// The value that follows a keyword, read by the keyword's row. Each
// operation takes the whole value or throws the Diagnostic of its first
// fault.
class ItemValue {
 public:
  ItemValue(syntax::Cursor& cursor, const KeywordToken& keyword)
      : cursor_(cursor), keyword_(keyword) {}

  const KeywordToken& keyword() const { return keyword_; }
  // `= "text"`.
  AttrText text();
  // `= "style"`, a case style name.
  CaseStyle case_style();
  // `= "a::b"`: the text as a path of identifiers, at the call site.
  syntax::TokenStream crate_path();
  // Nothing (true), or `= true` / `= false`.
  bool flag();
  // `(key = "value", ...)`; a key may be any identifier, keywords too, and
  // is kept without the `r#` of a raw one.
  List<std::pair<AttrText, AttrText>> props();
  // `(path, path, ...)`.
  List<syntax::TokenStream> paths();
  // `(Name)`.
  syntax::Ident ident();
  // `(pub(crate))`, a visibility.
  syntax::TokenStream visibility();

 private:
  syntax::Cursor& cursor_;
  KeywordToken keyword_;
};

enum class Repeats : bool { Once, Many };

// One keyword of a level.
template <class Record>
struct AttributeKeyword {
  StringView text;
  Repeats repeats;
  // Reads the value after the keyword into the record.
  void (*read)(ItemValue&, Record&);
  // The name in "Found multiple occurrences of vexil(«label»)"; the text
  // when empty.
  StringView label = {};
};

// One level of the grammar.
template <class Record>
struct AttributeLevel {
  // The attribute's path: `vexil` or `vexil_discriminants`.
  StringView attribute;
  // In the order the "expected one of" list names them.
  std::span<const AttributeKeyword<Record>> keywords;
  // Reads an item that starts with none of the keywords; null when such an
  // item is a mistake, reported with the list of keywords.
  void (*other)(syntax::Cursor&, Record&) = nullptr;
  // A note for a word that is no keyword here but one of another level
  // (" (`to_string` is written on a variant)"), or "".
  String (*elsewhere)(StringView word) = nullptr;
};

// The parts of the reader that do not depend on the record.
namespace attributes {
// The most keywords one level may have.
inline constexpr std::size_t kMaxKeywords = 16;
// The tokens inside `#[«attribute»(...)]`, or null after adding the
// mistake of an attribute without parentheses to `errors`.
const syntax::TokenStream* list_of(const syntax::Attribute& attr, syntax::DiagnosticList& errors);
// "expected one of: `a`, `b`" at the next token, with the near keyword or
// the other level's note when there is one.
syntax::Diagnostic unknown_keyword(const syntax::Cursor& c, const List<StringView>& keywords,
                                   String (*elsewhere)(StringView));
// Skips the rest of a faulty item and the comma after it.
void skip_item(syntax::Cursor& c);
}  // namespace attributes

// Reads the items of every attribute of `attrs` whose path is exactly the
// level's, in source order, into `record`, adding each mistake to `errors`:
// a malformed item, an unknown keyword, a once-only keyword given again
// (at the second, with "first one here" at the first; the first counts).
template <class Record>
void read_attributes(const AttributeLevel<Record>& level, const List<syntax::Attribute>& attrs,
                     Record& record, syntax::DiagnosticList& errors) {
  // The first occurrence of each once-only keyword, by row.
  Optional<KeywordToken> first[attributes::kMaxKeywords];
  if (level.keywords.size() > attributes::kMaxKeywords) {
    throw InternalError("read_attributes: a level of more than kMaxKeywords keywords");
  }
  for (const syntax::Attribute& attr : attrs) {
    if (!syntax::path_is(attr, level.attribute)) continue;
    const syntax::TokenStream* items = attributes::list_of(attr, errors);
    if (items == nullptr) continue;
    syntax::Cursor c(*items, attr.args.close);
    while (!c.at_end()) {
      try {
        std::size_t i = 0;
        while (i < level.keywords.size() && !c.peek_ident(level.keywords[i].text)) ++i;
        if (i == level.keywords.size()) {
          if (level.other == nullptr) {
            List<StringView> texts;
            for (const AttributeKeyword<Record>& k : level.keywords) texts.push_back(k.text);
            throw attributes::unknown_keyword(c, texts, level.elsewhere);
          }
          level.other(c, record);
        } else {
          const AttributeKeyword<Record>& row = level.keywords[i];
          const KeywordToken keyword{row.text, c.parse_keyword(row.text).span,
                                     row.label.empty() ? row.text : row.label};
          ItemValue value(c, keyword);
          if (row.repeats == Repeats::Once && first[i]) {
            Record ignored{};
            row.read(value, ignored);  // its own mistakes are reported too
            errors.add(occurrence_error(*first[i], keyword, keyword.label));
          } else {
            row.read(value, record);
            if (row.repeats == Repeats::Once) first[i] = keyword;
          }
        }
        if (!c.at_end()) c.parse_punct(',');
      } catch (const syntax::Diagnostic& d) {
        errors.add(d);
        attributes::skip_item(c);
      }
    }
  }
}

}  // namespace vexil::helpers
