#include "modes/cake/levels/doll/made_doll_cake.h"

#include <fmt/format.h>

#include <span>

#include "platform/templates.h"

namespace pipkin {
namespace {

/// Where the pearls stay: the first wave on the top and middle layers, the second on the bottom one.
constexpr Vec2 kFirstWave[] = {{-56, 478}, {0, 473}, {56, 478}, {-136, 308},
                               {-68, 295}, {0, 291}, {68, 295}, {136, 308}};
constexpr Vec2 kSecondWave[] = {{-177, 177}, {-104, 158}, {-35, 152}, {35, 152}, {104, 158},
                                {177, 177},  {-136, 73},  {0, 61},    {136, 73}};

Art art(std::string_view name) {
    return fmt::format("cake/doll/{}", name);
}

std::vector<Node> pearlsAt(Node holder, std::span<const Vec2> spots, int wave, int order) {
    std::vector<Node> pearls;
    for (int i = 0; const Vec2 spot : spots) {
        pearls.push_back(
            holder.sprite(fmt::format("pearl_{}_{}", wave, i++), art("pearl")).at(spot).order(order).inactive());
    }
    return pearls;
}

}  // namespace

DollCake dollCake(Node parent, Vec2 at, float scale, int order) {
    const Node root = parent.child("doll cake").at(at).scale(scale);
    root.sprite("cake", art("cake_coated")).at(kSkirtDrawingAt).order(order + 1);
    std::vector<Node> layers, coatedLooks, highlights;
    // Each layer's frills hang over the one below it.
    for (int layer = 0; layer < kSkirtLayers; ++layer) {
        const auto drawing = [&](std::string_view suffix, int above) {
            const std::string name = fmt::format("skirt_{}{}", layer, suffix);
            return root.sprite(name, art(name)).at(kSkirtDrawingAt).order(order + above);
        };
        layers.push_back(drawing("", 4 - layer));
        coatedLooks.push_back(drawing("_coated", 5).inactive());
        highlights.push_back(drawing("_glow", 6).inactive());
    }
    // The doll's waist goes in under the bow.
    const Node holder = root.child("doll").at(0, kDollWaistY).order(order + 7);
    holder.sprite("doll", art("doll")).at(0, 235).order(order + 7);
    const Node endCoat = root.sprite("EndLayer", art("end_coat")).at(kSkirtDrawingAt).order(order + 8).inactive();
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
        const DollCake cake = dollCake(pixels, {0, -60}, 0.42f, parent->sortingOrder());
        // The skirt is always finished; the snapshot tells whether the pearls and the doll went on.
        cake.endCoat->setActive(true);
        listParts(cake, cake.root.add<SavedDataApliedOnCake>());
        return pixels;
    });
}

}  // namespace pipkin
