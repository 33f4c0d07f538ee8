// A growable array: the one sequence container of the core.
//
// It offers what the core uses of a vector and no more, so that each of the
// thirty-odd element types instantiates a few small functions instead of a
// standard vector's layers of allocator, iterator and trait templates. In a
// unity unit of the whole core that is a fifth of the compiler's work.
//
// Elements must move without throwing (every type the core stores does);
// then a failed copy or insertion leaves the list as it was. A failed
// allocation, or a size beyond max_size(), throws std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

#include "base/assertion.h"

namespace vexil {

// The most elements of `size` bytes a list may hold: no more bytes than a
// pointer difference can count.
inline constexpr std::size_t list_max_size(std::size_t size) {
  return static_cast<std::size_t>(-1) / 2 / size;
}

// Storage for `count` elements of `size` bytes each, aligned to `align`:
// shared by every element type, so that each does not instantiate a copy.
inline void* list_allocate(std::size_t count, std::size_t size, std::size_t align) {
  if (count > list_max_size(size)) throw std::bad_alloc();
  const std::size_t bytes = count * size;
  if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    return ::operator new(bytes, static_cast<std::align_val_t>(align));
  }
  return ::operator new(bytes);
}

// Frees what list_allocate returned for `align` (or null).
inline void list_free(void* storage, std::size_t align) noexcept {
  if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    ::operator delete(storage, static_cast<std::align_val_t>(align));
  } else {
    ::operator delete(storage);
  }
}

// Moves `bytes` from `old` to `fresh` and frees `old`: how a list of
// trivially copyable elements grows.
inline void list_relocate(void* fresh, void* old, std::size_t bytes, std::size_t align) noexcept {
  if (bytes > 0) std::memcpy(fresh, old, bytes);
  list_free(old, align);
}

// The capacity a list of `size` elements of `size_of` bytes grows to for
// `extra` more: at least double, so that appending one by one stays linear;
// std::bad_alloc beyond list_max_size. Shared by every element type, as are
// the functions above: each function a template instantiates is compiled
// again for every element type.
inline std::size_t list_grown(std::size_t size, std::size_t capacity, std::size_t extra,
                              std::size_t size_of) {
  if (extra > list_max_size(size_of) - size) throw std::bad_alloc();
  const std::size_t needed = size + extra;
  const std::size_t doubled = capacity == 0 ? 4 : 2 * capacity;
  return needed > doubled ? needed : doubled;
}

template <class T>
class List {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  List() = default;
  List(std::initializer_list<T> items) : List() { append(items.begin(), items.end()); }
  List(std::size_t count, const T& item) : List() {
    reserve(count);
    while (size_ < count) push_back(item);
  }
  List(const T* first, const T* last) : List() { append(first, last); }
  List(const List& other) : List() { append(other.begin(), other.end()); }
  List(List&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
  }
  List& operator=(const List& other) {
    if (this != &other) {
      List copy(other);
      swap(copy);
    }
    return *this;
  }
  List& operator=(List&& other) noexcept {
    List taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~List() {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      while (size_ > 0) data_[--size_].~T();
    }
    list_free(data_, alignof(T));
  }

  static constexpr std::size_t max_size() { return list_max_size(sizeof(T)); }
  VEXIL_INLINE std::size_t size() const { return size_; }
  VEXIL_INLINE bool empty() const { return size_ == 0; }
  VEXIL_INLINE std::size_t capacity() const { return capacity_; }

  VEXIL_INLINE T* data() { return data_; }
  VEXIL_INLINE const T* data() const { return data_; }
  VEXIL_INLINE T* begin() { return data_; }
  VEXIL_INLINE T* end() { return data_ + size_; }
  VEXIL_INLINE const T* begin() const { return data_; }
  VEXIL_INLINE const T* end() const { return data_ + size_; }

  VEXIL_INLINE T& operator[](std::size_t i) {
    VEXIL_ASSERT(i < size_);
    return data_[i];
  }
  VEXIL_INLINE const T& operator[](std::size_t i) const {
    VEXIL_ASSERT(i < size_);
    return data_[i];
  }
  VEXIL_INLINE T& front() {
    VEXIL_ASSERT(size_ != 0);
    return data_[0];
  }
  VEXIL_INLINE const T& front() const {
    VEXIL_ASSERT(size_ != 0);
    return data_[0];
  }
  VEXIL_INLINE T& back() {
    VEXIL_ASSERT(size_ != 0);
    return data_[size_ - 1];
  }
  VEXIL_INLINE const T& back() const {
    VEXIL_ASSERT(size_ != 0);
    return data_[size_ - 1];
  }

  void reserve(std::size_t capacity) {
    if (capacity > capacity_)
      move_to(static_cast<T*>(list_allocate(capacity, sizeof(T), alignof(T))), capacity);
  }

  // Not through emplace_back, which would be one more function to compile
  // for each element type. The size counts the new element once it exists.
  // When the list is full, the new element is made first, as `item` or
  // `args` may refer into the list, and the storage grows by one function
  // per element type, grow(), whatever the arguments.
  void push_back(const T& item) {
    if (size_ == capacity_) {
      T made(item);
      grow(1);
      ::new (static_cast<void*>(data_ + size_)) T(std::move(made));
    } else {
      ::new (static_cast<void*>(data_ + size_)) T(item);
    }
    ++size_;
  }
  void push_back(T&& item) {
    if (size_ == capacity_) {
      T made(std::move(item));
      grow(1);
      ::new (static_cast<void*>(data_ + size_)) T(std::move(made));
    } else {
      ::new (static_cast<void*>(data_ + size_)) T(std::move(item));
    }
    ++size_;
  }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) {
      T made(std::forward<Args>(args)...);
      grow(1);
      ::new (static_cast<void*>(data_ + size_)) T(std::move(made));
    } else {
      ::new (static_cast<void*>(data_ + size_)) T(std::forward<Args>(args)...);
    }
    return data_[size_++];
  }

  void pop_back() {
    VEXIL_ASSERT(size_ != 0);
    data_[--size_].~T();
  }

  // Appends `n` elements left for the caller to write and returns the first:
  // one capacity check for a whole record of bytes, say.
  VEXIL_INLINE T* grow_by(std::size_t n) {
    static_assert(std::is_trivially_copyable_v<T>, "grow_by leaves the elements unwritten");
    if (n > capacity_ - size_) grow(n);
    T* at = data_ + size_;
    size_ += n;
    return at;
  }

  // Appends copies of [first, last), which may be part of this list.
  template <class It>
  void append(It first, It last) {
    const std::size_t count = static_cast<std::size_t>(last - first);
    if (count <= capacity_ - size_) {
      copy_into(data_ + size_, first, count);
    } else {
      const std::size_t capacity = list_grown(size_, capacity_, count, sizeof(T));
      T* fresh = static_cast<T*>(list_allocate(capacity, sizeof(T), alignof(T)));
      try {
        copy_into(fresh + size_, first, count);
      } catch (...) {
        list_free(fresh, alignof(T));
        throw;
      }
      move_to(fresh, capacity);
    }
    size_ += count;
  }

  // Inserts `item` before `at`; returns where it is now.
  T* insert(const T* at, T&& item) {
    VEXIL_ASSERT(at >= data_ && at <= data_ + size_);
    const std::size_t offset = static_cast<std::size_t>(at - data_);
    emplace_back(std::move(item));
    for (std::size_t i = size_ - 1; i > offset; --i) std::swap(data_[i - 1], data_[i]);
    return data_ + offset;
  }

  void swap(List& other) noexcept {
    T* data = data_;
    const std::size_t size = size_, capacity = capacity_;
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = data;
    other.size_ = size;
    other.capacity_ = capacity;
  }

  friend bool operator==(const List& a, const List& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a.data_[i] == b.data_[i])) return false;
    }
    return true;
  }

 private:
  // Room for `extra` more elements.
  void grow(std::size_t extra) {
    const std::size_t capacity = list_grown(size_, capacity_, extra, sizeof(T));
    move_to(static_cast<T*>(list_allocate(capacity, sizeof(T), alignof(T))), capacity);
  }

  // Copies `count` items from `first` to `to`, none if one copy fails.
  template <class It>
  static void copy_into(T* to, It first, std::size_t count) {
    std::size_t done = 0;
    try {
      for (; done < count; ++done, ++first) ::new (static_cast<void*>(to + done)) T(*first);
    } catch (...) {
      while (done > 0) to[--done].~T();
      throw;
    }
  }

  // Moves the elements into `fresh` (room for `capacity`) and frees the old
  // storage.
  void move_to(T* fresh, std::size_t capacity) noexcept {
    static_assert(std::is_nothrow_move_constructible_v<T>,
                  "List moves its elements when it grows and must not fail half way");
    if constexpr (std::is_trivially_copyable_v<T>) {
      list_relocate(fresh, data_, size_ * sizeof(T), alignof(T));
    } else {
      for (std::size_t i = 0; i < size_; ++i) {
        ::new (static_cast<void*>(fresh + i)) T(std::move(data_[i]));
        data_[i].~T();
      }
      list_free(data_, alignof(T));
    }
    data_ = fresh;
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace vexil
