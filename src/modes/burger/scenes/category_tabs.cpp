/*
 * Builds the tab row of a decoration scene, one category at a time. addTabRow() must come first,
 * since it sets the frame art that the tabs' highlights use. A category's index is the number of
 * tabs already added, and it also finds the highlight and the panel in their parallel lists.
 */
#include "modes/burger/scenes/category_tabs.h"

#include "core/props/props.h"

namespace pipkin {
namespace {

constexpr Vec2 kFirstTabAt{215, -425};
constexpr float kTabPitch = 190, kTabSize = 170;
/// The middle of a panel's lower side.
constexpr Vec2 kPanelFoot{500, -322};

// Category 2 lands at x 215 + 2 * 190 = 595. The pitch leaves 20 between tabs that are 170 wide.
Vec2 tabPosition(int category) {
    return kFirstTabAt + Vec2{kTabPitch * float(category), 0};
}

}  // namespace

Node addTabRow(DecorationController& scene, Node ui, std::string_view name) {
    scene.mainCanvas = ui;
    scene.sp1 = "common/grid/tile";
    scene.sp2 = "common/grid/tile_chosen";
    scene.kidsSound = cheers(ui);
    return ui.child(name).anchor(Anchor::Left).at(0, 0);
}

CategoryTab addCategoryTab(DecorationController& scene, Node row, const Choice& tab, const std::vector<Choice>& items,
                           const GridStyle& style) {
    const int category = int(scene.listofbtn.size());
    const ChoiceGrid grid = choiceGrid(row, tab.name + " panel", items, style);
    // Raising the centre by half the height keeps the lower side at y -322, however tall the grid
    // is.
    grid.panel.at(kPanelFoot + Vec2{0, grid.panel->rectSize.y / 2}).inactive();
    grid.panel.animate(Clip{0.25f}.scale({{0, 0.7f}, {0.25f, 1, Ease::OutBack}}).sound(0, "common/swipe"));

    // The size is divided by the scale applied below, so a tab rests at 170. At a scale of 0.85 it
    // is built at 200.
    const float size = kTabSize / scene.restingScale;
    const Node button = choiceButton(row, tab, size).at(tabPosition(category)).scale(scene.restingScale);
    button.onClick(scene, &DecorationController::btn_click, category).get<Button>().interactable = false;
    // Between the tile and the picture.
    const Node highlight = button.panel("highlight", scene.sp2, Vec2(size + 14), 48).at(0, -3).depth(0.005f);

    scene.listofbtn.push_back(button);
    scene.listofimg.push_back(highlight.inactive());
    scene.listofscrol.push_back(grid.panel);
    return {button, grid};
}

Node handOnTab(Node parent, int category, Sound prompt) {
    // It reaches in over the tabs that are done with.
    return tapHand(parent, prompt).at(tabPosition(category) + Vec2{-25, 20}).angle(-78).inactive();
}

}  // namespace pipkin
