/*
 * Builds the knife grid and its select button, slides the grid in and out, and puts a chosen knife
 * into the scene. The builder fills in the picker and returns the buttons, whose presses are wired
 * elsewhere. Two states guard the slides: open looks at whether the panel is active, close at
 * open_, which turns false as soon as closing starts.
 */
#include "modes/burger/kit/knife_picker.h"

#include "core/props/paint.h"
#include "core/props/props.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

constexpr float kGridHiddenY = -342;
constexpr Paint kBlue{0x5BB8FF, 0x3FA0EE, 0x2F7FC1}, kOrange{0xFF9A4D, 0xF07F2A, 0xC25E14};
constexpr Paint kRed{0xFF5468, 0xE63A52, 0xB8253C};

// The drawing itself is the blue one, and the others swap its three blues, so it must use the
// shades of kBlue. The results stand in the order of Knife, which show relies on for its index.
std::array<Art, 3> inThreeColours(std::string_view drawing) {
    return {Art{drawing}, Art{drawing, repaint(kBlue, kOrange)}, Art{drawing, repaint(kBlue, kRed)}};
}

}  // namespace

bool KnifePicker::open() {
    if (isShown()) return false;
    open_ = true;
    knifesGrid->get<AudioSource>()->play();
    start(slideIn());
    return true;
}

Routine KnifePicker::slideIn() {
    co_await slideGridIn(knifesGrid, knifesIndicator, gridY, kSlideSeconds);
    if (!knifesGrid_closeBtn) co_return;
    // The scale is put back to 1 at each opening because the endless pulse of an earlier one may
    // have left it anywhere down to 0.9.
    knifesGrid_closeBtn->setScale(1);
    motion(knifesGrid_closeBtn).scale(0.9f, 0.3f).ease(Ease::OutQuad).pingPong();
}

bool KnifePicker::close() {
    // Clearing open_ at once keeps a second call during the slide out from repeating the sound and
    // the move.
    if (!std::exchange(open_, false)) return false;
    knifesGrid->get<AudioSource>()->play();
    slideGridOut(knifesGrid, knifesIndicator, kGridHiddenY, kSlideSeconds);
    return true;
}

void KnifePicker::show(Knife knife) {
    burst(smallParticles);
    playRandom(kidsVoice);
    for (const auto& icon : knifeIcons) icon->sprite = icons.at(int(knife));
    for (const auto& image : knifeImages) {
        image->sprite = sprites.at(int(knife));
        image->setEnabled(true);
        popIn(image, 0.25f);
    }
    each::setActive(knifeShadows, true);
}

Tween KnifePicker::bringInTheButton() {
    return bringInGridButton(knifeSelectBtn, buttonY);
}

KnifeGrid knifeGrid(Node canvas, std::string_view gameName, bool closeButton) {
    const Node holder = canvas.child("knife picker").stretch();
    auto& picker = holder.add<KnifePicker>();
    picker.sprites = inThreeColours("burger/chopping/knife");
    picker.icons = inThreeColours("burger/chopping/knife_icon");

    const std::vector<Choice> knives{
        {"blueKnife", picker.icons[0]}, {"orangeKnife", picker.icons[1], true}, {"redKnife", picker.icons[2], true}};
    const ChoiceGrid grid = choiceGrid(
        holder, "knifesGrid", knives,
        {.gameName = std::string(gameName), .prompt = "burger/say_choose_knife", .closeButton = closeButton});
    // The panel starts inactive, since open refuses to run while it is active.
    picker.knifesGrid = grid.panel.anchor(Anchor::Bottom).at(0, kGridHiddenY).inactive();
    picker.knifesIndicator = grid.hand;
    if (grid.close) picker.knifesGrid_closeBtn = *grid.close;

    const auto [select, icon] = gridButton(holder, "knifeSelectBtn", picker.icons[0]);
    picker.knifeSelectBtn = select;
    picker.knifeIcons = {icon};
    picker.smallParticles = sparkles(holder);
    picker.kidsVoice = cheers(holder);
    return {picker, grid.buttons[0], grid.buttons[1], grid.buttons[2], select};
}

}  // namespace pipkin
