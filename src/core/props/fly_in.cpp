/*
 * Gathers panels at one point, shrunk to nothing, then flies them home while their shadows fade
 * in. Gather each panel once before its flight: a second call would return the gathering point as
 * its home.
 */
#include "core/props/fly_in.h"

#include "platform/platform.h"

namespace pipkin {

constexpr Vec2 kGatheringPoint{0, -100};
constexpr float kShadowAlpha = 0.15f;

Vec2 gatherForFlyIn(Target panel) {
    const Vec2 home = panel->anchoredPosition();
    panel->setAnchoredPosition(kGatheringPoint);
    panel->setScale(0);
    return home;
}

std::vector<Vec2> gatherForFlyIn(const Refs<Object>& panels) {
    std::vector<Vec2> homes;
    for (const auto& panel : panels) homes.push_back(gatherForFlyIn(*panel));
    return homes;
}

void flyIn(Target panel, Target shadow, Vec2 home, Vec2 scale, float seconds) {
    tween(panel).anchorMove(home, seconds);
    tween(panel).scale(scale, seconds).ease(Ease::OutBack);
    // The shadow stays on the ground where the panel lands, so it waits for the panel to get there.
    tween(shadow).fade(kShadowAlpha, 0.3f).delay(seconds * 0.8f);
}

// The three lists share an index, so shadows and homes must be at least as long as panels.
Routine flyInTurn(Refs<Object> panels, Refs<Object> shadows, std::vector<Vec2> homes) {
    constexpr Vec2 kPanelScale{1.03f, 1};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        flyIn(panels[i], shadows[i], homes[i], kPanelScale, 0.5f);
        panels[i]->get<AudioSource>()->play();
        co_await seconds(0.2f);
    }
    // 0.2 + 0.25 = 0.45 s after the last start, just short of its 0.5 s flight.
    co_await seconds(0.25f);
}

}  // namespace pipkin
