// What the templates of one derive share about the item.
#pragma once

#include "helpers/type_props.h"
#include "syntax/generics.h"
#include "syntax/item.h"
#include "syntax/quote.h"

namespace vexil::helpers {

// Built once per derive, after the item is known to be one the derive
// serves. Its shared bindings are `#name` (the enum's identifier),
// `#impl_generics`, `#ty_generics`, `#where_clause` (the generics split),
// `#krate` (the runtime crate's path) and `#vis` (the enum's visibility);
// a template may use any of them or none, and its own bindings take
// precedence.
class ItemContext {
 public:
  ItemContext(const syntax::InputItem& item, const VexilTypeProperties& properties);
  // For derives that read none of the enum's own attributes: the crate path
  // is the default one.
  explicit ItemContext(const syntax::InputItem& item) : ItemContext(item, VexilTypeProperties{}) {}

  const syntax::Shared& shared() const { return shared_; }
  const syntax::GenericsSplit& generics() const { return generics_; }
  const syntax::TokenStream& krate() const { return krate_; }

 private:
  syntax::GenericsSplit generics_;
  syntax::TokenStream krate_;
  syntax::Shared shared_;
};

}  // namespace vexil::helpers
