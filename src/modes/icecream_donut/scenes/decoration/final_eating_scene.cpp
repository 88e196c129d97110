/*
 * Builds the scene in which the factory's ice cream is eaten. It stands the ice cream on the
 * table, lays the eating place around it and first shows only the eat button and its hand. A tap
 * on the button starts the controller and swaps those two for the bites and the cook. The Next
 * button goes through the relay, whose leaving step clears the carried ice cream and completes the
 * mode.
 */
#include "core/hub/scene_order.h"
#include "core/kit/scene_switch.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/relays.h"
#include "modes/icecream_donut/scenes/decoration/eating_place.h"
#include "modes/icecream_donut/scenes/factory/factory_ice_cream.h"

namespace pipkin {
namespace {

/// Where the factory's ice cream arrives.
constexpr Vec2 kIceCreamAt{-0.36f, -0.39f};
constexpr float kStandY = -4.65f;

}  // namespace

void buildFinalEatingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "icecream/eating/garden");
    stage.marginColour(rgb(0xC7EBFF));
    const Node root = stage.root("Eating");
    auto& scene = root.add<finalEatingScene>();
    scene.useFrame(frame);
    frame.back.onClick(scene, &finalEatingScene::goToBackScene);

    auto& relay = root.add<animationFunctionCall>();
    relay.sceneName = sceneAfter("FinalSceneEating");
    relay.closeEffect = frame.closeEffect;
    relay.onLeaving = [] {
        removeCarriedIceCream();
        completeIceCreamMode();
    };
    frame.next.onClick(relay, &animationFunctionCall::playCompletionParticles);

    const Node table = frame.world.child("table").at(kIceCreamAt.x, kStandY);
    // The height is counted from the stand: -0.39 - (-4.65) = 4.26 units up, which brings the dish
    // back to kIceCreamAt.
    const Node dish = standForIceCream(table, kIceCreamAt.y - kStandY, FactoryIceCream::kServedSize, scene.eating);
    // Size 1, because the dish already carries kServedSize as its scale.
    scene.dummyCone = addFactoryIceCream(dish, "dummyCone", 1).whole.inactive();

    // `spots` is a view into a temporary array that lives only until this statement ends, so it
    // can be read during the call but not kept.
    const EatingPlace place = layEatingPlace(frame, dish,
                                             {.spots = bitesDownACone(300, -270),
                                              .upright = true,
                                              .crumbs = rgb(0xFFB0CB),
                                              .prompt = "common/say_tap_to_eat",
                                              .endScene = true,
                                              .cookAt = {-5.2f, -2.82f},
                                              .cookSize = 1.45f});
    scene.eating.endingEatingParticles = place.extraParticles;
    each::setActive<Object>({place.eatButton, place.eatHand}, true);
    // The handler holds its own copy of `place`, as it runs long after this function and its
    // locals are gone.
    place.eatButton.onClick(scene, &finalEatingScene::tapToEatFun_forEvent).onClick([place] {
        each::setActive<Object>({place.eatButton, place.eatHand}, false);
        each::setActive<Object>({place.bites, place.company}, true);
    });
}

}  // namespace pipkin
