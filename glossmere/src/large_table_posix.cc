#include <sys/mman.h>

#include <cstdint>

#include "large_table.h"

namespace glossmere {
namespace {

constexpr size_t kLargePage = size_t{2} << 20;

size_t wholePages(size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

}  // namespace

// A mapping of whole large pages at a large-page boundary (the slack of a mapping one page
// longer is given back), advised for large pages before anything touches it, so that its
// pages are large from the first write. Without the advice (an OS without it, or one that
// refuses) the mapping works with small pages.
void* allocateLargeTable(size_t bytes) {
  const size_t size = wholePages(bytes);
  if (size < bytes || size + kLargePage < size) return nullptr;
  void* mapped = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t end = aligned + size;
  const uintptr_t mappedEnd = start + size + kLargePage;
  if (mappedEnd > end) munmap(reinterpret_cast<void*>(end), mappedEnd - end);
  void* table = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(table, size, MADV_HUGEPAGE);
#endif
  return table;
}

void freeLargeTable(void* p, size_t bytes) {
  if (p != nullptr) munmap(p, wholePages(bytes));
}

}  // namespace glossmere
