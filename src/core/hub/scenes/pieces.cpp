/*
 * Builds the props that the hub's scenes share: the pot, the loading bar, the recoloured cards and
 * the music. The node builders hang their work under a given parent and return what callers go on
 * to move or animate. Cards share one drawing: cardLook finds a row by mode, cardArt swaps its
 * colours in, and dressCard adds the picture and the ribbon.
 */
#include "core/hub/scenes/pieces.h"

#include "core/kit/players.h"
#include "core/props/scene_frame.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

/// The colours in which the card and its ribbon are drawn.
constexpr std::uint32_t kDrawnSky = 0xFFB3CE, kDrawnTable = 0xFF8FB5, kDrawnOutline = 0xD14A7E;

constexpr std::array<std::pair<std::string_view, CardLook>, 6> kLooks{{
    {"icecream", {"hub/dishes/icecream", "Ice Cream", 0xFFC2D8, 0xFF9CBE, 0xD14A7E}},
    {"cake", {"hub/dishes/cake", "Cake", 0xD6C6FF, 0xB79BFF, 0x7554CF}},
    {"burger", {"hub/dishes/burger", "Burger", 0xA8DBFF, 0x74C2FF, 0x2F7FC1}},
    {"pasta", {"hub/dishes/pasta", "Pasta", 0xC6EFA6, 0x96DE74, 0x3E8F3A}},
    {"donut", {"hub/dishes/donut", "Donut", 0xFFE78F, 0xFFD24A, 0xC98A12}},
    {"pancake", {"hub/dishes/pancake", "Pancakes", 0xFFCDB5, 0xFFA988, 0xC75F1A}},
}};

constexpr float kLidY = 288;

// Puffs spread by 14 to either side of `direction`. The 145 and 35 used by simmeringPot mirror
// each other about 90, so the steam drifts outward on both sides of the pot.
ParticleStyle steam(float direction) {
    return {.art = {"hub/pot/steam"},
            .rate = 2.2f,
            .loop = true,
            .life = {1, 1.4f},
            .speed = {110, 160},
            .direction = {direction - 14, direction + 14},
            .gravity = -70,
            .scale = {0.3f, 0.45f},
            .endScale = 2,
            .fadeOut = 0.5f,
            .autoPlay = true};
}

}  // namespace

// Both parts have their pivot at the bottom, so stretching `whole` squashes the pot towards its
// base and not about its middle.
Pot pot(Node parent) {
    const Node whole = parent.child("pot");
    const Node lid = whole.sprite("lid", "hub/pot/lid").pivot(Anchor::Bottom).at(0, kLidY + 18);
    whole.sprite("body", "hub/pot/body").pivot(Anchor::Bottom);
    return {whole, lid};
}

Node simmeringPot(Node parent) {
    const Node place = parent.child("simmering pot");
    groundShadow(place, 400).at(0, 10);
    place.particles("steam", steam(145)).at(-190, kLidY + 30);
    place.particles("steam", steam(35)).at(190, kLidY + 30);
    const Pot parts = pot(place);
    // Two bobs of 0.6 s each, with the lid tilting by 7 one way and then the other. The first and
    // last keys match, so the loop has no jump. Animating the inner pot leaves the returned place
    // free to be moved and scaled by the caller.
    parts.whole.animate(
        Clip{1.2f}
            .stretch({{0, {1, 1}},
                      {0.15f, {1.05f, 0.94f}},
                      {0.35f, {0.98f, 1.03f}},
                      {0.6f, {1, 1}},
                      {0.75f, {1.05f, 0.94f}},
                      {0.95f, {0.98f, 1.03f}},
                      {1.2f, {1, 1}}})
            .on(parts.lid)
            .moveBy(
                {{0.15f, {0, 0}}, {0.38f, {0, 34}}, {0.6f, {0, 0}}, {0.75f, {0, 0}}, {0.98f, {0, 34}}, {1.2f, {0, 0}}})
            .rotate({{0.15f, 0}, {0.38f, 7}, {0.6f, 0}, {0.75f, 0}, {0.98f, -7}, {1.2f, 0}})
            .loop());
    return place;
}

Node loadingBar(Node parent, Vec2 position) {
    const Node track = parent.sprite("bar", "hub/splash/bar_track").at(position);
    return track.sprite("filling", "hub/splash/bar_fill").filled(Fill::FromLeft, 0);
}

// Throws std::out_of_range for an unknown mode: the search then yields index 6, one past the last
// row, which at() refuses. The result refers to a static table, so it stays valid.
const CardLook& cardLook(std::string_view mode) {
    const auto found = std::ranges::find_if(kLooks, [mode](const auto& row) { return row.first == mode; });
    return kLooks.at(found - kLooks.begin()).second;
}

Art cardArt(const CardLook& look) {
    return {"hub/selection/card", {{kDrawnSky, look.sky}, {kDrawnTable, look.table}, {kDrawnOutline, look.outline}}};
}

Node dressCard(Node card, const CardLook& look) {
    const Node picture = card.sprite("picture", look.picture).pivot(Anchor::Bottom).at(0, -142);
    const Node ribbon = card.sprite("ribbon", {"hub/selection/ribbon", {{kDrawnOutline, look.outline}}}).at(0, -178);
    ribbon.text("title", look.title, 44, rgb(look.outline)).at(0, 2);
    return picture;
}

void playHubMusic(Stage& stage) {
    // The kitchen's tune takes up to a second to notice that it is at the hub.
    if (BgSoundController::Instance) BgSoundController::Instance->object().get<AudioSource>()->stop();
    const Node tune = stage.root("music").loopingSound("common/music_hub", 0);
    const Ref<AudioSource> source = tune;
    source->autoPlay = true;
    // The source is captured by value, since the tween runs on after this function has returned.
    // With InQuad the volume is 0.25 halfway through, at 0.75 s.
    tween(tune).value(0, 1, 1.5f, [source](float volume) { source->setVolume(volume); }).ease(Ease::InQuad);
}

}  // namespace pipkin
