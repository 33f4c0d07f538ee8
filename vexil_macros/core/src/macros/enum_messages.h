#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl EnumMessage`: each variant's message, detailed message (else its
// message), doc comment and serializations, disabled variants answering only
// the last.
syntax::TokenStream enum_message_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
