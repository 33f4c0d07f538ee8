// The core's strings: a view of characters and an owning string, offering
// what the core uses of the standard ones and no more.
//
// The standard <string> and <string_view> were the heaviest headers every
// file of the core included (through C++20 they pull in the ranges library),
// and their class templates were instantiated anew in every unit. These are
// plain classes: their members that do real work are compiled once, in
// str.cpp.
#pragma once

#include <compare>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "base/assertion.h"

// What clang needs to warn about a view of a temporary string, as it does for
// the standard ones: the string owns characters, the view points at them,
// and view() lends out the string's own. Compilers without the attributes
// go without the warning.
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(gsl::Owner) && __has_cpp_attribute(gsl::Pointer)
#define VEXIL_OWNER [[gsl::Owner(char)]]
#define VEXIL_POINTER [[gsl::Pointer(char)]]
#endif
#if __has_cpp_attribute(clang::lifetimebound)
#define VEXIL_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#if !defined(VEXIL_OWNER)
#define VEXIL_OWNER
#define VEXIL_POINTER
#endif
#if !defined(VEXIL_LIFETIMEBOUND)
#define VEXIL_LIFETIMEBOUND
#endif

namespace vexil {

// Characters someone else owns, like std::string_view.
class VEXIL_POINTER StringView {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  constexpr StringView() = default;
  constexpr StringView(const char* text) : data_(text), size_(length_of(text)) {}  // NOLINT
  VEXIL_INLINE constexpr StringView(const char* text, std::size_t n) : data_(text), size_(n) {}
  // Any contiguous characters: the core's String, and the standard strings
  // where tests and benchmarks hand the core their own.
  template <class Chars>
  requires requires(const Chars& c) {
    static_cast<const char*>(c.data());
    static_cast<std::size_t>(c.size());
  }
  constexpr StringView(const Chars& chars)  // NOLINT: implicit
      : data_(chars.data()), size_(chars.size()) {}

  VEXIL_INLINE constexpr std::size_t size() const { return size_; }
  VEXIL_INLINE constexpr std::size_t length() const { return size_; }
  VEXIL_INLINE constexpr bool empty() const { return size_ == 0; }
  VEXIL_INLINE constexpr const char* data() const { return data_; }
  VEXIL_INLINE constexpr const char* begin() const { return data_; }
  VEXIL_INLINE constexpr const char* end() const { return data_ + size_; }
  VEXIL_INLINE constexpr char operator[](std::size_t i) const {
    VEXIL_ASSERT(i < size_);
    return data_[i];
  }
  VEXIL_INLINE constexpr char front() const {
    VEXIL_ASSERT(size_ != 0);
    return data_[0];
  }
  VEXIL_INLINE constexpr char back() const {
    VEXIL_ASSERT(size_ != 0);
    return data_[size_ - 1];
  }

  constexpr void remove_prefix(std::size_t n) {
    VEXIL_ASSERT(n <= size_);
    data_ += n;
    size_ -= n;
  }
  constexpr void remove_suffix(std::size_t n) {
    VEXIL_ASSERT(n <= size_);
    size_ -= n;
  }
  // As the standard view's, except that a `pos` past the end is a fault of
  // ours (an InternalError), not std::out_of_range.
  StringView substr(std::size_t pos, std::size_t n = npos) const {
    if (pos > size_) past_the_end("substr");
    return StringView(data_ + pos, n < size_ - pos ? n : size_ - pos);
  }
  std::size_t find(StringView text, std::size_t pos = 0) const;
  std::size_t find(char c, std::size_t pos = 0) const;
  std::size_t find_first_not_of(char c, std::size_t pos = 0) const;
  bool starts_with(StringView text) const {
    return size_ >= text.size_ && equal(data_, text.data_, text.size_);
  }
  bool starts_with(char c) const { return size_ != 0 && data_[0] == c; }
  bool ends_with(StringView text) const {
    return size_ >= text.size_ && equal(data_ + size_ - text.size_, text.data_, text.size_);
  }
  bool ends_with(char c) const { return size_ != 0 && data_[size_ - 1] == c; }

  friend constexpr bool operator==(StringView a, StringView b) {
    if (a.size_ != b.size_) return false;
    if (std::is_constant_evaluated()) {
      for (std::size_t i = 0; i < a.size_; ++i) {
        if (a.data_[i] != b.data_[i]) return false;
      }
      return true;
    }
    return equal(a.data_, b.data_, a.size_);
  }
  friend std::strong_ordering operator<=>(StringView a, StringView b);

 private:
  static constexpr std::size_t length_of(const char* text) {
    VEXIL_ASSERT(text != nullptr);
    if (std::is_constant_evaluated()) {
      std::size_t n = 0;
      while (text[n] != '\0') ++n;
      return n;
    }
    return std::strlen(text);
  }
  static bool equal(const char* a, const char* b, std::size_t n) {
    return n == 0 || std::memcmp(a, b, n) == 0;
  }
  [[noreturn]] static void past_the_end(const char* what);

  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// An owning string, like std::string. Short texts (most identifiers) are
// stored in the object itself; the text is always followed by a NUL, so
// c_str() costs nothing. A failed allocation, or a size beyond max_size(),
// throws std::bad_alloc and leaves the string as it was.
class VEXIL_OWNER String {
 public:
  static constexpr std::size_t npos = StringView::npos;
  static constexpr std::size_t max_size() { return static_cast<std::size_t>(-1) / 2; }

  String() noexcept : data_(local_) { local_[0] = '\0'; }
  String(const char* text) : String() { append(StringView(text)); }  // NOLINT: implicit
  explicit String(StringView text) : String() { append(text); }
  String(const char* text, std::size_t n) : String() { append(StringView(text, n)); }
  String(std::size_t n, char c) : String() { append(n, c); }
  // A short text is copied with its buffer, without the checks of append().
  String(const String& other) : data_(local_), size_(other.size_) {
    if (other.is_local()) {
      std::memcpy(local_, other.local_, sizeof local_);
    } else {
      size_ = 0;
      local_[0] = '\0';
      append(other.view());
    }
  }
  String(String&& other) noexcept : String() { take(other); }
  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;
  String& operator=(StringView text);
  String& operator=(const char* text) { return *this = StringView(text); }
  ~String() {
    if (!is_local()) ::operator delete(data_);
  }

  VEXIL_INLINE std::size_t size() const { return size_; }
  VEXIL_INLINE std::size_t length() const { return size_; }
  VEXIL_INLINE bool empty() const { return size_ == 0; }
  VEXIL_INLINE const char* data() const { return data_; }
  VEXIL_INLINE char* data() { return data_; }
  VEXIL_INLINE const char* c_str() const { return data_; }
  VEXIL_INLINE StringView view() const VEXIL_LIFETIMEBOUND { return {data_, size_}; }

  // Index size() is the terminating NUL, as in the standard string.
  VEXIL_INLINE char& operator[](std::size_t i) {
    VEXIL_ASSERT(i <= size_);
    return data_[i];
  }
  VEXIL_INLINE char operator[](std::size_t i) const {
    VEXIL_ASSERT(i <= size_);
    return data_[i];
  }
  char front() const {
    VEXIL_ASSERT(size_ != 0);
    return data_[0];
  }
  char back() const {
    VEXIL_ASSERT(size_ != 0);
    return data_[size_ - 1];
  }
  VEXIL_INLINE char* begin() { return data_; }
  VEXIL_INLINE char* end() { return data_ + size_; }
  VEXIL_INLINE const char* begin() const { return data_; }
  VEXIL_INLINE const char* end() const { return data_ + size_; }

  void push_back(char c) {
    if (size_ == capacity()) grow(size_ + 1);
    data_[size_++] = c;
    data_[size_] = '\0';
  }
  void pop_back() {
    VEXIL_ASSERT(size_ != 0);
    data_[--size_] = '\0';
  }
  void clear() {
    size_ = 0;
    data_[0] = '\0';
  }
  void reserve(std::size_t capacity);
  String& append(StringView text) {
    // `text` may be this string's own: appended where it fits, it is not
    // overwritten; otherwise append_growing copies it before growing.
    if (text.size() > capacity() - size_) return append_growing(text);
    if (!text.empty()) std::memcpy(data_ + size_, text.data(), text.size());
    size_ += text.size();
    data_[size_] = '\0';
    return *this;
  }
  String& append(std::size_t n, char c);
  String& operator+=(StringView text) { return append(text); }
  String& operator+=(const char* text) { return append(StringView(text)); }
  String& operator+=(char c) {
    push_back(c);
    return *this;
  }
  // Inserts `c` before index `at`.
  void insert(std::size_t at, char c);

  // As the standard string's, except that a `pos` past the end is a fault of
  // ours (an InternalError), not std::out_of_range.
  String substr(std::size_t pos, std::size_t n = npos) const {
    return String(view().substr(pos, n));
  }
  std::size_t find(StringView text, std::size_t pos = 0) const { return view().find(text, pos); }
  std::size_t find(char c, std::size_t pos = 0) const { return view().find(c, pos); }
  bool starts_with(StringView text) const { return view().starts_with(text); }
  bool starts_with(char c) const { return view().starts_with(c); }
  bool ends_with(StringView text) const { return view().ends_with(text); }
  bool ends_with(char c) const { return view().ends_with(c); }

  // One of each, so that no comparison needs a conversion to choose.
  friend bool operator==(const String& a, const String& b) { return a.view() == b.view(); }
  friend bool operator==(const String& a, StringView b) { return a.view() == b; }
  friend bool operator==(const String& a, const char* b) { return a.view() == StringView(b); }
  friend std::strong_ordering operator<=>(const String& a, const String& b) {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const String& a, StringView b) { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const String& a, const char* b) {
    return a.view() <=> StringView(b);
  }

  friend String operator+(String a, StringView b) { return std::move(a.append(b)); }
  friend String operator+(String a, const char* b) { return std::move(a.append(b)); }
  friend String operator+(String a, char b) { return std::move(a += b); }
  friend String operator+(const char* a, const String& b) { return concat(a, b); }
  friend String operator+(char a, const String& b) { return concat(StringView(&a, 1), b); }

 private:
  static constexpr std::size_t kLocal = 15;

  VEXIL_INLINE bool is_local() const { return data_ == local_; }
  VEXIL_INLINE std::size_t capacity() const { return is_local() ? kLocal : capacity_; }
  // Makes room for at least `needed` characters, growing geometrically.
  void grow(std::size_t needed);
  // size() + `extra`, or std::bad_alloc when that is more than max_size().
  std::size_t size_after(std::size_t extra) const;
  String& append_growing(StringView text);
  // Moves `other`'s text into this empty string and leaves `other` empty.
  void take(String& other) noexcept {
    size_ = other.size_;
    if (other.is_local()) {
      std::memcpy(local_, other.local_, sizeof local_);
    } else {
      data_ = other.data_;
      capacity_ = other.capacity_;
      other.data_ = other.local_;
    }
    other.size_ = 0;
    other.local_[0] = '\0';
  }
  static String concat(StringView a, StringView b);

  char* data_;
  std::size_t size_ = 0;
  union {
    std::size_t capacity_;
    char local_[kLocal + 1];
  };
};

// `n` in decimal.
String decimal(unsigned long long n);

}  // namespace vexil
