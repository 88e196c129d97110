/*
 * Builds the scene in which a burger is stacked from chosen parts, served to a girl and eaten bite
 * by bite. The dish comes first, with empty sprites for plate and buns; then the tabs give the
 * controller, Scene22, the drawings to put there, and one click handler serves all categories but
 * the sauces. The eat button starts a hop that bares the insides, spreads the bites and turns on
 * the masks, and a last clip clears the plate. The stages share the controller's listofthings, so
 * the dish has to be built before the tabs and the eating.
 */
#include "core/props/bite_holes.h"
#include "core/props/paint.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/scenes/category_tabs.h"
#include "modes/burger/scenes/diner.h"
#include "modes/burger/stacking/burger_decoration.h"
#include "modes/burger/stacking/burger_eating.h"

namespace pipkin {
namespace {

using Swaps = std::vector<ColorSwap>;

// In units. The plate is served in the middle, and stands to the right of the panels until then.
constexpr Vec2 kPlateOnScreen{0, -3.65f};
// In units of the table, which is itself placed so that a dish at kServedAt stands at
// kPlateOnScreen.
constexpr float kBuildingShift = 4.3f;
/// As large as lets the tallest burger stay under the banner.
constexpr float kDishScale = 1.2f;
// Heights within the dish, before its scale. A filling on layer n lies at 0.98 + 0.4n, and the top
// bun goes a little more than kTopBunLift above the highest one.
constexpr float kBottomBunY = 0.5f, kFirstLayerY = 0.98f, kLayerHeight = 0.4f, kTopBunLift = 1;

Art drawing(std::string_view name, const Swaps& swaps = {}) {
    return {fmt::format("burger/decoration/{}", name), swaps};
}

/// One that is put on the dish after the scene is built.
Art helping(std::string_view name, const Swaps& swaps = {}) {
    return drawing(name, swaps).sharpAt(kDishScale);
}

/// Each list's choices from this one on are locked.
constexpr int kFirstLocked[] = {4, 4, 6, 4};
// Read with the same category number as kFirstLocked, so the two tables and Scene22's categories
// must keep one order.
constexpr std::string_view kItemNames[] = {"plate", "bun", "filling", "sauce"};

// Each of these hands the controller a category's choices, and returns their icons.

std::vector<Art> offerPlates(Scene22& scene) {
    // Here and in the next three functions, entry i of the icons belongs to entry i of the list
    // that the controller gets. Both must be filled in the same pass.
    std::vector<Art> icons;
    for (const std::string_view plate : kPlates) {
        scene.listofplate.push_back(plateArt(plate));
        icons.push_back(plateIcon(plate));
    }
    return icons;
}

std::vector<Art> offerBuns(Scene22& scene) {
    // Swaps the three tones of the plain crust for those of a new one, and leaves the rest of the
    // drawing as it is.
    const auto crust = [](const Paint& paint) { return repaint({0xF5B45A, 0xE69F42, 0xA9702F}, paint); };
    const std::pair<std::string, Swaps> buns[] = {{"", {}},
                                                  {"_bear", {}},
                                                  {"", crust({0xB9774E, 0xA3633C, 0x6E3B1E})},
                                                  {"", crust({0xFF9FBF, 0xF583AA, 0xD14A7E})},
                                                  {"", crust({0xA5DE6E, 0x8CCB55, 0x4F9437})},
                                                  {"_bear", crust({0xC7B0FF, 0xB096F7, 0x7554CF})}};
    std::vector<Art> icons;
    for (const auto& [shape, swaps] : buns) {
        // The shape is left out on purpose: a bear bun has its own top and icon, but shares the
        // plain bottom and only takes on its colours.
        scene.listofbundown.push_back(helping("bun_bottom", swaps));
        scene.listofbunup.push_back(helping("bun_top" + shape, swaps));
        icons.push_back(drawing("bun_icon" + shape, swaps));
    }
    return icons;
}

std::vector<Art> offerFillings(Scene22& scene) {
    std::vector<Art> icons;
    for (const std::string name : {"patty", "cheese", "tomato", "lettuce", "onion", "pickles", "egg", "mushrooms"}) {
        scene.listofdeco.push_back(helping(name));
        icons.push_back(drawing(name + "_icon"));
    }
    return icons;
}

std::vector<Art> offerSauces(Scene22& scene) {
    std::vector<Art> icons;
    for (const Paint& sauce : kSauces) {
        // The drawing is in the tones of the first sauce, so the other sauces are made by
        // repainting those. For the first one nothing changes.
        const Swaps swaps = repaint(kSauces[0], sauce);
        // It rides on the top bun and oozes from under it.
        const Node ooze =
            Node(scene.listofthings.topBun).sprite("sauce", drawing("sauce", swaps)).at(0, -1.02f).order(0);
        // The two scales cancel out, so the sauce keeps its drawn size while its node has the
        // scale kSauceScale. The sound is in a clip, so it plays when the sauce is shown.
        ooze.scale(Scene22::kSauceScale)
            .artScale(1 / Scene22::kSauceScale)
            .animate(Clip{0.1f}.sound(0, "common/squish"));
        scene.sauceOBJs.push_back(ooze.inactive());
        icons.push_back(sauceBottle(sauce));
    }
    return icons;
}

/// Returns what can be eaten.
Node addBurger(Scene22& scene, Node world) {
    // Puts the table where a dish at kServedAt stands at (0, -3.65) on the screen. While the
    // burger is built, the dish is 4.3 to the right of that.
    const Node table = world.child("table").at(kPlateOnScreen - Scene22::kServedAt);
    const Node dish = table.child("plateObject").at(Scene22::kServedAt + Vec2{kBuildingShift, 0}).scale(kDishScale);
    dish.sprite("mat", drawing("mat")).at(0, -0.08f).scale(0.9f);
    scene.plateObject = dish;
    scene.listofthings.plate = dish.sprite("plate", {}).size({730, 290}).at(0, 0.06f);
    scene.smallParticles = sparkles(dish).at(0, 1.4f);

    // Only the burger is cut by the bites' crust mask. The mat and the plate are its siblings, so
    // they stay whole.
    const Node burger = dish.child("plateObj2").masked(Masking::Outside, kCrustMask);
    scene.listofthings.plateObj2 = burger;
    scene.listofthings.bottomBun = burger.sprite("bottom bun", {}).at(0, kBottomBunY).order(2);
    // The fillings' orders rise without end, so what must stay over them is on a layer of its own.
    scene.listofthings.topBun =
        burger.sprite("top bun", {}).at(0, kFirstLayerY + kTopBunLift - 0.1f).layer(Layer::Layer1).order(1);
    for (int layer = 0; layer < Scene22::kMaxLayers; ++layer) {
        // Neighbouring fillings lean 0.04 to opposite sides, so the stack looks made by hand. The
        // heights go 0.98, 1.38, 1.78 and so on.
        scene.listofpos[layer] = {layer % 2 == 0 ? -0.04f : 0.04f, kFirstLayerY + float(layer) * kLayerHeight};
        // Where the top bun rests when this layer is the highest: 2.06 over the first filling and
        // 2.46 over the second. Over none it starts at 1.88.
        scene.listofburger_y[layer] = scene.listofpos[layer].y + kTopBunLift + 0.08f;
    }
    return burger;
}

ChoiceGrid addCategory(Scene22& scene, Node tools, int category, const std::vector<Art>& icons, Art tabIcon,
                       Sound prompt) {
    std::vector<Choice> choices;
    for (int i = 0; i < std::ssize(icons); ++i) {
        // With eight fillings and a limit of 6, the egg and the mushrooms are locked. The limits
        // count by position, so a change in the order of a list changes what is free.
        choices.push_back({fmt::format("{}_{}", kItemNames[category], i), icons[i], i >= kFirstLocked[category]});
    }
    const auto [tab, grid] =
        addCategoryTab(scene, tools, {fmt::format("{}Tab", kItemNames[category]), tabIcon}, choices,
                       {.gameName = "_decoration_burger", .prompt = prompt, .columns = 3, .tile = 170});
    // Sauces have a handler of their own. Both handlers take the button that was tapped, so they
    // can share the loop.
    const auto choose = category == Scene22::Sauce ? &Scene22::sauceSelectionBtn : &Scene22::scrol_btn;
    for (const Node button : grid.buttons) button.onClick(scene, choose, button);
    tab.onClick(scene, &Scene22::decoBtnsEvent, tab);
    scene.panelHands.push_back(grid.hand);
    return grid;
}

/// Shows one of its children, according to how many fillings there are.
class StackingGuide : public Behaviour {
    void onUpdate() override {
        // With four hands and then the tab's, no filling shows child 0, three show child 3, and
        // four or more stay at child 4, the way to the sauces. Without children the result is -1,
        // and nothing is shown.
        const int shown = std::min(int(Scene22::instance->stackofdec.size()), object().childCount() - 1);
        for (int i = 0; i < object().childCount(); ++i) object().child(i).setActive(i == shown);
    }
};

// Call it after all four categories and the tick are made, since it reads the sauce panel and the
// tick button from the scene.
void addTabHints(Scene22& scene, Node tools, const ChoiceGrid& fillings) {
    const Node hands = tools.child("handsObj");
    scene.handsObj = hands;
    scene.handIndicators = {handOnTab(hands, Scene22::Plate, "burger/say_build_burger"),
                            handOnTab(hands, Scene22::Buns, "burger/say_tap_buns"),
                            handOnTab(hands, Scene22::Filling, "burger/say_tap_fillings")};

    // One filling opens the way to the sauces, but the hand suggests a proper burger before it goes there.
    const Node guide = hands.child("stacking guide").with<StackingGuide>().inactive();
    // These must be added before the hand on the sauce tab, because the guide picks a child by its
    // position. They point at the patty, cheese, tomato and lettuce in turn.
    for (int i = 0; i < 4; ++i) {
        tapHand(guide, "burger/say_add_more").atWorld(fillings.buttons[i]->position()).angle(25).inactive();
    }
    handOnTab(guide, Scene22::Sauce, "burger/say_tap_sauces");
    scene.handIndicators.push_back(guide);

    // For a child who leaves the sauces without picking one. The tick puts it away for good.
    const Node reminder = tools.child("sauce reminder");
    scene.listofscrol[Scene22::Sauce]->add<ShowIndicator>().Indicator =
        handOnTab(reminder, Scene22::Sauce, "burger/say_tap_sauces");
    Node(scene.tickBtn).child("cue").animate(Clip{0.1f}.on(reminder).active({{0, false}}));
}

void addTools(Scene22& scene, Node ui) {
    const Node tools = addTabRow(scene, ui, "Game_Scrollers");
    scene.Game_Scrollers = tools;
    const Node tick = popUpButton(ui, "tickBtn", "common/tick").at(835, 60).onClick(scene, &Scene22::tickBtnFun);
    tapHand(tick, "common/say_all_done");
    scene.tickBtn = tick;

    addCategory(scene, tools, Scene22::Plate, offerPlates(scene), plateIcon(kPlates[0]), "burger/say_choose_plate");
    addCategory(scene, tools, Scene22::Buns, offerBuns(scene), drawing("bun_icon"), "burger/say_choose_bun");
    const ChoiceGrid fillings = addCategory(scene, tools, Scene22::Filling, offerFillings(scene),
                                            drawing("fillings_icon"), "burger/say_add_patty");
    addCategory(scene, tools, Scene22::Sauce, offerSauces(scene), sauceBottle(kSauces[0]), "common/say_pick_sauce");
    addTabHints(scene, tools, fillings);

    // The undo button takes the free cell of the grid: the column of the third button and the row
    // of the last. Eight fillings in three columns leave exactly that one empty. With nine, it
    // would cover the last filling.
    const Vec2 freeCell{fillings.buttons[2]->localPosition().x, fillings.buttons.back()->localPosition().y};
    const Node undo = fillings.panel.button("undoBtn", drawing("undo")).at(freeCell).inactive();
    scene.listofthings.undoBtn = undo.onClick(scene, &Scene22::decoBtnsEvent, undo).onClick(scene, &Scene22::undo_fun);
}

/// Inactive. Clears the plate, cheers, and completes the scene.
Node addLastMouthful(Scene22& scene, Node burger, const Girl& girl) {
    // The hearts and the clip hang on the dish and not on the burger, because the clip switches
    // the burger off at 1.2 and still has to run on to 1.5.
    const Node dish{scene.plateObject};
    const Node repeat = dish.child("RepeatBurgerScene").with<RepeatBurgerScene>().inactive();
    const Node hearts = dish.particles("hearts", heartPuff()).at(0, 1).layer(Layer::Layer2);
    Clip clip{1.5f};
    clip.sound(0.2f, "common/all_eaten");
    clip.event(0, [arms = Ref<Animator>(girl.arms)] { arms->play("cheer"); });
    clip.event(0.2f, hearts.get<ParticleSystem>(), &ParticleSystem::play);
    clip.on(burger).active({{1.2f, false}}).event(1.2f, scene, &Scene22::disableSpritemaskFun);
    // The repeat object wakes only when the clip is over, so the scene is not completed before the
    // cheer has been seen.
    return dish.child("last mouthful").animate(clip.on(repeat).active({{1.5f, true}})).inactive();
}

/// What a bite bares of one part of the burger.
Node addInside(Node part, Art inside) {
    // Lies slightly behind its part, so it shows only where a bite has cut the part away.
    return part.sprite("inside", inside).depth(0.01f).masked(Masking::Outside);
}

/// Gives the burger its insides when it is about to be eaten. That of a filling is a darker copy of it.
void bareInsides(Clip& clip, Scene22& scene) {
    // The buns' insides can be made now and merely switched on when the clip starts.
    clip.on(addInside(Node(scene.listofthings.bottomBun), drawing("crumb_bottom")).inactive()).active({{0, true}});
    clip.on(addInside(Node(scene.listofthings.topBun), drawing("crumb_top")).inactive()).active({{0, true}});
    // The fillings' insides have to wait for the clip, since only then is it settled what the
    // child has stacked. Each copies the sprite of its filling.
    clip.event(0, [scene = Ref(scene)] {
        for (const auto& layer : scene->stackofdec) {
            const Node filling{layer};
            addInside(filling, filling.get<SpriteRenderer>().sprite).tint(rgb(0xD9C4B0));
        }
    });
}

void addEating(Scene22& scene, Node ui, Node burger, const Girl& girl) {
    // All the bites start at zero: how tall the burger will be is not known yet, so spreadBites
    // deals with their places once the hop is over.
    const std::array<Vec2, std::size_t{2} * BurgerEating::kRows> spots{};
    const BiteHoles holes = biteHoles(burger, spots,
                                      {.radius = BurgerEating::kBiteRadius,
                                       .crumbs = {rgb(0xF5B45A), rgb(0xFFEBC2), rgb(0x96532E), rgb(0x7ED957)},
                                       .prompt = "common/say_take_bite",
                                       .shape = drawing("bite")});
    scene.SpriteMaskOBJ = holes.group.inactive();
    auto& eating = burger.add<BurgerEating>();
    for (const Node area : holes.areas) eating.bites.push_back(area.with<BurgerBite>());
    eating.bottomBun = scene.listofthings.bottomBun->object();
    eating.topBun = scene.listofthings.topBun->object();
    eating.munch = burger.sound("common/munch");
    const Clip chew = Clip{0.8f}.stretch(
        {{0, {1.15f, 1.5f}}, {0.15f, {1.1f, 0.4f}}, {0.35f, {1, 1.1f}}, {0.55f, {1.1f, 0.4f}}, {0.8f, {1, 1}}});
    eating.chewing = Node(girl.root->findChild("mouth")).animate(chew).off<Animator>();
    eating.afterwards = addLastMouthful(scene, burger, girl);

    const Node eat = popUpButton(ui, "eatBtn", "common/eat").at(-600, -120);
    tapHand(eat, "burger/say_eat_burger").at(20, -50);
    // The girl is woken by the eat button's cue, so her rise from behind the table begins when the
    // button appears.
    eat.child("cue").animate(Clip{0.1f}.on(girl.root).active({{0, true}}));
    scene.eatBtn = eat;

    Clip hop{0.5f};
    hop.sound(0, "common/boing").moveY({{0, 0}, {0.22f, 0.6f, Ease::OutQuad}, {0.5f, 0, Ease::OutBounce}});
    // The button goes at once, so it cannot be tapped again during the hop. On landing at 0.5 the
    // bites are spread first, and the masks come on after that.
    hop.on(eat)
        .active({{0, false}})
        .event(0.5f, eating, &BurgerEating::spreadBites)
        .event(0.5f, scene, &Scene22::enableSpritemaskFun);
    // Has to come before animate, because it adds its own events to the same clip.
    bareInsides(hop, scene);
    burger.animate(hop).off<Animator>();
    // The hop's animator was left off above, and this tap is what turns it on.
    eat.onClick(scene, &Scene22::decoBtnsEvent, eat).onClick(burger.get<Animator>(), &Animator::setEnabled, true);
}

}  // namespace

void buildBurgerDecorationScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/diner");
    stage.marginColour(rgb(0xCDEFF7));
    const Node root = stage.root("Scene22");
    auto& scene = root.add<Scene22>();
    scene.wire(frame);
    root.add<BurgerScene22>().Next = frame.next;
    // The top bun is on Layer1 and the hearts are on Layer2, so the buttons go on a layer over
    // both.
    frame.ui.layer(Layer::Layer3);

    // She comes up from behind the table when the burger is served.
    const Girl girl = girlAtTable(stage.canvas("guest").order(-1), {620, -400}, 1.1f);
    girl.root.animate(Clip{0.6f}.moveY({{0, -6}, {0.6f, 0, Ease::OutBack}})).inactive();
    // The burger comes first, because the sauces are attached to its top bun. The eating comes
    // last and needs the buns and the dish from the scene.
    const Node burger = addBurger(scene, frame.world);
    addTools(scene, frame.ui);
    addEating(scene, frame.ui, burger, girl);
}

}  // namespace pipkin
