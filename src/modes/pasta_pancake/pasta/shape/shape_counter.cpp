#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/shape/shape_parts.h"

namespace pipkin::Pasta::shape {
namespace {

constexpr Vec2 kBoardAt{-0.7f, -2.9f};
constexpr Vec2 kDoughAt = kBoardAt + Vec2{0, 0.25f};
constexpr Vec2 kPinAt{3.6f, -2.4f};
constexpr Vec2 kBarAt = kBoardAt + Vec2{0, 2.25f};
/// The rolled sheet, which the slices cover side by side.
constexpr Vec2 kSheetSize{620, 250};
constexpr int kSliceCount = 4;
constexpr float kSlicePitch = 1.5f;

/// The dough ball, tagged for the rolling pin, and the frames it passes through as it is rolled flat.
Node addDough(PastamakingScene& scene, Node world) {
    groundShadow(world, 700).at(kBoardAt + Vec2{0, -1.25f});
    world.sprite("board", "pasta/shape/board").at(kBoardAt).order(kBoard);
    // The holder goes when the machine comes, and with it the rolled sheet, which the slices then stand for.
    const Node holder = world.child("dough").at(kDoughAt).tag("Masks");
    const Node dough = holder.sprite("Ata_ball", "pasta/shape/dough_ball").order(kDough).tag("Roller");
    dough.box2D(kSheetSize);
    scene.rollerSprite = {"pasta/shape/dough_pressed", "pasta/shape/dough_flat", "pasta/shape/dough_sheet"};
    return dough;
}

/// The bar that fills as the pin rolls, from its left end.
void addProgressBar(PastamakingScene& scene, Node world) {
    const Node bar = world.sprite("Slider", "pasta/shape/bar_back").at(kBarAt).order(kPin).inactive();
    const Node fill = bar.sprite("fill", "pasta/shape/bar_fill").at(-2.5f, 0).pivot(Anchor::Left).order(kPin + 1);
    fill->setScale(Vec2{0, 1});
    bar.sprite("icon", "pasta/shape/pin_icon").at(-2.95f, 0).order(kPin + 2);
    auto& slider = bar.add<Slider>();
    slider.fill = fill;
    scene.Slider = slider;
}

/// The rolling pin, which the start button brings; the child holds it over the dough until the dough is flat.
Node addPin(PastamakingScene& scene, Node world, Node dough) {
    const Node pin = world.sprite("rolling_pin", "pasta/shape/rolling_pin").at(kPinAt).order(kPin).inactive();
    pin.box2D().audio("pasta/shape_roll");
    groundShadow(pin, 520).at(0, -0.75f).order(kBoard);
    auto& drag = pin.add<Drag>();
    drag.isBelna = true;
    drag.is_pasta_shape_scene = true;
    drag.HandIndicator = dragAndHoldHand(world, pin, dough, "pasta/say_shape_roll").inactive();
    scene.useableItems = {pin};
    return pin;
}

/// The first step: a button with a rolling pin on it. It goes once pressed, and the pin lies where it was.
Node addStartButton(PastamakingScene& scene, Node world) {
    const Node button = world.button("rollingPinBtn", "pasta/shape/pin_button").at(kPinAt).order(kPin).box2D();
    tapHand(button, "pasta/say_shape_press");
    motion(button, SceneTween::Kind::Scale, Vec2{1.08f}, 0.6f, Ease::InOutSine).loop = Loop::PingPong;
    button.onClick(scene, &PastamakingScene::Enablebelna);
    button.onClick([button] { button->setActive(false); });
    scene.Belna_start_btn = button;
    return button;
}

/// The rolled sheet cut in four, which the machine takes one by one once a shape is chosen.
Node addSlices(PastamakingScene& scene, Node world) {
    const Node slices = world.child("slices").at(kDoughAt).inactive();
    for (int i = 0; i < kSliceCount; ++i) {
        const float x = (float(i) - float(kSliceCount - 1) / 2) * kSlicePitch;
        const Node slice = slices.sprite("slice_" + std::to_string(i + 1), "pasta/shape/slice").at(x, 0);
        slice.order(kSlices).tag("AtaSlice").box2D().off<BoxCollider2D>().audio("pasta/shape_pick");
        auto& drag = slice.add<Drag>();
        drag.is_pasta_shape_scene = true;
        drag.setEnabled(false);
    }
    scene.MixingGameObject = slices;
    return slices;
}

}  // namespace

Counter buildCounter(PastamakingScene& scene, Node world) {
    const Node dough = addDough(scene, world);
    addProgressBar(scene, world);
    return {addStartButton(scene, world), addPin(scene, world, dough), addSlices(scene, world)};
}

}  // namespace pipkin::Pasta::shape
