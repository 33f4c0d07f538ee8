/*
 * Generates an EnumRepr impl and a TryFrom impl that turns an integer back into an enum value. One
 * integer type is settled first and used for the discriminant constants, the associated Repr type
 * and the try_from parameter, so these agree. The discriminant cases then become guarded match
 * arms, and a value that no guard accepts is returned inside the error.
 */
#include "macros/try_from_repr.h"

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/discriminants.h"
#include "helpers/item_context.h"
#include "helpers/prelude.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream try_from_repr_inner(const syntax::InputItem& item) {
  // The enum's items are read for the crate path of the error type.
  const helpers::EnumPrelude prelude(item, {.keep_disabled = true});
  const helpers::ItemContext& ctx = prelude.ctx();
  const Optional<TokenStream> integer = helpers::integer_repr(item);
  const TokenStream repr_ty = integer ? *integer : quote("::core::primitive::usize");

  // The flag tells a written integer repr from the usize fallback, which repr_ty alone cannot do:
  // both may read as usize.
  helpers::Discriminants discriminants =
      helpers::discriminants(prelude, repr_ty, integer.has_value(), "TryFromRepr");
  List<TokenStream> arms;
  for (const helpers::DiscriminantCase& c : discriminants.cases) {
    // The constant is compared in a guard, not used as a pattern. Rust ignores guarded arms when
    // checking exhaustiveness, so the match needs its wildcard arm even if the constants cover the
    // whole integer type. With constants 0 and 1, input 1 fails the first guard and passes the
    // second, while 7 reaches the wildcard.
    arms.push_back(
        quote("__vexil_v if __vexil_v == #constant => ::core::result::Result::Ok(#built)",
              {{"constant", c.constant}, {"built", c.built}}));
  }
  // Empty tokens leave nothing in the generated body, so the helper function appears only when
  // some case builds fields.
  const TokenStream default_field_fn =
      discriminants.builds_fields ? helpers::default_field_function() : TokenStream{};
  // The name as the user reads it, without `r#`.
  const syntax::Literal enum_name = syntax::string_literal(String(syntax::unraw(item.name)));

  return quote(R"(
      #[automatically_derived]
      impl #impl_generics #krate::EnumRepr for #name #ty_generics #where_clause {
          type Repr = #repr_ty;
          const NAME: &'static ::core::primitive::str = #enum_name;
      }

      #[allow(clippy::use_self)]
      #[automatically_derived]
      impl #impl_generics ::core::convert::TryFrom<#repr_ty> for #name #ty_generics
          #where_clause {
          type Error = #krate::TryFromReprError<#name #ty_generics>;
          fn try_from(__vexil_discriminant: #repr_ty) -> ::core::result::Result<
              #name #ty_generics, #krate::TryFromReprError<#name #ty_generics>> {
              #default_field_fn
              #(#consts)*
              match __vexil_discriminant {
                  #(#arms,)*
                  _ => ::core::result::Result::Err(
                      #krate::TryFromReprError::new(__vexil_discriminant)),
              }
          }
      }
  )",
               ctx.shared(),
               {{"repr_ty", repr_ty},
                {"enum_name", enum_name},
                {"default_field_fn", default_field_fn},
                {"consts", std::move(discriminants.constants)},
                {"arms", std::move(arms)}});
}

}  // namespace vexil::macros
