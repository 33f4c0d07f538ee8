// The attribute grammar: the items of `#[vexil(...)]` on the enum, its
// variants and their fields, and of `#[vexil_discriminants(...)]` on the
// enum, collected in source order.
#pragma once

#include "base/list.h"
#include "base/str.h"
#include "helpers/attr_text.h"
#include "helpers/case_style.h"
#include "helpers/keyword.h"
#include "syntax/attr.h"
#include "syntax/cursor.h"
#include "syntax/item.h"

namespace vexil::helpers {

// An item of an enum-level `#[vexil(...)]`.
struct EnumMeta {
  enum class Kind : std::uint8_t {
    SerializeAll,
    Crate,
    AsciiCaseInsensitive,
    UsePhf,
    Prefix,
    TryFromRepr,
  };
  Kind kind{};
  KeywordToken keyword{};
  CaseStyle case_style{};      // SerializeAll
  syntax::TokenStream path{};  // Crate: at the call site
  AttrText prefix{};           // Prefix
};

// An item of `#[vexil_discriminants(...)]`.
struct EnumDiscriminantsMeta {
  enum class Kind : std::uint8_t { Derive, Name, Vis, Other };
  Kind kind{};
  KeywordToken keyword{};             // Derive, Name, Vis
  List<syntax::TokenStream> paths{};  // Derive
  syntax::Ident name{};               // Name
  syntax::TokenStream vis{};          // Vis
  syntax::TokenStream path{};         // Other: the attribute's path
  syntax::Group args{};               // Other: its parenthesised arguments
};

// One `key = "value"` of `props(...)`.
struct Prop {
  syntax::Ident key{};
  AttrText value{};
};

// An item of a variant-level `#[vexil(...)]`, or a doc comment.
struct VariantMeta {
  enum class Kind : std::uint8_t {
    Message,
    DetailedMessage,
    Serialize,
    ToString,
    Disabled,
    Default,
    DefaultWith,
    AsciiCaseInsensitive,
    Props,
    Documentation,
  };
  Kind kind{};
  KeywordToken keyword{};  // all but Documentation
  AttrText value{};        // the string literal of the items that have one
  bool flag = true;        // AsciiCaseInsensitive
  List<Prop> props{};      // Props
};

// An item of a field-level `#[vexil(...)]`: only `default_with`.
struct InnerVariantMeta {
  KeywordToken keyword{};
  AttrText value{};
};

// The items of every enum attribute whose path is exactly `vexil`.
List<EnumMeta> get_metadata(const syntax::InputItem& item);

// The items of every enum attribute whose path is exactly
// `vexil_discriminants`.
List<EnumDiscriminantsMeta> get_discriminants_metadata(const syntax::InputItem& item);

// The items of the variant's `vexil` attributes, then one Documentation item
// per `#[doc = "..."]` attribute.
List<VariantMeta> get_metadata(const syntax::EnumVariant& variant);

// The items of the field's `vexil` attributes.
List<InnerVariantMeta> get_named_metadata(const syntax::VariantField& field);

// The collector behind the operations above: for every attribute whose path
// is exactly `name`, the comma-separated items read by `parse_one`, in order.
template <class Meta>
List<Meta> get_metadata_inner(StringView name, const List<syntax::Attribute>& attrs,
                              Meta (*parse_one)(syntax::Cursor&)) {
  List<Meta> items;
  for (const syntax::Attribute& attr : attrs) {
    if (!syntax::path_is(attr, name)) continue;
    syntax::parse_nested_meta(attr, [&](syntax::Cursor& c) { items.push_back(parse_one(c)); });
  }
  return items;
}

}  // namespace vexil::helpers
