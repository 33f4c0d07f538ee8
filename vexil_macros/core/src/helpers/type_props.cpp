/*
 * Folds the enum's attribute items into one property record. Both attribute lists are read in full
 * before either is folded, so a syntax error surfaces before repeats are looked for. A setting
 * that holds one value passes through record_once before it is stored, while discriminant derives
 * and passed-through attributes accumulate.
 */
#include "helpers/type_props.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/metadata.h"
#include "syntax/quote.h"

namespace vexil::helpers {

VexilTypeProperties get_type_properties(const syntax::InputItem& item) {
  VexilTypeProperties props;
  const List<EnumMeta> enum_items = get_metadata(item);
  const List<EnumDiscriminantsMeta> discriminant_items = get_discriminants_metadata(item);

  // One slot per keyword, local to this call: the record keeps the values, these keep the keyword
  // tokens by which a repeat is noticed.
  Optional<KeywordToken> serialize_all, ascii_case_insensitive, crate_kw, use_phf, prefix,
      try_from_repr;
  for (const EnumMeta& m : enum_items) {
    switch (m.kind) {
      case EnumMeta::Kind::SerializeAll:
        record_once(serialize_all, m.keyword);
        props.case_style = m.case_style;
        break;
      case EnumMeta::Kind::AsciiCaseInsensitive:
        record_once(ascii_case_insensitive, m.keyword);
        props.ascii_case_insensitive = true;
        break;
      case EnumMeta::Kind::Crate:
        record_once(crate_kw, m.keyword);
        props.crate_module_path = m.path;
        break;
      case EnumMeta::Kind::UsePhf:
        record_once(use_phf, m.keyword);
        props.use_phf = true;
        break;
      case EnumMeta::Kind::Prefix:
        record_once(prefix, m.keyword);
        props.prefix = m.prefix;
        break;
      case EnumMeta::Kind::TryFromRepr:
        record_once(try_from_repr, m.keyword);
        props.try_from_repr = true;
        break;
    }
  }

  Optional<KeywordToken> name, vis;
  for (const EnumDiscriminantsMeta& m : discriminant_items) {
    switch (m.kind) {
      case EnumDiscriminantsMeta::Kind::Derive:
        // `derive` may be repeated: `derive(A), derive(B)` gives the list A, B, in source order
        // and without removing duplicates.
        props.discriminant_derives.append(m.paths.begin(), m.paths.end());
        break;
      case EnumDiscriminantsMeta::Kind::Name:
        record_once(name, m.keyword);
        props.discriminant_name = m.name;
        break;
      case EnumDiscriminantsMeta::Kind::Vis:
        record_once(vis, m.keyword);
        props.discriminant_vis = m.vis;
        break;
      case EnumDiscriminantsMeta::Kind::Other: {
        // The path and its argument group are joined again into one stream, so `foo(bar)` comes
        // out as `foo(bar)`.
        syntax::TokenStream passthrough = m.path;
        passthrough.emplace_back(m.args);
        props.discriminant_others.push_back(std::move(passthrough));
        break;
      }
    }
  }

  props.repr_tokens = repr_tokens(item);
  return props;
}

Optional<syntax::TokenStream> repr_tokens(const syntax::InputItem& item) {
  Optional<syntax::TokenStream> tokens;
  for (const syntax::Attribute& attr : item.attrs) {
    if (attr.style == syntax::AttrStyle::List && syntax::path_is(attr, "repr")) {
      // Each match overwrites the one before: `#[repr(C)] #[repr(u8)]` gives `u8`, without the
      // parentheses.
      tokens = attr.args.stream;
    }
  }
  return tokens;
}

syntax::TokenStream crate_module_path(const VexilTypeProperties& properties) {
  if (properties.crate_module_path) return *properties.crate_module_path;
  return syntax::quote("::vexil");
}

}  // namespace vexil::helpers
