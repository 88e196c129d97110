#include "modes/pasta_pancake/pancake/making/making_scene.h"
#include "modes/pasta_pancake/kit/scene_parts.h"

#include "core/kit/scene_switch.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/making/loading_panel.h"
#include "modes/pasta_pancake/pancake/making/making_parts.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "monetization/funnel_words.h"

namespace pipkin {
namespace {

using namespace pancake_making;

constexpr Vec2 kBowlAt{0, -1.0f};
constexpr std::string_view kNextScene = "13 Boil";
/// The stored key that says this scene was finished before.
constexpr std::string_view kPlayedKey = "PanCakeMakingScene";

/// Next reports the scene complete once, however often it is pressed while the panel is up, and its hand goes.
void wireNext(Node next, Node hand, Node loadingPanel, PublicEventReport& report) {
    auto& loader = next.add<PanCakeloadescene>();
    loader.Loading = loadingPanel;
    loader.target = listedIndexOrHub(kNextScene);
    next.onClick([loader = Ref(loader), report = Ref(report), hand = Ref<Object>(hand)] {
        if (!loader || loader->pending()) return;
        if (hand) hand->setActive(false);
        if (report) report->ReportCustomEvent();
        loader->press();
    });
    // Next is there from the start only in a visit after the first.
    next.add<PanCakeiScenePlayed>().SceneName = kPlayedKey;
    next->setActive(true);
}

PublicEventReport& funnelReport(Node holder) {
    auto& report = holder.add<PublicEventReport>();
    report.Allow = true;
    report.key = Events::PancakeMaking;
    report.value = Events::Start;
    return report;
}

/// The bowl takes what is carried into it, and its celebrations burst over it.
Node addBowl(PanCakemakingScene& scene, Node bowl) {
    groundShadow(bowl, 560).at(0, -2.85f);
    vessel(bowl, "bowl", "pancake/common/bowl");
    bowl.box2D({600, 400}).get<BoxCollider2D>().takesPress = false;
    bowl.get<BoxCollider2D>().center = {0, 1.2f};
    return Harlune_Developer::addCelebrations(scene, bowl, "pancake/making");
}

/// Points at Next once the batter is made; on a later visit Next is there from the start without it.
Node nextHand(Node next) {
    const Node hand = tapHand(next, "pancake/say_making_next").at(-10, -25).angle(-30).inactive();
    hand->name = "NextHand";
    return hand;
}

}  // namespace

void buildPancakeMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pancake/common/kitchen");
    stage.marginColour(rgb(0xFFF3C9));
    stage.root("PanCakeGameManager").add<PanCakeGameManager>();

    const Node bowl = frame.world.child("Bowl").at(kBowlAt);
    auto& scene = bowl.add<PanCakemakingScene>();
    scene.is_panCake_making = true;
    scene.pancake = true;
    scene.nextButton = frame.next;
    scene.finalParticle = Harlune_Developer::finalConfetti(frame.world);

    auto& report = funnelReport(bowl);
    const Node hand = nextHand(frame.next);
    wireNext(frame.next, hand, loadingPanel(stage), report);
    auto& back = frame.back.add<PanCakesplash>();
    frame.back.onClick(back, &PanCakesplash::goSelectionScene);

    Kitchen kitchen{.scene = scene, .world = frame.world, .bowl = bowl, .dropSpot = addBowl(scene, bowl)};
    addFlour(kitchen);
    addSugar(kitchen);
    addEggs(kitchen);
    addMilk(kitchen);
    addBeater(kitchen, hand);
}

}  // namespace pipkin
