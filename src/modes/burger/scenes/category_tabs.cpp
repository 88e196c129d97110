#include "modes/burger/scenes/category_tabs.h"

#include "core/props/props.h"

namespace pipkin {
namespace {

constexpr Vec2 kFirstTabAt{112, 225};
constexpr float kTabPitch = 190, kTabSize = 170;
/// The middle of a panel's left side.
constexpr Vec2 kPanelLeft{216, -60};

Vec2 tabPosition(int category) {
    return kFirstTabAt - Vec2{0, kTabPitch * float(category)};
}

}  // namespace

Node addTabColumn(DecorationController& scene, Node ui, std::string_view name) {
    scene.mainCanvas = ui;
    scene.sp1 = "common/grid/tile";
    scene.sp2 = "common/grid/tile_chosen";
    scene.kidsSound = cheers(ui);
    return ui.child(name).anchor(Anchor::Left).at(0, 0);
}

CategoryTab addCategoryTab(DecorationController& scene, Node column, const Choice& tab,
                           const std::vector<Choice>& items, const GridStyle& style) {
    const int category = int(scene.listofbtn.size());
    const ChoiceGrid grid = choiceGrid(column, tab.name + " panel", items, style);
    grid.panel.at(kPanelLeft + Vec2{grid.panel->rectSize.x / 2, 0}).inactive();
    grid.panel.animate(Clip{0.25f}.scale({{0, 0.7f}, {0.25f, 1, Ease::OutBack}}).sound(0, "common/swipe"));

    const float size = kTabSize / scene.restingScale;
    const Node button = choiceButton(column, tab, size).at(tabPosition(category)).scale(scene.restingScale);
    button.onClick(scene, &DecorationController::btn_click, category).get<Button>().interactable = false;
    // Between the tile and the picture.
    const Node highlight = button.panel("highlight", scene.sp2, Vec2(size + 14), 48).at(0, -3).depth(0.005f);

    scene.listofbtn.push_back(button);
    scene.listofimg.push_back(highlight.inactive());
    scene.listofscrol.push_back(grid.panel);
    return {button, grid};
}

Node handOnTab(Node parent, int category, Sound prompt) {
    return tapHand(parent, prompt).at(tabPosition(category) + Vec2{15, 0}).angle(30).inactive();
}

}  // namespace pipkin
