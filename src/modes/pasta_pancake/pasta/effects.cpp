#include "modes/pasta_pancake/pasta/effects.h"

#include "platform/tween.h"

namespace pipkin::Pasta {
namespace {

constexpr float kSwaySeconds = 1;
constexpr Vec2 kShake{0.2f, 0};
constexpr float kShakeSeconds = 2;

}  // namespace

void MoveToFro::onStarted() {
    tween(object())
        .localMove(object().localPosition() + DistanceToCover, kSwaySeconds)
        .ease(Ease::InOutExpo)
        .loop(Loop::PingPong);
}

void shake1::onStarted() {
    tween(object()).shakePosition(kShake, kShakeSeconds);
}

}  // namespace pipkin::Pasta
