#include <new>

#include "large_table.h"

namespace glossmere {

// Large pages on Windows need a privilege that the host's account does not hold: the tables
// come from the ordinary heap.
void* allocateLargeTable(size_t bytes) { return ::operator new(bytes, std::nothrow); }

void freeLargeTable(void* p, size_t) { ::operator delete(p); }

}  // namespace glossmere
