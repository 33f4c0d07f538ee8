// The diagnostics several derives share.
#pragma once

#include "base/optional.h"
#include "base/str.h"
#include "helpers/keyword.h"
#include "syntax/diagnostic.h"

namespace vexil::helpers {

// "This macro only supports enums." at the call site.
syntax::Diagnostic non_enum_error();

// The rejection of a variant with fields by a derive that needs unit
// variants, at the call site.
syntax::Diagnostic non_unit_variant_error();

// The rejection of an enum with lifetime parameters by a derive whose
// output cannot carry them, at the call site.
syntax::Diagnostic lifetime_error();

// A once-only item given twice: "Found multiple occurrences of
// vexil(«label»)" at `second`, then "first one here" at `first`.
syntax::Diagnostic occurrence_error(const KeywordToken& first, const KeywordToken& second,
                                    StringView label);

// A `default` variant that is not a tuple variant with exactly one field,
// over the whole variant.
syntax::Diagnostic default_variant_error(const syntax::TokenStream& variant_tokens);

// A variant-level `#[vexil_discriminants(...)]` item that is not a
// pass-through attribute, over `element`.
syntax::Diagnostic vexil_discriminants_passthrough_error(const syntax::TokenStream& element);

}  // namespace vexil::helpers
