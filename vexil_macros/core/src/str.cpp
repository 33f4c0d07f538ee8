/*
 * Implements the out-of-line parts of a string that keeps up to 15 characters inside the object
 * and longer text on the heap. data_ tells the two states apart: it points either at local_ or at
 * an owned buffer. Since capacity_ and local_ share storage, grow() and take() depend on the order
 * of their steps. Operations that change the text keep the NUL after it.
 */
#include "str.h"

#include <cstring>
#include <new>

#include "error.h"

namespace vexil {

String& String::operator=(const String& other) {
  // Copies through the text overload, which reuses the present buffer when it is large enough.
  if (this != &other) *this = other.view();
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this != &other) {
    if (!is_local()) ::operator delete(data_);
    // take() expects a local string: for a short text it fills local_ and leaves data_ alone.
    data_ = local_;
    take(other);
  }
  return *this;
}

String& String::operator=(std::string_view text) {
  // `text` may be part of this string: grow() keeps the old text until the
  // new one is copied, and memmove copies within one buffer.
  if (text.size() > capacity()) {
    String fresh(text);
    return *this = std::move(fresh);
  }
  std::memmove(data_, text.data(), text.size());
  size_ = text.size();
  data_[size_] = '\0';
  return *this;
}

void String::reserve(std::size_t capacity) {
  if (capacity > this->capacity()) grow(capacity);
}

String& String::append(std::string_view text) {
  if (text.size() > capacity() - size_) {
    // `text` may be part of this string, which growing frees: copy it first.
    if (text.data() >= data_ && text.data() <= data_ + size_) {
      String copy(text);
      return append(copy.view());
    }
    grow(size_ + text.size());
  }
  std::memcpy(data_ + size_, text.data(), text.size());
  size_ += text.size();
  data_[size_] = '\0';
  return *this;
}

String& String::append(std::size_t n, char c) {
  if (n > capacity() - size_) grow(size_ + n);
  std::memset(data_ + size_, c, n);
  size_ += n;
  data_[size_] = '\0';
  return *this;
}

void String::insert(std::size_t at, char c) {
  if (at > size_) throw InternalError("String::insert past the end");
  // Makes room and moves the NUL first; `c` is only a placeholder at the end. Inserting at 1 in
  // "abc" then shifts two characters, and at the end shifts none.
  push_back(c);
  std::memmove(data_ + at + 1, data_ + at, size_ - 1 - at);
  data_[at] = c;
}

String String::substr(std::size_t pos, std::size_t n) const {
  if (pos > size_) throw InternalError("String::substr past the end");
  return String(view().substr(pos, n));
}

void String::grow(std::size_t needed) {
  const std::size_t limit = static_cast<std::size_t>(-1) / 2;
  if (needed > limit) throw std::bad_alloc();
  std::size_t capacity = this->capacity() * 2;
  if (capacity < needed) capacity = needed;
  if (capacity > limit) capacity = limit;
  char* fresh = static_cast<char*>(::operator new(capacity + 1));
  std::memcpy(fresh, data_, size_ + 1);
  if (!is_local()) ::operator delete(data_);
  data_ = fresh;
  // Set last, as it overwrites local_, which may be the source of the copy above.
  capacity_ = capacity;
}

void String::take(String& other) noexcept {
  size_ = other.size_;
  if (other.is_local()) {
    std::memcpy(local_, other.local_, other.size_ + 1);
  } else {
    data_ = other.data_;
    capacity_ = other.capacity_;
    other.data_ = other.local_;
  }
  other.size_ = 0;
  // Must follow the read of other.capacity_, whose bytes this overwrites.
  other.local_[0] = '\0';
}

String String::concat(std::string_view a, std::string_view b) {
  String out;
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

String decimal(unsigned long long n) {
  char digits[20];
  std::size_t at = sizeof digits;
  // Fills the buffer from its end, so 305 is stored as 5, 0, 3; testing after the first digit
  // makes zero give "0".
  do {
    digits[--at] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return String(digits + at, sizeof digits - at);
}

}  // namespace vexil
