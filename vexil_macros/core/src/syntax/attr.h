// Attribute helpers used by the attribute grammar.
#pragma once

#include <type_traits>

#include "base/str.h"
#include "syntax/cursor.h"
#include "syntax/item.h"

namespace vexil::syntax {

// True when the attribute's path is exactly the one identifier `name`
// (no leading `::`, no further segments).
bool path_is(const Attribute& attr, StringView name);

// A callable that parses one item of an attribute's list, borrowed for the
// length of one parse_nested_meta call.
class ItemParser {
 public:
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, ItemParser>)
      ItemParser(F&& f)  // NOLINT: implicit, so that a lambda can be passed
      : object_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* object, Cursor& c) {
          (*static_cast<std::remove_reference_t<F>*>(object))(c);
        }) {}

  void operator()(Cursor& c) const { call_(object_, c); }

 private:
  void* object_;
  void (*call_)(void*, Cursor&);
};

// Parses the attribute's arguments as zero or more items separated by
// commas, a trailing comma allowed, calling `parse_one` once per item with a
// cursor positioned at it (it must take exactly one item). A `#[path]`
// attribute fails with "expected attribute arguments in parentheses:
// #[«path»(...)]" over the whole attribute, a `#[path = ...]` one with
// "expected parentheses: #[«path»(...)]" at the `=`.
void parse_nested_meta(const Attribute& attr, ItemParser parse_one);

// Requires the list form and returns the tokens inside its delimiters;
// fails with "expected attribute arguments in parentheses: `«path»(...)`"
// at the path of a word attribute, or "expected `(`" at the `=`.
const TokenStream& require_list(const Attribute& attr);

}  // namespace vexil::syntax
