/*
 * Turns the attributes written on an enum into one property record. Two keyword tables pair each
 * accepted word with a small function that stores its value, and read_attributes applies them to
 * the item, one attribute name at a time. The repr hints come from a separate scan that reports
 * nothing. The `vexil` table also answers whether a word belongs on the enum.
 */
#include "helpers/type_props.h"

#include "base/list.h"
#include "helpers/attributes.h"
#include "helpers/variant_props.h"
#include "syntax/quote.h"

namespace vexil::helpers {

namespace {

// The record the rows fill.
using TypeProps = VexilTypeProperties;

using EnumRow = AttributeKeyword<TypeProps>;

// `#[vexil(...)]` on the enum.
constexpr EnumRow kEnumKeywords[] = {
    {"serialize_all", Repeats::Once,
     [](ItemValue& v, TypeProps& r) { r.case_style = v.case_style(); }},
    {"crate", Repeats::Once,
     [](ItemValue& v, TypeProps& r) { r.crate_module_path = v.crate_path(); }, "Crate"},
    {"ascii_case_insensitive", Repeats::Once,
     [](ItemValue&, TypeProps& r) { r.ascii_case_insensitive = true; }},
    {"use_phf", Repeats::Once, [](ItemValue&, TypeProps& r) { r.use_phf = true; }},
    {"prefix", Repeats::Once, [](ItemValue& v, TypeProps& r) { r.prefix = v.text(); }},
};

// `#[vexil_discriminants(...)]` on the enum: any other `path(tokens)` is
// passed through to the companion enum.
constexpr EnumRow kDiscriminantsKeywords[] = {
    {"derive", Repeats::Many,
     [](ItemValue& v, TypeProps& r) {
       // Kept in a local so that both iterators come from the same list. Repeated `derive` items
       // add up in written order.
       List<syntax::TokenStream> paths = v.paths();
       r.discriminant_derives.append(paths.begin(), paths.end());
     }},
    {"name", Repeats::Once, [](ItemValue& v, TypeProps& r) { r.discriminant_name = v.ident(); }},
    {"vis", Repeats::Once, [](ItemValue& v, TypeProps& r) { r.discriminant_vis = v.visibility(); }},
};

// Path and parenthesised group end up in one entry, so enum_discriminants_inner can print each
// entry whole inside `#[...]`.
void read_passthrough(syntax::Cursor& c, TypeProps& r) {
  syntax::TokenStream passthrough = c.parse_path();
  passthrough.emplace_back(c.parse_group(syntax::Delimiter::Parenthesis));
  r.discriminant_others.push_back(std::move(passthrough));
}

constexpr AttributeLevel<TypeProps> kEnumLevel{
    .attribute = "vexil", .keywords = kEnumKeywords, .elsewhere = variant_keyword_note};
constexpr AttributeLevel<TypeProps> kDiscriminantsLevel{.attribute = "vexil_discriminants",
                                                        .keywords = kDiscriminantsKeywords,
                                                        .other = read_passthrough};

}  // namespace

String enum_keyword_note(StringView word) {
  // Only an exact match counts: `prefix` gives " (`prefix` is written on the enum)", while
  // `message` gives "". The leading space lets the note be put straight after other text.
  for (const EnumRow& row : kEnumKeywords) {
    if (row.text == word) return " (`" + String(word) + "` is written on the enum)";
  }
  return "";
}

VexilTypeProperties get_type_properties(const syntax::InputItem& item,
                                        syntax::DiagnosticList& errors) {
  VexilTypeProperties props;
  // Both passes share the record and the error list. Their tables write to different fields, so
  // neither pass can overwrite what the other stored.
  read_attributes(kEnumLevel, item.attrs, props, errors);
  read_attributes(kDiscriminantsLevel, item.attrs, props, errors);
  props.repr_tokens = repr_tokens(item);
  return props;
}

VexilTypeProperties get_type_properties(const syntax::InputItem& item) {
  syntax::DiagnosticList errors;
  VexilTypeProperties props = get_type_properties(item, errors);
  errors.throw_if_any();
  return props;
}

Optional<syntax::TokenStream> repr_tokens(const syntax::InputItem& item) {
  Optional<syntax::TokenStream> tokens;
  for (const syntax::Attribute& attr : item.attrs) {
    // Each match replaces the one before: `#[repr(C)]` followed by `#[repr(u8)]` leaves `u8`. A
    // repr without an argument list is passed over.
    if (attr.style == syntax::AttrStyle::List && syntax::path_is(attr, "repr")) {
      tokens = attr.args.stream;
    }
  }
  return tokens;
}

syntax::TokenStream crate_module_path(const VexilTypeProperties& properties) {
  // The leading `::` of the default makes the path start at an external crate, so a module of the
  // same name at the call site does not capture it.
  if (properties.crate_module_path) return *properties.crate_module_path;
  return syntax::quote("::vexil");
}

}  // namespace vexil::helpers
