/*
 * Builds the plate of fries and all that can be put on it, filling the controller's lists and the
 * button choices together. Each category appends to a scene list and to its options in the same
 * loop, so an index means the same item in both. Cartons and sauces are ready-made inactive nodes
 * with clips of their own, while plates and powders are pictures for one shared node. The fries
 * carry sprite masks, and the drizzle and powder are drawn only inside those.
 */
#include "modes/burger/scenes/fries/fries_serving.h"

#include "core/props/paint.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "modes/burger/scenes/diner.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

/// The controller serves the plate at a local position that this brings to the middle of the screen.
constexpr Vec2 kTableAt{454.7f, 0};
constexpr Vec2 kPlateAt{0, -325};
constexpr Vec2 kBoxAt{-90, -130};

// From the middle of the box.
constexpr Vec2 kToppingAt{0, 195};

/// Sauce and powder show only where there is a fry, so they go as the fries are eaten.
constexpr int kFriesMask = 1;
/// The rest of each category's options are locked.
constexpr std::size_t kFreeOptions = 4;

// Sauce and powder are drawn over the fries but behind the carton. The cup of dip uses the
// carton's layer, and a bottle or shaker at work goes over everything.
enum Order { kPlate = 1, kGlow, kFries, kSauce, kPowder, kCarton, kPourer = 20 };

constexpr const char* kBoxes[] = {"star", "stripes", "dots", "frog", "kitten", "panda"};
/// The drawings come in the first. Powders have no shade.
constexpr Paint kPowders[] = {{0xFF7A3D, 0, 0xC4491A}, {0xFFFFFF, 0, 0xB4BED2}, {0x5FBF45, 0, 0x2F7A2C},
                              {0x6B5550, 0, 0x3C2A26}, {0xFF8FD0, 0, 0xC23E8C}, {0x7CC4F5, 0, 0x2F7FC1}};

// The number and the lock both come from the count before the push, so the fifth box is box_4 and
// locked, while box_0 to box_3 are free.
void offer(std::vector<Choice>& options, std::string_view word, Art icon) {
    options.push_back({fmt::format("{}_{}", word, options.size()), icon, options.size() >= kFreeOptions});
}

// One node serves for every plate. It starts hidden with the first picture, and the rest wait in
// plates_options.
void addPlates(Scene13& scene, Node group, std::vector<Choice>& options) {
    for (const std::string_view plate : kPlates) {
        scene.plates_options.push_back(plateArt(plate));
        offer(options, "plate", plateIcon(plate));
    }
    scene.plate_obejct =
        group.sprite("plate", scene.plates_options[0]).size({870, 370}).at(kPlateAt).order(kPlate).hidden();
}

// The order matters beyond drawing, because the eating clip walks this list backwards. Each fry
// leans by its distance from the middle: x -128 gives 9.6 degrees, 128 gives -9.6, and 0 stands
// upright.
std::vector<Node> standingFries(Node inside) {
    constexpr Vec2 kPlaces[] = {{-128, 105}, {128, 110}, {-84, 150}, {86, 140}, {-28, 165}, {30, 175},
                                {-104, 70},  {106, 66},  {-54, 100}, {56, 92},  {0, 112}};
    std::vector<Node> fries;
    for (const Vec2 place : kPlaces) {
        fries.push_back(inside.sprite("fry", "burger/fries/tall_fry").at(place).angle(-place.x * 0.075f));
        fries.back().spriteMask("shape", "burger/fries/tall_fry", kFriesMask);
    }
    return fries;
}

/// Any box takes the loose heap's place and stands the fries up.
void addBoxes(Scene13& scene, Node box, Node heap, Node inside, std::vector<Choice>& options) {
    for (const char* name : kBoxes) {
        const Art art{fmt::format("burger/fries/boxes/{}", name)};
        const Node carton = box.sprite(name, art).order(kCarton).inactive();
        // Hides the heap and pops up the fries at the very start of the carton's clip. Changing to
        // another box runs the same steps again; the heap is then already off, and the fries pop
        // in anew.
        carton.animate(Clip{0.1f}.on(heap).active({{0, false}}).sound(0, "burger/fries_patter").event(0, [inside] {
            popIn(inside, 0.45f, Ease::OutBack);
        }));
        scene.listofFriesBox.push_back(carton);
        offer(options, "box", art);
    }
}

/// Shows a tipped bottle or shaker, and sweeps it over the fries from `start` to `end`.
Clip& sweep(Clip& clip, Node pourer, float start, float end) {
    // The returned clip still has the pourer as its target, so callers can chain moveY straight
    // on. The pourer shrinks away 0.2 s after `end`, which the clip's length must cover: 1.35 of
    // 1.4 s for a sauce, 1.25 of 1.3 s for a powder.
    return clip.on(pourer.order(kPourer).angle(-135))
        .moveX({{start, -190}, {end, 170, Ease::Linear}})
        .scale({{0, 0}, {start, 0.8f, Ease::OutBack}, {end, 0.8f}, {end + 0.2f, 0}});
}

void addSauces(Scene13& scene, Node box, std::vector<Choice>& options) {
    for (const Paint& paint : kSauces) {
        // The drawings are in the first sauce's paint and are recoloured from it, so that entry
        // has to stay first.
        const auto art = [&](const char* part) {
            return Art{fmt::format("burger/fries/sauce/{}", part), repaint(kSauces[0], paint)};
        };
        const Node sauce = box.child("sauce").order(kSauce).inactive();
        sauce.sprite("dip", art("cup")).at(kDipInBox).order(kCarton);
        const Node drizzle = sauce.sprite("drizzle", art("drizzle")).at(kToppingAt).masked(Masking::Inside, kFriesMask);

        Clip clip{1.4f};
        // The drizzle keeps pace with the bottle because both run linearly from 0.25 to 1.15 s. At
        // 0.7 s the bottle is halfway, at x -10, and the fill is 0.485. If only one of them is
        // retimed, the sauce runs ahead of the bottle or lags behind.
        sweep(clip, sauce.sprite("bottle", sauceBottle(paint)).pivotAt(85, 10), 0.25f, 1.15f)
            .moveY({{0.25f, 280}, {0.4f, 200}, {0.55f, 290}, {0.7f, 200}, {0.85f, 290}, {1, 200}, {1.15f, 260}})
            .on(drizzle.filled(Fill::FromLeft, 0))
            .fill({{0.24f, 0}, {0.25f, 0.07f}, {1.15f, 0.9f, Ease::Linear}, {1.2f, 1}})
            .sound(0.25f, "common/squish")
            .sound(0.7f, "common/squish");
        scene.sauces_options.push_back(sauce.animate(clip));
        offer(options, "sauce", sauceBottle(paint));
    }
}

/// Returns the shaker, which shakes out the chosen powder whenever it is shown.
Node addPowders(Scene13& scene, Node box, std::vector<Choice>& options) {
    for (const Paint& paint : kPowders) {
        scene.listofpowder.emplace_back("burger/fries/powder/specks", repaint(kPowders[0], paint));
        offer(options, "powder", {"burger/fries/powder/shaker", repaint(kPowders[0], paint)});
    }
    // This one layer shows whichever powder is chosen, and has no picture until then.
    const Node layer = box.sprite("powder", {}).at(kToppingAt).order(kPowder).masked(Masking::Inside, kFriesMask);
    scene.listofthings.powder = layer;

    const Node shaking = box.child("shaking").inactive();
    const Node shaker = shaking.sprite("shaker", options[0].art).pivotAt(95, 20);
    const Node grains = shaker.particles("grains", fallingGrains({}, 240));
    // Finds the choice by looking up the layer's picture, so the layer must have its powder before
    // the shaker is shown. A picture that is not in the list gives an index past the end, and
    // options.at throws. Both lists are copied into the lambda here, which is why it has to follow
    // the loop that fills them.
    const auto fillWithTheChosenPowder = [=, looks = scene.listofpowder] {
        const auto chosen = std::ranges::find(looks, layer.get<SpriteRenderer>().sprite) - looks.begin();
        shaker.get<SpriteRenderer>().sprite = options.at(chosen).art;
        grains.get<ParticleSystem>().startColor = rgb(kPowders[chosen].fill);
        burst(grains);
    };

    // The grains stop at 0.95 s, before the shaker shrinks away. At 1.3 s the node turns itself
    // off, so that it can be shown again for the next powder.
    Clip clip{1.3f};
    sweep(clip, shaker, 0.15f, 1.05f)
        .moveY({{0.15f, 335}, {0.3f, 300}, {0.45f, 335}, {0.6f, 300}, {0.75f, 335}, {0.9f, 300}, {1.05f, 335}})
        .event(0, fillWithTheChosenPowder)
        .sound(0.15f, "common/shake")
        .event(0.95f, grains.get<ParticleSystem>(), &ParticleSystem::stop)
        .on(shaking)
        .active({{1.3f, false}});
    return shaking.animate(clip);
}

/// A pale light on a place where sauce will go.
Node sauceGlow(Node box, Vec2 at, float scale) {
    return box.sprite("glow", "burger/fries/glow").at(at).scale(scale).order(kGlow).inactive();
}

}  // namespace

FriesServing friesServing(Scene13& scene, Node canvas) {
    const Node group = canvas.child("table").at(kTableAt).child("plateObject").at(-20, -8.6f);
    scene.plateObject = group;
    // The plate they were fried onto, small enough for any chosen one to cover.
    group.sprite("paper plate", "burger/fries/paper_plate").at(kPlateAt).scale(1.3f, 1);
    // The loose heap is what shows at first. The fries of the box wait inactive until a carton's
    // clip swaps the two.
    const Node heap = group.sprite("heap", "burger/fries/heap").at(kPlateAt + Vec2{0, 85}).scale(1.35f).order(kFries);
    const Node box = group.child("box").at(kBoxAt).scale(1.1f);
    const Node inside = box.sprite("fries", "burger/fries/boxes/inside").order(kFries).inactive();
    scene.listofthings.saucedFries = inside;
    scene.mask_1 = sauceGlow(box, kToppingAt, 1.9f);
    scene.mask_2 = sauceGlow(box, kDipInBox, 1);
    scene.smallParticles = sparkles(box, 1.4f).at(0, 40);

    // Indexed by Scene13's category values, which must therefore stay within 0 to 3.
    std::array<std::vector<Choice>, 4> options;
    addPlates(scene, group, options[Scene13::Plate]);
    addBoxes(scene, box, heap, inside, options[Scene13::Box]);
    addSauces(scene, box, options[Scene13::Sauce]);
    scene.listofthings.shaker = addPowders(scene, box, options[Scene13::Powder]);
    return {options, standingFries(inside)};
}

}  // namespace pipkin
