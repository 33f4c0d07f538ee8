/*
 * Turns token trees into a flat byte buffer and back. encode() walks the trees with an explicit
 * stack and appends one record per token to a single buffer, plus a close record per group.
 * decode() pulls the same fields in the same order through a bounds-checked cursor and rebuilds
 * the nesting on a stack of open groups. The two sides share only the tag values and the field
 * order, so a change to a record on one side needs the matching change on the other.
 */
#include "syntax/wire.h"

#include <cstring>

#include "base/error.h"
#include "base/list.h"
#include "base/str.h"
#include "syntax/diagnostic.h"

namespace vexil::syntax {
namespace {

enum Tag : std::uint8_t { kGroupOpen = 0, kGroupClose = 1, kIdent = 2, kPunct = 3, kLiteral = 4 };

// The characters the compiler accepts as punctuation.
constexpr StringView kPunctChars = "=<>!~+-*/%^&|@.,;:#$?'";

class Writer {
 public:
  // Each record is written with one capacity check: the encoder is a single
  // pass over every output token.
  void close_group() { *out_.grow_by(1) = kGroupClose; }

  // 14 bytes: the tag, the delimiter and three four-byte spans at offsets 2, 6 and 10. The
  // contents and the close record are left to stream().
  void open_group(const Group& g) {
    std::uint8_t* at = out_.grow_by(14);
    at[0] = kGroupOpen;
    at[1] = static_cast<std::uint8_t>(g.delimiter);
    put_u32(at + 2, g.span.index);
    put_u32(at + 6, g.open.index);
    put_u32(at + 10, g.close.index);
  }

  void punct(const Punct& p) {
    std::uint8_t* at = out_.grow_by(7);
    at[0] = kPunct;
    put_u32(at + 1, p.span.index);
    at[5] = static_cast<std::uint8_t>(p.ch);
    at[6] = static_cast<std::uint8_t>(p.spacing);
  }

  // An identifier or literal record.
  void text(Tag tag, Span span, const String& s) {
    if (s.size() > UINT32_MAX) {
      throw InternalError("vexil wire: text too long for a u32 length");
    }
    // The 9 fixed bytes are the tag, the span and the length, so the identifier `self` takes 13.
    std::uint8_t* at = out_.grow_by(9 + s.size());
    at[0] = tag;
    put_u32(at + 1, span.index);
    put_u32(at + 5, static_cast<std::uint32_t>(s.size()));
    if (!s.empty()) std::memcpy(at + 9, s.data(), s.size());
  }

  // Groups being written are kept on a heap stack, innermost last, so that
  // depth costs no native stack.
  void stream(const TokenStream& tokens) {
    struct Level {
      const TokenStream* trees;
      std::size_t next;
    };
    // The bottom level is the whole stream, not a group, so running out of it writes no close
    // record. For `(a)` the buffer gets 14 bytes for the open record, 10 for the identifier and 1
    // for the close, 25 in all.
    List<Level> open{{&tokens, 0}};
    while (!open.empty()) {
      Level& level = open.back();
      if (level.next == level.trees->size()) {
        open.pop_back();
        if (!open.empty()) close_group();
        continue;
      }
      // `next` advances before a group is entered, so that when the group's level is popped its
      // parent resumes at the following token.
      const TokenTree& tree = (*level.trees)[level.next++];
      switch (tree.kind()) {
        case TokenTree::Kind::Group: {
          const Group* g = tree.group();
          open_group(*g);
          open.push_back({&g->stream, 0});  // `level` is not used past this point
          break;
        }
        case TokenTree::Kind::Ident: {
          const Ident* i = tree.ident();
          text(kIdent, i->span, i->text);
          break;
        }
        case TokenTree::Kind::Punct:
          punct(*tree.punct());
          break;
        case TokenTree::Kind::Literal: {
          const Literal* l = tree.literal();
          text(kLiteral, l->span, l->text);
          break;
        }
      }
    }
  }

  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  List<std::uint8_t> take() { return std::move(out_); }

 private:
  // Goes through memcpy because the fields sit at odd offsets such as 1 and 5, where a direct u32
  // store could be misaligned.
  static void put_u32(std::uint8_t* at, std::uint32_t v) { std::memcpy(at, &v, sizeof v); }

  List<std::uint8_t> out_;
};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t len) : data_(data), len_(len) {}

  bool done() const { return pos_ == len_; }

  std::uint8_t byte() {
    need(1);
    return data_[pos_++];
  }

  std::uint32_t u32() {
    std::uint32_t v;
    need(sizeof v);
    std::memcpy(&v, data_ + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }

  Span span() { return Span{u32()}; }

  String text() {
    std::uint32_t n = u32();
    need(n);
    String s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }

 private:
  // Since `pos_` never passes `len_`, the subtraction cannot wrap, whereas `pos_ + n` could where
  // size_t is 32 bits wide.
  void need(std::size_t n) const {
    if (len_ - pos_ < n) throw InternalError("vexil wire: truncated record");
  }

  const std::uint8_t* data_;
  std::size_t len_;
  std::size_t pos_ = 0;
};

}  // namespace

List<std::uint8_t> encode(const TokenStream& tokens) {
  Writer w;
  // Room for a few hundred records before the first growth: a derive's
  // output is rarely smaller, and each growth copies what was written.
  w.reserve(4096);
  w.stream(tokens);
  return w.take();
}

TokenStream decode(const std::uint8_t* data, std::size_t len) {
  Reader r(data, len);
  // Open groups, innermost last; each collects its contents until its close
  // record arrives. Kept on the heap so that deep nesting cannot exhaust the
  // stack.
  List<Group> open;
  TokenStream top;
  // Looked up afresh for each token, as the target changes whenever a group is opened or closed.
  auto current = [&]() -> TokenStream& { return open.empty() ? top : open.back().stream; };

  while (!r.done()) {
    switch (r.byte()) {
      case kGroupOpen: {
        std::uint8_t d = r.byte();
        if (d > static_cast<std::uint8_t>(Delimiter::None)) {
          throw InternalError("vexil wire: unknown delimiter byte");
        }
        // Tested before the push: with 16384 groups open, one more open record throws, while
        // tokens and close records are still accepted.
        if (open.size() == kMaxDepth) {
          throw Diagnostic(Span::call_site(), "vexil cannot expand items nested more than " +
                                                  decimal(kMaxDepth) + " levels deep");
        }
        Group g;
        g.delimiter = static_cast<Delimiter>(d);
        g.span = r.span();
        g.open = r.span();
        g.close = r.span();
        open.push_back(std::move(g));
        break;
      }
      case kGroupClose: {
        if (open.empty()) throw InternalError("vexil wire: group close without open");
        Group g = std::move(open.back());
        open.pop_back();
        // The pop has to come first: current() then names the parent's stream, or `top` for an
        // outermost group.
        current().emplace_back(std::move(g));
        break;
      }
      case kIdent: {
        // Read in its own statement because the record has the span before the text, while Ident's
        // braces, evaluated left to right, would read the text first.
        Span span = r.span();
        current().emplace_back(Ident{r.text(), span});
        break;
      }
      case kPunct: {
        Span span = r.span();
        char ch = static_cast<char>(r.byte());
        std::uint8_t spacing = r.byte();
        // Checked here because a Punct holds any char; the spacing byte is likewise checked before
        // its cast to the enum.
        if (kPunctChars.find(ch) == StringView::npos) {
          throw InternalError("vexil wire: not a punctuation character");
        }
        if (spacing > static_cast<std::uint8_t>(Spacing::Joint)) {
          throw InternalError("vexil wire: unknown spacing byte");
        }
        current().emplace_back(Punct{ch, static_cast<Spacing>(spacing), span});
        break;
      }
      case kLiteral: {
        Span span = r.span();
        current().emplace_back(Literal{r.text(), span});
        break;
      }
      default:
        throw InternalError("vexil wire: unknown tag");
    }
  }
  if (!open.empty()) throw InternalError("vexil wire: unclosed group");
  return top;
}

}  // namespace vexil::syntax
