/*
 * Searches and orders views, and manages the storage of the owning string. Text that does not fit
 * goes through grow(), which allocates before it touches the old block, so a failed allocation
 * leaves the string unchanged. Short text lives in local_, which shares a union with capacity_, so
 * is_local() must be consulted before either is used. Changes to the text end by restoring the
 * closing NUL.
 */
#include "base/str.h"

#include <cstring>
#include <new>

#include "base/error.h"

namespace vexil {

void assertion_failed(const char* condition, const char* file, int line) {
  throw InternalError(String("assertion `") + condition + "` failed at " + file + ":" +
                      decimal(static_cast<unsigned long long>(line)));
}

std::size_t StringView::find(StringView text, std::size_t pos) const {
  // Testing `pos` first keeps the subtraction from wrapping.
  if (pos > size_ || text.size_ > size_ - pos) return npos;
  // An empty text is found at `pos`, even at the very end; returning here also keeps text.data_[0]
  // below from being read.
  if (text.size_ == 0) return pos;
  const std::size_t last = size_ - text.size_;
  for (std::size_t i = pos; i <= last; ++i) {
    if (data_[i] == text.data_[0] && equal(data_ + i, text.data_, text.size_)) return i;
  }
  return npos;
}

std::size_t StringView::find(char c, std::size_t pos) const {
  if (pos >= size_) return npos;
  const void* at = std::memchr(data_ + pos, c, size_ - pos);
  return at == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(at) - data_);
}

std::size_t StringView::find_first_not_of(char c, std::size_t pos) const {
  for (std::size_t i = pos; i < size_; ++i) {
    if (data_[i] != c) return i;
  }
  return npos;
}

std::strong_ordering operator<=>(StringView a, StringView b) {
  const std::size_t n = a.size_ < b.size_ ? a.size_ : b.size_;
  // Bytes compare as unsigned; on a tie the shorter view is less, so "ab" comes before "abc".
  const int order = n == 0 ? 0 : std::memcmp(a.data_, b.data_, n);
  if (order != 0) return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.size_ <=> b.size_;
}

// Defined here because base/error.h itself includes base/str.h.
void StringView::past_the_end(const char* what) {
  throw InternalError(String("StringView::") + what + " past the end");
}

String& String::operator=(const String& other) {
  if (this != &other) *this = other.view();
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this != &other) {
    if (!is_local()) ::operator delete(data_);
    // take() expects an empty local string: for short text it fills local_ without setting data_.
    data_ = local_;
    take(other);
  }
  return *this;
}

String& String::operator=(StringView text) {
  // `text` may be part of this string: grow() keeps the old text until the
  // new one is copied, and memmove copies within one buffer.
  if (text.size() > capacity()) {
    String fresh(text);
    return *this = std::move(fresh);
  }
  // An empty view may have no characters to point at.
  if (!text.empty()) std::memmove(data_, text.data(), text.size());
  size_ = text.size();
  data_[size_] = '\0';
  return *this;
}

void String::reserve(std::size_t capacity) {
  if (capacity > this->capacity()) grow(capacity);
}

String& String::append_growing(StringView text) {
  // `text` may be part of this string, which growing frees: copy it first.
  if (text.data() >= data_ && text.data() <= data_ + size_) {
    String copy(text);
    // Now there is room, so the append below cannot come back here.
    grow(size_after(copy.size()));
    return append(copy.view());
  }
  grow(size_after(text.size()));
  return append(text);
}

String& String::append(std::size_t n, char c) {
  if (n > capacity() - size_) grow(size_after(n));
  std::memset(data_ + size_, c, n);
  size_ += n;
  data_[size_] = '\0';
  return *this;
}

void String::insert(std::size_t at, char c) {
  if (at > size_) throw InternalError("String::insert past the end");
  // Makes room and moves the NUL. Inserting at 1 in "abc" then shifts two characters, "bc".
  push_back(c);
  std::memmove(data_ + at + 1, data_ + at, size_ - 1 - at);
  data_[at] = c;
}

std::size_t String::size_after(std::size_t extra) const {
  if (extra > max_size() - size_) throw std::bad_alloc();
  return size_ + extra;
}

void String::grow(std::size_t needed) {
  const std::size_t limit = max_size();
  if (needed > limit) throw std::bad_alloc();
  std::size_t capacity = this->capacity() * 2;
  if (capacity < needed) capacity = needed;
  if (capacity > limit) capacity = limit;
  char* fresh = static_cast<char*>(::operator new(capacity + 1));
  // Must precede setting capacity_, which overwrites local_. The extra byte is the NUL.
  std::memcpy(fresh, data_, size_ + 1);
  if (!is_local()) ::operator delete(data_);
  data_ = fresh;
  capacity_ = capacity;
}

String String::concat(StringView a, StringView b) {
  String out;
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

String decimal(unsigned long long n) {
  // Enough for the largest 64-bit value, which has 20 digits. They are filled from the back: 407
  // stores 7, 0, 4.
  char digits[20];
  std::size_t at = sizeof digits;
  do {
    digits[--at] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return String(digits + at, sizeof digits - at);
}

}  // namespace vexil
