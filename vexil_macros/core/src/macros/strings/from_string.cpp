#include "macros/strings/from_string.h"

#include <cstdint>
#include <utility>

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/copied_tokens.h"
#include "helpers/diagnostics.h"
#include "helpers/inner_variant_props.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "macros/strings/perfect_hash.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::Diagnostic;
using syntax::Literal;
using syntax::quote;
using syntax::TokenStream;

namespace {

// `«fn»()` for a `default_with` literal. Only a plain function name is
// accepted, so the text can never become anything but that one call.
TokenStream call_default_with(const helpers::AttrText& function) {
  const String& text = function.text;
  const Literal& literal = function.literal;
  if (!syntax::is_valid_ident(text)) {
    throw Diagnostic(literal.span, "default_with expects the name of a function, found " +
                                       (text.empty() ? "an empty text" : "`" + text + "`"));
  }
  // The whole call, parentheses included, is at the text: a function of the
  // wrong type is then reported on the attribute's line.
  const syntax::Span span = literal.span;
  TokenStream call{syntax::make_ident(text, span)};
  call.emplace_back(syntax::Group{syntax::Delimiter::Parenthesis, {}, span, span, span});
  return call;
}

// The function that builds a field without `default_with`. Its name is what
// the compiler's message shows beside a field type without `Default`, and
// the call names the field's type, where the compiler puts that message.
TokenStream default_field_function() {
  return quote(R"(
      fn needs_default_or_default_with<T: ::core::default::Default>() -> T {
          ::core::default::Default::default()
      }
  )");
}

TokenStream default_field(const syntax::VariantField& field) {
  return quote("needs_default_or_default_with::<#ty>()", {{"ty", helpers::as_written(field.ty)}});
}

// `Name::Variant` with every field built by its `default_with` function or
// by `Default::default()`.
struct Constructor {
  TokenStream tokens;
  bool uses_default = false;  // calls default_field_function
};

Constructor constructor(const syntax::InputItem& item, const syntax::EnumVariant& variant,
                        const helpers::VexilVariantProperties& props) {
  Constructor ctor;
  TokenStream fields;
  if (variant.shape == syntax::FieldShape::Named) {
    List<TokenStream> initialisers;
    for (const syntax::VariantField& field : variant.fields) {
      const helpers::VexilInnerVariantProperties field_props =
          helpers::get_variant_inner_properties(field);
      ctor.uses_default = ctor.uses_default || !field_props.default_with;
      TokenStream value = field_props.default_with ? call_default_with(*field_props.default_with)
                                                   : default_field(field);
      initialisers.push_back(quote("#field: #value", {{"field", *field.name}, {"value", value}}));
    }
    fields = quote("{ #(#initialisers),* }", {{"initialisers", std::move(initialisers)}});
  } else if (variant.shape == syntax::FieldShape::Unnamed) {
    if (props.default_with) {
      // One function cannot stand for several fields of different types.
      if (variant.fields.size() != 1) {
        throw Diagnostic(props.default_with->literal.span,
                         "default_with on a tuple variant needs exactly one field");
      }
      fields = quote("(#call)", {{"call", call_default_with(*props.default_with)}});
    } else {
      List<TokenStream> defaults;
      for (const syntax::VariantField& field : variant.fields) {
        defaults.push_back(default_field(field));
      }
      ctor.uses_default = !variant.fields.empty();
      fields = quote("(#(#defaults),*)", {{"defaults", std::move(defaults)}});
    }
  }
  ctor.tokens = helpers::variant_path(item, variant, std::move(fields));
  return ctor;
}

// Where the map parses faster than the `match`, as the runtime benchmark
// (bench/runtime) measures it: from about 170 exact texts, or 64 texts that
// ignore case (each a chain of comparisons the map mostly skips); an enum
// with both kinds counts each text as the fraction of its kind's threshold.
constexpr std::size_t kExactTextsForMap = 170;
constexpr std::size_t kIgnoringCaseTextsForMap = 64;

bool map_pays(std::size_t exact, std::size_t ignoring_case) {
  return exact * kIgnoringCaseTextsForMap + ignoring_case * kExactTextsForMap >=
         kExactTextsForMap * kIgnoringCaseTextsForMap;
}

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

String ascii_cased(StringView text, bool upper) {
  String out(text);
  for (char& c : out) c = upper ? ascii_upper(c) : ascii_lower(c);
  return out;
}

// A set of texts, so that repeats among many thousands are found in
// linear time.
class TextSet {
 public:
  // True when `text` is in the set.
  bool contains(StringView text) const {
    if (slots_.empty()) return false;
    for (std::size_t i = hash(text) & (slots_.size() - 1); slots_[i] != 0;
         i = (i + 1) & (slots_.size() - 1)) {
      if (texts_[slots_[i] - 1] == text) return true;
    }
    return false;
  }

  // Adds `text`; false when it was in the set already.
  bool insert(StringView text) {
    if ((texts_.size() + 1) * 2 > slots_.size()) rehash(slots_.empty() ? 64 : slots_.size() * 2);
    std::size_t i = hash(text) & (slots_.size() - 1);
    for (; slots_[i] != 0; i = (i + 1) & (slots_.size() - 1)) {
      if (texts_[slots_[i] - 1] == text) return false;
    }
    texts_.push_back(String(text));
    slots_[i] = texts_.size();
    return true;
  }

 private:
  static std::size_t hash(StringView text) {
    std::uint64_t h = 0xcbf29ce484222325u;  // FNV-1a
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  void rehash(std::size_t count) {
    slots_ = List<std::size_t>(count, 0);
    for (std::size_t k = 0; k < texts_.size(); ++k) {
      std::size_t i = hash(texts_[k]) & (count - 1);
      while (slots_[i] != 0) i = (i + 1) & (count - 1);
      slots_[i] = k + 1;
    }
  }

  List<String> texts_;
  List<std::size_t> slots_;  // an index into texts_ plus one; 0 is free
};

// One text that parses to a variant.
struct ParsedText {
  helpers::AttrText name;
  std::size_t ctor;  // index into the constructors
  bool ignoring_case = false;
};

// The texts of an enum in the order they are tried. Without `use_phf`,
// every text in declaration order, the first that matches winning
// (`declared`). With it, exact texts first, then the texts that ignore
// ASCII case, each kind in declaration order (`exact`, `ignoring_case`):
// the order of the map, which answers every exact text at once, kept by
// the `match` that stands in for a small map. A text that an earlier one
// already answers is left out (the earlier variant is the one returned),
// so neither a `match` arm nor a map key is ever unreachable.
struct ParseOrder {
  explicit ParseOrder(bool exact_first) : exact_first_(exact_first) {}

  List<ParsedText> exact;
  List<ParsedText> ignoring_case;
  List<ParsedText> declared;

  void add(ParsedText text, bool case_insensitive) {
    text.ignoring_case = case_insensitive;
    const bool answered =
        case_insensitive
            ? !folded_.insert(ascii_cased(text.name.text, false))
            : !exact_.insert(text.name.text) ||
                  (!exact_first_ && folded_.contains(ascii_cased(text.name.text, false)));
    if (answered) return;
    if (!exact_first_) {
      declared.push_back(std::move(text));
    } else if (case_insensitive) {
      ignoring_case.push_back(std::move(text));
    } else {
      exact.push_back(std::move(text));
    }
  }

 private:
  bool exact_first_;
  TextSet exact_;
  TextSet folded_;  // the lowercase spellings of the texts that ignore case
};

// The keys of the map, each with the text it stands for: every exact text,
// then each ignoring-case text in its own, lower- and uppercase spelling.
// A key met again is left out: the first one answers, as in the `match`.
// Looking a spelling up gives what the `match` would, since an
// ignoring-case text is only tried after every exact one, and no earlier
// ignoring-case text equals it but for case.
List<const ParsedText*> map_keys(const ParseOrder& order, List<String>& keys) {
  List<const ParsedText*> texts;
  TextSet seen;
  const auto add = [&](String key, const ParsedText& text) {
    if (!seen.insert(key)) return;
    keys.push_back(std::move(key));
    texts.push_back(&text);
  };
  for (const ParsedText& t : order.exact) add(t.name.text, t);
  for (const ParsedText& t : order.ignoring_case) {
    add(t.name.text, t);
    add(ascii_cased(t.name.text, false), t);
    add(ascii_cased(t.name.text, true), t);
  }
  return texts;
}

// Adds `literal` to the comma-separated literals `list` (`a, b, c`), built
// as one stream.
void add_comma_separated(TokenStream& list, Literal literal) {
  if (!list.empty()) list.push_back(syntax::Punct{',', syntax::Spacing::Alone, {}});
  list.push_back(std::move(literal));
}

// The `use_phf` lookup: a map from every key to the number of its variant
// in a `match` that builds the variant, its tables written out as data. The
// map holds only numbers, so it asks nothing of the enum: neither `Clone`,
// nor constant constructors, nor the absence of generic parameters.
TokenStream map_lookup(const helpers::ItemContext& ctx, const List<Constructor>& ctors,
                       const List<String>& keys, const List<const ParsedText*>& texts,
                       const PerfectHash& tables, bool& uses_default) {
  List<std::size_t> slot_of_ctor(ctors.size(), ctors.size());
  List<TokenStream> built;  // the constructors the map names, by number
  List<std::size_t> number_of_key(keys.size(), 0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t& slot = slot_of_ctor[texts[i]->ctor];
    if (slot == ctors.size()) {
      slot = built.size();
      built.push_back(ctors[texts[i]->ctor].tokens);
      uses_default = uses_default || ctors[texts[i]->ctor].uses_default;
    }
    number_of_key[i] = slot;
  }
  TokenStream displacements;
  displacements.reserve(tables.displacements.size() * 2);
  for (std::uint64_t d : tables.displacements) {
    add_comma_separated(displacements, syntax::unsuffixed_literal(d));
  }
  TokenStream slot_keys;
  TokenStream slot_values;
  slot_keys.reserve(keys.size() * 2);
  slot_values.reserve(keys.size() * 2);
  for (std::size_t key : tables.slots) {
    add_comma_separated(slot_keys,
                        syntax::string_literal(keys[key], texts[key]->name.literal.span));
    add_comma_separated(slot_values, syntax::unsuffixed_literal(number_of_key[key]));
  }
  List<TokenStream> arms;
  for (std::size_t slot = 0; slot < built.size(); ++slot) {
    arms.push_back(slot + 1 == built.size()
                       ? quote("_ => #ctor", {{"ctor", std::move(built[slot])}})
                       : quote("#slot => #ctor", {{"slot", syntax::usize_literal(slot)},
                                                  {"ctor", std::move(built[slot])}}));
  }
  return quote(R"(
      static __VEXIL_PHF: #krate::_private_phf_reexport_for_macro_if_phf_feature::Map<
          &'static ::core::primitive::str, ::core::primitive::usize> =
          #krate::_private_phf_reexport_for_macro_if_phf_feature::Map {
              seed: #seed,
              displacements: &[#displacements],
              keys: &[#keys],
              values: &[#values],
          };
      if let ::core::option::Option::Some(__vexil_index) =
          #krate::_private_phf_reexport_for_macro_if_phf_feature::Map::get(&__VEXIL_PHF, __vexil_s) {
          return ::core::result::Result::Ok(match *__vexil_index { #(#arms),* });
      }
  )",
               ctx.shared(),
               {{"seed", syntax::unsuffixed_literal(tables.seed)},
                {"displacements", std::move(displacements)},
                {"keys", std::move(slot_keys)},
                {"values", std::move(slot_values)},
                {"arms", std::move(arms)}});
}

}  // namespace

TokenStream from_string_inner(const syntax::InputItem& item) {
  const helpers::EnumPrelude prelude(item);
  const helpers::VexilTypeProperties& type_props = prelude.type();
  const helpers::ItemContext& ctx = prelude.ctx();

  TokenStream fallback =
      quote("::core::result::Result::Err(#krate::ParseError::VariantNotFound)", ctx.shared());
  Optional<helpers::KeywordToken> default_keyword;

  List<Constructor> ctors;
  ParseOrder order(type_props.use_phf);
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const helpers::VexilVariantProperties& props = record.props;
    // A second default is left out; a default that cannot take the text
    // parses as the variant's names.
    if (props.default_ && default_keyword) {
      syntax::report(helpers::occurrence_error(*default_keyword, *props.default_, "default"));
      continue;
    }
    if (props.default_ && !helpers::is_newtype(variant)) {
      syntax::report(helpers::default_variant_error(variant.tokens));
    } else if (props.default_) {
      default_keyword = props.default_;
      fallback = quote(
          "::core::result::Result::Ok(#constructor)",
          {{"constructor", helpers::variant_path(
                               item, variant, quote("(::core::convert::Into::into(__vexil_s))"))}});
      continue;
    }
    ctors.push_back(constructor(item, variant, props));
    const bool case_insensitive =
        props.ascii_case_insensitive.value_or(type_props.ascii_case_insensitive);
    for (helpers::AttrText& name : props.get_serializations(type_props.case_style)) {
      order.add(ParsedText{std::move(name), ctors.size() - 1}, case_insensitive);
    }
  }

  // A small enum parses faster through the `match`, which gives the same
  // results, as it does when no seed tried gives the map its tables.
  List<String> keys;
  List<const ParsedText*> key_texts;
  // Moved out of the optional at once: g++ -O2 takes an optional that lives
  // on to the lookup for one that may be read uninitialised.
  PerfectHash tables;
  bool use_map = false;
  if (type_props.use_phf && map_pays(order.exact.size(), order.ignoring_case.size())) {
    key_texts = map_keys(order, keys);
    if (Optional<PerfectHash> found = perfect_hash(keys)) {
      tables = std::move(*found);
      use_map = true;
    }
  }

  // Whether a constructor that is written calls default_field_function.
  bool uses_default = false;
  const auto ctor_of = [&](const ParsedText& t) -> const TokenStream& {
    uses_default = uses_default || ctors[t.ctor].uses_default;
    return ctors[t.ctor].tokens;
  };
  const auto arm_of = [&](const ParsedText& t) {
    return t.ignoring_case
               ? quote(
                     "_ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, #lit) => "
                     "#ctor,",
                     {{"lit", t.name.literal}, {"ctor", ctor_of(t)}})
               : quote("#lit => #ctor,", {{"lit", t.name.literal}, {"ctor", ctor_of(t)}});
  };
  TokenStream map_part;
  List<TokenStream> arms;
  for (const ParsedText& t : order.declared) arms.push_back(arm_of(t));
  if (use_map) {
    map_part = map_lookup(ctx, ctors, keys, key_texts, tables, uses_default);
  } else {
    for (const ParsedText& t : order.exact) arms.push_back(arm_of(t));
  }
  for (const ParsedText& t : order.ignoring_case) arms.push_back(arm_of(t));
  TokenStream default_field_fn;
  if (uses_default) default_field_fn = default_field_function();

  const TokenStream match_part =
      arms.empty()
          ? fallback
          : quote(
                "::core::result::Result::Ok(match __vexil_s { #(#arms)* _ => return #fallback, })",
                {{"arms", std::move(arms)}, {"fallback", fallback}});

  TokenStream out = quote(
      R"(
      #[allow(clippy::use_self)]
      #[automatically_derived]
      impl #impl_generics ::core::str::FromStr for #name #ty_generics #where_clause {
          type Err = #krate::ParseError;
          fn from_str(__vexil_s: &::core::primitive::str)
              -> ::core::result::Result<#name #ty_generics, <Self as ::core::str::FromStr>::Err> {
              #default_field_fn
              #map_part
              #match_part
          }
      }
  )",
      ctx.shared(),
      {{"default_field_fn", std::move(default_field_fn)},
       {"map_part", std::move(map_part)},
       {"match_part", std::move(match_part)}});
  syntax::append(out, try_from_str(ctx));
  return out;
}

TokenStream try_from_str(const helpers::ItemContext& ctx) {
  return quote(R"(
      #[allow(clippy::use_self)]
      #[automatically_derived]
      impl #impl_generics ::core::convert::TryFrom<&::core::primitive::str> for #name #ty_generics #where_clause {
          type Error = #krate::ParseError;
          fn try_from(__vexil_s: &::core::primitive::str)
              -> ::core::result::Result<#name #ty_generics,
                                        <Self as ::core::convert::TryFrom<&::core::primitive::str>>::Error> {
              ::core::str::FromStr::from_str(__vexil_s)
          }
      }
  )",
               ctx.shared());
}

}  // namespace vexil::macros
