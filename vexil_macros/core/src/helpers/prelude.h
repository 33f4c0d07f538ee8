// The opening every derive shares: the checks on the item, the enum's and
// the variants' records, disabled variants skipped. A generator builds one
// EnumPrelude and then writes only its own checks and templates.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/str.h"
#include "helpers/item_context.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"

namespace vexil::helpers {

// One variant with its record.
struct VariantRecord {
  const syntax::EnumVariant* variant;
  VexilVariantProperties props;
};

class EnumPrelude {
 public:
  // Whether the derive reads the attributes of a level: Read reports their
  // mistakes, Ignore reads them but reports nothing (the derive says why),
  // Skip leaves them unread (and unchecked) with the default record.
  enum class Attributes : std::uint8_t { Read, Ignore, Skip };

  struct Options {
    Attributes enum_attributes = Attributes::Read;
    Attributes variant_attributes = Attributes::Read;
    // Keep disabled variants among variants() (for derives that still give
    // them something); otherwise they are left out and any_disabled() tells.
    bool keep_disabled = false;
    // Refuse an item with lifetime parameters (before the not-an-enum
    // check).
    bool reject_lifetimes = false;
    // Read the enum's attributes before the checks on the item rather than
    // after them.
    bool attributes_before_checks = false;
  };

  // In this order: refuses lifetimes when asked, refuses an item that is
  // not an enum ("This macro only supports enums."), reads the enum's
  // attributes (first of all with attributes_before_checks), then each
  // variant's. The attribute mistakes are reported (syntax::report) and the
  // faulty items count as absent, so the derive goes on to write its whole
  // output; the refusals are thrown.
  //
  // The derives of one `#[derive(...)]` list run on the same item (see
  // syntax/item_cache.h): the records read from it are kept with it, on
  // this thread, and the next derive takes them (and the same mistakes)
  // from there instead of reading the attributes again.
  explicit EnumPrelude(const syntax::InputItem& item) : EnumPrelude(item, Options{}) {}
  EnumPrelude(const syntax::InputItem& item, Options options);
  EnumPrelude(const EnumPrelude&) = delete;
  EnumPrelude& operator=(const EnumPrelude&) = delete;

  const syntax::InputItem& item() const { return item_; }
  const VexilTypeProperties& type() const { return *type_; }
  const ItemContext& ctx() const { return ctx_; }
  // The variants in declaration order, without the disabled ones unless
  // keep_disabled.
  const List<VariantRecord>& variants() const { return *variants_; }
  // True when a disabled variant was left out of variants().
  bool any_disabled() const { return any_disabled_; }

 private:
  // `errors` gathers the attribute mistakes until the variants are read.
  EnumPrelude(const syntax::InputItem& item, Options options, syntax::DiagnosticList&& errors);

  const syntax::InputItem& item_;
  // The records when the item is not the remembered one; type_ and
  // variants_ point at these or at the records kept with the item.
  VexilTypeProperties own_type_;
  List<VariantRecord> own_variants_;
  const VexilTypeProperties* type_;
  ItemContext ctx_;  // after type_, from which it is built
  const List<VariantRecord>* variants_ = nullptr;
  bool any_disabled_ = false;
};

}  // namespace vexil::helpers
