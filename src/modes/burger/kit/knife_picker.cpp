#include "modes/burger/kit/knife_picker.h"

#include "core/props/props.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

constexpr float kGridHiddenY = -342;
/// Between the banner and Next, above the screen.
constexpr Vec2 kButtonWaitsAt{640, 130};

std::array<Art, 3> inThreeColours(std::string_view drawing) {
    const auto handle = [&](std::uint32_t fill, std::uint32_t shade, std::uint32_t outline) {
        return Art{drawing, {{0x5BB8FF, fill}, {0x3FA0EE, shade}, {0x2F7FC1, outline}}};
    };
    return {Art{drawing}, handle(0xFF9A4D, 0xF07F2A, 0xC25E14), handle(0xFF5468, 0xE63A52, 0xB8253C)};
}

}  // namespace

bool KnifePicker::open() {
    if (isShown()) return false;
    open_ = true;
    knifesGrid->setActive(true);
    knifesGrid->get<AudioSource>()->play();
    tween(knifesGrid).anchorMoveY(gridY, kSlideSeconds).then(call(this, &KnifePicker::inviteChoice));
    return true;
}

void KnifePicker::inviteChoice() {
    knifesIndicator->setActive(true);
    if (!knifesGrid_closeBtn) return;
    knifesGrid_closeBtn->setScale(1);
    motion(knifesGrid_closeBtn).scale(0.9f, 0.3f).ease(Ease::OutQuad).pingPong();
}

bool KnifePicker::close() {
    if (!std::exchange(open_, false)) return false;
    knifesIndicator->setActive(false);
    knifesGrid->get<AudioSource>()->play();
    tween(knifesGrid).kill();
    tween(knifesGrid).anchorMoveY(kGridHiddenY, kSlideSeconds).then(call(knifesGrid, &Object::setActive, false));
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
    knifeSelectBtn->object().get<AudioSource>()->play();
    return tween(knifeSelectBtn).anchorMoveY(buttonY, 1).ease(Ease::OutBack);
}

KnifeGrid knifeGrid(Node canvas, std::string_view gameName, bool closeButton) {
    const Node holder = canvas.child("knife picker").size(kViewSize);
    auto& picker = holder.add<KnifePicker>();
    picker.sprites = inThreeColours("burger/chopping/knife");
    picker.icons = inThreeColours("burger/chopping/knife_icon");

    const std::vector<Choice> knives{
        {"blueKnife", picker.icons[0]}, {"orangeKnife", picker.icons[1], true}, {"redKnife", picker.icons[2], true}};
    const ChoiceGrid grid = choiceGrid(
        holder, "knifesGrid", knives,
        {.gameName = std::string(gameName), .prompt = "burger/say_choose_knife", .closeButton = closeButton});
    picker.knifesGrid = grid.panel.anchor(Anchor::Bottom).at(0, kGridHiddenY).inactive();
    picker.knifesIndicator = grid.hand;
    if (grid.close) picker.knifesGrid_closeBtn = *grid.close;

    const Node select = holder.button("knifeSelectBtn", "burger/chopping/knives").audio("common/whoosh").off<Button>();
    picker.knifeSelectBtn = select.anchor(Anchor::Top).at(kButtonWaitsAt);
    picker.smallParticles = sparkles(holder);
    picker.kidsVoice = cheers(holder);
    return {picker, grid.buttons[0], grid.buttons[1], grid.buttons[2], select};
}

}  // namespace pipkin
