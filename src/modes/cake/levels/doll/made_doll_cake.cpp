#include "modes/cake/levels/doll/made_doll_cake.h"

#include <fmt/format.h>

#include <span>

#include "core/props/scene_frame.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

/// Where the pearls stay: the first wave on the top and middle layers, the second on the bottom one.
constexpr Vec2 kFirstWave[] = {{-179, 224}, {-107, 215}, {-36, 211}, {36, 211}, {107, 215},
                               {179, 224},  {-158, 124}, {-53, 116}, {53, 116}, {158, 124}};
constexpr Vec2 kSecondWave[] = {{-218, 52}, {-131, 37}, {-44, 31},   {44, 31},
                                {131, 37},  {218, 52},  {-224, 137}, {224, 137}};
/// The doll's drawing is this much larger than the skirt's.
constexpr float kDollScale = 1.3f;

Art art(std::string_view name) {
    return fmt::format("cake/doll/{}", name);
}

/// The middle layer is cream, and its pearls are pink so that they show on it.
bool onTheMiddleLayer(Vec2 spot) {
    return spot.y > 80 && spot.y < 180;
}

std::vector<Node> pearlsAt(Node holder, std::span<const Vec2> spots, int wave, int order) {
    std::vector<Node> pearls;
    for (int i = 0; const Vec2 spot : spots) {
        const Art drawing = art(onTheMiddleLayer(spot) ? "pearl_pink" : "pearl");
        pearls.push_back(
            holder.sprite(fmt::format("pearl_{}_{}", wave, i++), drawing).at(spot).order(order).inactive());
    }
    return pearls;
}

}  // namespace

DollCake dollCake(Node parent, Vec2 at, float scale, int order) {
    const Node root = parent.child("doll cake").at(at).scale(scale);
    groundShadow(root, 700).at(0, -40);
    root.sprite("plate", art("plate")).order(order);
    root.sprite("cake", art("cake_coated")).at(kDollCakeOnPlate).order(order + 1);
    std::vector<Node> layers, coatedLooks, highlights;
    // Each layer's frills hang over the one below it.
    for (int layer = 0; layer < kSkirtLayers; ++layer) {
        const auto drawing = [&](std::string_view suffix, int above) {
            const std::string name = fmt::format("skirt_{}{}", layer, suffix);
            return root.sprite(name, art(name)).at(kDollCakeOnPlate).order(order + above);
        };
        layers.push_back(drawing("", 4 - layer));
        coatedLooks.push_back(drawing("_coated", 5).inactive());
        highlights.push_back(drawing("_glow", 6).inactive());
    }
    // The doll's waist goes in behind the finished coat's frill.
    const Node holder = root.child("doll").at(kDollWaist).order(order + 7);
    holder.sprite("doll", art("doll")).at(0, 235 * kDollScale).scale(kDollScale).order(order + 7);
    const Node endCoat = root.sprite("EndLayer", art("end_coat")).at(kDollCakeOnPlate).order(order + 8).inactive();
    const Node pearls = root.child("pearl holder").order(order + 9);
    return {root,
            layers,
            coatedLooks,
            highlights,
            endCoat,
            pearls,
            {pearlsAt(pearls, kFirstWave, 0, order + 9), pearlsAt(pearls, kSecondWave, 1, order + 9)},
            holder};
}

namespace {

template <class Parts>
void list(const DollCake& cake, Parts& parts) {
    parts.IsActiveObject.clear();
    for (const auto& wave : cake.pearlWaves) {
        for (const Node pearl : wave) parts.IsActiveObject.push_back(pearl);
    }
    parts.IsActiveObject.push_back(cake.dollHolder);
}

}  // namespace

void listParts(const DollCake& cake, DataSaveLvl1And2& save) {
    list(cake, save);
}

void listParts(const DollCake& cake, SavedDataApliedOnCake& apply) {
    list(cake, apply);
}

void addMadeDollCake() {
    addTemplate("MadeCake/4", [](Node parent) {
        // About as large as the home screen's pictures of the ordered cakes.
        const Node pixels = parent.pixelSpace("made doll cake");
        const DollCake cake = dollCake(pixels, {0, -146}, 0.36f, parent->sortingOrder());
        // The skirt is always finished; the snapshot tells whether the pearls and the doll went on.
        cake.endCoat->setActive(true);
        listParts(cake, cake.root.add<SavedDataApliedOnCake>());
        return pixels;
    });
}

}  // namespace pipkin
