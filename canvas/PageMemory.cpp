#include "PageMemory.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

// Small buffers are not worth a 2 MB page; big ones are rounded up to whole
// 2 MB pages, as aligned_alloc wants a multiple of the alignment.
void* AllocatePageMemory(std::size_t bytes) {
    if (bytes < kHugePage) {
        return std::malloc(bytes == 0 ? 1 : bytes);
    }
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (rounded < bytes) {
        return nullptr;
    }
    void* p = std::aligned_alloc(kHugePage, rounded);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (p != nullptr) {
        // A hint: where the system refuses it the memory stays on small pages.
        (void)madvise(p, rounded, MADV_HUGEPAGE);
    }
#endif
    return p;
}

void FreePageMemory(void* p) {
    std::free(p);
}
