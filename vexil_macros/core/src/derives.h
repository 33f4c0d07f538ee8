// The derives: each name the proc-macro crate registers (src/lib.rs, in its
// order) with its generator. The entry frame looks names up here, and the
// tests, the fuzzer and the benchmark iterate it; a test of the proc-macro
// crate checks that its entry points are these names and no others.
#pragma once

#include "base/str.h"
#include "frame.h"
#include "macros/enum_count.h"
#include "macros/enum_discriminants.h"
#include "macros/enum_is.h"
#include "macros/enum_iter.h"
#include "macros/enum_messages.h"
#include "macros/enum_properties.h"
#include "macros/enum_table.h"
#include "macros/enum_try_as.h"
#include "macros/enum_variant_array.h"
#include "macros/enum_variant_names.h"
#include "macros/from_repr.h"
#include "macros/strings/as_ref_str.h"
#include "macros/strings/display.h"
#include "macros/strings/from_string.h"
#include "macros/strings/to_string.h"
#include "macros/try_from_repr.h"
#include "syntax/item.h"

namespace vexil {

struct Registration {
  StringView derive;
  Generator generate;
};

inline constexpr Registration kDerives[] = {
    {"EnumString", macros::from_string_inner},
    {"AsRefStr", macros::as_ref_str_inner},
    {"VariantNames", macros::enum_variant_names_inner},
    {"EnumVariantNames", macros::enum_variant_names_inner},
    {"VariantArray", macros::static_variants_array_inner},
    {"AsStaticStr",
     [](const syntax::InputItem& item) {
       return macros::as_static_str_inner(item, macros::StaticStrTrait::AsStaticRef);
     }},
    {"IntoStaticStr",
     [](const syntax::InputItem& item) {
       return macros::as_static_str_inner(item, macros::StaticStrTrait::From);
     }},
    {"ToString", macros::to_string_inner},
    {"Display", macros::display_inner},
    {"EnumIter", macros::enum_iter_inner},
    {"EnumIs", macros::enum_is_inner},
    {"EnumTryAs", macros::enum_try_as_inner},
    {"EnumTable", macros::enum_table_inner},
    {"FromRepr", macros::from_repr_inner},
    {"EnumMessage", macros::enum_message_inner},
    {"EnumProperty", macros::enum_properties_inner},
    {"EnumDiscriminants", macros::enum_discriminants_inner},
    {"EnumCount", macros::enum_count_inner},
    {"TryFromRepr", macros::try_from_repr_inner},
};

}  // namespace vexil
