#include "helpers/item_context.h"

namespace vexil::helpers {

ItemContext::ItemContext(const syntax::InputItem& item, const VexilTypeProperties& properties)
    : generics_(syntax::split_for_impl(item.generics)),
      krate_(crate_module_path(properties)),
      shared_{{"name", item.name},
              {"impl_generics", generics_.impl_generics},
              {"ty_generics", generics_.ty_generics},
              {"where_clause", generics_.where_clause},
              {"krate", krate_},
              {"vis", item.vis}} {}

}  // namespace vexil::helpers
