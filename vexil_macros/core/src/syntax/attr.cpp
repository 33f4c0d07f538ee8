/*
 * Checks the form of an attribute before its arguments are used. Both parse_nested_meta() and
 * require_list() accept only the list form and throw a diagnostic for the others; the first walks
 * the items with a cursor, the second hands back the raw tokens.
 */
#include "syntax/attr.h"

#include "base/str.h"
#include "syntax/print.h"

namespace vexil::syntax {
namespace {

// The path as messages show it: `vexil`, `a::b`.
String path_text(const Attribute& attr) {
  String text = to_source(attr.path);
  String without_spaces;
  for (char c : text) {
    if (c != ' ') without_spaces += c;
  }
  return without_spaces;
}

}  // namespace

bool path_is(const Attribute& attr, StringView name) {
  return attr.path.size() == 1 && attr.path[0].is_ident(name);
}

void parse_nested_meta(const Attribute& attr, ItemParser parse_one) {
  switch (attr.style) {
    case AttrStyle::Word:
      throw Diagnostic::spanning(attr.tokens, "expected attribute arguments in parentheses: #[" +
                                                  path_text(attr) + "(...)]");
    case AttrStyle::NameValue:
      throw Diagnostic(attr.eq.span, "expected parentheses: #[" + path_text(attr) + "(...)]");
    case AttrStyle::List:
      break;
  }
  Cursor c(attr.args.stream, attr.args.close);
  while (!c.at_end()) {
    parse_one(c);
    // Lets the last item stand without a comma. For `a, b,` the final comma is consumed and the
    // loop condition ends the walk; an empty list never calls parse_one.
    if (c.at_end()) break;
    c.parse_punct(',');
  }
}

const TokenStream& require_list(const Attribute& attr) {
  switch (attr.style) {
    case AttrStyle::Word:
      throw Diagnostic::spanning(
          attr.path, "expected attribute arguments in parentheses: `" + path_text(attr) + "(...)`");
    case AttrStyle::NameValue:
      throw Diagnostic(attr.eq.span, "expected `(`");
    case AttrStyle::List:
      break;
  }
  // Refers into `attr`, so it must not outlive it.
  return attr.args.stream;
}

}  // namespace vexil::syntax
