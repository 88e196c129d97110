/*
 * Supplies the pieces that the table scenes share: plate and sauce art, a girl cut off at the
 * table's edge, and a button that pops up.
 */
#include "modes/burger/scenes/diner.h"

#include "platform/platform.h"

namespace pipkin {

Art plateArt(std::string_view plate) {
    return fmt::format("burger/plates/{}", plate);
}

Art plateIcon(std::string_view plate) {
    return fmt::format("burger/plates/{}_icon", plate);
}

Art sauceBottle(const Paint& sauce) {
    return {"burger/food/sauce_bottle", repaint(kSauces[0], sauce)};
}

Girl girlAtTable(Node canvas, Vec2 feet, float scale, float tableEdgeY) {
    // The clipping area's centre lies half its height above the edge, so its lower side falls on
    // the edge. The feet are given on the canvas, hence the subtraction of the centre below.
    const Vec2 centre{0, tableEdgeY + kScreenCover.y / 2};
    const Node aboveTable = canvas.child("above the table").size(kScreenCover).at(centre).clipped();
    const Girl girl = addGirl(aboveTable.unitSpace("seat").at(feet - centre));
    girl.root.scale(scale);
    return girl;
}

Node popUpButton(Node canvas, std::string_view name, Art art) {
    const Clip spring = Clip{0.35f}.scale({{0, 0.6f}, {0.35f, 1.15f, Ease::OutBack}}).sound(0, "common/pop");
    return canvas.button(name, art).animate(spring).inactive();
}

}  // namespace pipkin
