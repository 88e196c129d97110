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

}  // namespace pipkin
