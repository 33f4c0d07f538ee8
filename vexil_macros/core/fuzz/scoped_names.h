// The names generated code may not write bare, because the user's scope can
// take them: the prelude's items and macros, and the primitive types (which
// a user type of the same name shadows). Shared by the fuzzers' output
// checks and the unit tests' check of every expansion.
#pragma once

#include <initializer_list>

#include "base/str.h"

namespace vexil::fuzz {

// Compares whole texts, length first and then bytes, so matching is case-sensitive and never by
// prefix: "Strin" does not match "String". The list's backing array lasts only for the calling
// expression, so it must not be kept.
inline bool is_one_of(StringView text, std::initializer_list<StringView> list) {
  for (StringView s : list) {
    if (s == text) return true;
  }
  return false;
}

// Judges the text alone, so a caller must itself tell a bare `Option` from the last segment of a
// longer path. "Drop" and "drop" are separate entries because the trait and the function are
// different names. A name absent from the list gives false.
inline bool is_prelude_name(StringView text) {
  return is_one_of(text, {"Option",
                          "Some",
                          "None",
                          "Result",
                          "Ok",
                          "Err",
                          "Clone",
                          "Copy",
                          "Default",
                          "Iterator",
                          "IntoIterator",
                          "DoubleEndedIterator",
                          "ExactSizeIterator",
                          "Extend",
                          "FromIterator",
                          "Fn",
                          "FnMut",
                          "FnOnce",
                          "From",
                          "Into",
                          "TryFrom",
                          "TryInto",
                          "AsRef",
                          "AsMut",
                          "String",
                          "ToString",
                          "ToOwned",
                          "Vec",
                          "Box",
                          "Drop",
                          "drop",
                          "Eq",
                          "PartialEq",
                          "Ord",
                          "PartialOrd",
                          "Send",
                          "Sync",
                          "Sized",
                          "Unpin",
                          "Debug",
                          "Hash"});
}

// Names are listed without the exclamation mark: "vec" matches and "vec!" does not. Since there is
// no prefix matching, "assert", "assert_eq" and "assert_ne" each need their own entry.
inline bool is_prelude_macro(StringView text) {
  return is_one_of(text, {"panic",       "format",        "format_args", "concat",  "stringify",
                          "write",       "writeln",       "unreachable", "assert",  "assert_eq",
                          "assert_ne",   "debug_assert",  "vec",         "todo",    "unimplemented",
                          "matches",     "compile_error", "print",       "println", "eprintln",
                          "include_str", "env",           "line",        "file",    "column",
                          "cfg"});
}

// Each width is spelled out, so "u8" matches and "u80" does not. "str" belongs here, while
// "String" is found by is_prelude_name.
inline bool is_primitive(StringView text) {
  return is_one_of(text, {"bool", "char", "str", "u8", "u16", "u32", "u64", "u128", "usize", "i8",
                          "i16", "i32", "i64", "i128", "isize", "f32", "f64"});
}

}  // namespace vexil::fuzz
