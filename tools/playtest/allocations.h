#pragma once

#include <cstdint>

namespace pipkin::playtest {

/// How often this thread has called `operator new`.
std::uint64_t allocationCount();

}  // namespace pipkin::playtest
