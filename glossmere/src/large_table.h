// Storage for the converter's large lookup tables. Their probes land all over a table of many
// MiB, and with pages of 4 KiB nearly every probe also misses the processor's address cache: a
// table of 1 MiB or more is therefore given pages of 2 MiB where the OS offers them
// (large_table_posix.cc; large_table_windows.cc keeps the ordinary heap). Smaller ones come
// from the heap.
#ifndef GLOSSMERE_SRC_LARGE_TABLE_H_
#define GLOSSMERE_SRC_LARGE_TABLE_H_

#include <cstddef>
#include <new>
#include <vector>

namespace glossmere {

// The size from which a table is allocated in large pages.
constexpr size_t kLargeTableBytes = size_t{1} << 20;

// Memory for a large table of `bytes` (at least kLargeTableBytes), aligned for any type; null
// when none can be had. Freed by freeLargeTable with the same size.
void* allocateLargeTable(size_t bytes);
void freeLargeTable(void* p, size_t bytes);

template <typename T>
struct LargeTableAllocator {
  using value_type = T;
  LargeTableAllocator() = default;
  template <typename U>
  LargeTableAllocator(const LargeTableAllocator<U>&) {}  // NOLINT: allocators convert implicitly

  T* allocate(size_t n) {
    if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    const size_t bytes = n * sizeof(T);
    if (bytes < kLargeTableBytes) return static_cast<T*>(::operator new(bytes));
    void* p = allocateLargeTable(bytes);
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) {
    const size_t bytes = n * sizeof(T);
    if (bytes < kLargeTableBytes) {
      ::operator delete(p);
    } else {
      freeLargeTable(p, bytes);
    }
  }
  template <typename U>
  bool operator==(const LargeTableAllocator<U>&) const { return true; }
  template <typename U>
  bool operator!=(const LargeTableAllocator<U>&) const { return false; }
};

template <typename T>
using LargeTable = std::vector<T, LargeTableAllocator<T>>;

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_LARGE_TABLE_H_
