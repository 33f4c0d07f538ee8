// A value or none: what the core uses of a standard optional and no more.
//
// The standard optional is built from layers of base classes, each with its
// own small functions, and every unit instantiates them anew for each type;
// this is one class.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "base/assertion.h"

namespace vexil {

struct None {
  explicit constexpr None(int) {}
};
inline constexpr None none{0};

template <class T>
class Optional {
  static_assert(std::is_nothrow_move_constructible_v<T>,
                "Optional's moves are noexcept, as its value's must be");

 public:
  // The conversions from none and from a value are implicit, as the
  // standard optional's are.
  Optional() noexcept {}
  Optional(None) noexcept {}  // NOLINT: implicit
  Optional(const T& value) {  // NOLINT: implicit
    new (&value_) T(value);
    engaged_ = true;
  }
  Optional(T&& value) noexcept {  // NOLINT: implicit
    new (&value_) T(std::move(value));
    engaged_ = true;
  }
  Optional(const Optional& other) {
    if (other.engaged_) new (&value_) T(other.value_);
    engaged_ = other.engaged_;
  }
  Optional(Optional&& other) noexcept {
    if (other.engaged_) new (&value_) T(std::move(other.value_));
    engaged_ = other.engaged_;
  }
  Optional& operator=(const Optional& other) {
    if (this != &other) {
      Optional copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  Optional& operator=(Optional&& other) noexcept {
    if (this != &other) {
      reset();
      if (other.engaged_) emplace(std::move(other.value_));
    }
    return *this;
  }
  Optional& operator=(None) noexcept {
    reset();
    return *this;
  }
  ~Optional() { reset(); }

  explicit operator bool() const { return engaged_; }
  bool has_value() const { return engaged_; }
  T& operator*() {
    VEXIL_ASSERT(engaged_);
    return value_;
  }
  const T& operator*() const {
    VEXIL_ASSERT(engaged_);
    return value_;
  }
  T* operator->() {
    VEXIL_ASSERT(engaged_);
    return &value_;
  }
  const T* operator->() const {
    VEXIL_ASSERT(engaged_);
    return &value_;
  }
  template <class U>
  T value_or(U&& fallback) const {
    return engaged_ ? value_ : static_cast<T>(std::forward<U>(fallback));
  }

  template <class... Args>
  T& emplace(Args&&... args) {
    reset();
    new (&value_) T(std::forward<Args>(args)...);
    engaged_ = true;
    return value_;
  }
  void reset() noexcept {
    if (engaged_) value_.~T();
    engaged_ = false;
  }

  friend bool operator==(const Optional& a, const Optional& b) {
    return a.engaged_ == b.engaged_ && (!a.engaged_ || a.value_ == b.value_);
  }
  friend bool operator==(const Optional& a, None) { return !a.engaged_; }

 private:
  union {
    T value_;
  };
  bool engaged_ = false;
};

}  // namespace vexil
