/*
 * Turns the enum's definition into one inherent impl of accessor methods. The prelude supplies the
 * variant records, the loop turns each tuple variant into a block of three methods collected in a
 * list, and the last quote splices that list into the impl. Each generated accessor matches on the
 * enum and yields the variant's fields, or `None` through the wildcard arm.
 */
#include "macros/enum_try_as.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/case_style.h"
#include "helpers/copied_tokens.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/prelude.h"
#include "helpers/variant_props.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

// An enum without a usable tuple variant still gets an impl, only an empty one, since the header
// is emitted whatever the loop collected.
TokenStream enum_try_as_inner(const syntax::InputItem& item) {
  // The enum-level attributes are not this derive's to read. The variants'
  // are read for every variant, so that a malformed one is reported rather
  // than silently costing the variant its accessors.
  const helpers::EnumPrelude prelude(item,
                                     {.enum_attributes = helpers::EnumPrelude::Attributes::Skip});

  List<TokenStream> methods;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    if (variant.shape != syntax::FieldShape::Unnamed) continue;
    // Field i is bound as `__vexil_«i»`: names that grow with the position
    // would make the output quadratic in the number of fields.
    List<TokenStream> types;
    // Runs parallel to `types`: both grow by one per field, so the patterns, the returned values
    // and the declared return type agree in order and length.
    List<TokenStream> bindings;
    for (const syntax::VariantField& field : variant.fields) {
      types.push_back(helpers::as_written(field.ty));
      // The size is read before the push, so it equals the field's position: two fields are bound
      // as `__vexil_0` and `__vexil_1`.
      bindings.push_back(
          syntax::to_tokens(syntax::make_ident("__vexil_" + decimal(bindings.size()))));
    }
    // Used for the doc text only; the generated code itself is given the identifiers as they were
    // written.
    const String path =
        String(syntax::unraw(item.name)) + "::" + String(syntax::unraw(variant.name));
    // The brackets make the path a rustdoc link. For a variant `Move` of `Shape` with two fields
    // the text reads "Returns the fields of [Shape::Move] if the enum is that variant, otherwise
    // `None`."
    const String what = variant.fields.size() == 1 ? "the field of [" : "the fields of [";
    const String otherwise = "] if the enum is that variant, otherwise `None`.";
    const String snake = helpers::snakify(variant.name.text);
    // Commas stand only between the items, so one field of type `T` gives `Option<(T)>`, which is
    // plain `Option<T>`, while two give a real tuple and none gives `Option<()>`. The same arm
    // serves all three methods, because matching through `&self` or `&mut self` makes the bindings
    // references. The by-value method consumes the enum even when it returns `None`.
    methods.push_back(quote(
        R"(
        #[must_use]
        #[inline]
        #[doc = #doc_value]
        pub fn #try_name(self) -> ::core::option::Option<( #(#types),* )> {
            match self {
                #name::#variant( #(#bindings),* ) =>
                    ::core::option::Option::Some(( #(#bindings),* )),
                _ => ::core::option::Option::None
            }
        }
        #[must_use]
        #[inline]
        #[doc = #doc_ref]
        pub const fn #ref_name(&self) -> ::core::option::Option<( #(&#types),* )> {
            match self {
                #name::#variant( #(#bindings),* ) =>
                    ::core::option::Option::Some(( #(#bindings),* )),
                _ => ::core::option::Option::None
            }
        }
        #[must_use]
        #[inline]
        #[doc = #doc_mut]
        pub fn #mut_name(&mut self) -> ::core::option::Option<( #(&mut #types),* )> {
            match self {
                #name::#variant( #(#bindings),* ) =>
                    ::core::option::Option::Some(( #(#bindings),* )),
                _ => ::core::option::Option::None
            }
        }
    )",
        {{"doc_value", syntax::string_literal({"Returns ", what, path, otherwise})},
         {"doc_ref", syntax::string_literal({"Returns references to ", what, path, otherwise})},
         {"doc_mut",
          syntax::string_literal({"Returns mutable references to ", what, path, otherwise})},
         {"try_name", syntax::make_ident("try_as_" + snake)},
         {"ref_name", syntax::make_ident("try_as_" + snake + "_ref")},
         {"mut_name", syntax::make_ident("try_as_" + snake + "_mut")},
         {"types", std::move(types)},
         {"bindings", std::move(bindings)},
         {"name", item.name},
         {"variant", variant.name}}));
  }

  const helpers::ItemContext& ctx = prelude.ctx();
  // `#[automatically_derived]` is for trait impls; the enum's lifetimes may
  // appear only once in this header.
  return quote(R"(
      #[allow(single_use_lifetimes)]
      impl #impl_generics #name #ty_generics #where_clause {
          #(#methods)*
      }
  )",
               ctx.shared(), {{"methods", std::move(methods)}});
}

}  // namespace vexil::macros
