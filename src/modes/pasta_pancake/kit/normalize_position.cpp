#include "modes/pasta_pancake/kit/normalize_position.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/object.h"

namespace pipkin::Harlune_Developer {
namespace {

constexpr float kStep = 0.01f;

}  // namespace

void NormalizePosition::onCreated() {
    if (!ScrollRect) ScrollRect = object().get<ScrollView>();
}

void NormalizePosition::onEnabled() {
    if (MoveState < State::up || MoveState > State::right) {
        log::error("INVAID INPUTER: ERROR OCCURED");
        return;
    }
    run_ = start(scroll());
}

Routine NormalizePosition::scroll() {
    if (!ScrollRect) co_return;
    const bool vertical = MoveState == State::up || MoveState == State::down;
    const float from = MoveState == State::up || MoveState == State::right ? 0.0f : 1.0f;
    Target = 1 - from;
    const float step = Target > from ? kStep : -kStep;
    Vec2 position = ScrollRect->normalizedPosition();
    (vertical ? position.y : position.x) = from;
    ScrollRect->setNormalizedPosition(position);
    co_await seconds(startDelay);
    // The run is counted here, not read back from the strip, which a short strip holds at an end; it stops on
    // reaching or passing the target.
    float at = from;
    while (ScrollRect && (step > 0 ? at < Target : at > Target)) {
        co_await seconds(Speed);
        at = step > 0 ? std::min(at + step, Target) : std::max(at + step, Target);
        position = ScrollRect->normalizedPosition();
        (vertical ? position.y : position.x) = at;
        ScrollRect->setNormalizedPosition(position);
    }
}

}  // namespace pipkin::Harlune_Developer
