#include "platform/heapreturns.h"

// Any header of the C library tells whether it is glibc's.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Blocks from this size on are mapped apart. Below it lie the records'
// texts and the rows of a list; above it the lists of a hundred thousand
// entries and the blocks of texts.
constexpr int MappedBlockBytes = 1024 * 1024;

} // namespace

void settleHeapReturns()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
#endif
}

void returnFreeHeapPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
