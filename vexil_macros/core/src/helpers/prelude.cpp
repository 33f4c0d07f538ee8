#include "helpers/prelude.h"

#include "helpers/diagnostics.h"
#include "syntax/diagnostic.h"
#include "syntax/generics.h"

namespace vexil::helpers {

EnumPrelude::EnumPrelude(const syntax::InputItem& item, Options options)
    : item_(item), ctx_(item, type_) {
  // Every attribute mistake is reported at once, in source order, with
  // those of the enum first.
  syntax::DiagnosticList errors;
  const auto read_type = [&] {
    if (options.enum_attributes == Attributes::Skip) return;
    syntax::DiagnosticList type_errors;
    type_ = get_type_properties(item, type_errors);
    ctx_ = ItemContext(item, type_);
    if (options.enum_attributes == Attributes::Read) {
      for (const syntax::DiagnosticMessage& m : type_errors.messages()) {
        errors.add(syntax::Diagnostic(m.start, m.end, m.text));
      }
    }
  };
  if (options.attributes_before_checks) read_type();
  if (options.reject_lifetimes && !syntax::lifetimes(item.generics).empty()) {
    syntax::report(errors);
    throw lifetime_error();
  }
  if (item.kind != syntax::ItemKind::Enum) {
    syntax::report(errors);
    throw non_enum_error();
  }
  if (!options.attributes_before_checks) read_type();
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
