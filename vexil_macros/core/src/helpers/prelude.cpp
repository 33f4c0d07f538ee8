#include "helpers/prelude.h"

#include "helpers/diagnostics.h"
#include "syntax/diagnostic.h"
#include "syntax/generics.h"

namespace vexil::helpers {

namespace {

// The checks on the item and the enum's record, in the order the options
// say; the record's mistakes go to `errors` (unless ignored), which are
// reported before a refusal is thrown.
VexilTypeProperties checked_type(const syntax::InputItem& item, const EnumPrelude::Options& options,
                                 syntax::DiagnosticList& errors) {
  using Attributes = EnumPrelude::Attributes;
  VexilTypeProperties type;
  const auto read = [&] {
    if (options.enum_attributes == Attributes::Skip) return;
    syntax::DiagnosticList ignored;
    type =
        get_type_properties(item, options.enum_attributes == Attributes::Read ? errors : ignored);
  };
  if (options.attributes_before_checks) read();
  if (options.reject_lifetimes && !syntax::lifetimes(item.generics).empty()) {
    syntax::report(errors);
    throw lifetime_error();
  }
  if (item.kind != syntax::ItemKind::Enum) {
    syntax::report(errors);
    throw non_enum_error();
  }
  if (!options.attributes_before_checks) read();
  return type;
}

}  // namespace

EnumPrelude::EnumPrelude(const syntax::InputItem& item, Options options)
    : EnumPrelude(item, options, syntax::DiagnosticList{}) {}

// Every attribute mistake is reported at once, in source order, with those
// of the enum first.
EnumPrelude::EnumPrelude(const syntax::InputItem& item, Options options,
                         syntax::DiagnosticList&& errors)
    : item_(item), type_(checked_type(item, options, errors)), ctx_(item, type_) {
  for (const syntax::EnumVariant& variant : item.variants) {
    VariantRecord record{&variant, {}};
    if (options.variant_attributes == Attributes::Skip) {
      record.props.variant_name = variant.name;
    } else if (options.variant_attributes == Attributes::Read) {
      record.props = get_variant_properties(variant, errors);
    } else {
      syntax::DiagnosticList ignored;
      record.props = get_variant_properties(variant, ignored);
    }
    if (record.props.disabled && !options.keep_disabled) {
      any_disabled_ = true;
      continue;
    }
    variants_.push_back(std::move(record));
  }
  syntax::report(errors);
}

}  // namespace vexil::helpers
