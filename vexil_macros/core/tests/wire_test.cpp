/*
 * Tests the byte format that carries token streams, through `encode` and `decode`. Hand-built
 * streams make the round trip and are compared span by span, and one small stream is checked
 * against its exact bytes. Truncated or malformed buffers must throw `InternalError`, whereas
 * nesting beyond `kMaxDepth` must throw a `Diagnostic`. The deep inputs are written directly as
 * bytes and taken apart with a work list, so these helpers do not recurse once per level.
 */
#include "syntax/wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/error.h"
#include "base/list.h"
#include "syntax/diagnostic.h"

namespace vexil::syntax {
namespace {

using Bytes = vexil::List<std::uint8_t>;

// Token trees equal in kind, text, delimiter, spacing and every span.
bool same(const TokenStream& a, const TokenStream& b);

bool same(const TokenTree& a, const TokenTree& b) {
  // Equal kinds are what allow the accessors of `b` to be dereferenced below without a null check.
  if (a.kind() != b.kind()) return false;
  if (const Group* g = a.group()) {
    const Group* h = b.group();
    return g->delimiter == h->delimiter && g->span == h->span && g->open == h->open &&
           g->close == h->close && same(g->stream, h->stream);
  }
  if (const Punct* p = a.punct()) {
    return p->ch == b.punct()->ch && p->spacing == b.punct()->spacing && p->span == b.punct()->span;
  }
  if (const Ident* i = a.ident()) return i->text == b.ident()->text && i->span == b.ident()->span;
  // Groups, punctuation and identifiers have returned by now, so both trees are literals.
  return a.literal()->text == b.literal()->text && a.literal()->span == b.literal()->span;
}

bool same(const TokenStream& a, const TokenStream& b) {
  // Must come before the loop, which indexes `b` by the size of `a`.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

Span at(std::uint32_t i) { return Span{i}; }

// The span numbers come in the order whole, open, close, which is also their order in the encoded
// record.
Group group(Delimiter d, TokenStream s, std::uint32_t whole, std::uint32_t open,
            std::uint32_t close) {
  return Group{d, std::move(s), at(whole), at(open), at(close)};
}

// Appends the native-endian bytes of `v`.
void put_u32(Bytes& out, std::uint32_t v) {
  std::uint8_t b[4];
  std::memcpy(b, &v, 4);
  out.append(b, b + 4);
}

void put_bytes(Bytes& out, std::initializer_list<std::uint8_t> bytes) {
  out.append(bytes.begin(), bytes.end());
}

// One outer group holding every token kind, each delimiter, nesting, and
// distinct spans everywhere (so that a swapped field shows).
TokenStream every_kind() {
  // The raw identifier, the lifetime quote joined to its name and the raw byte string check that
  // text is carried as written. The group without delimiters must survive as a group of its own.
  TokenStream inner = {
      Ident{"r#type", at(5)},
      Punct{'\'', Spacing::Joint, at(6)},
      Ident{"a", at(7)},
      Literal{"br##\"x\"##", at(8)},
      group(Delimiter::None, {Literal{"1.5e3f32", at(12)}}, 9, 10, 11),
  };
  // The literal holds a two-byte UTF-8 character, so its length in bytes differs from its length
  // in characters.
  TokenStream middle = {
      Punct{':', Spacing::Joint, at(13)},           Punct{':', Spacing::Alone, at(14)},
      group(Delimiter::Bracket, inner, 15, 16, 17), group(Delimiter::Brace, {}, 18, 19, 20),
      Literal{"\"caf\xC3\xA9\\n\"", at(21)},
  };
  return {group(Delimiter::Parenthesis,
                {Ident{"fn", at(0)}, group(Delimiter::Parenthesis, middle, 22, 23, 24)}, 1, 2, 3)};
}

TEST(Wire, RoundTripKeepsEveryKindAndSpan) {
  TokenStream tokens = every_kind();
  Bytes bytes = encode(tokens);
  EXPECT_TRUE(same(decode(bytes.data(), bytes.size()), tokens));
}

TEST(Wire, EmptyBufferIsEmptyStream) {
  EXPECT_TRUE(encode({}).empty());
  // A null pointer is accepted together with length zero.
  EXPECT_TRUE(decode(nullptr, 0).empty());
}

// Pins the byte layout that the Rust half reads and writes.
TEST(Wire, LayoutOfEachRecord) {
  TokenStream tokens = {
      group(Delimiter::Bracket, {Punct{'#', Spacing::Joint, at(5)}}, 2, 3, 4),
      Ident{"ab", at(6)},
      Literal{"'c'", at(7)},
  };
  // Tag 0 opens a group and 2 is the bracket delimiter; the three spans follow.
  Bytes want = {0, 2};
  put_u32(want, 2);
  put_u32(want, 3);
  put_u32(want, 4);
  // Tag 3 is punctuation: its span, the character, then 1 for joint spacing. The next 1 is a tag
  // again and closes the group, and the 2 after it starts the identifier.
  want.push_back(3);
  put_u32(want, 5);
  put_bytes(want, {'#', 1, 1, 2});
  put_u32(want, 6);
  // Text is preceded by its byte count, here 2 for "ab". The 4 after the letters is the literal's
  // tag.
  put_u32(want, 2);
  put_bytes(want, {'a', 'b', 4});
  put_u32(want, 7);
  put_u32(want, 3);
  put_bytes(want, {'\'', 'c', '\''});
  EXPECT_EQ(encode(tokens), want);
}

// The stream is one group, so every proper prefix either cuts a record or
// leaves the group open.
TEST(Wire, RejectsEveryTruncation) {
  Bytes bytes = encode(every_kind());
  // Starts at 1 because an empty buffer is a valid empty stream, and stops short of the full size,
  // which decodes.
  for (std::size_t n = 1; n < bytes.size(); ++n) {
    EXPECT_THROW(decode(bytes.data(), n), InternalError) << "prefix of " << n << " bytes";
  }
}

TEST(Wire, RejectsGarbage) {
  // Builds head, then `v` as four native-endian bytes, then tail. The unknown delimiter case thus
  // has all three spans and a closing tag, leaving the delimiter 4 as its only fault.
  auto with_u32 = [](Bytes head, std::uint32_t v, Bytes tail) {
    put_u32(head, v);
    head.append(tail.begin(), tail.end());
    return head;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {.what = "unknown tag", .bytes = {5}},
      {.what = "unknown delimiter", .bytes = with_u32({0, 4}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1})},
      {.what = "close without open", .bytes = {1}},
      {.what = "unknown spacing", .bytes = with_u32({3}, 0, {'+', 2})},
      {.what = "letter as punctuation", .bytes = with_u32({3}, 0, {'a', 0})},
      {.what = "NUL as punctuation", .bytes = with_u32({3}, 0, {0, 0})},
      {.what = "length past the end", .bytes = with_u32(with_u32({2}, 0, {}), 0xFFFFFFFF, {'x'})},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(decode(c.bytes.data(), c.bytes.size()), InternalError) << c.what;
  }
}

// `depth` nested parentheses around `x`, as bytes.
Bytes nested(std::size_t depth) {
  // Each level costs 14 bytes to open and 1 to close, and the identifier takes 10, so a depth of 2
  // gives 40 bytes.
  Bytes out;
  for (std::size_t i = 0; i < depth; ++i) {
    out.push_back(0);
    out.push_back(0);
    for (int k = 0; k < 3; ++k) put_u32(out, static_cast<std::uint32_t>(i + 1));
  }
  out.push_back(2);
  put_u32(out, 0);
  put_u32(out, 1);
  out.push_back('x');
  for (std::size_t i = 0; i < depth; ++i) out.push_back(1);
  return out;
}

// The nesting depth of `tokens`, and frees it, both without recursion: each
// group's contents are moved out before the group is destroyed.
std::size_t depth_and_free(TokenStream tokens) {
  std::size_t depth = 0;
  vexil::List<std::pair<TokenStream, std::size_t>> pending;
  pending.emplace_back(std::move(tokens), 0);
  while (!pending.empty()) {
    // The entry is moved out before `pop_back` destroys it, and before `emplace_back` below can
    // reallocate the list.
    auto [stream, level] = std::move(pending.back());
    pending.pop_back();
    depth = std::max(depth, level);
    for (TokenTree& t : stream) {
      // A group's contents lie one level below the group: for `((x))` the levels are 0, 1 and 2,
      // giving a depth of 2.
      if (Group* g = t.group()) pending.emplace_back(std::move(g->stream), level + 1);
    }
  }
  return depth;
}

TEST(Wire, DecodesUpToTheDepthLimitAndDeclinesDeeper) {
  Bytes deepest = nested(kMaxDepth);
  TokenStream tokens = decode(deepest.data(), deepest.size());
  // Encoding has to come first, because the next line moves the tokens away.
  EXPECT_EQ(encode(tokens), deepest);
  EXPECT_EQ(depth_and_free(std::move(tokens)), kMaxDepth);

  // One level past the limit. A plain return reaches `ADD_FAILURE`, and an exception of an
  // unrelated type is not caught here, so it fails the test too.
  Bytes deeper = nested(kMaxDepth + 1);
  try {
    decode(deeper.data(), deeper.size());
    ADD_FAILURE() << "decoded";
  } catch (const Diagnostic& d) {
    // Stops the test unless there is exactly one message, since the checks below index the first.
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].start, Span::call_site());
    EXPECT_EQ(d.messages()[0].text,
              "vexil cannot expand items nested more than " + decimal(kMaxDepth) + " levels deep");
  }
}

}  // namespace
}  // namespace vexil::syntax
