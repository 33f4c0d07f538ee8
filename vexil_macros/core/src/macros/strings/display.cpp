#include "macros/strings/display.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/text_arms.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/lex.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::Diagnostic;
using syntax::quote;
using syntax::TokenStream;

namespace {

// `text` without the non-overlapping occurrences of the two-character
// `pair`, found left to right: one pass, however many there are.
String without_pairs(StringView text, StringView pair) {
  String out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == pair) {
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The one identifier a placeholder names, or nothing.
Optional<syntax::Ident> placeholder_ident(StringView text, syntax::Span span) {
  TokenStream tokens;
  try {
    tokens = syntax::lex(text, span);
  } catch (const Diagnostic&) {
    // Text that is not even Rust tokens names no identifier; the caller
    // reports that in its own words.
    return none;
  }
  if (tokens.size() != 1 || tokens[0].ident() == nullptr) return none;
  const syntax::Ident& ident = *tokens[0].ident();
  if (ident.text == "_" || syntax::is_keyword(ident.text)) return none;
  return ident;
}

// `{ref a, ref b}` for named fields, `(..)` for unnamed ones, nothing for a
// unit variant.
TokenStream bind_fields(const syntax::EnumVariant& variant) {
  if (variant.shape != syntax::FieldShape::Named) return helpers::ignore_fields(variant.shape);
  List<TokenStream> fields;
  for (const syntax::VariantField& field : variant.fields)
    fields.push_back(syntax::to_tokens(*field.name));
  return quote("{ #(ref #fields),* }", {{"fields", std::move(fields)}});
}

// `field = field` for every field named by a placeholder, in field order.
TokenStream format_arguments(const syntax::EnumVariant& variant, const TokenStream& captured) {
  List<TokenStream> arguments;
  for (const syntax::VariantField& field : variant.fields) {
    for (const syntax::TokenTree& name : captured) {
      if (name.ident()->text == field.name->text) {
        arguments.push_back(quote("#field = #field", {{"field", *field.name}}));
        break;
      }
    }
  }
  return syntax::join_comma(arguments);
}

// `tokens` with `span` on each of its own tokens (a group's contents keep
// theirs).
TokenStream at_span(const TokenStream& tokens, syntax::Span span) {
  TokenStream out;
  for (const syntax::TokenTree& token : tokens) {
    if (const syntax::Ident* ident = token.ident()) {
      out.push_back(syntax::Ident{ident->text, span});
    } else if (const syntax::Punct* punct = token.punct()) {
      out.push_back(syntax::Punct{punct->ch, punct->spacing, span});
    } else if (const syntax::Group* group = token.group()) {
      out.push_back(syntax::Group{group->delimiter, group->stream, span, span, span});
    } else {
      out.push_back(syntax::Literal{token.literal()->text, span});
    }
  }
  return out;
}

// `format_args!(text, args)`, the whole call at the text, so that the
// compiler's complaints about the text point there.
TokenStream format_call(const syntax::Literal& text, TokenStream args) {
  return at_span(
      quote("::core::format_args!(#text, #args)", {{"text", text}, {"args", std::move(args)}}),
      text.span);
}

}  // namespace

TokenStream capture_format_string_idents(const helpers::AttrText& format) {
  const String text = without_pairs(without_pairs(format.text, "{{"), "}}");
  const syntax::Literal& literal = format.literal;

  TokenStream captured;
  Optional<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      if (open) throw Diagnostic(literal.span, "Bracket opened without closing previous bracket");
      open = i;
    } else if (text[i] == '}') {
      if (!open) throw Diagnostic(literal.span, "Bracket closed without previous opened bracket");
      StringView inside = StringView(text).substr(*open + 1, i - *open - 1);
      open.reset();
      inside = inside.substr(0, inside.find(':'));
      Optional<syntax::Ident> ident = placeholder_ident(inside, literal.span);
      if (!ident) throw Diagnostic(literal.span, "Invalid identifier inside format string bracket");
      captured.push_back(syntax::TokenTree(*ident));
    }
  }
  return captured;
}

TokenStream display_inner(const syntax::InputItem& item) {
  const helpers::EnumPrelude prelude(item);
  const helpers::VexilTypeProperties& type_props = prelude.type();
  const helpers::ItemContext& ctx = prelude.ctx();

  // Most arms only choose the text, which is then padded by one call; an arm
  // that formats by itself returns its result.
  helpers::TextArms arms;
  arms.any_disabled = prelude.any_disabled();
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const helpers::VexilVariantProperties& props = record.props;
    const helpers::AttrText name =
        props.get_preferred_name(type_props.case_style, type_props.prefix);
    const syntax::Literal& lit = name.literal;

    if (!props.to_string && props.default_ && !helpers::is_newtype(variant)) {
      // Reported; the variant shows its name instead.
      syntax::report(helpers::default_variant_error(variant.tokens));
    } else if (!props.to_string && props.default_) {
      arms.add_result(helpers::variant_path(item, variant, quote("(ref __vexil_value)")),
                      quote("::core::fmt::Display::fmt(__vexil_value, __vexil_f)"));
      continue;
    }
    const TokenStream captured = variant.shape == syntax::FieldShape::Named
                                     ? capture_format_string_idents(name)
                                     : TokenStream{};
    TokenStream pattern = helpers::variant_path(item, variant, bind_fields(variant));
    if (captured.empty()) {
      arms.add_text(std::move(pattern), lit);
      continue;
    }
    // Written straight into the formatter, padded like a `str` when the
    // caller asks for a width or a precision.
    arms.add_result(quote("#[allow(unused_variables)] #pattern", {{"pattern", std::move(pattern)}}),
                    quote("#krate::__private::pad_args(__vexil_f, #format)", ctx.shared(),
                          {{"format", format_call(lit, format_arguments(variant, captured))}}));
  }

  return quote(
      R"(
      #[automatically_derived]
      impl #impl_generics ::core::fmt::Display for #name #ty_generics #where_clause {
          fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter)
              -> ::core::result::Result<(), ::core::fmt::Error> {
              #body
          }
      }
  )",
      ctx.shared(),
      {{"body", arms.finish(quote("::core::fmt::Formatter::pad(__vexil_f, __vexil_text)"),
                            quote(R"(::core::panic!("fmt() called on disabled variant."))"))}});
}

}  // namespace vexil::macros
