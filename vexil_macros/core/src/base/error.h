// A fault of ours rather than of the user's code: a template that does not
// lex, a placeholder left unbound, a wire buffer that is not well formed. The
// frame reports its message as the internal error.
#pragma once

#include <exception>

#include "base/str.h"

namespace vexil {

class InternalError : public std::exception {
 public:
  explicit InternalError(String message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  String message_;
};

}  // namespace vexil
