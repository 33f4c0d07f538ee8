#include "macros/enum_messages.h"

#include <utility>

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::Literal;
using syntax::quote;
using syntax::TokenStream;

namespace {

// A doc line without the one space a `///` comment starts with, at the doc
// literal's span; a line that has none is the user's literal untouched (a
// raw string stays raw).
Literal doc_line(const helpers::AttrText& doc) {
  if (!doc.text.starts_with(' ')) return doc.literal;
  return syntax::string_literal(StringView(doc.text).substr(1), doc.literal.span);
}

// The variant's documentation: a single line as it is, several lines each
// followed by a newline.
TokenStream documentation_text(const List<helpers::AttrText>& docs) {
  if (docs.size() == 1) return syntax::to_tokens(doc_line(docs.front()));
  List<TokenStream> lines;
  for (const helpers::AttrText& doc : docs) lines.push_back(syntax::to_tokens(doc_line(doc)));
  return quote(R"(::core::concat!(#(::core::concat!(#lines, "\n")),*))",
               {{"lines", std::move(lines)}});
}

// `&Name::Variant.. => Some(text)`.
TokenStream message_arm(const TokenStream& pattern, const TokenStream& text) {
  return quote("&#pattern => ::core::option::Option::Some(#text)",
               {{"pattern", pattern}, {"text", text}});
}

List<TokenStream> serialization_streams(const List<helpers::AttrText>& texts) {
  List<TokenStream> list;
  for (const helpers::AttrText& text : texts) list.push_back(syntax::to_tokens(text.literal));
  return list;
}

}  // namespace

TokenStream enum_message_inner(const syntax::InputItem& item) {
  // Disabled variants too: they still have their strings.
  const helpers::EnumPrelude prelude(item, {.keep_disabled = true});
  const helpers::VexilTypeProperties& type_props = prelude.type();
  const helpers::ItemContext& ctx = prelude.ctx();

  List<TokenStream> message_arms;
  List<TokenStream> detailed_arms;
  List<TokenStream> documentation_arms;
  List<TokenStream> serialization_arms;
  // Set where a variant gets no arm in that list, which then ends in a
  // wildcard.
  bool message_missing = false;
  bool detailed_missing = false;
  bool documentation_missing = false;

  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const helpers::VexilVariantProperties& props = record.props;
    const TokenStream pattern = helpers::variant_pattern(item, variant);

    // Disabled variants too: they still have their strings.
    const List<helpers::AttrText> serializations = props.get_serializations(type_props.case_style);
    // A constant array of literals is promoted to a `'static` slice.
    serialization_arms.push_back(
        quote("&#pattern => &[#(#serializations),*]",
              {{"pattern", pattern}, {"serializations", serialization_streams(serializations)}}));

    if (props.disabled) {
      message_missing = detailed_missing = documentation_missing = true;
      continue;
    }

    if (props.message) {
      message_arms.push_back(message_arm(pattern, syntax::to_tokens(props.message->literal)));
    } else {
      message_missing = true;
    }
    // Without a detailed message, the message stands in for it.
    const Optional<helpers::AttrText>& detailed =
        props.detailed_message ? props.detailed_message : props.message;
    if (detailed) {
      detailed_arms.push_back(message_arm(pattern, syntax::to_tokens(detailed->literal)));
    } else {
      detailed_missing = true;
    }
    if (!props.documentation.empty()) {
      documentation_arms.push_back(message_arm(pattern, documentation_text(props.documentation)));
    } else {
      documentation_missing = true;
    }
  }

  const TokenStream none = quote("_ => ::core::option::Option::None");
  if (message_missing) message_arms.push_back(none);
  if (detailed_missing) detailed_arms.push_back(none);
  if (documentation_missing) documentation_arms.push_back(none);

  // An enum without variants has no arm to see through the reference, and
  // `match self {}` on a reference is not exhaustive: match the value.
  const TokenStream matched = item.variants.empty() ? quote("*self") : quote("self");

  return quote(R"(
      #[automatically_derived]
      impl #impl_generics #krate::EnumMessage for #name #ty_generics #where_clause {
          fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
              match #matched { #(#message_arms),* }
          }
          fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
              match #matched { #(#detailed_arms),* }
          }
          fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
              match #matched { #(#documentation_arms),* }
          }
          fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] {
              match #matched { #(#serialization_arms),* }
          }
      }
  )",
               ctx.shared(),
               {{"matched", matched},
                {"message_arms", std::move(message_arms)},
                {"detailed_arms", std::move(detailed_arms)},
                {"documentation_arms", std::move(documentation_arms)},
                {"serialization_arms", std::move(serialization_arms)}});
}

}  // namespace vexil::macros
