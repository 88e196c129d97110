/*
 * Adds the pieces to a frying scene and wires the way each one takes from the tray through the oil
 * to the plate. For each piece, addPieces makes the served copy, then the frying step, then two
 * spoon rules, of which the second shows that copy. The pieces are linked through those second
 * rules, so that serving one unlocks the next. They share the spoon, splash and sizzle of the
 * Kitchen, which works because they are fried in turn. The scene's hints must be set before the
 * call, since it appends to their list.
 */
#include "modes/burger/scenes/patty/frying_pieces.h"

#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/scenes/stove.h"

namespace pipkin::frying {
namespace {

using namespace Grelvane;

/// A piece drops into the oil, bobs, browns and leaps out and back. Then `catchZone` waits for the spoon.
void fry(const Kitchen& kitchen, Node piece, Node catchZone) {
    constexpr float kLands = 0.3f, kFlip = 1.9f, kFlipped = 2.6f, kDone = 4;
    constexpr float kAfloat = kOilAt.y + 0.2f, kBob = kAfloat + 0.12f;
    // A child of the piece, so it leaps and swells along with the raw picture and only has to fade
    // in.
    const Node crust = piece.sprite("crust", kitchen.dish.fried).alpha(0);

    const Step step = dragStep(piece, kitchen.panSpot).unlocks(catchZone).unlocks(kitchen.spoon);
    step.drag.isMeat_in_plate = true;
    step.events.listofparticle_true = {kitchen.splash};
    Clip clip{kDone + 0.3f};
    clip.moveY({{0, kitchen.panSpot->position().y},
                {kLands, kAfloat, Ease::InQuad},
                {0.7f, kBob},
                {1.1f, kAfloat},
                {1.5f, kBob},
                {kFlip, kAfloat},
                {2.25f, 2.4f, Ease::OutQuad},
                {kFlipped, kAfloat, Ease::InQuad},
                {3.1f, kBob},
                {3.6f, kAfloat}})
        .sound(kFlip, "common/whoosh")
        .sound(kDone, "common/ding");
    // Starts from the size on the tray, so nothing jumps. The last key, added below for either
    // dish, is the size the piece ends with.
    std::vector<Key<Vec2>> sizes{{0, Vec2(kitchen.dish.trayScale)}, {kLands, {1, 1}}};
    if (kitchen.dish.isDonut) {
        // Only tossed, since a spinning pair would look glued together.
        clip.rotate({{kFlip, 0}, {2.1f, 16}, {2.4f, -12}, {kFlipped, 0}});
        sizes.insert(sizes.end(), {{kFlip, {1.05f, 0.9f}}, {2.25f, {1, 1.25f}}, {kFlipped, {1.08f, 0.95f}}});
    } else {
        clip.rotate({{kFlip, 0}, {kFlipped, 360}});
    }
    sizes.push_back({kDone, kitchen.dish.swell});
    clip.stretch(sizes);
    // `step.events` already lists the splash, so the same event serves both landings.
    for (const float time : {kLands, kFlipped}) {
        clip.sound(time, "burger/hot_splash").event(time, step.events, &EventFun::particleplay_fun);
    }
    clip.on(crust).fade({{0.7f, 0}, {kDone - 0.5f, 1, Ease::Linear}});
    clip.on(kitchen.sizzle).active({{kLands, true}, {kDone, false}});
    clip.on(kitchen.spoon).active({{kDone, true}});
    // At the end of the clip, 4.3 seconds in, so that neither the catch zone nor the spoon is
    // unlocked while the piece is still frying.
    step.plays(clip.event(clip.seconds(), step.events, &EventFun::BCtrue_fun)
                   .event(clip.seconds(), step.events, &EventFun::showTheHintNowFun));
}

/// The piece as it lies on the plate, inactive. It arrives with a cheer.
Node servedPiece(const Kitchen& kitchen, int index) {
    const Dish& dish = kitchen.dish;
    const Node place = kitchen.world.child("place").scale(dish.plateScale).order(kPiece);
    // kPlace lies within the scaled parent, so it counts `plateScale` times over and is subtracted
    // at that size.
    place.at(kPlateAt + dish.onPlate[index] - friedPatty::kPlace * dish.plateScale);
    const Node piece = place.sprite("fried", Art(dish.fried).sharpAt(1)).with<friedPatty>().inactive();
    const Node party = index + 1 < kPieces ? sparkles(piece) : confetti(piece);
    ParticleStyle wisps = steam();
    wisps.rate = 1.2f;
    wisps.area = {160, 10};
    piece.particles("steam", wisps);
    return piece.animate(Clip{2}
                             .sound(0.1f, "common/plop")
                             .event(0.3f, [party] { burst(party); })
                             .event(0.3f, kitchen.cook, &Onlooker::cheer)
                             .sound(0.3f, index + 1 < kPieces ? "common/say_cheer_1" : "common/say_yummy"));
}

/// The spoon takes the piece from the oil, and leaves `served` on the plate. Returns the rule for the second.
TriggerScript& spoonOut(const Kitchen& kitchen, Node piece, Node catchZone, Node served) {
    const Node plateZone = dropSpot(kitchen.world, piece->name + " plate", {300, 800}).at(8.9f, -1.5f);
    auto& scoop = dropRule(kitchen.spoon, catchZone);
    scoop.listofaudio = {kitchen.spoon.sound("common/splash")};
    scoop.listofpart = {kitchen.splash};
    scoop.listofhand_true = {kitchen.scene.spoon_meat};
    scoop.listofbc_true = {plateZone};
    // The piece itself goes away here. What is seen from now on are two other pictures, first the
    // one on the spoon and then `served`.
    scoop.obj_false = {piece};

    auto& serve = dropRule(kitchen.spoon, plateZone);
    serve.scene21_flag = true;
    serve.listofthings = serve.listofsort_nor = {kitchen.spoon};
    // The spoon is locked too, so it has no use until the next piece has fried and unlocks it.
    serve.listofbc_false = {plateZone, kitchen.spoon};
    serve.listofhand_false = {kitchen.scene.spoon_meat};
    serve.obj_true = {served};
    return serve;
}

/// The last piece is admired for a moment before it leaves the hint list, which ends the scene.
Node lastLook(Scene21& scene, Node world) {
    return world.child("last look")
        .inactive()
        .animate(Clip{2}
                     .event(0.4f, scene, &Scene21::CancelInvokeRepeating)
                     .event(2, scene, &Scene21::removeTheItemIndicatorFromList));
}

}  // namespace

void addPieces(const Kitchen& kitchen, Node nextRaiser) {
    Scene21& scene = kitchen.scene;
    TriggerScript* before = nullptr;
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = kitchen.dish.piece + std::to_string(i + 1);
        // The order counts down, so earlier pieces are drawn in front. The last one gets kPiece +
        // 1, still over the served ones at kPiece.
        const Node piece = kitchen.world.sprite(name, Art(kitchen.dish.raw).sharpAt(1.2f)).order(kPiece + kPieces - i);
        piece.at(kTrayAt + kitchen.dish.onTray[i]).scale(kitchen.dish.trayScale).inactive().box3D({380, 240});
        // A grip of zero stands for none, and then the piece gets no Grip at all.
        if (kitchen.dish.grip != Vec2(0)) piece.add<Grip>().offset = kitchen.dish.grip;
        const Node catchZone = dropSpot(ticklish(piece, {340, 180}), name + " fried", {200, 240}).at(-0.6f, 0);
        const Node served = servedPiece(kitchen, i);
        fry(kitchen, piece, catchZone);
        TriggerScript& serve = spoonOut(kitchen, piece, catchZone, served);
        scene.other_items.push_back(piece);
        scene.hints->indicatorItems.insert(scene.hints->indicatorItems.end(), {piece, kitchen.spoon});

        if (i == 0) {
            scene.platePatty = piece;
            // Pushed and not assigned, since spoonOut has already put `served` in this list.
            serve.obj_true.push_back(nextRaiser);
        } else {
            // The rule was made a round earlier, before this piece existed, so the link to it is
            // filled in here.
            before->listofbc_true = {piece};
            before->listofScale_Resume = {piece};
        }
        if (i + 1 < kPieces) {
            serve.listofanimator_true = {served};
            serve.IS_SHOW_NEXT_INDI_SUDDEN = serve.isPattySpoon = true;
            serve.changeTargetPosition = Scene21::kIntoOilHint;
        } else {
            serve.obj_true.push_back(lastLook(scene, kitchen.world));
        }
        before = &serve;
    }
}

}  // namespace pipkin::frying
