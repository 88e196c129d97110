#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/scenes/category_tabs.h"
#include "modes/burger/scenes/diner.h"
#include "modes/burger/scenes/fries/fries_serving.h"

namespace pipkin {
namespace {

using Grelvane::EventFun;

constexpr Vec2 kTickAt{810, 40};
constexpr Vec2 kEatAt{660, -40};
constexpr float kTableEdgeY = -114;
constexpr Vec2 kGirlAt{-570, -300};
constexpr Vec2 kMouthAt = kGirlAt + Vec2{0, 382};

struct Category {
    const char* name;
    const char* prompt;
};

constexpr Category kCategories[] = {{"Plate_Btn", "burger/say_pick_fries_plate"},
                                    {"Fries_Box_Btn", "burger/say_pick_fries_box"},
                                    {"Sauce_Btn", "common/say_pick_sauce"},
                                    {"Powder_Btn", "burger/say_pick_fries_powder"}};

/// Points at a category's button while its bar is shut, and at an option while it is open.
class CategoryHint : public Behaviour {
public:
    Ref<Object> bar, onCategory, onOption;

private:
    void onLateUpdate() override { onCategory->setActive(!bar->isActive()); }
    void onEnabled() override { onOption->setActive(true); }
    void onDisabled() override {
        if (onOption) onOption->setActive(false);
    }
};

/// A box is shown with its fries.
void dressIcon(Node button, int category) {
    if (category == Scene13::Box) {
        button.fit(Vec2(126)).sprite("fries", "burger/fries/boxes/bunch").at(0, 38).scale(0.28f).depth(0.002f);
    }
}

void addCategory(Scene13& scene, Node content, int category, const std::vector<Choice>& options) {
    const auto& [name, prompt] = kCategories[category];
    const auto [tab, grid] =
        addCategoryTab(scene, content, {name, options.front().art}, options,
                       {.gameName = "fries", .prompt = "common/say_pick_one", .columns = 3, .tile = 190});
    dressIcon(tab, category);
    const auto choose = category == Scene13::Plate ? &Scene13::plateBtnFun : &Scene13::scrol_fun;
    for (const Node button : grid.buttons) dressIcon(button.onClick(scene, choose, button), category);

    const Node hands = content.child("hands").inactive();
    auto& hint = hands.add<CategoryHint>();
    hint.bar = grid.panel;
    hint.onCategory = handOnTab(hands, category, prompt);
    hint.onOption = grid.hand;
    scene.handIndicators.push_back(hands);
}

/// One after another, the fries hop out of the box, dip their end in the sauce and go into the girl's mouth end
/// first, level with it, so that none comes near her eyes.
Clip eatingClip(const Scene13& scene, const std::vector<Node>& fries, const Girl& girl, Node table, Vec2 mouth,
                Vec2 dip) {
    constexpr float kPeriod = 0.5f, kOut = 0.25f, kDipped = 0.55f, kLifted = 0.75f, kArrives = 1.05f, kFlight = 1.3f;
    // Half a fry's length in the box's pixels: a fry stands with its lower end in the sauce, and lies beside the
    // mouth with that end in it.
    constexpr float kHalf = 190;
    const float eaten = kPeriod * float(fries.size() - 1) + kFlight;
    ParticleStyle bits = starBurst(0.45f);
    bits.art = {"common/crumb"};
    bits.colors = {rgb(0xFFD24A)};
    bits.gravity = 1200;
    const Node crumbs = table.particles("crumbs", bits).at(kMouthAt).audio("common/munch").order(kUiOrder);
    const Node hearts = table.particles("hearts", heartPuff()).at(kMouthAt + Vec2{0, 200}).audio("common/all_eaten");

    // Each fry comes out of the dip with its end in the colour of the sauce that was chosen.
    Refs<Object> tips;
    for (const Node fry : fries)
        tips.push_back(fry.sprite("dipped", "burger/fries/sauce/tip").at(0, -150).scale(0.72f, 0.8f).inactive());
    const auto colourTheTips = [tips, sauces = scene.sauces_options] {
        for (std::size_t i = 0; i < sauces.size(); ++i) {
            if (!sauces[i]->isActive()) continue;
            for (const auto& tip : tips) tip->get<SpriteRenderer>()->color = rgb(kSauces[i].fill);
        }
    };

    Clip clip{eaten + 2.4f};
    clip.event(0, colourTheTips);
    std::vector<Key<Vec2>> chewing;
    float start = 0;
    for (auto fry = fries.rbegin(); fry != fries.rend(); ++fry, start += kPeriod) {
        const Vec2 from = (*fry)->localPosition();
        clip.on(Node(*(*fry)->findChild("dipped"))).active({{start + kDipped - 0.05f, true}});
        const Vec2 inSauce = dip + Vec2{0, kHalf - 40}, overSauce = inSauce + Vec2{-40, 90};
        const Vec2 atLips = mouth + Vec2{kHalf, 0};
        const float bitten = start + kFlight;
        clip.on(*fry)
            .move({{start, from},
                   {start + kOut, {from.x, from.y + 140}, Ease::OutQuad},
                   {start + kDipped, inSauce},
                   {start + kLifted, overSauce, Ease::OutQuad},
                   {start + kArrives, atLips},
                   {bitten, mouth}})
            .rotate({{start, (*fry)->angle()}, {start + kOut, 0}, {start + kLifted, 0}, {start + kArrives, -90}})
            .stretch({{start + kArrives, {1, 1}}, {bitten - 0.1f, {0.8f, 0.45f}}, {bitten, {0.6f, 0.1f}}})
            .active({{bitten, false}})
            .event(bitten, [crumbs] { burst(crumbs); });
        chewing.insert(chewing.end(), {{bitten - 0.15f, {1.15f, 1.6f}}, {bitten + 0.05f, {1.1f, 0.4f}}});
    }
    chewing.push_back({eaten + 0.3f, {1.2f, 1.2f}});
    return clip.on(girl.root->findChild("mouth"))
        .stretch(chewing)
        .event(eaten + 0.3f, [hearts] { burst(hearts); })
        .event(eaten + 0.3f, [arms = girl.arms] { arms.get<Animator>().play("cheer"); });
}

/// The tick, which brings the girl and the eat button; that one ends the scene. Inactive until there is a powder.
Node finishingButtons(Scene13& scene, Node ui, Node table, const std::vector<Node>& fries) {
    const Node group = ui.child("finishing").inactive();
    const Node tick = group.button("tickBtn", "common/tick").at(kTickAt);
    const Node eat = group.button("eatBtn", "common/eat").at(kEatAt).inactive();
    tapHand(tick, "common/say_all_done").at(15, -45);
    tapHand(eat, "burger/say_eat_fries").at(20, -50);
    // She waits out of sight, below the far edge of the table.
    const Girl girl = girlAtTable(table, kGirlAt, 1, kTableEdgeY);
    girl.root.at(0, -6);

    // The fries fly in their box's lengths, and by then the box has been served.
    const Vec2 decorating = scene.plateObject->localPosition();
    scene.plateObject->setLocalPosition(Scene13::kServedPosition);
    const Vec2 mouth = fries.front()->worldToParent(kMouthAt / kPixelsPerUnit);
    scene.plateObject->setLocalPosition(decorating);

    Clip eating = eatingClip(scene, fries, girl, table, mouth, kDipInBox);
    eating.on(eat).active({{0, false}}).event(eating.seconds(), group.add<EventFun>(), &EventFun::switctTheScene);
    group
        .animate("offer", Clip{0.4f}
                              .on(scene.handIndicators.back())
                              .active({{0, false}})
                              .on(tick)
                              .scale({{0, 0}, {0.4f, 1.15f, Ease::OutBack}}))
        .animate("serve", Clip{1}
                              .sound(0, "common/whoosh")
                              .on(tick)
                              .active({{0, false}})
                              .on(scene.mask_1)
                              .active({{0, false}})
                              .on(scene.mask_2)
                              .active({{0, false}})
                              .on(girl.root)
                              .moveY({{0.3f, girl.root->localPosition().y}, {0.9f, 0, Ease::OutBack}})
                              .event(1, [eat] { popIn(eat, 0.3f, Ease::OutBack); }))
        .animate("eat", eating);

    tick.onClick(scene, &Scene13::tickBtnFun).onClick([group] { group.get<Animator>().play("serve"); });
    eat.onClick(scene, &Scene13::eat_btn_event).onClick([group] { group.get<Animator>().play("eat"); });
    return group;
}

}  // namespace

void buildFriesDecorationScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/funfair");
    stage.marginColour(rgb(0xDDF1FF));
    auto& scene = stage.root("Scene13").add<Scene13>();
    scene.wire(frame);

    const Node table = stage.canvas("diner");
    const FriesServing serving = friesServing(scene, table);
    const Node content = addTabRow(scene, frame.ui, "content_scrollers");
    scene.content_scrollers = content;
    for (int category = 0; const auto& options : serving.options) addCategory(scene, content, category++, options);
    scene.listofthings.finishingButtons = finishingButtons(scene, frame.ui, table, serving.fries);
}

}  // namespace pipkin
