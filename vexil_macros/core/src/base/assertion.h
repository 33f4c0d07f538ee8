// Checked preconditions of the core's own types.
//
// VEXIL_ASSERT(condition) checks `condition` where the build defines
// VEXIL_ASSERTIONS (the core's CMake builds, whatever their optimisation
// level) and compiles to nothing elsewhere, as in the macro crate's build. A
// failed check is a fault of ours: it throws the InternalError that the
// frame reports, so a broken precondition under test fails the test instead
// of reading past an end.
#pragma once

// VEXIL_INLINE marks the one-line accessors of the base types and of tokens,
// inlined even in an unoptimised build (the macro crate builds the core at
// -O0), where each would be a call of its own; an optimising build inlines
// them as it sees fit.
#if defined(__GNUC__) && !defined(__OPTIMIZE__)
#define VEXIL_INLINE [[gnu::always_inline]]
#else
#define VEXIL_INLINE
#endif

namespace vexil {

// Throws an InternalError naming the failed `condition` and where it is.
[[noreturn]] void assertion_failed(const char* condition, const char* file, int line);

}  // namespace vexil

#if defined(VEXIL_ASSERTIONS)
#define VEXIL_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::vexil::assertion_failed(#condition, __FILE__, __LINE__))
#else
#define VEXIL_ASSERT(condition) static_cast<void>(0)
#endif
