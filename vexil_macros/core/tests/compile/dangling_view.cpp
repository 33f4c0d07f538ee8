// Views of a temporary string, each of which clang must warn about: the
// core's CMake tests compile this file once per case (see CMakeLists.txt).
#include "base/str.h"

namespace vexil {

String make_string();

std::size_t dangling_view() {
#if defined(VIEW_CONVERTED_FROM_A_TEMPORARY)
  StringView view = make_string();
#elif defined(VIEW_TAKEN_FROM_A_TEMPORARY)
  StringView view = make_string().view();
#else
#error "compile with one of the cases defined"
#endif
  return view.size();
}

}  // namespace vexil
