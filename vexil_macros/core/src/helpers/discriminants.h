// What the derives that turn an integer into a variant share: the enum's
// integer type and one constant per variant holding its discriminant.
#pragma once

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/prelude.h"
#include "syntax/item.h"

namespace vexil::helpers {

// The integer type among the hints of the enum's `#[repr(...)]` attributes
// (the compiler joins them: `u8` of `C, u8` or of `#[repr(C)] #[repr(u8)]`),
// seen through the invisible group of a `macro_rules!` fragment, as
// `::core::primitive::«hint»` at the hint's span; none when no hint is an
// integer type. Read from the attributes alone, so it cannot fail.
Optional<syntax::TokenStream> integer_repr(const syntax::InputItem& item);

// A variant that the conversion returns, the constant that holds its
// discriminant, and the variant built with each field from
// `needs_default_or_disabled` (default_field_function).
struct DiscriminantCase {
  const syntax::EnumVariant* variant;
  syntax::Ident constant;
  syntax::TokenStream built;
};

struct Discriminants {
  List<syntax::TokenStream> constants;  // one definition per variant, disabled or not
  List<DiscriminantCase> cases;         // the variants not disabled, in order
  bool has_data = false;                // one of `cases` has fields (even an empty list)
  bool builds_fields = false;           // one of `cases` has a field: default_field_function
};

// One constant of type `repr_ty` per variant, in declaration order, as the
// compiler numbers them: the variant's discriminant expression as the user
// wrote it, else the previous constant plus one, else 0. The constants are
// named by position (`__vexil_discriminant_«k»`): a name made from the
// variant's could be one that an expression means as the user's own.
// `prelude` keeps the disabled variants, which hold their place in the
// numbering. Throws, when `integer` is false (the type is `usize`), a
// Diagnostic at a discriminant written negative, naming `derive`.
Discriminants discriminants(const EnumPrelude& prelude, const syntax::TokenStream& repr_ty,
                            bool integer, StringView derive);

// `fn needs_default_or_disabled<T: Default>() -> T`, which builds each field
// of a returned variant (helpers::default_fields with its name): the
// compiler shows the name beside a field type without `Default`.
syntax::TokenStream default_field_function();
syntax::Ident default_field_function_name();

}  // namespace vexil::helpers
