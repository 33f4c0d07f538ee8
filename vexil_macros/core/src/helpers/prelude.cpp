#include "helpers/prelude.h"

#include <cstdint>
#include <utility>

#include "base/list.h"
#include "base/optional.h"
#include "helpers/diagnostics.h"
#include "syntax/diagnostic.h"
#include "syntax/generics.h"
#include "syntax/item_cache.h"

namespace vexil::helpers {

namespace {

using Attributes = EnumPrelude::Attributes;

// The records read from the item remembered on this thread, each made when
// a derive first asks for it.
struct KeptRecords {
  std::uint64_t item = 0;  // syntax::remembered_number of the item
  Optional<VexilTypeProperties> type;
  syntax::DiagnosticList type_errors;
  // The variants with their attributes read: all of them, and without the
  // disabled ones.
  Optional<List<VariantRecord>> all;
  Optional<List<VariantRecord>> enabled;
  bool any_disabled = false;
  syntax::DiagnosticList variant_errors;
  // The variants with their attributes unread (none is disabled then).
  Optional<List<VariantRecord>> unread;
};

thread_local KeptRecords kept;

// The records kept for `item`, emptied first when they were read from an
// item before it; null when `item` is not the remembered one.
KeptRecords* kept_for(const syntax::InputItem& item) {
  const std::uint64_t number = syntax::remembered_number(item);
  if (number == 0) return nullptr;
  if (kept.item != number) {
    kept = KeptRecords{};
    kept.item = number;
  }
  return &kept;
}

// Adds the mistakes kept in `from` to `to`, as reading them again would.
void add_all(const syntax::DiagnosticList& from, syntax::DiagnosticList& to) {
  for (const syntax::DiagnosticMessage& m : from.messages()) {
    to.add(syntax::Diagnostic(m.start, m.end, m.text));
  }
}

// The checks on the item and the enum's record, in the order the options
// say; the record's mistakes go to `errors` (unless ignored), which are
// reported before a refusal is thrown. The record is `own` or the one kept.
const VexilTypeProperties* checked_type(const syntax::InputItem& item,
                                        const EnumPrelude::Options& options,
                                        syntax::DiagnosticList& errors, VexilTypeProperties& own) {
  const VexilTypeProperties* type = &own;
  const auto read = [&] {
    if (options.enum_attributes == Attributes::Skip) return;
    const bool report = options.enum_attributes == Attributes::Read;
    if (KeptRecords* k = kept_for(item)) {
      if (!k->type) {
        syntax::DiagnosticList found;
        VexilTypeProperties props = get_type_properties(item, found);
        k->type_errors = std::move(found);
        k->type = std::move(props);
      }
      if (report) add_all(k->type_errors, errors);
      type = &*k->type;
      return;
    }
    syntax::DiagnosticList ignored;
    own = get_type_properties(item, report ? errors : ignored);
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

// Each variant with its record, read (its mistakes added to `errors`) or
// not; the disabled ones left out unless `keep_disabled`, and then
// `any_disabled` set.
List<VariantRecord> variant_records(const syntax::InputItem& item, bool read, bool keep_disabled,
                                    syntax::DiagnosticList& errors, bool& any_disabled) {
  List<VariantRecord> records;
  for (const syntax::EnumVariant& variant : item.variants) {
    VariantRecord record{&variant, {}};
    if (read) {
      record.props = get_variant_properties(variant, errors);
    } else {
      record.props.variant_name = variant.name;
    }
    if (record.props.disabled && !keep_disabled) {
      any_disabled = true;
      continue;
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

EnumPrelude::EnumPrelude(const syntax::InputItem& item, Options options)
    : EnumPrelude(item, options, syntax::DiagnosticList{}) {}

// Every attribute mistake is reported at once, in source order, with those
// of the enum first.
EnumPrelude::EnumPrelude(const syntax::InputItem& item, Options options,
                         syntax::DiagnosticList&& errors)
    : item_(item),
      type_(checked_type(item, options, errors, own_type_)),
      ctx_(item, *type_),
      variants_(&own_variants_) {
  const bool read = options.variant_attributes != Attributes::Skip;
  const bool report = options.variant_attributes == Attributes::Read;
  KeptRecords* k = kept_for(item);
  if (k == nullptr) {
    syntax::DiagnosticList ignored;
    own_variants_ = variant_records(item, read, options.keep_disabled, report ? errors : ignored,
                                    any_disabled_);
  } else if (!read) {
    if (!k->unread) {
      syntax::DiagnosticList none;
      bool disabled = false;
      k->unread = variant_records(item, false, true, none, disabled);
    }
    variants_ = &*k->unread;
  } else {
    if (!k->all) {
      syntax::DiagnosticList found;
      bool disabled = false;
      List<VariantRecord> all = variant_records(item, true, true, found, disabled);
      k->variant_errors = std::move(found);
      k->all = std::move(all);
    }
    if (report) add_all(k->variant_errors, errors);
    if (options.keep_disabled) {
      variants_ = &*k->all;
    } else {
      if (!k->enabled) {
        List<VariantRecord> enabled;
        bool disabled = false;
        for (const VariantRecord& record : *k->all) {
          if (record.props.disabled) {
            disabled = true;
          } else {
            enabled.push_back(record);
          }
        }
        k->enabled = std::move(enabled);
        k->any_disabled = disabled;
      }
      variants_ = &*k->enabled;
      any_disabled_ = k->any_disabled;
    }
  }
  syntax::report(errors);
}

}  // namespace vexil::helpers
