#include "modes/pasta_pancake/pasta/shape/shape_scene.h"

#include "core/kit/scene_switch.h"
#include "core/props/choice_grid.h"
#include "core/props/onlooker.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/kit/tool_tab.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/shape/shape_parts.h"

namespace pipkin {
namespace {

using namespace Pasta;
using namespace Pasta::shape;

constexpr float kTile = 170;
/// The strip's middle, from the left edge, and where it waits before it slides in.
constexpr Vec2 kTabAt{250, -20};
constexpr float kTabHiddenX = -300;
/// The little cook watches from behind the counter, between the board and the machine.
constexpr Vec2 kCookAt{2.1f, -0.75f};

/// Next and Back leave by their places in the scene list; Next shows from the start of a visit once the scene has
/// been completed.
void wireButtons(const SceneFrame& frame) {
    auto& back = frame.back.add<loadescene1>();
    back.target = listedIndexOrHub("19 PastaMaking");
    frame.back.onClick(back, &loadescene1::press);

    Node next = frame.next;
    auto& forward = next.add<loadescene1>();
    forward.next = true;
    forward.target = listedIndexOrHub("21 PastaBoil");
    next.add<iScenePlayed1>().SceneName = kPlayedKey;
    next.onClick(forward, &loadescene1::press);
    next->setActive(true);
}

/// The hand that leads on to Next, shown with it when the scene is complete.
void addFinale(PastamakingScene& scene, const SceneFrame& frame) {
    const Node corner = *frame.next->parent();
    const Node finale = corner.child("finalParticle").anchor(Anchor::TopRight).inactive();
    tapHand(finale, "pasta/say_shape_next").at(frame.next->anchoredPosition() + Vec2{-10, -20}).angle(-30);
    scene.finalParticle = finale;
    scene.nextButton = frame.next;
}

}  // namespace

namespace Pasta::shape {

void buildToolTab(PastamakingScene& scene, Node ui, Node slicesHand, Onlooker& cook) {
    std::vector<Choice> choices;
    const std::vector<Art> pieces = pastaPieceArts();
    for (std::size_t i = 0; i < pieces.size(); ++i) choices.push_back({"shape_" + std::to_string(i + 1), pieces[i]});
    GridStyle style;
    style.columns = 2;
    style.tile = kTile;
    style.prompt = "pasta/say_shape_pick";
    const ChoiceGrid grid = choiceGrid(ui.child("tools").anchor(Anchor::Left), "toolTab", choices, style);

    // It swishes in when the machine has come.
    grid.panel.get<AudioSource>().autoPlay = true;
    auto& tab = grid.panel.add<Harlune_Developer::ToolTab>();
    tab.hand = slicesHand;
    for (std::size_t i = 0; i < grid.buttons.size(); ++i) {
        const Node button = grid.buttons[i];
        button.onClick(tab, &Harlune_Developer::ToolTab::shapeBtnsEvents, Ref<Object>(button))
            .onClick(tab, &Harlune_Developer::ToolTab::DataSet1, int(i) + 1)
            .onClick(call(*grid.hand, &Object::setActive, false))
            .onClick(cook, &Onlooker::cheer);
    }
    // The hand on the first shape comes with the strip.
    grid.hand->setActive(true);

    motion(grid.panel.at(kTabHiddenX, kTabAt.y), SceneTween::Kind::Move, kTabAt, 0.45f, Ease::OutBack);
    scene.toolTab = grid.panel.inactive();
}

}  // namespace Pasta::shape

void buildPastaShapeScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pasta/common/kitchen");
    stage.marginColour(rgb(0xF6E3C8));
    stage.root("GameManager2").add<Harlune_Developer::GameManager2>();

    const Node root = stage.root("PastaShape");
    auto& scene = root.add<PastamakingScene>();
    scene.is_shape_making_scene = true;
    scene.useFrame(frame);
    root.audio({});
    scene.Fx = root.get<AudioSource>();
    scene.clips = {"pasta/shape_whirr", "common/sparkle", "common/pop"};
    auto& events = root.add<PastaEvents>();
    events.Name = Events::Pasta;
    events.key = Events::PastaShape;
    events.value = Events::Start;
    wireButtons(frame);

    Onlooker& cook = addOnlooker(frame.world, kCookAt, 0.9f);
    const Counter counter = buildCounter(scene, frame.world);
    const Machine machine = buildMachine(scene, frame.world, counter);
    scene.items = {counter.startButton, machine.body};
    buildToolTab(scene, frame.ui, machine.slicesHand, cook);
    addFinale(scene, frame);
}

}  // namespace pipkin
