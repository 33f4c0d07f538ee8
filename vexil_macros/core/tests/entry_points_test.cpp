#include "lib.h"

// The C interface is called from Rust: an exception must not unwind into it.
static_assert(noexcept(vexil_expand(nullptr, 0, nullptr, 0)));
static_assert(noexcept(vexil_free(VexilBuffer{nullptr, 0})));
static_assert(noexcept(vexil_is_identifier(nullptr, 0)));
