#pragma once

#include "core/scene_kit.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/chain.h"

namespace pipkin::Donuts {

/// Where the numbered scenes' world buttons stand, in their content's units (a view of 7.2 by 12.8): Home in the
/// top left corner, Next across from it once it has slid in from beyond the right edge, the hub's house under Home.
inline constexpr float kCornerX = 2.75f, kCornerY = 5.55f, kHubY = 4.25f, kNextParkedX = 6.2f;
/// Above the scene's things, so that a finger finds the buttons first.
inline constexpr int kCornerButtonOrder = 90;

namespace detail {
Node cornerButton(Node parent, std::string_view name, Art art, Vec2 at);
/// Next reports its first tap in the scene's funnel and waits, not live, beyond the edge.
void parkNext(NumberedScene& scene, Node next);
}  // namespace detail

/// Gives a play scene its Home and its parked Next, and with `hubArt` the hub's house ("Home1"), each calling the
/// scene's own handler.
template <class Scene>
void addCornerButtons(Scene& scene, Node parent, Art hubArt = {}) {
    const Node home = detail::cornerButton(parent, "Home", "common/back", {-kCornerX, kCornerY});
    home.get<tk2dButton>().onClick.connect([&scene] { scene.HomeButton(); });
    scene.Home = home;

    const Node next = detail::cornerButton(parent, "Next", "common/next", {kNextParkedX, kCornerY});
    next.get<tk2dButton>().onClick.connect([&scene] { scene.NextButton(); });
    detail::parkNext(scene, next);

    if (hubArt) {
        const Node hub = detail::cornerButton(parent, "Home1", hubArt, {-kCornerX, kHubY});
        hub.get<tk2dButton>().onClick.connect([&scene] { scene.HomeButton1(); });
    }
}

}  // namespace pipkin::Donuts
