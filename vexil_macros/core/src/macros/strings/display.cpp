#include "macros/strings/display.h"

#include <string>

#include "helpers/diagnostics.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/ident.h"
#include "syntax/lex.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::Diagnostic;
using syntax::quote;
using syntax::TokenStream;

namespace {

void erase_all(std::string& text, std::string_view pattern) {
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at)) {
    text.erase(at, pattern.size());
  }
}

// The one identifier a placeholder names, or nothing.
std::optional<syntax::Ident> placeholder_ident(std::string_view text, syntax::Span span) {
  TokenStream tokens;
  try {
    tokens = syntax::lex(text, span);
  } catch (const Diagnostic&) {
    // Text that is not even Rust tokens names no identifier; the caller
    // reports that in its own words.
    return std::nullopt;
  }
  if (tokens.size() != 1 || tokens[0].ident() == nullptr) return std::nullopt;
  const syntax::Ident& ident = *tokens[0].ident();
  if (ident.text == "_" || syntax::is_keyword(ident.text)) return std::nullopt;
  return ident;
}

// `{ref a, ref b}` for named fields, `(..)` for unnamed ones, nothing for a
// unit variant.
TokenStream bind_fields(const syntax::EnumVariant& variant) {
  if (variant.shape != syntax::FieldShape::Named) return helpers::ignore_fields(variant.shape);
  std::vector<TokenStream> bindings;
  for (const syntax::VariantField& field : variant.fields) {
    bindings.push_back(quote("ref #field", {{"field", *field.name}}));
  }
  return quote("{ #bindings }", {{"bindings", syntax::join_comma(bindings)}});
}

// `field = field` for every field named by a placeholder, in field order.
TokenStream format_arguments(const syntax::EnumVariant& variant,
                             const std::vector<syntax::Ident>& captured) {
  std::vector<TokenStream> arguments;
  for (const syntax::VariantField& field : variant.fields) {
    for (const syntax::Ident& name : captured) {
      if (name.text == field.name->text) {
        arguments.push_back(quote("#field = #field", {{"field", *field.name}}));
        break;
      }
    }
  }
  return syntax::join_comma(arguments);
}

}  // namespace

std::vector<syntax::Ident> capture_format_string_idents(const syntax::Literal& literal) {
  std::string text = syntax::string_value(literal).value_or("");
  erase_all(text, "{{");
  erase_all(text, "}}");

  std::vector<syntax::Ident> captured;
  std::optional<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      if (open) throw Diagnostic(literal.span, "Bracket opened without closing previous bracket");
      open = i;
    } else if (text[i] == '}') {
      if (!open) throw Diagnostic(literal.span, "Bracket closed without previous opened bracket");
      std::string_view inside = std::string_view(text).substr(*open + 1, i - *open - 1);
      open.reset();
      inside = inside.substr(0, inside.find(':'));
      std::optional<syntax::Ident> ident = placeholder_ident(inside, literal.span);
      if (!ident) throw Diagnostic(literal.span, "Invalid identifier inside format string bracket");
      captured.push_back(*ident);
    }
  }
  return captured;
}

TokenStream display_inner(const syntax::InputItem& item) {
  const syntax::GenericsSplit g = syntax::split_for_impl(item.generics);
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);

  std::vector<TokenStream> arms;
  for (const syntax::EnumVariant& variant : item.variants) {
    const helpers::VexilVariantProperties props = helpers::get_variant_properties(variant);
    if (props.disabled) continue;
    const syntax::Literal lit = props.get_preferred_name(type_props.case_style, type_props.prefix);
    const TokenStream pat = bind_fields(variant);

    if (!props.to_string && props.default_) {
      if (!helpers::is_newtype(variant)) throw helpers::default_variant_error(variant.tokens);
      arms.push_back(quote("#name::#variant(ref s) => ::core::fmt::Display::fmt(s, f)",
                           {{"name", item.name}, {"variant", variant.name}}));
      continue;
    }
    const std::vector<syntax::Ident> captured = variant.shape == syntax::FieldShape::Named
                                                    ? capture_format_string_idents(lit)
                                                    : std::vector<syntax::Ident>{};
    if (captured.empty()) {
      arms.push_back(quote("#name::#variant #pat => ::core::fmt::Display::fmt(#lit, f)",
                           {{"name", item.name}, {"variant", variant.name}, {"pat", pat},
                            {"lit", lit}}));
      continue;
    }
    arms.push_back(quote(R"(
        #[allow(unused_variables)]
        #name::#variant #pat => ::core::fmt::Display::fmt(&format!(#lit, #args), f)
    )",
                         {{"name", item.name},
                          {"variant", variant.name},
                          {"pat", pat},
                          {"lit", lit},
                          {"args", format_arguments(variant, captured)}}));
  }
  if (arms.size() < item.variants.size()) {
    arms.push_back(quote(R"(_ => panic!("fmt() called on disabled variant."))"));
  }

  return quote(R"(
      impl #impl_generics ::core::fmt::Display for #name #ty_generics #where_clause {
          fn fmt(&self, f: &mut ::core::fmt::Formatter)
              -> ::core::result::Result<(), ::core::fmt::Error> {
              match *self { #arms }
          }
      }
  )",
               {{"impl_generics", g.impl_generics},
                {"name", item.name},
                {"ty_generics", g.ty_generics},
                {"where_clause", g.where_clause},
                {"arms", syntax::join_comma(arms)}});
}

}  // namespace vexil::macros
