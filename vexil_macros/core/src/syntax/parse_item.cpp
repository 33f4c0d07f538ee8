#include "base/list.h"
#include "base/str.h"
#include "syntax/cursor.h"
#include "syntax/ident.h"
#include "syntax/item.h"

namespace vexil::syntax {
namespace {

// Tokens up to a top-level one for which `stop` holds (or a `>` closing an
// enclosing `<`), taken out of their context.
template <class Stop>
TokenStream take_until(Cursor& c, Stop stop) {
  return detached(c.parse_until(stop));
}

bool is_comma(const TokenTree& t) { return t.is_punct(','); }

Attribute parse_attribute(Cursor& c) {
  Attribute attr;
  Punct pound = c.parse_punct('#');
  // Inner attributes belong to the enclosing module or block, never to a
  // derive input.
  if (c.peek_punct('!')) c.fail("unexpected inner attribute");
  const Group& body = c.parse_group(Delimiter::Bracket);
  // Pushed one by one: a braced list would copy the body's tokens twice.
  attr.tokens.reserve(2);
  attr.tokens.push_back(TokenTree(pound));
  attr.tokens.push_back(TokenTree(body));
  // `#[$m]` with a `meta` fragment arrives as one invisible group.
  const TokenStream* inside = &body.stream;
  while (inside->size() == 1 && (*inside)[0].is_group(Delimiter::None)) {
    inside = &(*inside)[0].group()->stream;
  }
  Cursor in(*inside, body.close);
  attr.path = in.parse_path();
  const TokenTree* t = in.peek_raw();
  if (in.peek_punct('=')) {
    attr.style = AttrStyle::NameValue;
    attr.eq = in.parse_punct('=');
    if (in.at_end()) in.fail("expected expression");
    attr.value = in.parse_rest();
  } else if (t != nullptr && t->group() != nullptr && t->group()->delimiter != Delimiter::None) {
    attr.style = AttrStyle::List;
    attr.args = *in.next().group();
  }
  in.expect_end();
  return attr;
}

List<Attribute> parse_attributes(Cursor& c) {
  List<Attribute> attrs;
  while (c.peek_punct('#')) attrs.push_back(parse_attribute(c));
  return attrs;
}

// The parameters of `<...>`, the cursor at the `<`.
List<GenericParam> parse_generic_params(Cursor& c) {
  List<GenericParam> params;
  c.parse_punct('<');
  while (!c.peek_punct('>')) {
    GenericParam p;
    for (const Attribute& attr : parse_attributes(c)) append(p.attrs, attr.tokens);
    if (c.peek_punct('\'')) {
      p.kind = GenericParamKind::Lifetime;
      p.name = c.parse_lifetime();
      if (c.peek_punct(':')) {
        c.parse_punct(':');
        p.bounds = take_until(c, is_comma);
      }
    } else if (c.peek_ident("const")) {
      p.kind = GenericParamKind::Const;
      c.parse_keyword("const");
      p.name = to_tokens(c.parse_ident());
      c.parse_punct(':');
      p.ty = c.parse_type();
      if (c.peek_punct('=')) {
        c.parse_punct('=');
        p.default_value = take_until(c, is_comma);
        if (p.default_value.empty()) c.fail("expected expression");
      }
    } else {
      p.kind = GenericParamKind::Type;
      p.name = to_tokens(c.parse_ident());
      if (c.peek_punct(':')) {
        c.parse_punct(':');
        p.bounds =
            take_until(c, [](const TokenTree& t) { return t.is_punct(',') || t.is_punct('='); });
      }
      if (c.peek_punct('=')) {
        c.parse_punct('=');
        p.default_value = c.parse_type();
      }
    }
    params.push_back(std::move(p));
    if (c.peek_punct(',')) {
      c.parse_punct(',');
      continue;
    }
    Lookahead la(c);
    if (!la.peek_punct(',') && !la.peek_punct('>')) la.fail();
  }
  c.parse_punct('>');
  return params;
}

// An optional `where` clause, up to the body (`{...}`) or the `;` of a
// tuple struct.
void parse_where_clause(Cursor& c, Generics& generics) {
  if (!c.peek_ident("where")) return;
  c.parse_keyword("where");
  auto ends_predicate = [](const TokenTree& t) {
    return t.is_punct(',') || t.is_punct(';') || t.is_group(Delimiter::Brace);
  };
  while (!c.at_end() && !c.peek_punct(';') && !c.peek_group(Delimiter::Brace)) {
    TokenStream predicate = take_until(c, ends_predicate);
    if (predicate.empty()) c.fail("expected where predicate");
    generics.where_predicates.push_back(std::move(predicate));
    if (!c.peek_punct(',')) break;
    c.parse_punct(',');
  }
}

// The fields of a `{ name: Type, .. }` (named) or `(Type, ..)` group.
List<VariantField> parse_fields(const Group& group, bool named) {
  List<VariantField> fields;
  Cursor c(group.stream, group.close);
  while (!c.at_end()) {
    VariantField f;
    f.attrs = parse_attributes(c);
    f.vis = c.parse_visibility();
    if (named) {
      f.name = c.parse_ident();
      c.parse_punct(':');
    }
    f.ty = c.parse_type();
    fields.push_back(std::move(f));
    if (c.at_end()) break;
    c.parse_punct(',');
  }
  return fields;
}

// Takes `<` and everything up to its matching `>`, or to the end.
void take_angle_args(Cursor& c, TokenStream& out) {
  out.push_back(c.next());  // `<`
  append(out, c.parse_until([](const TokenTree&) { return false; }));
  if (c.peek_raw() != nullptr) out.push_back(c.next());  // its `>`
}

// A discriminant: every token up to the next top-level comma. Commas only
// appear outside groups inside generic arguments, so a `<` counts as an
// opener where the compiler takes it as one: after `::` (turbofish), in the
// type after `as` (where `<` and `<<` open arguments but `<=` compares),
// and where an operand is expected (a qualified path).
TokenStream parse_discriminant(Cursor& c) {
  enum class Prev { Operator, Operand, PathSep, CastType };
  Prev prev = Prev::Operator;
  bool in_cast = false;
  TokenStream out;
  while (const TokenTree* t = c.peek_raw()) {
    if (t->is_punct(',')) break;
    if (const Punct* p = t->punct()) {
      if (p->ch == ':' && p->spacing == Spacing::Joint && c.peek_nth(1) != nullptr &&
          c.peek_nth(1)->is_punct(':')) {
        out.push_back(c.next());
        out.push_back(c.next());
        prev = Prev::PathSep;
      } else if (p->ch == '<' && p->spacing == Spacing::Joint && c.peek_nth(1) != nullptr &&
                 (c.peek_nth(1)->is_punct('=') ||
                  (prev == Prev::Operand && c.peek_nth(1)->is_punct('<')))) {
        out.push_back(c.next());  // `<=` or a shift `<<`: one operator
        out.push_back(c.next());
        prev = Prev::Operator;
        in_cast = false;
      } else if (p->ch == '<' && prev != Prev::Operand) {
        take_angle_args(c, out);
        prev = Prev::Operand;
      } else if (p->ch == '\'') {
        out.push_back(c.next());  // a label or lifetime: its name decides
      } else {
        out.push_back(c.next());
        prev = Prev::Operator;
        in_cast = false;
      }
      continue;
    }
    if (const Ident* ident = t->ident()) {
      if (ident->text == "as") {
        prev = Prev::Operator;
        in_cast = true;
      } else if (in_cast) {
        prev = Prev::CastType;
      } else if (is_keyword(ident->text) && ident->text != "self" && ident->text != "Self" &&
                 ident->text != "super" && ident->text != "crate" && ident->text != "true" &&
                 ident->text != "false") {
        prev = Prev::Operator;  // `if`, `match`, `unsafe`, ...: an operand follows
      } else {
        prev = Prev::Operand;
      }
    } else {
      prev = Prev::Operand;
      in_cast = false;
    }
    out.push_back(c.next());
  }
  if (out.empty()) c.fail("expected expression");
  return detached(std::move(out));
}

EnumVariant parse_variant(Cursor& c) {
  Cursor::Mark start = c.mark();
  EnumVariant v;
  v.attrs = parse_attributes(c);
  // The compiler accepts a visibility here syntactically and rejects it
  // later; it has no meaning for a variant.
  c.parse_visibility();
  v.name = c.parse_ident();
  if (c.peek_group(Delimiter::Brace)) {
    v.shape = FieldShape::Named;
    v.fields = parse_fields(c.parse_group(Delimiter::Brace), true);
  } else if (c.peek_group(Delimiter::Parenthesis)) {
    v.shape = FieldShape::Unnamed;
    v.fields = parse_fields(c.parse_group(Delimiter::Parenthesis), false);
  }
  if (c.peek_punct('=')) {
    c.parse_punct('=');
    v.discriminant = parse_discriminant(c);
  }
  v.tokens = c.tokens_since(start);
  return v;
}

List<EnumVariant> parse_variants(const Group& body) {
  List<EnumVariant> variants;
  Cursor c(body.stream, body.close);
  while (!c.at_end()) {
    variants.push_back(parse_variant(c));
    if (c.at_end()) break;
    c.parse_punct(',');
  }
  return variants;
}

void parse_struct_body(Cursor& c, InputItem& item) {
  if (c.peek_group(Delimiter::Parenthesis)) {
    item.struct_shape = FieldShape::Unnamed;
    item.struct_fields = parse_fields(c.parse_group(Delimiter::Parenthesis), false);
    parse_where_clause(c, item.generics);
    c.parse_punct(';');
    return;
  }
  parse_where_clause(c, item.generics);
  Lookahead la(c);
  if (la.peek_group(Delimiter::Brace)) {
    item.struct_shape = FieldShape::Named;
    item.struct_fields = parse_fields(c.parse_group(Delimiter::Brace), true);
  } else if (la.peek_punct(';')) {
    c.parse_punct(';');
  } else {
    la.fail();
  }
}

}  // namespace

InputItem parse_item(const TokenStream& tokens) {
  Cursor c(tokens);
  InputItem item;
  item.attrs = parse_attributes(c);
  item.vis = c.parse_visibility();
  // `union` is a keyword only before a name; nothing else that could follow
  // it here carries a derive, so a missing name is reported as such.
  Lookahead la(c);
  if (la.peek_ident("enum", "`enum`")) {
    item.kind = ItemKind::Enum;
  } else if (la.peek_ident("struct", "`struct`")) {
    item.kind = ItemKind::Struct;
  } else if (la.peek_ident("union", "`union`")) {
    item.kind = ItemKind::Union;
  } else {
    la.fail();
  }
  c.parse_any_ident();
  item.name = c.parse_ident();
  if (c.peek_punct('<')) item.generics.params = parse_generic_params(c);
  switch (item.kind) {
    case ItemKind::Enum:
      parse_where_clause(c, item.generics);
      {
        const Group& body = c.parse_group(Delimiter::Brace);
        item.variants_span = body.span;
        item.variants = parse_variants(body);
      }
      break;
    case ItemKind::Struct:
      parse_struct_body(c, item);
      break;
    case ItemKind::Union:
      parse_where_clause(c, item.generics);
      item.struct_shape = FieldShape::Named;
      item.struct_fields = parse_fields(c.parse_group(Delimiter::Brace), true);
      break;
  }
  c.expect_end();
  return item;
}

}  // namespace vexil::syntax
