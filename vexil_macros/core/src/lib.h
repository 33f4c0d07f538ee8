// The C interface between the proc-macro crate and the core. None of its
// functions throws: an exception must not unwind into the Rust caller.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// A buffer in the wire format (see syntax/wire.h), owned by the core.
struct VexilBuffer {
  std::uint8_t* data;
  std::size_t len;
};

// Runs the derive named by the `derive_len` bytes at `derive` (its name as
// registered, e.g. "EnumString"; the empty name echoes the input, for the
// bridge's round-trip test) on the item encoded in `input`. Always returns a
// buffer: for an unknown name or any internal failure it holds a compile
// error saying so, at the call site. Release it with vexil_free.
VexilBuffer vexil_expand(const std::uint8_t* derive, std::size_t derive_len,
                         const std::uint8_t* input, std::size_t len) noexcept;

// Releases a buffer returned by vexil_expand.
void vexil_free(VexilBuffer buffer) noexcept;

// True when the `len` bytes at `text` are what the compiler takes for one
// identifier token: keywords, `_` and raw identifiers (`r#` kept) included,
// by the same character tables the core checks its output with. The bridge
// asks before it builds an identifier, so that nothing the core returns can
// make it panic.
bool vexil_is_identifier(const std::uint8_t* text, std::size_t len) noexcept;
}
