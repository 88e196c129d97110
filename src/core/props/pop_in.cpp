#include "core/props/pop_in.h"

namespace pipkin {
namespace {

/// Remembers a thing's real scale for as long as it is shrunk.
struct Shrunk : Component {
    std::optional<Vec2> authored;
    Tween growth;
};

Shrunk& shrink(Object& thing) {
    const Ref<Shrunk> known = thing.get<Shrunk>();
    Shrunk& state = known ? *known : thing.add<Shrunk>();
    if (!state.authored) state.authored = thing.scale();
    state.growth.kill();
    thing.setScale(0);
    return state;
}

}  // namespace

void hideForPopIn(Target thing) {
    shrink(*thing);
}

Tween popIn(Target thing, float seconds, Ease ease) {
    Shrunk& state = shrink(*thing);
    thing->setActive(true);
    const auto grow = [&state, full = *state.authored](float progress) {
        state.object().setScale(full * progress);
        state.authored = progress == 1 ? std::nullopt : std::optional(full);
    };
    return state.growth = tween(thing).value(0, 1, seconds, grow).ease(ease);
}

Routine popInTurn(Refs<Object> things, PopRhythm rhythm) {
    for (const auto& thing : things) {
        popIn(thing, rhythm.seconds, rhythm.ease);
        playSound(rhythm.sound);
        co_await seconds(rhythm.gap);
    }
}

void bounce(Target thing) {
    // In a registry of its own, so that killing the thing's tweens never leaves it mid-wobble.
    motion(thing, TweenRegistry::Feedback)
        .value(1, 1.16f, 0.45f, [&object = *thing](float factor) { object.squash = factor; })
        .ease(Ease::Punch);
}

}  // namespace pipkin
