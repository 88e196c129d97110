/*
 * Puts a pressable box on a child of the thing, so the thing needs no press handler of its own.
 */
#include "core/props/ticklish.h"

#include "core/props/pop_in.h"
#include "platform/behaviour.h"

namespace pipkin {
namespace {

/// Wobbles its parent when pressed.
class Tickle : public Behaviour {
    void onPress() override {
        if (isPointerOverUi()) return;
        // The press lands on the child, but the parent has to wobble.
        bounce(*object().parent());
        object().get<AudioSource>()->play();
    }
};

}  // namespace

Node ticklish(Node thing, Vec2 pixels, Vec2 centre) {
    thing.child("tickle").depth(1).box2D(pixels, centre).audio("common/boing", 0.6f).with<Tickle>();
    return thing;
}

}  // namespace pipkin
