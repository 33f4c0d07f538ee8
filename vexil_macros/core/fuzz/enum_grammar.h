// A structure-aware input for the derives: the fuzzer's bytes read as the
// choices of a small grammar of enums (names, shapes, generics, attributes,
// discriminants), written straight as wire records, the way the bridge hands
// the compiler's tokens over. So the core sees what only the compiler makes:
// `$crate`, groups without delimiters, raw identifiers, identifiers that are
// keywords in some editions only, non-ASCII identifiers, and literals of
// every kind, inside an item that is mostly a valid enum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"

namespace vexil::fuzz {

struct EnumInput {
  // The wire buffer, written by this file's own encoder.
  std::vector<std::uint8_t> wire;
  // The spans of the buffer, and those of its `$crate` identifiers.
  SpanSet spans;
  SpanSet dollar_crate;
  // Every identifier text of the input, for the output check.
  InputIdents idents;
  // The item as Rust source, for the reports (a group without delimiters
  // shows as `/*(*/ ... /*)*/`).
  std::string source;
  // Whether the compiler parses the item (it may still refuse it later):
  // false for the few productions that are not Rust syntax, and when a
  // token was added or taken away.
  bool parses = true;
};

// Reads `data` as grammar choices; bytes that run out read as zeros, which
// always choose the shortest alternative, so every input makes an item.
EnumInput build_enum(const std::uint8_t* data, std::size_t size);

}  // namespace vexil::fuzz
