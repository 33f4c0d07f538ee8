// Patterns shared by the derives that match on every variant.
#pragma once

#include "syntax/item.h"

namespace vexil::helpers {

// The part of a pattern after the variant's path that ignores its fields:
// `{..}` for named fields, `(..)` for unnamed ones, nothing for a unit
// variant.
syntax::TokenStream ignore_fields(syntax::FieldShape shape);

// `Name::Variant «fields»`: the path of `variant` followed by `fields` (a
// pattern's or constructor's field part, possibly empty).
syntax::TokenStream variant_path(const syntax::InputItem& item, const syntax::EnumVariant& variant,
                                 syntax::TokenStream fields = {});

// `Name::Variant «ignored fields»`: a pattern matching the variant whatever
// its fields hold (variant_path with ignore_fields).
syntax::TokenStream variant_pattern(const syntax::InputItem& item,
                                    const syntax::EnumVariant& variant);

// The field part of a constructor that sets every field to its default:
// `(d, d)`, `{ a: d, b: d }` or nothing, `d` being
// `<«field type» as ::core::default::Default>::default()`. `Self` in a
// field's type is written as `self_type`, the enum's type, so the part may
// stand outside the enum's own impls; the type is written as the user wrote
// it (helpers::as_written).
syntax::TokenStream default_fields(const syntax::EnumVariant& variant,
                                   const syntax::TokenStream& self_type);

// As default_fields, `d` being `«function»::<«field type»>()`: a function
// `fn «function»<T: Default>() -> T` that the caller declares, whose name
// the compiler shows beside a field type without `Default`.
syntax::TokenStream default_fields(const syntax::EnumVariant& variant,
                                   const syntax::TokenStream& self_type,
                                   const syntax::Ident& function);

// True for a tuple variant with exactly one field, the only shape a
// `default` variant may have.
bool is_newtype(const syntax::EnumVariant& variant);

}  // namespace vexil::helpers
