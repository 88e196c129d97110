/*
 * Puts together the screen where fries get a plate, a box, a sauce and a powder, and are then
 * eaten by a girl. friesServing makes the food and the option lists. Each category then gets a
 * button, a bar of options and a pair of pointing hands, appended to parallel lists in the scene,
 * so categories must be added in the order of their numbers. finishingButtons comes after them
 * because it uses the last category's hands, and it builds the clips for serving and eating.
 */
#include "core/props/girl.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/scenes/fries_serving.h"

namespace pipkin {
namespace {

using Grelvane::EventFun;

// From the middle of the screen's left edge.
constexpr Vec2 kFirstCategoryAt{115, 215};
// The four buttons come to y 215, 10, -195 and -400.
constexpr float kCategoryPitch = 205;
constexpr Vec2 kBarAt{500, -90};

constexpr float kTile = 200, kTilePitch = 222;
// Fits two columns and three rows: 222 + 200 = 422 wide and 2 * 222 + 200 = 644 tall, with 40 to
// spare on each side.
constexpr Vec2 kBarSize{502, 724};

constexpr Vec2 kTickAt{790, 110};
constexpr Vec2 kEatAt{660, -40};
constexpr float kTableEdgeY = -114;
constexpr Vec2 kGirlAt{-590, -300};
constexpr Vec2 kMouthAt = kGirlAt + Vec2{0, 382};

struct Category {
    const char* name;
    const char* prompt;
};

// Indexed by category number, so the order must match the values in Scene13.
constexpr Category kCategories[] = {{"Plate_Btn", "burger/say_pick_fries_plate"},
                                    {"Fries_Box_Btn", "burger/say_pick_fries_box"},
                                    {"Sauce_Btn", "burger/say_pick_fries_sauce"},
                                    {"Powder_Btn", "burger/say_pick_fries_powder"}};

/// Points at a category's button while its bar is shut, and at an option while it is open.
class CategoryHint : public Behaviour {
public:
    Ref<Object> bar, onCategory, onOption;

private:
    void onLateUpdate() override {
        // This sits on the parent of both hands, so turning the parent off hides the two and stops
        // the switching. Working late in the frame lets it follow a bar that was opened or shut
        // earlier in the same frame.
        onCategory->setActive(!bar->activeSelf());
        onOption->setActive(bar->activeSelf());
    }
};

/// Shows a category's picture so that it fills a tile.
void addIcon(Node tile, int category, Art art) {
    if (category == Scene13::kBox) {
        tile.sprite("fries", "burger/fries/boxes/bunch").at(0, 30).scale(0.3f);
        tile.sprite("icon", art).at(0, -14).scale(0.32f);
    } else if (category == Scene13::kPlate) {
        tile.sprite("icon", art).size({172, 140});
    } else {
        tile.sprite("icon", art).at(0, 4).fit(Vec2(156));
    }
}

/// From the middle of a bar, in two columns.
Vec2 optionPlace(int index) {
    // The whole-number division picks the row. Index 0 gives (-111, 222) and 5 gives (111, -222);
    // 6 would give y -444, beyond the bar's half height of 362.
    return Vec2{float(index % 2) - 0.5f, 1 - index / 2} * kTilePitch;
}

Node optionBar(Scene13& scene, Node content, int category, const std::vector<Choice>& options) {
    const Node bar = content.panel("bar", "common/grid/panel", kBarSize, 70).at(kBarAt).inactive();
    // Plates have a handler of their own. Either handler receives the tapped button, whose name,
    // such as box_2, carries the option's index.
    const auto handler = category == Scene13::kPlate ? &Scene13::plateBtnFun : &Scene13::scrol_fun;
    for (int i = 0; const Choice& option : options) {
        const Node frame = bar.panel("frame", scene.sp1, Vec2(kTile), 48).at(optionPlace(i++));
        // A fully transparent rectangle makes the whole tile take taps, not just the icon on it.
        const Node button = frame.colorRect(option.name, Vec2(kTile), Color{}.withAlpha(0)).with<Button>();
        addIcon(button.onClick(scene, handler, button), category, option.art);
        if (option.locked) lockBehindVideo(button, "fries", Vec2(kTile / 2 - 30));
    }
    return bar.animate(Clip{0.3f}.scale({{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).sound(0, "common/swipe"));
}

void addCategory(Scene13& scene, Node content, int category, const std::vector<Choice>& options) {
    const auto& [name, prompt] = kCategories[category];
    const Vec2 place = kFirstCategoryAt - Vec2{0, kCategoryPitch * float(category)};
    const Node button = content.panel(name, scene.sp1, Vec2(kTile), 48).at(place).scale(Scene13::kRestingScale);
    button.with<Button>().onClick(scene, &Scene13::btn_click, category);
    // Only the plate's button works at first, so decorating has to begin there.
    button.get<Button>().interactable = category == Scene13::kPlate;
    scene.listofbtn.push_back(button);
    scene.listofimg.push_back(button.panel("highlight", scene.sp2, Vec2(kTile), 48).inactive());
    // The first option stands for the category, so its list must not be empty.
    addIcon(button, category, options.front().art);
    scene.listofscrol.push_back(optionBar(scene, content, category, options));

    const Node hands = content.child("hands").inactive();
    auto& hint = hands.add<CategoryHint>();
    // back() is this category's bar only because it was pushed just above.
    hint.bar = scene.listofscrol.back();
    hint.onCategory = tapHand(hands, prompt).at(place + Vec2{20, 10}).angle(40);
    hint.onOption = tapHand(hands, prompt).at(kBarAt + optionPlace(0)).inactive();
    scene.handIndicators.push_back(hands);
}

/// The girl waits out of sight, below the far edge of the table.
Girl hiddenGirl(Node table) {
    // The clipping box reaches from the table's edge at y -114 to the top of the view, so its
    // middle lies half its height above the edge. The "floor" child cancels that offset, and the
    // girl can be placed in the table's own coordinates.
    const Vec2 above{kViewSize.x, kViewSize.y / 2 - kTableEdgeY};
    const Vec2 middle{0, kTableEdgeY + above.y / 2};
    const Girl girl =
        addGirl(table.child("behind the table").at(middle).size(above).clipped().child("floor").at(-middle));
    // She starts at y -874, and the "serve" clip lifts her to -300.
    girl.root.at(kGirlAt.x, kTableEdgeY - 760);
    return girl;
}

/// One after another, the fries hop out of the box and into the girl's mouth.
Clip eatingClip(const std::vector<Node>& fries, const Girl& girl, Node table, Vec2 mouth) {
    // A flight lasts longer than the period, so the next fry sets off while the one before is
    // still in the air.
    constexpr float kPeriod = 0.45f, kFlight = 0.7f;
    // The last of n fries starts at 0.45 * (n - 1), so eleven are eaten in 4.5 + 0.7 = 5.2 s and
    // the clip lasts 7.6 s. The list must not be empty: size() is unsigned, and 0 - 1 would wrap
    // to a huge number.
    const float eaten = kPeriod * float(fries.size() - 1) + kFlight;
    ParticleStyle bits = starBurst(0.45f);
    bits.art = {"common/crumb"};
    bits.colors = {rgb(0xFFD24A)};
    bits.gravity = 1200;
    const Node crumbs = table.particles("crumbs", bits).at(kMouthAt).audio("common/munch").order(kUiOrder);
    const Node hearts = table.particles("hearts", heartPuff()).at(kMouthAt + Vec2{0, 200}).audio("common/all_eaten");

    Clip clip{eaten + 2.4f};
    std::vector<Key<Vec2>> chewing;
    float start = 0;
    // The list runs from back to front, so going backwards takes the front fries first and none
    // has to pass through another.
    for (auto fry = fries.rbegin(); fry != fries.rend(); ++fry, start += kPeriod) {
        // Places and angles are read while the clip is built, so the fries must already be
        // standing. `mouth` is in the space of the fries' parent, while kMouthAt, used for the
        // crumbs and hearts, is in the table's.
        const Vec2 from = (*fry)->localPosition();
        const float out = start + 0.3f, bitten = start + kFlight;
        // The fry rises for 0.15 s before it moves sideways, which draws it up out of the box
        // first. It is squashed nearly flat at the bite and then switched off.
        clip.on(*fry)
            .moveX({{start + 0.15f, from.x}, {bitten, mouth.x}})
            .moveY({{start, from.y}, {out, 370, Ease::OutQuad}, {bitten, mouth.y}})
            .rotate({{start + 0.15f, (*fry)->angle()}, {bitten, 100}})
            .stretch({{start + 0.15f, {1, 1}}, {bitten - 0.1f, {0.65f, 0.5f}}, {bitten, {0.6f, 0.1f}}})
            .active({{bitten, false}})
            .event(bitten, [crumbs] { burst(crumbs); });
        // The mouth opens 0.15 s before a bite and shuts 0.05 s after it. Bites are 0.45 s apart,
        // so the keys stay in order: 0.55, 0.75, 1.0, 1.2 s and so on.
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
    tapHand(tick, "burger/say_fries_done").at(15, -45);
    tapHand(eat, "burger/say_eat_fries").at(20, -50);
    const Girl girl = hiddenGirl(table);

    // The fries fly in their box's lengths, and by then the box has been served.
    const Vec2 decorating = scene.plateObject->localPosition();
    scene.plateObject->setLocalPosition(Scene13::kServedPosition);
    // The result depends on where the plate is at this moment, so the plate is moved to its
    // serving place for this one reading and then put back. The fries share one parent, so the
    // first can speak for all.
    const Vec2 mouth = fries.front()->worldToParent(kMouthAt / kPixelsPerUnit);
    scene.plateObject->setLocalPosition(decorating);

    Clip eating = eatingClip(fries, girl, table, mouth);
    // The eat button goes at once, and the scene changes when the clip ends.
    eating.on(eat).active({{0, false}}).event(eating.seconds(), group.add<EventFun>(), &EventFun::switctTheScene);
    // One node holds three named clips. "offer" turns off the last category's hands as the tick
    // pops up. "serve" removes the tick and the sauce glows and brings the girl, who is in place
    // at 0.9 s, before the eat button appears at 1 s.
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
                              .moveY({{0.3f, girl.root->localPosition().y}, {0.9f, kGirlAt.y, Ease::OutBack}})
                              .event(1, [eat] { popIn(eat, 0.3f, Ease::OutBack); }))
        .animate("eat", eating);

    // Each button gets two handlers: one for the controller, and one that plays the matching clip.
    tick.onClick(scene, &Scene13::tickBtnFun).onClick([group] { group.get<Animator>().play("serve"); });
    eat.onClick(scene, &Scene13::eat_btn_event).onClick([group] { group.get<Animator>().play("eat"); });
    return group;
}

}  // namespace

void buildFriesDecorationScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/fries/diner");
    auto& scene = stage.root("Scene13").add<Scene13>();
    scene.wire(frame);
    scene.mainCanvas = frame.ui;
    // The category tiles and their highlights read these two, so they have to be set before the
    // loop below.
    scene.sp1 = "common/grid/tile";
    scene.sp2 = "common/grid/tile_chosen";
    scene.kidSound = cheers(frame.world);

    const Node table = stage.canvas("diner");
    const FriesServing serving = friesServing(scene, table);
    // Anchored to the left edge, which is where kFirstCategoryAt and kBarAt are measured from.
    const Node content = frame.ui.child("content_scrollers").anchor(Anchor::Left).at(0, 0);
    scene.content_scrollers = content;
    for (int category = 0; const auto& options : serving.options) addCategory(scene, content, category++, options);
    // The group is inactive and is stored under kAfterPowder for the controller to show.
    scene.listofthings[Scene13::kAfterPowder] = finishingButtons(scene, frame.ui, table, serving.fries);
}

}  // namespace pipkin
