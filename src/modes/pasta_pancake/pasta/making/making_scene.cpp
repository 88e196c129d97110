/*
 * Builds the pasta making scene: the kitchen background, the bowl, which also carries the scene
 * controller, the Back and Next buttons, and then the steps. The bowl comes early because the
 * controller is a component of it and the steps need both. A local Kitchen carries these nodes
 * through the add functions, which fill the controller's lists as they go.
 */
#include "modes/pasta_pancake/pasta/making/making_scene.h"
#include "modes/pasta_pancake/kit/scene_parts.h"

#include "core/kit/scene_switch.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/making/making_parts.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "monetization/funnel_words.h"

namespace pipkin {
namespace {

using namespace Pasta;
using namespace Pasta::making;

constexpr Vec2 kBowlAt{0, -1.6f};
constexpr float kBowlArtScale = 0.85f;
/// On the far edge of the counter, right of the bowl.
constexpr Vec2 kCookAt{7.6f, -0.7f};
constexpr std::string_view kNextScene = "20 PastaShape";
/// The stored key that says this scene was finished before.
constexpr std::string_view kPlayedKey = "PastaMakingScene";

void wireButtons(PastamakingScene& scene, const SceneFrame& frame) {
    auto& back = frame.back.add<loadescene1>();
    back.target = kHubSceneIndex;
    frame.back.onClick(back, &loadescene1::press);

    auto& next = frame.next.add<loadescene1>();
    next.next = true;
    next.target = listedIndexOrHub(kNextScene);
    frame.next.onClick(next, &loadescene1::press);
    // Next is there from the start only in a visit after the first.
    frame.next.add<iScenePlayed1>().SceneName = kPlayedKey;
    // Next has to be active here, since iScenePlayed1 can only hide its object when it starts and
    // never shows it.
    frame.next->setActive(true);
    scene.nextButton = frame.next;
}

Node addBowl(PastamakingScene& scene, Node bowl) {
    bowl.sprite("bowl_back", "pasta/common/bowl_back").scale(kBowlArtScale).order(kBowlBackOrder);
    bowl.sprite("bowl_front", "pasta/common/bowl_front").scale(kBowlArtScale).order(kBowlFrontOrder);
    // The catching area is centred 1.2 above the bowl's origin. What touches it reaches the
    // controller's onContact, as both are on the bowl.
    catcher(bowl, {600, 400}).get<BoxCollider2D>().center = {0, 1.2f};
    return Harlune_Developer::addCelebrations(scene, bowl, "pasta/making");
}

}  // namespace

void buildPastaMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pasta/common/kitchen");
    stage.marginColour(rgb(0xFFE9CC));
    const Node bowl = frame.world.child("Bowl").at(kBowlAt);
    auto& scene = bowl.add<PastamakingScene>();
    scene.useFrame(frame);
    wireButtons(scene, frame);
    scene.finalParticle = Harlune_Developer::finalConfetti(frame.world);
    auto& events = bowl.add<PastaEvents>();
    events.Name = Events::Pasta;
    events.key = Events::PastaMaking;
    events.value = Events::Start;

    Kitchen kitchen{.scene = scene, .world = frame.world, .bowl = bowl, .dropSpot = addBowl(scene, bowl)};
    // The cup has to exist before addFlour, whose clip switches it on; addEgg places and fills it.
    kitchen.eggCup = frame.world.child("EggCup").inactive();
    kitchen.cook = addOnlooker(frame.world, kCookAt);
    // The order of these calls is the order of play: counterItem appends to the controller's
    // items, and only the first one added stays visible.
    addFlour(kitchen);
    addEgg(kitchen);
    addSalt(kitchen);
    addOil(kitchen);
    addWater(kitchen);
    addMixer(kitchen, frame.next);
}

}  // namespace pipkin
