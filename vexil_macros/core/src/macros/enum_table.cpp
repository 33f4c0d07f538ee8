/*
 * Generates a table struct with one field of type `T` for each variant of an enum that is not
 * disabled, so that a variant can index its value. The main function checks the enum, then walks
 * the variants once to fill parallel lists of fields, parameters, locals and paths, which the
 * templates repeat in step. Helpers keep the generated names apart from each other and from the
 * enum's own. Disabled variants get no field but do get a panicking match arm. A first template
 * writes the struct, constructors and indexing, and a second adds iteration.
 */
#include "macros/enum_table.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/case_style.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/variant_props.h"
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
  // The text ends up as the format string of `panic!`. Identifiers cannot contain braces, so the
  // names need no escaping.
  return syntax::string_literal({"Can't use `", variant.name.text, "` with `", table.text,
                                 "` - variant is disabled for Vexil features"});
}

// Picks the generic parameter names of the table: each the preferred letter
// unless the enum's own name or parameters, or an earlier pick, take it.
class LetterPicker {
 public:
  // The enum's name counts as taken because a generic parameter of the same name would shadow it
  // inside the generated impls: for an enum called `T`, the value parameter becomes `A`.
  explicit LetterPicker(const syntax::InputItem& item) {
    taken_.push_back(String(syntax::unraw(item.name)));
    for (const syntax::GenericParam& param : item.generics.params) {
      // Takes names that are a single identifier token. Longer identifiers such as `LEN` are
      // stored too, but cannot equal a one-letter pick.
      if (param.name.size() == 1 && param.name[0].ident() != nullptr) {
        // Stored without `r#`, since `r#T` and `T` are the same identifier to Rust and picks are
        // compared as plain letters.
        taken_.push_back(String(syntax::unraw(*param.name[0].ident())));
      }
    }
  }

  // Tries the preferred letter first, then `A`, `B` and so on. For `K<const T: usize>`, `T` is
  // taken, so the first pick gives `A`. A fallback may land on a letter that a later call prefers;
  // that call then moves on in the same way.
  syntax::Ident pick(StringView preferred) {
    String name(preferred);
    for (char letter = 'A'; is_taken(name); ++letter) {
      // There are more letters than names the enum can take from them.
      name = String(1, letter);
    }
    // Recording the pick keeps the following ones distinct from it, as `impl<T, E>` requires.
    taken_.push_back(name);
    return syntax::make_ident(name);
  }

 private:
  bool is_taken(StringView name) const {
    for (const String& taken : taken_) {
      if (taken == name) return true;
    }
    return false;
  }

  List<String> taken_;
};

// The name `new` gives the value of a variant: its snake form, with `_`
// after a keyword or the name of a primitive type (which a user's unit
// struct of that name would turn into a pattern) and before a digit; the
// variant's own name when no ASCII letter or digit survives.
String table_parameter(const syntax::EnumVariant& variant, const String& snake) {
  // Comes first because the tests below read `snake[0]`.
  if (snake.empty()) return String(syntax::unraw(variant.name));
  if (snake[0] >= '0' && snake[0] <= '9') return "_" + snake;
  // `Type` gives `type_` and `Bool` gives `bool_`, while `Red` stays `red`. `gen` is a keyword
  // from the 2024 edition on, so it is avoided whatever edition the user's crate has.
  const bool reserved = syntax::is_keyword(snake) || snake == "gen" || snake == "bool" ||
                        snake == "char" || snake == "str" || snake == "usize" || snake == "isize";
  return reserved ? snake + "_" : snake;
}

// `name`, or, when an earlier variant took it (snake forms coincide: `Ab`
// and `AB`, `ı7` and `ǐ7`), `name` with the variant's position.
syntax::Ident unique_ident(String name, std::size_t position, List<String>& taken) {
  // Scans again after each suffix, because the longer name may be taken as well. With `ab` and
  // `ab_2` taken, `ab` at position 2 becomes `ab_2`, clashes again and ends as `ab_2_2`. The name
  // grows on each round and `taken` is finite, so the loop ends.
  for (bool clash = true; clash;) {
    clash = false;
    for (const String& t : taken) clash = clash || t == name;
    if (clash) name += "_" + decimal(position);
  }
  taken.push_back(name);
  return syntax::make_ident(name);
}

}  // namespace

// Rejected input throws a `Diagnostic` before any template is expanded, so the user gets an error
// instead of a partial table. Disabled variants are kept in the prelude because the generated
// `match` in `index` and `index_mut` has to cover them to be exhaustive.
TokenStream enum_table_inner(const syntax::InputItem& item) {
  // Tested before the prelude is built, so for an enum with lifetimes this message comes ahead of
  // anything the prelude might report.
  if (!syntax::lifetimes(item.generics).empty()) {
    throw syntax::Diagnostic(syntax::Span::call_site(),
                             "`EnumTable` doesn't support enums with lifetimes.");
  }
  // The enum-level attributes are not this derive's to read.
  const helpers::EnumPrelude prelude(
      item, {.enum_attributes = helpers::EnumPrelude::Attributes::Skip, .keep_disabled = true});
  // Const parameters pass this check and are carried over to the table. The error points at the
  // first type parameter.
  if (const List<const syntax::GenericParam*> types = syntax::type_params(item.generics);
      !types.empty()) {
    // A table of unit variants has no field of the parameter's type.
    throw syntax::Diagnostic::spanning(types[0]->name,
                                       "`EnumTable` doesn't support enums with type parameters");
  }

  // Takes the span of the enum's name, so compiler messages about the table type lead to the enum.
  const syntax::Ident table = syntax::suffixed_ident(item.name, "Table", item.name.span);
  const String name = String(syntax::unraw(item.name));
  const String table_name = String(syntax::unraw(table));

  // Per kept variant: its field, the parameter of `new`, a local that carries
  // its value, and its path.
  List<TokenStream> fields;
  // `fields`, `params`, `locals` and `variants` each gain one entry per kept variant, in the same
  // order. The templates pair them by index, as in `#(#fields: #params,)*`, so a push left out of
  // one list would attach values to the wrong variants.
  List<TokenStream> params;
  // Used by the generated `all`, which matches every field against `Some(local)` in one pattern
  // and returns `None` if a field fails. `all_ok` needs no locals: it applies `?` field by field,
  // so the first `Err` in declaration order is returned.
  List<TokenStream> locals;
  List<TokenStream> variants;
  // Its length is independent of the other lists. Each entry brings its own comma, so the template
  // repeats it without a separator.
  List<TokenStream> panics;
  List<String> field_names;
  List<String> param_names;
  String disabled_list;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    if (record.props.disabled) {
      // Only ever matched, never built: a disabled variant may have fields.
      panics.push_back(quote("#pattern => ::core::panic!(#message),",
                             {{"pattern", helpers::variant_pattern(item, variant)},
                              {"message", disabled_variant_message(variant, table)}}));
      // The blank line and dash make each entry a Markdown bullet, such as `Color::Teal`, under
      // the Panics heading.
      disabled_list += "\n\n- `" + name + "::" + String(syntax::unraw(variant.name)) + "`";
      continue;
    }
    // Comes after the disabled case, so fields are refused just on variants that get a table
    // entry. `from_closure` and the iterators must build such a variant from its path alone, with
    // no data to put in it.
    if (variant.shape != syntax::FieldShape::Unit) {
      throw syntax::Diagnostic::spanning(
          variant.tokens, "`EnumTable` doesn't support enums with non-unit variants");
    }
    // The field is `_` and the snake form; a name with no ASCII letter or
    // digit keeps its own characters, so it stays an identifier distinct
    // from every snake form.
    const String snake = helpers::snakify(syntax::unraw(variant.name));
    // Counts kept variants and is read before the push, so the field and the parameter of one
    // variant get the same number if they need a suffix.
    const std::size_t position = fields.size();
    // `DarkRed` gives `_dark_red`. The leading `_` also turns `Type` into `_type` and a snake form
    // `7` into `_7`, both valid identifiers, so fields need none of the special cases in
    // `table_parameter`. If `Ab` and `AB` are the first two variants, they get `_ab` and `_ab_1`.
    fields.push_back(syntax::to_tokens(
        unique_ident("_" + (snake.empty() ? String(syntax::unraw(variant.name)) : snake), position,
                     field_names)));
    params.push_back(
        syntax::to_tokens(unique_ident(table_parameter(variant, snake), position, param_names)));
    locals.push_back(syntax::to_tokens(syntax::make_ident("__vexil_" + decimal(locals.size()))));
    // The same path serves as a value in `f(...)` and as a pattern in `index`. That works because
    // the variant is known to be a unit variant by now.
    variants.push_back(helpers::variant_path(item, variant));
  }
  // Reached for an enum with no variants and for one whose variants are all disabled. A struct
  // without fields would leave `T` unused, which Rust does not accept.
  if (fields.empty()) {
    throw syntax::Diagnostic(item.variants_span,
                             "`EnumTable` requires at least one non-disabled variant");
  }
  // Serves as the array length in the iterator types and as the result of `len`, so it has to
  // match the number of fields exactly.
  const syntax::Literal count = syntax::usize_literal(fields.size());

  String doc = "A map over the variants of `" + name + "`";
  if (!disabled_list.empty()) {
    doc += "\n# Panics\nIndexing `" + table_name +
           "` with any of the following variants will cause a panic:" + disabled_list;
  }

  // Built after the lifetime and type parameter checks, so the parameters it sees are const ones.
  LetterPicker letters(item);
  const syntax::Ident t = letters.pick("T");
  const syntax::Ident u = letters.pick("U");
  const syntax::Ident f = letters.pick("F");
  const syntax::Ident e = letters.pick("E");
  // The doc texts quote the picked letters, so they agree with the generated signatures even when
  // `T` or `E` was replaced.
  const String t_name = t.text;
  const String e_name = e.text;

  // The enum's const parameters follow the value's: `KTable<T, N>` for
  // `K<N>`. They are written after a comma, so a template adds them with
  // `#params` in the table's own parameter list.
  const helpers::ItemContext& ctx = prelude.ctx();
  const syntax::GenericsSplit& split = ctx.generics();
  // Drops the outer `<` and `>` and puts a comma in front: `<const N: usize>` becomes `, const N:
  // usize`, and `<N>` becomes `, N`. Without generics the result is empty, so `#table<#T
  // #enum_args>` reads `KTable<T>` with no stray comma.
  const auto after_comma = [](const TokenStream& generics) {
    if (generics.size() < 2) return TokenStream{};
    TokenStream inner = quote(",");
    for (std::size_t i = 1; i + 1 < generics.size(); ++i) inner.push_back(generics[i]);
    return inner;
  };
  // The declaration form, for use after `impl` or `struct`. The argument form below it goes
  // wherever the table type is named.
  const TokenStream enum_params = after_comma(split.impl_generics);
  const TokenStream enum_args = after_comma(split.ty_generics);
  const TokenStream enum_ty = quote("#name #ty_generics", ctx.shared());

  // The table reads no enum-level setting: the enum's own attributes are
  // never parsed, so their mistakes are not this derive's to report.
  TokenStream out = quote(
      R"(
      #[doc = #doc]
      #[allow(missing_copy_implementations,)]
      #[derive(
          ::core::fmt::Debug,
          ::core::clone::Clone,
          ::core::default::Default,
          ::core::cmp::PartialEq,
          ::core::cmp::Eq,
          ::core::hash::Hash,
      )]
      #vis struct #table<#T #enum_params> #where_clause { #(#fields: #T,)* }

      impl<#T: ::core::clone::Clone #enum_params> #table<#T #enum_args> #where_clause {
          #[doc = #doc_filled]
          #vis fn filled(value: #T) -> #table<#T #enum_args> {
              #table { #(#fields: ::core::clone::Clone::clone(&value),)* }
          }
      }

      impl<#T #enum_params> #table<#T #enum_args> #where_clause {
          #[doc = #doc_new]
          #vis fn new(#(#params: #T,)*) -> #table<#T #enum_args> {
              #table { #(#fields: #params,)* }
          }

          #[doc = #doc_from_closure]
          #vis fn from_closure<#F: ::core::ops::Fn(#enum_ty) -> #T>(f: #F)
              -> #table<#T #enum_args> {
              #table { #(#fields: f(#variants),)* }
          }

          #[doc = #doc_transform]
          #vis fn transform<#U, #F: ::core::ops::Fn(#enum_ty, &#T) -> #U>(&self, f: #F)
              -> #table<#U #enum_args> {
              #table { #(#fields: f(#variants, &self.#fields),)* }
          }
      }

      #[automatically_derived]
      impl<#T #enum_params> ::core::ops::Index<#enum_ty> for #table<#T #enum_args>
          #where_clause {
          type Output = #T;
          fn index(&self, __vexil_idx: #enum_ty) -> &#T {
              match __vexil_idx { #(#variants => &self.#fields,)* #(#panics)* }
          }
      }

      #[automatically_derived]
      impl<#T #enum_params> ::core::ops::IndexMut<#enum_ty> for #table<#T #enum_args>
          #where_clause {
          fn index_mut(&mut self, __vexil_idx: #enum_ty) -> &mut #T {
              match __vexil_idx { #(#variants => &mut self.#fields,)* #(#panics)* }
          }
      }

      impl<#T #enum_params> #table<::core::option::Option<#T> #enum_args> #where_clause {
          #[doc = #doc_all]
          #vis fn all(self) -> ::core::option::Option<#table<#T #enum_args>> {
              if let #table { #(#fields: ::core::option::Option::Some(#locals),)* } = self {
                  ::core::option::Option::Some(#table { #(#fields: #locals,)* })
              } else {
                  ::core::option::Option::None
              }
          }
      }

      impl<#T, #E #enum_params> #table<::core::result::Result<#T, #E> #enum_args>
          #where_clause {
          #[doc = #doc_all_ok]
          #vis fn all_ok(self) -> ::core::result::Result<#table<#T #enum_args>, #E> {
              ::core::result::Result::Ok(#table { #(#fields: self.#fields?,)* })
          }
      }
  )",
      ctx.shared(),
      {{"doc", syntax::string_literal(doc)},
       {"table", table},
       {"T", t},
       {"U", u},
       {"F", f},
       {"E", e},
       {"enum_params", enum_params},
       {"enum_args", enum_args},
       {"enum_ty", enum_ty},
       {"fields", fields},
       {"params", std::move(params)},
       {"locals", std::move(locals)},
       {"variants", variants},
       {"panics", std::move(panics)},
       {"doc_filled", syntax::string_literal(
                          {"Create a new `", table_name, "` with the same value in each field."})},
       {"doc_new", syntax::string_literal(
                       {"Create a new ", table_name, " with a value for each variant of ", name})},
       {"doc_from_closure",
        syntax::string_literal({"Create a new ", table_name,
                                " by running a function on each variant of `", name, "`"})},
       {"doc_transform",
        syntax::string_literal({"Create a new `", table_name, "` by running a function on ",
                                "each variant of `", name, "` and the corresponding value in ",
                                "the current `", table_name, "`"})},
       {"doc_all", syntax::string_literal({"Converts `", table_name, "<Option<", t_name,
                                           ">>` into `Option<", table_name, "<", t_name,
                                           ">>`. Returns `Some` if all fields are `Some`, ",
                                           "otherwise returns `None`."})},
       {"doc_all_ok",
        syntax::string_literal({"Converts `", table_name, "<Result<", t_name, ", ", e_name,
                                ">>` into `Result<", table_name, "<", t_name, ">, ", e_name,
                                ">`. Returns `Ok` if all fields are `Ok`, otherwise returns ",
                                "`Err`."})}});

  // Iteration: each value with its variant, in declaration order, through
  // arrays of the variants and of the values (by reference or moved out),
  // so the iterators are the core's own, double-ended and exact-size.
  syntax::append(
      out,
      quote(
          R"(
      #[allow(clippy::len_without_is_empty)]
      impl<#T #enum_params> #table<#T #enum_args> #where_clause {
          #[doc = #doc_len]
          #vis const fn len(&self) -> ::core::primitive::usize {
              #count
          }

          #[doc = #doc_iter]
          #vis fn iter(&self) -> ::core::iter::Zip<
              ::core::array::IntoIter<#enum_ty, #count>,
              ::core::array::IntoIter<&#T, #count>,
          > {
              ::core::iter::Iterator::zip(
                  ::core::iter::IntoIterator::into_iter([#(#variants),*]),
                  ::core::iter::IntoIterator::into_iter([#(&self.#fields),*]),
              )
          }

          #[doc = #doc_iter_mut]
          #vis fn iter_mut(&mut self) -> ::core::iter::Zip<
              ::core::array::IntoIter<#enum_ty, #count>,
              ::core::array::IntoIter<&mut #T, #count>,
          > {
              ::core::iter::Iterator::zip(
                  ::core::iter::IntoIterator::into_iter([#(#variants),*]),
                  ::core::iter::IntoIterator::into_iter([#(&mut self.#fields),*]),
              )
          }

          #[doc = #doc_values]
          #vis fn values(&self) -> ::core::array::IntoIter<&#T, #count> {
              ::core::iter::IntoIterator::into_iter([#(&self.#fields),*])
          }

          #[doc = #doc_values_mut]
          #vis fn values_mut(&mut self) -> ::core::array::IntoIter<&mut #T, #count> {
              ::core::iter::IntoIterator::into_iter([#(&mut self.#fields),*])
          }
      }

      #[automatically_derived]
      impl<'a, #T #enum_params> ::core::iter::IntoIterator for &'a #table<#T #enum_args>
          #where_clause {
          type Item = (#enum_ty, &'a #T);
          type IntoIter = ::core::iter::Zip<
              ::core::array::IntoIter<#enum_ty, #count>,
              ::core::array::IntoIter<&'a #T, #count>,
          >;
          fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
              <#table<#T #enum_args>>::iter(self)
          }
      }

      #[automatically_derived]
      impl<'a, #T #enum_params> ::core::iter::IntoIterator for &'a mut #table<#T #enum_args>
          #where_clause {
          type Item = (#enum_ty, &'a mut #T);
          type IntoIter = ::core::iter::Zip<
              ::core::array::IntoIter<#enum_ty, #count>,
              ::core::array::IntoIter<&'a mut #T, #count>,
          >;
          fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
              <#table<#T #enum_args>>::iter_mut(self)
          }
      }

      #[automatically_derived]
      impl<#T #enum_params> ::core::iter::IntoIterator for #table<#T #enum_args> #where_clause {
          type Item = (#enum_ty, #T);
          type IntoIter = ::core::iter::Zip<
              ::core::array::IntoIter<#enum_ty, #count>,
              ::core::array::IntoIter<#T, #count>,
          >;
          fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
              ::core::iter::Iterator::zip(
                  ::core::iter::IntoIterator::into_iter([#(#variants),*]),
                  ::core::iter::IntoIterator::into_iter([#(self.#fields),*]),
              )
          }
      }
  )",
          ctx.shared(),
          {{"table", table},
           {"T", t},
           {"enum_params", enum_params},
           {"enum_args", enum_args},
           {"enum_ty", enum_ty},
           {"count", count},
           {"fields", std::move(fields)},
           {"variants", std::move(variants)},
           {"doc_len", syntax::string_literal({"The number of values in the table: one for each ",
                                               "variant of `", name, "` that is not disabled."})},
           {"doc_iter", syntax::string_literal({"An iterator over the variants of `", name,
                                                "`, each with a reference to its value, in ",
                                                "declaration order."})},
           {"doc_iter_mut",
            syntax::string_literal({"An iterator over the variants of `", name,
                                    "`, each with a mutable reference to its value, ",
                                    "in declaration order."})},
           {"doc_values",
            syntax::string_literal({"An iterator over references to the values, in the ",
                                    "declaration order of the variants of `", name, "`."})},
           {"doc_values_mut",
            syntax::string_literal({"An iterator over mutable references to the values, in the ",
                                    "declaration order of the variants of `", name, "`."})}}));
  // Both templates read `fields` and `variants`: the first takes them by copy and the second by
  // move, so they are not to be used after that point.
  return out;
}

}  // namespace vexil::macros
