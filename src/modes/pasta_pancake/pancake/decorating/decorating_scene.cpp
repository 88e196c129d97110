/*
 * Assembles the decorating table around the plate, which tracks the choices and the eaten foods.
 * The builders receive the plate by reference to wire the table, the tools and the Next button to
 * it, while the meal state sits on a root object of its own. Later steps use what earlier ones
 * produced, so the order of the calls matters.
 */
#include "modes/pasta_pancake/pancake/decorating/decorating_scene.h"

#include "core/kit/scene_switch.h"
#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "modes/pasta_pancake/pancake/decorating/decorating_parts.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "monetization/funnel_words.h"

namespace pipkin {
namespace {

using namespace pancake_decorating;

constexpr std::string_view kPlayedKey = "PancakeDecorationScene";

/// Back to the stove behind the loading panel; Next, once all is eaten or on a replay, to the hub.
void wireButtons(PanCakeEnableLoadingScreen& plate, const SceneFrame& frame, PanCakesplash& loading) {
    auto& back = frame.back.add<PanCakeloadescene>();
    back.Loading = frame.closeEffect;
    back.target = listedIndexOrHub("13 Boil");
    frame.back.onClick(back, &PanCakeloadescene::press);

    // OnAllEated looks for this component on plate.next to call SetScenePreference when the third
    // food is finished, so both have to be the same object.
    frame.next.add<PanCakeiScenePlayed>().SceneName = kPlayedKey;
    frame.next.onClick(loading, &PanCakesplash::goSelectionScene);
    frame.next->setActive(true);
    plate.next = frame.next;
    plate.LoadingScreen = loading;
}

void addReports(Node root) {
    auto& controller = root.add<PanCakemakingScene>();
    controller.is_panCake_deco = true;
    auto& funnel = root.add<PublicEventReport>();
    funnel.Allow = true;
    funnel.key = Events::PancakeDecoration;
    funnel.value = Events::Start;
}

}  // namespace

void buildPancakeDecoratingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pancake/decorating/breakfast");
    stage.marginColour(rgb(0xFBE7C6));
    stage.root("PanCakeGameManager").add<PanCakeGameManager>();
    const Node root = stage.root("PanCakeDecorating");
    addReports(root);
    auto& loading = root.child("LoadingScreen").add<PanCakesplash>();

    auto& plate = root.add<PanCakeEnableLoadingScreen>();
    wireButtons(plate, frame, loading);
    Onlooker& eater = addOnlooker(frame.world, kEaterAt, 0.95f);
    const Table table = buildTable(plate, frame.world, eater);
    buildTools(plate, table, frame.ui, frame.world);
    root.add<NextHint>().hand = tapHand(frame.next, "pancake/say_all_done").at(-20, -40).angle(-30).inactive();
    // Runs last: it dereferences both masks and copies gridObj, which this function never sets
    // itself, so they have to be in place once the table and tools are built.
    for (const Ref<Object>& mask : {plate.FoodMask, plate.FriesMask})
        mask->get<PanCakeEatMask>()->ToolTab = plate.gridObj;
}

}  // namespace pipkin
