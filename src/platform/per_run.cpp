/*
 * Chains every state into one intrusive list as it is built, for `resetAll` to walk.
 */
#include "platform/per_run.h"

namespace pipkin::detail {
namespace {
RunState* first = nullptr;
}

RunState::RunState() : next_(std::exchange(first, this)) {}

void RunState::resetAll() {
    for (RunState* state = first; state; state = state->next_) state->reset();
}

}  // namespace pipkin::detail
