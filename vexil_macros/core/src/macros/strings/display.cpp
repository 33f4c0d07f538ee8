#include "macros/strings/display.h"

#include <string>

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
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
  std::vector<TokenStream> fields;
  for (const syntax::VariantField& field : variant.fields) fields.push_back({*field.name});
  return quote("{ #(ref #fields),* }", {{"fields", std::move(fields)}});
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
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);
  const helpers::ItemContext ctx(item, type_props);

  std::vector<TokenStream> arms;
  bool any_disabled = false;
  for (const syntax::EnumVariant& variant : item.variants) {
    const helpers::VexilVariantProperties props = helpers::get_variant_properties(variant);
    if (props.disabled) {
      any_disabled = true;
      continue;
    }
    const syntax::Literal lit = props.get_preferred_name(type_props.case_style, type_props.prefix);

    if (!props.to_string && props.default_) {
      if (!helpers::is_newtype(variant)) throw helpers::default_variant_error(variant.tokens);
      arms.push_back(quote("#pattern => ::core::fmt::Display::fmt(s, f)",
                           {{"pattern", helpers::variant_path(item, variant, quote("(ref s)"))}}));
      continue;
    }
    const std::vector<syntax::Ident> captured = variant.shape == syntax::FieldShape::Named
                                                    ? capture_format_string_idents(lit)
                                                    : std::vector<syntax::Ident>{};
    if (captured.empty()) {
      arms.push_back(quote("#pattern => ::core::fmt::Display::fmt(#lit, f)",
                           {{"pattern", helpers::variant_path(item, variant, bind_fields(variant))},
                            {"lit", lit}}));
      continue;
    }
    arms.push_back(quote(R"(
        #[allow(unused_variables)]
        #pattern => ::core::fmt::Display::fmt(&format!(#lit, #args), f)
    )",
                         {{"pattern", helpers::variant_path(item, variant, bind_fields(variant))},
                          {"lit", lit},
                          {"args", format_arguments(variant, captured)}}));
  }
  if (any_disabled) {
    arms.push_back(quote(R"(_ => panic!("fmt() called on disabled variant."))"));
  }

  return quote(R"(
      impl #impl_generics ::core::fmt::Display for #name #ty_generics #where_clause {
          fn fmt(&self, f: &mut ::core::fmt::Formatter)
              -> ::core::result::Result<(), ::core::fmt::Error> {
              match *self { #(#arms),* }
          }
      }
  )",
               ctx.shared(), {{"arms", std::move(arms)}});
}

}  // namespace vexil::macros
