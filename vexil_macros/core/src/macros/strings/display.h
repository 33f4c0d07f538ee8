#pragma once

#include "base/list.h"
#include "helpers/attr_text.h"
#include "syntax/item.h"

namespace vexil::macros {

// `impl Display` printing each variant's preferred name; for a variant with
// named fields the name is a format string over those fields.
syntax::TokenStream display_inner(const syntax::InputItem& item);

// The identifiers named by the `{name}` placeholders of a format text (after
// dropping `{{` and `}}`), in order, repeats kept. Throws at the literal's
// span for an unbalanced brace or a placeholder that is not one identifier.
// Each is an identifier token of the stream.
syntax::TokenStream capture_format_string_idents(const helpers::AttrText& format);

}  // namespace vexil::macros
