// The entry frame as the C interface runs it, exposed for the core's tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/list.h"
#include "base/str.h"
#include "syntax/item.h"

namespace vexil {

// A derive's generator: the item's output, or a thrown Diagnostic.
using Generator = syntax::TokenStream (*)(const syntax::InputItem&);

// The generator registered under the derive name `derive`, or null.
Generator find_generator(StringView derive);

// One derive invocation on an input in the wire format: decode, parse,
// generate, render a Diagnostic, debug print, check the output, encode.
// Never throws: any failure of ours (a bug, an undecodable buffer, memory
// exhaustion) becomes one "internal error in vexil" compile error at the
// call site. A null `generate` echoes the input (the bridge's round trip).
List<std::uint8_t> run_frame(Generator generate, const std::uint8_t* input, std::size_t len);

}  // namespace vexil
