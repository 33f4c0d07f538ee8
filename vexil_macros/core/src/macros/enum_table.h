#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// «Name»Table<T>: a struct holding one T per variant not disabled, with its
// constructors, indexing by variant and the `all`/`all_ok` collectors.
syntax::TokenStream enum_table_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
