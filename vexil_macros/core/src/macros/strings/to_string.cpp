/*
 * Builds the ToString impl of an enum as tokens, turning each variant the prelude yields into one
 * match arm. Most arms carry a fixed text, which the expression given to finish converts to a
 * String; a default newtype variant instead supplies a result computed from its field. The
 * collected arms become the body of to_string in the closing template.
 */
#include "macros/strings/to_string.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/text_arms.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/diagnostic.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream to_string_inner(const syntax::InputItem& item) {
  const helpers::EnumPrelude prelude(item);
  const helpers::VexilTypeProperties& type_props = prelude.type();
  const helpers::ItemContext& ctx = prelude.ctx();

  helpers::TextArms arms;
  arms.any_disabled = prelude.any_disabled();
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const helpers::VexilVariantProperties& props = record.props;
    // An explicit to_string takes precedence over default: such a variant skips both branches and
    // gets a text arm. Without one, a default variant that is not a newtype has no single field to
    // convert, so the error is reported and control falls through to add_text, still giving it an
    // arm.
    if (!props.to_string && props.default_ && !helpers::is_newtype(variant)) {
      // Reported; the variant shows its name instead.
      syntax::report(helpers::default_variant_error(variant.tokens));
    } else if (!props.to_string && props.default_) {
      // The field is bound by reference because to_string only borrows self, so From must accept a
      // reference to the field's type.
      arms.add_result(helpers::variant_path(item, variant, quote("(ref __vexil_value)")),
                      quote("::core::convert::From::from(__vexil_value)"));
      // Skips add_text, which would give this variant a second arm.
      continue;
    }
    arms.add_text(helpers::variant_pattern(item, variant),
                  props.get_preferred_name(type_props.case_style, type_props.prefix).literal);
  }

  return quote(
      R"(
      #[allow(clippy::use_self, clippy::to_string_trait_impl)]
      #[automatically_derived]
      impl #impl_generics #krate::__private::ToString for #name #ty_generics #where_clause {
          fn to_string(&self) -> #krate::__private::String {
              #body
          }
      }
  )",
      ctx.shared(),
      {{"body",
        arms.finish(quote("<#krate::__private::String as "
                          "::core::convert::From<&::core::primitive::str>>::from(__vexil_text)",
                          ctx.shared()),
                    quote(R"(::core::panic!("to_string() called on disabled variant."))"))}});
}

}  // namespace vexil::macros
