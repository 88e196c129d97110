#include "modes/cake/levels/fondant/decoration/decorated_cake.h"

#include <fmt/format.h>

#include "platform/templates.h"

namespace pipkin {
namespace {

constexpr float kTopCreamY = 198, kFootCreamY = -35;

/// Where the sprinkles land: on the top behind the cream, and round the side.
constexpr Vec2 kSprinkleSpots[] = {{-150, 250}, {-70, 270}, {20, 258}, {110, 268}, {170, 248}, {-20, 286},  {60, 282},
                                   {-190, 95},  {-105, 60}, {0, 100},  {100, 55},  {190, 100}, {-140, 135}, {140, 140}};

/// The cake's own drawings keep their order among themselves, above `base`.
void drawFrom(Object& object, int base) {
    for (const Ref<Object>& child : object.children()) {
        if (child->order) child->order = *child->order + base;
        drawFrom(*child, base);
    }
}

}  // namespace

Art creamArt(std::string_view drawing, const Paint& cream) {
    return {fmt::format("cake/decoration/{}", drawing), repaint(kDrawnCream, cream)};
}

Art topperArt(std::string_view topper) {
    return fmt::format("cake/decoration/piece_{}", topper);
}

Art sprinkleArt(std::string_view kind) {
    return fmt::format("cake/decoration/sprinkle_{}", kind);
}

DecoratedCake decoratedCake(Node parent, Vec2 at, float scale, int order) {
    const FondantCake fondant = fondantCake(parent, at, scale);
    coverWholly(fondant);
    const Node root = fondant.root;
    drawFrom(*root, order);
    // The cake's own drawings take the four orders above `order`.
    const int cream = order + 5, drops = order + 6, topper = order + 7;
    const Node foot = root.sprite("footCream", creamArt("piping_bottom", kDrawnCream)).at(0, kFootCreamY).order(cream);
    const Node top = root.sprite("topCream", creamArt("piping_top", kDrawnCream)).at(0, kTopCreamY).order(cream);
    const Node sprinkles = root.child("TensileHolds").order(drops).inactive();
    std::vector<Node> dropNodes;
    for (int i = 0; const Vec2 spot : kSprinkleSpots) {
        dropNodes.push_back(sprinkles.sprite(fmt::format("drop_{}", i), sprinkleArt("star"))
                                .at(spot)
                                .angle(float(i * 37 % 90) - 45)
                                .inactive());
        ++i;
    }
    const Node holder = root.child("topper").at(0, kTopperY).order(topper);
    std::vector<Node> toppers;
    for (const std::string_view each : kToppers)
        toppers.push_back(holder.sprite(each, topperArt(each)).scale(0.85f).inactive());
    return {fondant, root, foot, top, sprinkles, dropNodes, holder, toppers};
}

namespace {

template <class Parts>
void list(const DecoratedCake& cake, Parts& parts) {
    parts.IsActiveObject = {cake.sprinkles};
    for (const Node each : cake.toppers) parts.IsActiveObject.push_back(each);
    parts.IsSelectImpage = {cake.footCream, cake.topCream};
    for (const Node drop : cake.drops) parts.IsSelectdSprite.push_back(drop);
}

}  // namespace

void listParts(const DecoratedCake& cake, DataSaveLvl1And2& save) {
    list(cake, save);
}

void listParts(const DecoratedCake& cake, SavedDataApliedOnCake& apply) {
    list(cake, apply);
}

void addMadeFondantCake() {
    addTemplate("MadeCake/3", [](Node parent) {
        // About as large as the home screen's pictures of the ordered cakes.
        const Node pixels = parent.pixelSpace("made fondant cake");
        const DecoratedCake cake = decoratedCake(pixels, {0, -60}, 0.5f, parent->sortingOrder());
        // The snapshot shows what was on the cake; the drops that fell lie where they landed.
        for (const Node drop : cake.drops) drop->setActive(true);
        listParts(cake, cake.root.add<SavedDataApliedOnCake>());
        return pixels;
    });
}

}  // namespace pipkin
