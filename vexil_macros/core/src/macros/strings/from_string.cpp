#include "macros/strings/from_string.h"

#include "helpers/diagnostics.h"
#include "helpers/inner_variant_props.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "list.h"
#include "optional.h"
#include "str.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::Diagnostic;
using syntax::Literal;
using syntax::quote;
using syntax::TokenStream;

namespace {

// `«fn»()` for a `default_with` literal. Only a plain function name is
// accepted, so the text can never become anything but that one call.
TokenStream call_default_with(const Literal& literal) {
  const String text = syntax::string_value(literal).value_or("");
  if (!syntax::is_valid_ident(text)) {
    throw Diagnostic(literal.span, "default_with expects the name of a function, found " +
                                       (text.empty() ? "an empty text" : "`" + text + "`"));
  }
  return quote("#function()", {{"function", syntax::make_ident(text, literal.span)}});
}

// `Name::Variant` with every field built by its `default_with` function or
// by `Default::default()`.
TokenStream constructor(const syntax::InputItem& item, const syntax::EnumVariant& variant,
                        const helpers::VexilVariantProperties& props) {
  TokenStream fields;
  if (variant.shape == syntax::FieldShape::Named) {
    List<TokenStream> initialisers;
    for (const syntax::VariantField& field : variant.fields) {
      const helpers::VexilInnerVariantProperties field_props =
          helpers::get_variant_inner_properties(field);
      TokenStream value = field_props.default_with ? call_default_with(*field_props.default_with)
                                                   : quote("::core::default::Default::default()");
      initialisers.push_back(quote("#field: #value", {{"field", *field.name}, {"value", value}}));
    }
    fields = quote("{ #(#initialisers),* }", {{"initialisers", std::move(initialisers)}});
  } else if (variant.shape == syntax::FieldShape::Unnamed) {
    if (props.default_with) {
      // One function cannot stand for several fields of different types.
      if (variant.fields.size() != 1) {
        throw Diagnostic(props.default_with->span,
                         "default_with on a tuple variant needs exactly one field");
      }
      fields = quote("(#call)", {{"call", call_default_with(*props.default_with)}});
    } else {
      List<TokenStream> defaults(variant.fields.size(),
                                 quote("::core::default::Default::default()"));
      fields = quote("(#(#defaults),*)", {{"defaults", std::move(defaults)}});
    }
  }
  return helpers::variant_path(item, variant, std::move(fields));
}

// Fewer map entries than this parse faster through the `match`.
constexpr std::size_t kSmallestMap = 64;
// The compiler builds the map as one constant within a fixed budget of
// evaluation steps; this many entries stay well inside it.
constexpr std::size_t kLargestMap = 100000;

syntax::Diagnostic map_too_large(std::size_t entries) {
  return Diagnostic(syntax::Span::call_site(),
                    "#[vexil(use_phf)] would build a map of " + decimal(entries) +
                        " texts (an ignoring-case text counts three times), more than the " +
                        decimal(kLargestMap) +
                        " the compiler can build as one constant: remove `use_phf` for this enum");
}

Literal ascii_cased(const Literal& literal, bool upper) {
  String text = syntax::string_value(literal).value_or("");
  for (char& c : text) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return syntax::string_literal(text, literal.span);
}

}  // namespace

TokenStream from_string_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);
  const helpers::ItemContext ctx(item, type_props);

  TokenStream fallback =
      quote("::core::result::Result::Err(#krate::ParseError::VariantNotFound)", ctx.shared());
  Optional<helpers::KeywordToken> default_keyword;

  // Every text that parses to a variant, with the variant's constructor.
  struct Text {
    Literal lit;
    std::size_t ctor;
    bool case_insensitive;
  };
  List<TokenStream> ctors;
  List<Text> texts;
  std::size_t map_entries = 0;  // an ignoring-case text adds its two cased forms
  for (const syntax::EnumVariant& variant : item.variants) {
    const helpers::VexilVariantProperties props = helpers::get_variant_properties(variant);
    if (props.disabled) continue;
    if (props.default_) {
      helpers::record_once(default_keyword, *props.default_, "default");
      if (!helpers::is_newtype(variant)) throw helpers::default_variant_error(variant.tokens);
      fallback = quote(
          "::core::result::Result::Ok(#constructor)",
          {{"constructor", helpers::variant_path(
                               item, variant, quote("(::core::convert::Into::into(__vexil_s))"))}});
      continue;
    }
    ctors.push_back(constructor(item, variant, props));
    const bool case_insensitive =
        props.ascii_case_insensitive.value_or(type_props.ascii_case_insensitive);
    // A text given twice (as `serialize` and as `to_string`) is matched once.
    List<String> seen;
    for (const Literal& lit : props.get_serializations(type_props.case_style)) {
      String text = syntax::string_value(lit).value_or("");
      bool repeated = false;
      for (const String& earlier : seen) repeated = repeated || earlier == text;
      if (repeated) continue;
      seen.push_back(std::move(text));
      texts.push_back(Text{lit, ctors.size() - 1, case_insensitive});
      map_entries += case_insensitive ? 3 : 1;
    }
  }

  // The map is a `static`, which cannot name a generic enum, and below a
  // few dozen texts a `match` is faster than any hashing: then the `match`
  // alone parses, with the same result.
  const bool use_map =
      type_props.use_phf && item.generics.params.empty() && map_entries >= kSmallestMap;
  if (use_map && map_entries > kLargestMap) throw map_too_large(map_entries);

  List<TokenStream> arms;
  List<TokenStream> entries;
  for (const Text& t : texts) {
    const TokenStream& ctor = ctors[t.ctor];
    if (use_map) {
      entries.push_back(quote("#lit => #ctor,", {{"lit", t.lit}, {"ctor", ctor}}));
      if (t.case_insensitive) {
        for (bool upper : {false, true}) {
          entries.push_back(
              quote("#lit => #ctor,", {{"lit", ascii_cased(t.lit, upper)}, {"ctor", ctor}}));
        }
      }
    }
    if (t.case_insensitive) {
      arms.push_back(
          quote("_ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, #lit) => #ctor,",
                {{"lit", t.lit}, {"ctor", ctor}}));
    } else if (!use_map) {
      arms.push_back(quote("#lit => #ctor,", {{"lit", t.lit}, {"ctor", ctor}}));
    }
  }

  TokenStream map_part;
  if (!entries.empty()) {
    map_part = quote(R"(
        static __VEXIL_PHF: #krate::_private_phf_reexport_for_macro_if_phf_feature::Map<
            &'static ::core::primitive::str, #name> =
            #krate::_private_phf_reexport_for_macro_if_phf_feature::phf_map! { #(#entries)* };
        if let ::core::option::Option::Some(__vexil_value) =
            #krate::_private_phf_reexport_for_macro_if_phf_feature::Map::get(&__VEXIL_PHF, __vexil_s) {
            return ::core::result::Result::Ok(::core::clone::Clone::clone(__vexil_value));
        }
    )",
                     ctx.shared(), {{"entries", std::move(entries)}});
  }
  const TokenStream match_part =
      arms.empty()
          ? fallback
          : quote(
                "::core::result::Result::Ok(match __vexil_s { #(#arms)* _ => return #fallback, })",
                {{"arms", std::move(arms)}, {"fallback", fallback}});

  TokenStream out = quote(
      R"(
      #[allow(clippy::use_self)]
      impl #impl_generics ::core::str::FromStr for #name #ty_generics #where_clause {
          type Err = #krate::ParseError;
          fn from_str(__vexil_s: &::core::primitive::str)
              -> ::core::result::Result<#name #ty_generics, <Self as ::core::str::FromStr>::Err> {
              #map_part
              #match_part
          }
      }
  )",
      ctx.shared(), {{"map_part", std::move(map_part)}, {"match_part", std::move(match_part)}});
  syntax::append(out, try_from_str(ctx));
  return out;
}

TokenStream try_from_str(const helpers::ItemContext& ctx) {
  return quote(R"(
      #[allow(clippy::use_self)]
      impl #impl_generics ::core::convert::TryFrom<&::core::primitive::str> for #name #ty_generics #where_clause {
          type Error = #krate::ParseError;
          fn try_from(__vexil_s: &::core::primitive::str)
              -> ::core::result::Result<#name #ty_generics,
                                        <Self as ::core::convert::TryFrom<&::core::primitive::str>>::Error> {
              ::core::str::FromStr::from_str(__vexil_s)
          }
      }
  )",
               ctx.shared());
}

}  // namespace vexil::macros
