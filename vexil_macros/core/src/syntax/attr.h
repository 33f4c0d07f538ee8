// Attribute helpers used by the attribute grammar.
#pragma once

#include <functional>
#include <string_view>

#include "syntax/cursor.h"
#include "syntax/item.h"

namespace vexil::syntax {

// True when the attribute's path is exactly the one identifier `name`
// (no leading `::`, no further segments).
bool path_is(const Attribute& attr, std::string_view name);

// Parses the attribute's arguments as zero or more items separated by
// commas, a trailing comma allowed, calling `parse_one` once per item with a
// cursor positioned at it (it must take exactly one item). A `#[path]`
// attribute fails with "expected attribute arguments in parentheses:
// #[«path»(...)]" over the whole attribute, a `#[path = ...]` one with
// "expected parentheses: #[«path»(...)]" at the `=`.
void parse_nested_meta(const Attribute& attr,
                       const std::function<void(Cursor&)>& parse_one);

// Requires the list form and returns the tokens inside its delimiters;
// fails with "expected attribute arguments in parentheses: `«path»(...)`"
// at the path of a word attribute, or "expected `(`" at the `=`.
const TokenStream& require_list(const Attribute& attr);

}  // namespace vexil::syntax
