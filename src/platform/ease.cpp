/*
 * Derives nearly all curves from one ease-in function per family: out is the same curve turned
 * half round, and in-out joins the two at half size. The curves that fit no family are handled
 * first, because the rest are decoded from their place in the enum.
 */
#include "platform/ease.h"

#include "platform/math.h"

namespace pipkin {
namespace {

/// `Ease` lists each family as in, out and in-out, in this order.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Bounce, Back, Elastic };

// Four parabolas with one steepness, each shifted to its own middle and top. At t = 1 the last has
// x = 1 - 2.625 / 2.75, about 0.0455, which squared and scaled gives 0.015625 and so ends on 1.
float bounceOut(float t) {
    const auto arc = [t](float middle, float top) {
        const float x = t - middle / 2.75f;
        return 7.5625f * x * x + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float easeIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Bounce: return 1 - bounceOut(1 - t);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace

float eased(Ease ease, float t) {
    // The formulas do not all meet the ends exactly: the exponential one would start at 2 to the
    // power -10, about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;
        case Ease::InFlash: return eased(Ease::InQuad, t);
        case Ease::OutFlash: return eased(Ease::OutQuad, t);
        default: break;
    }
    if (ease == Ease::Spring) return 1 - (1 - t) * (1 - t) * std::cos(t * 4.5f * kPi);
    if (ease == Ease::Punch) return (1 - t) * (1 - t) * std::sin(t * 6 * kPi);

    // OutBack is 25, giving family 8, Back, and remainder 1, out. New families must therefore be
    // added in threes, before Linear and in the same order in both enums.
    const auto family = Family(int(ease) / 3);
    switch (int(ease) % 3) {
        case 0: return easeIn(family, t);
        case 1: return 1 - easeIn(family, 1 - t);
        default: return t < 0.5f ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace pipkin
