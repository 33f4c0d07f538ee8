// The core's string: what it uses of a standard string and no more.
//
// The standard <string> is the heaviest header the core would include in
// every file, and its class template is instantiated anew in every unit that
// uses it. This class is a plain class: its members that do real work are
// compiled once, in str.cpp, and the header needs only <string_view>.
//
// Short texts (most identifiers) are stored in the object itself; the text is
// always followed by a NUL, so c_str() costs nothing.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace vexil {

class String {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  String() noexcept : data_(local_) { local_[0] = '\0'; }
  String(const char* text) : String() { append(std::string_view(text)); }  // NOLINT: implicit
  explicit String(std::string_view text) : String() { append(text); }
  String(const char* text, std::size_t n) : String() { append(std::string_view(text, n)); }
  String(std::size_t n, char c) : String() { append(n, c); }
  String(const String& other) : String() { append(other.view()); }
  String(String&& other) noexcept : String() { take(other); }
  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;
  String& operator=(std::string_view text);
  String& operator=(const char* text) { return *this = std::string_view(text); }
  ~String() {
    if (!is_local()) ::operator delete(data_);
  }

  std::size_t size() const { return size_; }
  std::size_t length() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return data_; }
  char* data() { return data_; }
  const char* c_str() const { return data_; }
  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: implicit, as std::string

  char& operator[](std::size_t i) { return data_[i]; }
  char operator[](std::size_t i) const { return data_[i]; }
  char front() const { return data_[0]; }
  char back() const { return data_[size_ - 1]; }
  char* begin() { return data_; }
  char* end() { return data_ + size_; }
  const char* begin() const { return data_; }
  const char* end() const { return data_ + size_; }

  void push_back(char c) {
    if (size_ == capacity()) grow(size_ + 1);
    data_[size_++] = c;
    data_[size_] = '\0';
  }
  void pop_back() { data_[--size_] = '\0'; }
  void clear() {
    size_ = 0;
    data_[0] = '\0';
  }
  void reserve(std::size_t capacity);
  String& append(std::string_view text);
  String& append(std::size_t n, char c);
  String& operator+=(std::string_view text) { return append(text); }
  String& operator+=(const char* text) { return append(std::string_view(text)); }
  String& operator+=(char c) {
    push_back(c);
    return *this;
  }
  // Inserts `c` before index `at`.
  void insert(std::size_t at, char c);

  // As the standard string's, except that a `pos` past the end is a fault of
  // ours (an InternalError), not std::out_of_range.
  String substr(std::size_t pos, std::size_t n = npos) const;
  std::size_t find(std::string_view text, std::size_t pos = 0) const {
    return view().find(text, pos);
  }
  std::size_t find(char c, std::size_t pos = 0) const { return view().find(c, pos); }
  bool starts_with(std::string_view text) const { return view().starts_with(text); }
  bool starts_with(char c) const { return view().starts_with(c); }
  bool ends_with(std::string_view text) const { return view().ends_with(text); }
  bool ends_with(char c) const { return view().ends_with(c); }

  friend bool operator==(const String& a, std::string_view b) { return a.view() == b; }
  friend auto operator<=>(const String& a, std::string_view b) { return a.view() <=> b; }

  friend String operator+(String a, std::string_view b) { return std::move(a.append(b)); }
  friend String operator+(String a, const char* b) { return std::move(a.append(b)); }
  friend String operator+(String a, char b) { return std::move(a += b); }
  friend String operator+(const char* a, const String& b) { return concat(a, b); }
  friend String operator+(char a, const String& b) { return concat(std::string_view(&a, 1), b); }

 private:
  static constexpr std::size_t kLocal = 15;

  bool is_local() const { return data_ == local_; }
  std::size_t capacity() const { return is_local() ? kLocal : capacity_; }
  // Makes room for at least `needed` characters, growing geometrically.
  void grow(std::size_t needed);
  // Moves `other`'s text into this empty string and leaves `other` empty.
  void take(String& other) noexcept;
  static String concat(std::string_view a, std::string_view b);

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
