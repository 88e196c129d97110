/*
 * Builds a panel of picture buttons with a pointing hand, and moves it and its companion buttons
 * about. choiceGrid makes each tile through choiceButton, which passes a locked choice on to
 * lockBehindVideo. The two slides and the category pulses kill the tween that is running on their
 * object before they start another, so the latest call wins.
 */
#include "core/props/choice_grid.h"

#include <charconv>

#include "core/props/hands.h"
#include "core/props/rewarded_lock.h"

namespace pipkin {
namespace {

constexpr float kGap = 22;
constexpr float kMargin = 40;
/// Depth puts a tile behind the picture that is its parent, yet in front of the panel.
constexpr float kStep = 0.01f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

ChoiceGrid choiceGrid(Node parent, std::string_view name, const std::vector<Choice>& choices, const GridStyle& style) {
    const int count = int(choices.size());
    const int columns = style.columns > 0 ? style.columns : count;
    // Rows round up: 5 choices in 3 columns give (5 + 2) / 3 = 2 rows.
    const Vec2 cells{columns, (count + columns - 1) / columns};
    const float pitch = style.tile + kGap;
    // The last tile has no gap after it: three tiles of 220 in a row come to 3 * 242 - 22 + 80 =
    // 784 by 300.
    const Vec2 size = cells * pitch - kGap + 2 * kMargin;

    const Node panel = parent.panel(name, "common/grid/panel", size, 70).audio("common/swipe");
    ChoiceGrid grid{panel, {}, tapHand(panel, style.prompt).inactive()};
    for (int i = 0; i < count; ++i) {
        // Counted from the middle of the grid, with y turned over to put the first row on top. In
        // a row of three, x is -242, 0 and 242.
        const Vec2 offset = (Vec2{i % columns, i / columns} - (cells - 1.0f) / 2.0f) * Vec2{pitch, -pitch};
        grid.buttons.push_back(choiceButton(panel, choices[i], style.tile, style.gameName).at(offset * panel->pixel));
    }

    const auto firstFree = std::ranges::find(choices, false, &Choice::locked);
    // At least one choice must be free: with all of them locked the index is one past the end, and
    // at() throws.
    grid.hand.at(grid.buttons.at(firstFree - choices.begin())->localPosition() + Vec2{0, 20} * panel->pixel).angle(25);
    if (style.closeButton) {
        grid.close =
            panel.button("closeBtn", "common/close").at((size / 2.0f + Vec2{24, 0}) * panel->pixel).depth(-3 * kStep);
    }
    return grid;
}

Node choiceButton(Node parent, const Choice& choice, float tile, std::string_view gameName) {
    const Node button = parent.button(choice.name, choice.art).fit(Vec2(tile * 0.78f)).depth(-2 * kStep);
    button.panel("tile", "common/grid/tile", Vec2(tile), 48).at(0, -3 * button->pixel).depth(kStep);
    return choice.locked ? lockBehindVideo(button, gameName, Vec2(tile / 2 - 30)) : button;
}

Tween slideGridIn(Target grid, Target hand, float y, float seconds) {
    grid->setActive(true);
    // A slide out that is still running would otherwise switch the grid off after it was shown
    // again.
    tween(grid).kill();
    return tween(grid).anchorMoveY(y, seconds).then(call(*hand, &Object::setActive, true));
}

Tween slideGridOut(Target grid, Target hand, float y, float seconds) {
    hand->setActive(false);
    tween(grid).kill();
    return tween(grid).anchorMoveY(y, seconds).then(call(*grid, &Object::setActive, false));
}

void offerCategory(Target button, float restingScale) {
    button->get<Button>()->interactable = true;
    tween(button).kill();
    // A killed pulse leaves the button at some size in between, so the new one has to start from
    // the resting scale.
    button->setScale(restingScale);
    tween(button).scale(restingScale + 0.1f, kPulseSeconds).pingPong();
}

void settleCategory(Target button, float restingScale) {
    tween(button).kill();
    tween(button).scale(restingScale, kPulseSeconds);
}

GridButton gridButton(Node canvas, std::string_view name, Art icon) {
    const Node button = canvas.panel(name, "common/grid/tile_chosen", Vec2(170), 48).with<Button>().off<Button>();
    button.anchor(Anchor::TopRight).at(-330, 140).audio("common/whoosh");
    return {button, button.sprite("icon", icon).fit(Vec2(126))};
}

Tween bringInGridButton(Target button, float y) {
    button->get<AudioSource>()->play();
    return tween(button).anchorMoveY(y, 1).ease(Ease::OutBack);
}

std::optional<int> choiceIndex(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    int index = -1;
    // from_chars leaves -1 in place when no number follows, or one too large for an int. The first
    // underscore decides: "sauce_2b" gives 2, but "ice_cream_3" gives nothing.
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), index);
    return index >= 0 ? std::optional(index) : std::nullopt;
}

Node lockBehindVideo(Node item, std::string_view gameName, Vec2 badgeAt) {
    auto& marker = item.add<newRewardedVideoScript>();
    marker.gameName = gameName;
    marker.videoIcon = item.sprite("videoIcon", "common/video_badge").at(badgeAt * item->pixel);
    return item;
}

}  // namespace pipkin
