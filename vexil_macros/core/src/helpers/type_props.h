// The enum-level property record: what the user configured on the enum with
// `#[vexil(...)]` and `#[vexil_discriminants(...)]`, and its `#[repr(...)]`.
#pragma once

#include "base/list.h"
#include "base/optional.h"
#include "helpers/attr_text.h"
#include "helpers/case_style.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"

namespace vexil::helpers {

struct VexilTypeProperties {
  Optional<CaseStyle> case_style;
  bool ascii_case_insensitive = false;
  Optional<syntax::TokenStream> crate_module_path;  // at the call site
  List<syntax::TokenStream> discriminant_derives;
  Optional<syntax::Ident> discriminant_name;
  List<syntax::TokenStream> discriminant_others;  // `path(tokens)` each
  Optional<syntax::TokenStream> discriminant_vis;
  bool use_phf = false;
  Optional<AttrText> prefix;
  Optional<syntax::TokenStream> repr_tokens;  // of the last `#[repr(...)]`
};

// Builds the record from the item's own attributes (never its variants'),
// adding every mistake in them to `errors`; an item with a mistake counts
// as absent. Does not check that the item is an enum.
VexilTypeProperties get_type_properties(const syntax::InputItem& item,
                                        syntax::DiagnosticList& errors);
// The same, throwing the mistakes (all of them, as one Diagnostic).
VexilTypeProperties get_type_properties(const syntax::InputItem& item);

// " (`«word»` is written on the enum)" when `word` is a keyword of the
// enum's `#[vexil(...)]`, else "": the note for it elsewhere.
String enum_keyword_note(StringView word);

// The argument tokens of the item's last `#[repr(...)]` attribute; none when
// it has none. Reads no other attribute, so it cannot fail.
Optional<syntax::TokenStream> repr_tokens(const syntax::InputItem& item);

// The path under which generated code names the runtime library: the
// enum's `crate = "..."`, else `::vexil`, at the call site.
syntax::TokenStream crate_module_path(const VexilTypeProperties& properties);

}  // namespace vexil::helpers
