#include "macros/enum_table.h"

#include "helpers/case_style.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/variant_props.h"
#include "list.h"
#include "str.h"
#include "syntax/diagnostic.h"
#include "syntax/generics.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

namespace {

// "Can't use `«Variant»` with `«Table»` ...": what indexing with a disabled
// variant panics with.
syntax::Literal disabled_variant_message(const syntax::EnumVariant& variant,
                                         const syntax::Ident& table) {
  return syntax::string_literal("Can't use `" + variant.name.text + "` with `" + table.text +
                                "` - variant is disabled for Vexil features");
}

}  // namespace

TokenStream enum_table_inner(const syntax::InputItem& item) {
  if (!syntax::lifetimes(item.generics).empty()) {
    throw syntax::Diagnostic(syntax::Span::call_site(),
                             "`EnumTable` doesn't support enums with lifetimes.");
  }
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();

  const syntax::Ident table = syntax::suffixed_ident(item.name, "Table", item.name.span);
  const String& name = item.name.text;

  // Per kept variant: its field, the parameter or binding that carries its
  // value, and its path.
  List<TokenStream> fields;
  List<TokenStream> locals;
  List<TokenStream> variants;
  List<TokenStream> panics;
  String disabled_list;
  for (const syntax::EnumVariant& variant : item.variants) {
    if (helpers::get_variant_properties(variant).disabled) {
      // Only ever matched, never built: a disabled variant may have fields.
      panics.push_back(quote(
          "#pattern => ::core::panic!(#message),",
          {{"pattern", helpers::variant_path(item, variant, helpers::ignore_fields(variant.shape))},
           {"message", disabled_variant_message(variant, table)}}));
      disabled_list += "\n\n- `" + name + "::" + variant.name.text + "`";
      continue;
    }
    if (variant.shape != syntax::FieldShape::Unit) {
      throw syntax::Diagnostic::spanning(
          variant.tokens, "`EnumTable` doesn't support enums with non-unit variants");
    }
    const String snake = helpers::snakify(syntax::unraw(variant.name));
    fields.push_back({syntax::make_ident("_" + snake)});
    locals.push_back({syntax::make_ident("__vexil_" + snake)});
    variants.push_back(helpers::variant_path(item, variant));
  }
  if (fields.empty()) {
    throw syntax::Diagnostic(item.variants_span,
                             "`EnumTable` requires at least one non-disabled variant");
  }

  String doc = "A map over the variants of `" + name + "`";
  if (!disabled_list.empty()) {
    doc += "\n# Panics\nIndexing `" + table.text +
           "` with any of the following variants will cause a panic:" + disabled_list;
  }

  // The table reads no enum-level setting: the enum's own attributes are
  // never parsed, so their mistakes are not this derive's to report.
  const helpers::ItemContext ctx(item);
  return quote(
      R"(
      #[doc = #doc]
      #[allow(missing_copy_implementations,)]
      #[derive(Debug, Clone, Default, PartialEq, Eq, Hash)]
      #vis struct #table<T> { #(#fields: T,)* }

      impl<__vexil_T: Clone> #table<__vexil_T> {
          #[doc = #doc_filled]
          #vis fn filled(__vexil_value: __vexil_T) -> #table<__vexil_T> {
              #table { #(#fields: __vexil_value.clone(),)* }
          }
      }

      impl<__vexil_T> #table<__vexil_T> {
          #[doc = #doc_new]
          #vis fn new(#(#locals: __vexil_T,)*) -> #table<__vexil_T> {
              #table { #(#fields: #locals,)* }
          }

          #[doc = #doc_from_closure]
          #vis fn from_closure<__vexil_F: Fn(#name) -> __vexil_T>(__vexil_func: __vexil_F)
              -> #table<__vexil_T> {
              #table { #(#fields: __vexil_func(#variants),)* }
          }

          #[doc = #doc_transform]
          #vis fn transform<__vexil_U, __vexil_F: Fn(#name, &__vexil_T) -> __vexil_U>(
              &self, __vexil_func: __vexil_F) -> #table<__vexil_U> {
              #table { #(#fields: __vexil_func(#variants, &self.#fields),)* }
          }
      }

      impl<__vexil_T> ::core::ops::Index<#name> for #table<__vexil_T> {
          type Output = __vexil_T;
          fn index(&self, __vexil_idx: #name) -> &__vexil_T {
              match __vexil_idx { #(#variants => &self.#fields,)* #(#panics)* }
          }
      }

      impl<__vexil_T> ::core::ops::IndexMut<#name> for #table<__vexil_T> {
          fn index_mut(&mut self, __vexil_idx: #name) -> &mut __vexil_T {
              match __vexil_idx { #(#variants => &mut self.#fields,)* #(#panics)* }
          }
      }

      impl<__vexil_T> #table<::core::option::Option<__vexil_T>> {
          #[doc = #doc_all]
          #vis fn all(self) -> ::core::option::Option<#table<__vexil_T>> {
              if let #table { #(#fields: ::core::option::Option::Some(#locals),)* } = self {
                  ::core::option::Option::Some(#table { #(#fields: #locals,)* })
              } else {
                  ::core::option::Option::None
              }
          }
      }

      impl<__vexil_T, __vexil_E> #table<::core::result::Result<__vexil_T, __vexil_E>> {
          #[doc = #doc_all_ok]
          #vis fn all_ok(self) -> ::core::result::Result<#table<__vexil_T>, __vexil_E> {
              ::core::result::Result::Ok(#table { #(#fields: self.#fields?,)* })
          }
      }
  )",
      ctx.shared(),
      {{"doc", syntax::string_literal(doc)},
       {"table", table},
       {"fields", std::move(fields)},
       {"locals", std::move(locals)},
       {"variants", std::move(variants)},
       {"panics", std::move(panics)},
       {"doc_filled", syntax::string_literal("Create a new `" + table.text +
                                             "` with the same value in each field.")},
       {"doc_new", syntax::string_literal("Create a new " + table.text +
                                          " with a value for each variant of " + name)},
       {"doc_from_closure",
        syntax::string_literal("Create a new " + table.text +
                               " by running a function on each variant of `" + name + "`")},
       {"doc_transform",
        syntax::string_literal("Create a new `" + table.text + "` by running a function on each " +
                               "variant of `" + name + "` and the corresponding value in the " +
                               "current `" + table.text + "`")},
       {"doc_all",
        syntax::string_literal(
            "Converts `" + table.text + "<Option<T>>` into `Option<" + table.text +
            "<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`.")},
       {"doc_all_ok",
        syntax::string_literal("Converts `" + table.text + "<Result<T, E>>` into `Result<" +
                               table.text + "<T>, E>`. Returns `Ok` if all fields are `Ok`, " +
                               "otherwise returns `Err`.")}});
}

}  // namespace vexil::macros
