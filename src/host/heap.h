#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pipkin {

/// Call before any thread starts. With a heap each, those that rasterise a scene would hold on to some 17 MB.
inline void shareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

/// Hands the pages that freed memory left back to the system. The heap keeps them otherwise: the drawings of one
/// scene free room in which the next one's, of other sizes, do not all fit, and the process grows from scene to
/// scene.
inline void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace pipkin
