/*
 * Builds the shared diagnostics and returns them; throwing or collecting them is left to the
 * caller. Rejections of the enum as a whole point at the call site, while the others cover the
 * tokens at fault.
 */
#include "helpers/diagnostics.h"

#include "base/str.h"

namespace vexil::helpers {

using syntax::Diagnostic;
using syntax::Span;

Diagnostic non_enum_error() {
  return Diagnostic(Span::call_site(), "This macro only supports enums.");
}

Diagnostic non_unit_variant_error() {
  return Diagnostic(Span::call_site(),
                    "This macro only supports enums of strictly unit variants. Consider using it "
                    "in conjunction with [`EnumDiscriminants`]");
}

Diagnostic lifetime_error() {
  return Diagnostic(Span::call_site(),
                    "This macro doesn't support enums with lifetimes. The resulting enums would "
                    "be unbounded.");
}

Diagnostic occurrence_error(const KeywordToken& first, const KeywordToken& second,
                            StringView label) {
  // The main message sits on the repeat because the first occurrence is the one that counts.
  // `label` may differ from the keyword's own text, so it is passed separately.
  Diagnostic error =
      Diagnostic::spanning(second, "Found multiple occurrences of vexil(" + String(label) + ")");
  // Appending keeps both places in one diagnostic, so they are reported together.
  error.append(Diagnostic::spanning(first, "first one here"));
  return error;
}

Diagnostic default_variant_error(const syntax::TokenStream& variant_tokens) {
  return Diagnostic::spanning(variant_tokens,
                              "Default only works on newtype structs with a single String field");
}

Diagnostic vexil_discriminants_passthrough_error(const syntax::TokenStream& element) {
  return Diagnostic::spanning(
      element,
      "expected a pass-through attribute, e.g. #[vexil_discriminants(serde(rename = \"var0\"))]");
}

}  // namespace vexil::helpers
