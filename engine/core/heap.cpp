#include "engine/core/heap.h"

#include <malloc.h>

namespace orvell {
namespace {

/// Blocks from this size on are mapped on their own: the C library's own starting threshold, which setting it keeps
/// from rising.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace orvell
