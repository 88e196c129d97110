/*
 * Builds a two-second interlude in which three ingredients leap into a pot while a bar fills, then
 * hands over to the next scene. The props, the bar and two events on LoadingSceneScript share the
 * length kSceneSeconds; the events first show an ad and then switch. The leaps and the gulps are
 * timed against each other by hand, so a new leap time in buildLoadingScene needs a matching
 * change in swallow.
 */
#include "core/hub/scenes/pieces.h"
#include "core/hub/scenes/scenes.h"
#include "core/props/scene_frame.h"
#include "core/scene_kit.h"

namespace pipkin {
namespace {

constexpr float kSceneSeconds = 2;
// Must stay below kSceneSeconds, so that the ad event fires before the switch.
constexpr float kAdTime = 1.7f;
/// Left of the middle, since the medium rectangle lies at the top right.
constexpr Vec2 kHobPosition{-60, -270};
constexpr float kPotY = 52;
constexpr float kLidDown = 1.45f;

/// An ingredient waits at `x` on the table, then somersaults into the pot.
void hopIn(Node hob, Art art, float x, float leap) {
    constexpr float kFlight = 0.6f;
    // A leap at 0.1 has its top at 0.43 and its landing at 0.7. The sideways move ends 0.08 s
    // before the landing, so the last stretch is a straight drop into the pot.
    const float top = leap + kFlight * 0.55f, landing = leap + kFlight;
    // Half the height is added so that tall and short pictures stand on one line.
    const float rest = art.size().y / 2 - 70;
    groundShadow(hob, 140).at(x, -62).animate(Clip{kSceneSeconds}.scale({{leap, 1}, {leap + 0.2f, 0}}));
    hob.sprite("ingredient", art)
        .at(x, rest)
        .animate(Clip{kSceneSeconds}
                     .moveX({{leap, x}, {landing - 0.08f, 0}})
                     .moveY({{leap, rest}, {top, 590, Ease::OutQuad}, {landing, kPotY + 180, Ease::InQuad}})
                     .rotate({{leap, 0}, {landing, x < 0 ? -360.0f : 360.0f, Ease::Linear}})
                     .active({{landing, false}})
                     .sound(landing - 0.05f, "common/plop", 0.6f));
}

/// The pot lifts its lid, gulps three times and shuts it again.
void swallow(const Pot& parts) {
    constexpr Vec2 kRest{1, 1}, kGulp{1.07f, 0.92f}, kLidAside{235, 170};
    // The first three gulps peak 0.05 s after a landing: leaps at 0.1, 0.38 and 0.66 land at 0.7,
    // 0.98 and 1.26, and the peaks are at 0.75, 1.03 and 1.31. The lid starts down at 1.35, after
    // the last landing, and is shut at 1.63, before the fourth squash at 1.7.
    parts.whole.animate(Clip{kSceneSeconds}
                            .stretch({{0.65f, kRest},
                                      {0.75f, kGulp},
                                      {0.9f, kRest},
                                      {1.03f, kGulp},
                                      {1.18f, kRest},
                                      {1.31f, kGulp},
                                      {1.45f, kRest},
                                      {1.62f, kRest},
                                      {1.7f, kGulp},
                                      {2, kRest, Ease::OutBack}})
                            .on(parts.lid)
                            .moveBy({{0, {0, 0}},
                                     {0.25f, kLidAside, Ease::OutBack},
                                     {kLidDown - 0.1f, kLidAside},
                                     {kLidDown + 0.18f, {0, 0}, Ease::InQuad}})
                            .rotate({{0, 0}, {0.25f, -48}, {kLidDown - 0.1f, -42}, {kLidDown + 0.18f, 0}}));
}

}  // namespace

void buildLoadingScene(Stage& stage) {
    // Opened by itself, it has nowhere else to go.
    if (!LoadingSceneScript::sceneToBeLoaded->has_value() && *LoadingSceneScript::sceneToBeLoadedNum == -1) {
        // The hub is the fallback only when both are unset; a name, or a number other than -1, is
        // kept.
        LoadingSceneScript::sceneToBeLoaded = std::string(kHubScene);
    }

    stage.backdrop("hub/loading/backdrop");
    stage.marginColour(rgb(0xC4E8FF));
    const Node canvas = stage.canvas("Canvas");
    canvas.sprite("logo", "hub/splash/logo").at(-700, 400).scale(0.45f).angle(5);
    const Node hob = canvas.child("hob").at(kHobPosition);
    groundShadow(hob, 640).at(0, -58);
    hopIn(hob, "hub/pot/tomato", -400, 0.1f);
    hopIn(hob, "hub/pot/carrot", -570, 0.38f);
    hopIn(hob, "hub/pot/strawberry", -730, 0.66f);
    hob.sprite("plate", "hub/pot/hob");
    const Pot parts = pot(hob);
    parts.whole.at(0, kPotY);
    swallow(parts);

    const Node filling = loadingBar(canvas, {kHobPosition.x, -445});
    auto& script = canvas.add<LoadingSceneScript>();
    canvas.animate(Clip{kSceneSeconds}
                       .on(filling)
                       .fill({{0, 0}, {kSceneSeconds - 0.1f, 1}})
                       .event(kAdTime, script, &LoadingSceneScript::showTheAd)
                       .event(kSceneSeconds, script, &LoadingSceneScript::switchTheSceneAfterAd));
}

}  // namespace pipkin
