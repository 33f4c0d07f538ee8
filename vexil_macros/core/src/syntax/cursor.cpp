/*
 * Reads a token stream through a stack of frames: the first is the caller's stream, the ones above
 * it are invisible groups being read. Peeks go through locate(), which looks into such groups
 * without moving the cursor. An operation that takes a single token therefore peeks, fails if the
 * token is wrong, then calls enter_invisible() so that next() takes the very token that was seen.
 * Operations that keep groups whole, such as parse_until() and parse_rest(), go by raw(), which
 * matches next() as it stands. Lookahead only tests and records, and leaves the cursor where it
 * is.
 */
#include "syntax/cursor.h"

#include "base/error.h"
#include "base/list.h"
#include "syntax/ident.h"

namespace vexil::syntax {
namespace {

// Finds the first token at or after `pos` that is not an invisible group,
// looking into such groups (an empty one holds nothing to find).
bool find_visible(const TokenStream& tokens, std::size_t pos, const TokenStream*& found,
                  std::size_t& index) {
  for (std::size_t i = pos; i < tokens.size(); ++i) {
    const Group* g = tokens[i].group();
    if (g != nullptr && g->delimiter == Delimiter::None) {
      if (find_visible(g->stream, 0, found, index)) return true;
      continue;
    }
    // The innermost stream is reported, not the one the search began in; peek_nth() and
    // peek_path_sep() count onwards from `index` within it.
    found = &tokens;
    index = i;
    return true;
  }
  return false;
}

// Byte strings (`b"..."`) match none of the prefixes. `r#` is unambiguous here, since a raw
// identifier such as `r#type` is an identifier token, not a literal.
bool is_string_literal(const Literal& literal) {
  StringView text = literal.text;
  return text.starts_with('"') || text.starts_with("r\"") || text.starts_with("r#");
}

// Keywords that may stand as a path segment.
// `$crate` comes only from the compiler, in the expansion of a `macro_rules!`.
bool is_path_keyword(StringView text) {
  return text == "crate" || text == "self" || text == "super" || text == "Self" || text == "$crate";
}

String group_name(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return "parentheses";
    case Delimiter::Brace:
      return "curly braces";
    case Delimiter::Bracket:
      return "square brackets";
    case Delimiter::None:
      break;
  }
  return "invisible group";
}

bool is_joint_minus(const TokenTree& t) {
  const Punct* p = t.punct();
  return p != nullptr && p->ch == '-' && p->spacing == Spacing::Joint;
}

}  // namespace

// For example, in `Vec<Option<u8>>` the inner type ends in a `>` that is Joint with the outer one;
// here it becomes Alone. The guard is needed because back() requires a token.
TokenStream detached(TokenStream tokens) {
  if (!tokens.empty()) {
    if (auto* p = tokens.back().punct()) p->spacing = Spacing::Alone;
  }
  return tokens;
}

Cursor::Cursor(const TokenStream& tokens, Span end_span)
    : frames_{Frame{&tokens, 0}}, end_span_(end_span) {}

// Searches from the innermost frame outwards, because a parent goes on only after the group
// entered from it. Finished frames are passed over rather than dropped, which keeps every peek
// const.
Cursor::Location Cursor::locate() const {
  for (std::size_t f = frames_.size(); f-- > 0;) {
    Location loc;
    if (find_visible(*frames_[f].tokens, frames_[f].pos, loc.tokens, loc.index)) return loc;
  }
  return {};
}

void Cursor::leave_finished() {
  // The first frame stays even when it is read to the end, so frames_.back() and frames_.front()
  // are valid at all times.
  while (frames_.size() > 1 && frames_.back().pos >= frames_.back().tokens->size()) {
    frames_.pop_back();
  }
}

// An empty group is entered like any other and dropped again by leave_finished() on the next
// round, so the loop ends at a visible token or at the end of the input.
void Cursor::enter_invisible() {
  for (;;) {
    leave_finished();
    Frame& top = frames_.back();
    if (top.pos >= top.tokens->size()) return;
    const Group* g = (*top.tokens)[top.pos].group();
    if (g == nullptr || g->delimiter != Delimiter::None) return;
    // Stepping past the group before entering it makes the parent resume behind it once the child
    // frame is dropped.
    ++top.pos;
    frames_.push_back(Frame{&g->stream, 0});
  }
}

// Unlike locate(), this does not look into a group that has not been entered, so its answer is the
// token next() returns. Both skip finished frames, next() by dropping them.
const TokenTree* Cursor::raw() const {
  for (std::size_t f = frames_.size(); f-- > 0;) {
    const Frame& frame = frames_[f];
    if (frame.pos < frame.tokens->size()) return &(*frame.tokens)[frame.pos];
  }
  return nullptr;
}

bool Cursor::at_end() const { return locate().tokens == nullptr; }

const TokenTree* Cursor::peek() const { return peek_nth(0); }

// Does not cross the border of an invisible group: when peek() is the last token of an entered
// group, peek_nth(1) is null even if the parent stream has more.
const TokenTree* Cursor::peek_nth(std::size_t n) const {
  Location loc = locate();
  if (loc.tokens == nullptr || loc.index + n >= loc.tokens->size()) return nullptr;
  return &(*loc.tokens)[loc.index + n];
}

const TokenTree* Cursor::peek_raw() const { return raw(); }

const TokenTree& Cursor::next() {
  leave_finished();
  Frame& top = frames_.back();
  if (top.pos >= top.tokens->size()) throw InternalError("Cursor::next at the end of input");
  return (*top.tokens)[top.pos++];
}

bool Cursor::peek_punct(char ch) const {
  const TokenTree* t = peek();
  return t != nullptr && t->is_punct(ch);
}

bool Cursor::peek_ident(StringView text) const {
  const TokenTree* t = peek();
  return t != nullptr && t->is_ident(text);
}

bool Cursor::peek_any_ident() const {
  const TokenTree* t = peek();
  return t != nullptr && t->ident() != nullptr;
}

bool Cursor::peek_lit_str() const {
  const TokenTree* t = peek();
  return t != nullptr && t->literal() != nullptr && is_string_literal(*t->literal());
}

// `true` and `false` arrive as identifier tokens, not as literals, hence the identifier test.
bool Cursor::peek_lit_bool() const { return peek_ident("true") || peek_ident("false"); }

// raw() is asked first because peek() never shows an invisible group: without it, Delimiter::None
// could not match.
bool Cursor::peek_group(Delimiter delimiter) const {
  const TokenTree* r = raw();
  if (r != nullptr && r->is_group(delimiter)) return true;
  const TokenTree* t = peek();
  return t != nullptr && t->is_group(delimiter);
}

// Spacing tells `::` from two separate colons: the first must be Joint. Both must lie in the same
// stream, so parse_path_sep() can take them with two plain next() calls.
bool Cursor::peek_path_sep() const {
  Location loc = locate();
  if (loc.tokens == nullptr || loc.index + 1 >= loc.tokens->size()) return false;
  const Punct* first = (*loc.tokens)[loc.index].punct();
  return first != nullptr && first->ch == ':' && first->spacing == Spacing::Joint &&
         (*loc.tokens)[loc.index + 1].is_punct(':');
}

// The check comes before any move, so a failure leaves the cursor in place and the error points at
// the offending token.
Punct Cursor::parse_punct(char ch) {
  if (!peek_punct(ch)) fail(String("expected `") + ch + "`");
  enter_invisible();
  return *next().punct();
}

TokenStream Cursor::parse_path_sep() {
  if (!peek_path_sep()) fail("expected `::`");
  enter_invisible();
  TokenStream out;
  out.push_back(next());
  out.push_back(next());
  return out;
}

Ident Cursor::parse_ident() {
  const TokenTree* t = peek();
  const Ident* ident = t != nullptr ? t->ident() : nullptr;
  if (ident == nullptr || ident->text == "_") fail("expected identifier");
  // Words that are keywords only in some editions pass as identifiers; the other keywords get the
  // message that names them.
  if (is_keyword(ident->text) && !is_edition_keyword(ident->text)) {
    fail("expected identifier, found keyword `" + ident->text + "`");
  }
  enter_invisible();
  return *next().ident();
}

Ident Cursor::parse_any_ident() {
  if (!peek_any_ident()) fail("expected identifier");
  enter_invisible();
  return *next().ident();
}

Ident Cursor::parse_keyword(StringView kw) {
  if (!peek_ident(kw)) fail("expected `" + String(kw) + "`");
  enter_invisible();
  return *next().ident();
}

Literal Cursor::parse_lit_str() {
  if (!peek_lit_str()) fail("expected string literal");
  enter_invisible();
  return *next().literal();
}

bool Cursor::parse_lit_bool() {
  if (!peek_lit_bool()) fail("expected boolean literal");
  enter_invisible();
  return next().is_ident("true");
}

const Group& Cursor::parse_group(Delimiter delimiter) {
  const TokenTree* r = raw();
  // A group already next in line is taken without entering anything, which keeps an invisible
  // group whole when Delimiter::None is asked for. Only a group found inside invisible ones needs
  // enter_invisible().
  if (r == nullptr || !r->is_group(delimiter)) {
    if (!peek_group(delimiter)) fail("expected " + group_name(delimiter));
    enter_invisible();
  }
  return *next().group();
}

// The caller must have seen `<` with peek().
void Cursor::take_angle_args(TokenStream& out) {
  enter_invisible();
  out.push_back(next());  // `<`
  // The opening `<` is already taken, so parse_until() starts at depth 0 and stops at its partner.
  // In `<Vec<u8>>` the inner pair moves the depth 0, 1, 0, and the second `>` ends the run.
  append(out, parse_until([](const TokenTree&) { return false; }));
  if (raw() == nullptr) fail("expected `>`");
  out.push_back(next());
}

TokenStream Cursor::parse_path() {
  TokenStream out;
  const TokenTree* r = raw();
  // A path captured by a macro comes as one group and is returned as that single token. An empty
  // group holds no path and is left to the peeks below, which look past it.
  if (r != nullptr && r->is_group(Delimiter::None) && !r->group()->stream.empty()) {
    out.push_back(next());
    return out;
  }
  if (peek_path_sep()) append(out, parse_path_sep());
  for (;;) {
    const TokenTree* t = peek();
    // parse_ident() would reject these words as keywords, so they go through parse_any_ident().
    if (t != nullptr && t->ident() != nullptr && is_path_keyword(t->ident()->text)) {
      out.push_back(parse_any_ident());
    } else {
      out.push_back(parse_ident());
    }
    if (peek_punct('<')) {
      // Covers `Vec<u8>`; the branch below covers `Vec::<u8>`, where the two colons are tokens 0
      // and 1 and `<` is token 2. Taken as a plain separator, that `::` would make the next round
      // fail at `<`.
      take_angle_args(out);
    } else if (peek_path_sep() && peek_nth(2) != nullptr && peek_nth(2)->is_punct('<')) {
      append(out, parse_path_sep());
      take_angle_args(out);
    }
    if (!peek_path_sep()) return detached(std::move(out));
    append(out, parse_path_sep());
  }
}

TokenStream Cursor::parse_visibility() {
  TokenStream out;
  if (!peek_ident("pub")) return out;
  out.push_back(parse_any_ident());
  if (!peek_group(Delimiter::Parenthesis)) return out;
  const TokenTree* r = raw();
  // peek_group() has just succeeded, so one of the two holds the parentheses and neither pointer
  // is null.
  const Group& g = r->is_group(Delimiter::Parenthesis) ? *r->group() : *peek()->group();
  // `pub (A, B)` as a tuple field is `pub` and a type: only these contents
  // make a restriction.
  const TokenStream& inside = g.stream;
  bool restricted = false;
  if (!inside.empty() && inside[0].is_ident("in")) {
    // This second cursor only validates the contents, with errors at their end pointing to the
    // closing parenthesis; the group itself is taken whole further down.
    Cursor in(inside, g.close);
    in.parse_keyword("in");
    in.parse_path();
    in.expect_end();
    restricted = true;
  } else if (inside.size() == 1) {
    // One token exactly: `pub (crate::A)` holds four, so its parentheses are left for the type
    // parser.
    restricted =
        inside[0].is_ident("crate") || inside[0].is_ident("self") || inside[0].is_ident("super");
  }
  if (restricted) out.push_back(parse_group(Delimiter::Parenthesis));
  return out;
}

TokenStream Cursor::parse_until(bool (*stop)(const TokenTree&)) {
  TokenStream out;
  int depth = 0;
  bool after_joint_minus = false;
  while (const TokenTree* t = raw()) {
    // `stop` is asked only outside `<...>`, so the comma in `Map<K, V>` does not end the run.
    // Commas in parentheses never show up, as a group is one token.
    if (depth == 0 && stop(*t)) break;
    if (t->is_punct('<')) {
      ++depth;
    } else if (t->is_punct('>') && !after_joint_minus) {
      if (depth == 0) break;  // closes an enclosing `<`
      --depth;
    }
    // In `Box<dyn Fn(A) -> B>` the joint `-` sets the flag, so the `>` of the arrow leaves the
    // depth at 1 and the last `>` brings it to 0.
    after_joint_minus = is_joint_minus(*t);
    out.push_back(next());
  }
  return out;
}

TokenStream Cursor::parse_type() {
  // parse_until() would return an empty stream for these tokens, so a missing type has to be
  // caught before it runs.
  const TokenTree* first = peek();
  if (first == nullptr || first->is_punct(',') || first->is_punct(';') || first->is_punct('=') ||
      first->is_punct('>')) {
    fail("expected type");
  }
  return detached(parse_until(
      [](const TokenTree& t) { return t.is_punct(',') || t.is_punct(';') || t.is_punct('='); }));
}

// A lifetime is two tokens, an apostrophe and an identifier, and both must sit in the same stream.
TokenStream Cursor::parse_lifetime() {
  Location loc = locate();
  bool ok = loc.tokens != nullptr && loc.index + 1 < loc.tokens->size() &&
            (*loc.tokens)[loc.index].is_punct('\'') &&
            (*loc.tokens)[loc.index + 1].ident() != nullptr;
  if (!ok) fail("expected lifetime");
  enter_invisible();
  TokenStream out;
  out.push_back(next());
  out.push_back(next());
  return out;
}

// Loops on raw() rather than at_end(), so trailing empty invisible groups are taken as well.
TokenStream Cursor::parse_rest() {
  TokenStream out;
  while (raw() != nullptr) out.push_back(next());
  return detached(std::move(out));
}

// Only the first frame counts. Its position moves past a group as soon as the group is entered, so
// a mark taken inside one already lies behind it.
Cursor::Mark Cursor::mark() const { return Mark{frames_.front().pos}; }

// `mark` must come from this cursor; positions only grow, so the range never runs backwards.
TokenStream Cursor::tokens_since(Mark mark) const {
  const TokenStream& tokens = *frames_.front().tokens;
  return TokenStream(tokens.begin() + static_cast<std::ptrdiff_t>(mark.pos),
                     tokens.begin() + static_cast<std::ptrdiff_t>(frames_.front().pos));
}

// Leftover empty invisible groups do not count as tokens here, since at_end() looks for a visible
// one.
void Cursor::expect_end() const {
  if (!at_end()) fail("unexpected token");
}

Diagnostic Cursor::error(StringView message) const {
  if (at_end()) return Diagnostic(end_span_, "unexpected end of input, " + String(message));
  return Diagnostic(span(), String(message));
}

void Cursor::fail(StringView message) const { throw error(message); }

Span Cursor::span() const {
  const TokenTree* t = peek();
  return t != nullptr ? t->span() : end_span_;
}

// Holds a reference: the cursor must outlive the lookahead and should not move between the tests
// and error(), which reports at its current position.
Lookahead::Lookahead(const Cursor& cursor) : cursor_(cursor) {}

namespace {

// Keeps the first occurrence, so a kind tested twice is named once and the order of the tests is
// preserved.
void note(List<String>& expected, String display) {
  for (const String& noted : expected) {
    if (noted == display) return;
  }
  expected.push_back(std::move(display));
}

}  // namespace

// The name is noted whether or not the test succeeds, so error() makes sense only after every test
// has failed.
bool Lookahead::peek_ident(StringView text, StringView display) {
  note(expected_, String(display));
  return cursor_.peek_ident(text);
}

bool Lookahead::peek_punct(char ch) {
  note(expected_, String("`") + ch + "`");
  return cursor_.peek_punct(ch);
}

bool Lookahead::peek_lit_str() {
  note(expected_, "string literal");
  return cursor_.peek_lit_str();
}

bool Lookahead::peek_lit_bool() {
  note(expected_, "boolean literal");
  return cursor_.peek_lit_bool();
}

bool Lookahead::peek_group(Delimiter delimiter) {
  note(expected_, group_name(delimiter));
  return cursor_.peek_group(delimiter);
}

void Lookahead::fail() const { throw error(); }

Diagnostic Lookahead::error() const {
  if (expected_.empty()) return cursor_.error("unexpected token");
  if (expected_.size() == 1) return cursor_.error("expected " + expected_[0]);
  if (expected_.size() == 2)
    return cursor_.error("expected " + expected_[0] + " or " + expected_[1]);
  String message = "expected one of: ";
  for (std::size_t i = 0; i < expected_.size(); ++i) {
    if (i > 0) message += ", ";
    message += expected_[i];
  }
  return cursor_.error(message);
}

}  // namespace vexil::syntax
