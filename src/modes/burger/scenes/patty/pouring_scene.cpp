/*
 * Builds the scene in which mince is mixed in a chosen basin, scooped into three balls and served
 * on a plate. The helpers hang their nodes under one table and store what the controller needs in
 * Scene2, while the pouring steps supply the items that are dragged to the bowl. Little happens
 * during the build itself: it lays down clips, drop rules and unlocks that later lead from the jug
 * through egg, crumbs, pepper, salt and beater to the spoon. Several helpers read fields that
 * earlier ones have filled, so the calls in the build function must keep their order.
 */
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/scenes/kitchen.h"
#include "modes/burger/scenes/patty/pouring_steps.h"

namespace pipkin {
namespace {

using namespace Grelvane;
using namespace pouring;

constexpr Vec2 kPlateAt{6.1f, -2.9f};
constexpr Vec2 kBallsOnPlate[]{{0, 0.85f}, {-0.95f, 0.4f}, {0.95f, 0.4f}};
// Sets how many scoop and serve pairs are made, so another ball on the plate also means another
// scoop from the bowl.
constexpr int kScoops = std::size(kBallsOnPlate);

/// The mince is mixed in an enamel basin, which comes in three colours: the free one first.
constexpr std::pair<std::string_view, std::array<std::uint32_t, 3>> kBasins[] = {
    {"yellow", {0xFF5468, 0xE8455A, 0xB8253C}},
    {"melon", {0x7ED957, 0x6CC748, 0x3E8F3A}},
    {"rabbit", {0x5BB8FF, 0x46A3EE, 0x2F7FC1}}};

Art basinArt(std::string_view kind, std::string_view side) {
    // The kind must be one of the names in kBasins: the result of the search is used without a
    // check for a miss.
    const auto& tones = std::ranges::find(kBasins, kind, [](const auto& basin) { return basin.first; })->second;
    const auto& red = kBasins[0].second;
    std::vector<ColorSwap> swaps;
    // Swaps tone for tone, by position, so the three tones of every basin must be listed in the
    // same order. For the first basin each tone is swapped for itself.
    for (std::size_t i = 0; i < red.size(); ++i) swaps.push_back({red[i], tones[i]});
    return Art("burger/pouring/basin" + std::string(side), swaps);
}

/// Like a mixing bowl: as wide at the rim, and with its back and front in the same orders.
Node basin(Node table, const std::string& name, std::string_view kind) {
    const Node basin = table.child(name);
    basin.sprite("back", basinArt(kind, "_back")).order(kBowlBackOrder);
    basin.sprite("front", basinArt(kind, "_front")).order(kBowlFrontOrder);
    return basin;
}

// The name does three jobs: it picks the colours in kBasins, and it begins the names of the bowl's
// node and of its button.
Choice addBowl(Scene2& scene, Node table, const std::string& name, bool locked) {
    const Art art = basinArt(name, "");
    const Node bowl = basin(table, name + "Bowl", name).at(kBowlAt).inactive();
    groundShadow(bowl, 480).at(0, -2.8f);
    // The vessels are stored in the order of the calls, which has to be the order of the choices
    // as well.
    scene.bowls.vessels.push_back({ticklish(bowl, {640, 480}), art});
    return {name + "BowlBtn", art, locked};
}

void addBowlGrid(Scene2& scene, Node ui, const std::vector<Choice>& choices) {
    const ChoiceGrid grid =
        choiceGrid(ui, "bowlGrid", choices, {.gameName = "burger", .prompt = "common/say_pick_bowl"});
    scene.bowlGrid = grid.panel.anchor(Anchor::Bottom).at(0, Scene2::kGridAwayY).inactive();
    scene.bowlGrid_hand = grid.hand;
    scene.bowls.wire(grid, scene, &Scene2::selectBowl);

    // The button that reopens the grid starts with the first choice's picture, so the list of
    // choices must not be empty.
    const GridButton reopen = gridButton(ui, "bowlGridBtn", choices[0].art);
    scene.bowlGridBtn = reopen.button.onClick(scene, &Scene2::showTheBowlsGrid);
    scene.bowls.icon = reopen.icon;
}

/// What is in the bowl: the heap of mince with all that is put on it, and the smooth mixture that it turns into.
Bowlful addBowlful(Scene2& scene, Node table) {
    constexpr float kSize = 1.27f;
    const Vec2 base = kRimAt + Vec2{0, -0.35f};
    const Node unmixed = table.child("unmixed").at(base).order(kInBowlOrder).with<CanvasGroup>();
    const Art mince = Art{"burger/food/mince"}.sharpAt(kSize);
    const Node growing = unmixed.child("growth").at(-Scene2::kMincePlace).sprite("bowlMinceParticles", mince);
    // Starts at scale 0 and inactive. The art scale makes up for the controller's own scale: at
    // kMinceScale the drawing comes out at kSize, the same size as minceImage.
    scene.bowls.food = growing.pivotAt(250, 170).artScale(kSize / Scene2::kMinceScale).scale(0).inactive();
    scene.minceImage = unmixed.sprite("minceImage", mince).pivotAt(250, 170).scale(kSize).alpha(0);

    const Node toppings = unmixed.child("toppings").with<CanvasGroup>();
    const auto specks = [&](Color color) {
        return unmixed.sprite("specks", "burger/pouring/specks").at(0, 0.6f).scale(1.25f).tint(color.withAlpha(0));
    };
    scene.blackPeper = {specks(kPepperColor)};
    // Pepper and salt share one drawing, and the mirroring keeps the grains of one from lying
    // exactly on those of the other. Both start transparent.
    scene.salt = {specks({}).flipX()};

    // It has the place, pivot and scale of the mince, so that the beater's clip can fade one into
    // the other without a jump.
    const Node mixture = table.sprite("mixture", "burger/pouring/mixture").pivotAt(250, 170).at(base).scale(kSize);
    return {table, dropSpot(table, "bowl").at(kRimAt + Vec2{0, 1.5f}), unmixed, toppings,
            mixture.order(kInBowlOrder).alpha(0)};
}

/// The hint's target, under a parent that puts its two fixed positions on the bowl and on the plate.
Node hintTarget(Node table) {
    const Vec2 atBowl = kRimAt + Vec2{0, 0.5f};
    // Found for each axis alone: the way from bowl to plate, here 6.3 across and 2.3 down, divided
    // by the way between the two fixed positions. Those must differ in both x and y, or this
    // divides by zero.
    const Vec2 scale = (kPlateAt - atBowl) / (Scene2::kHintAtPlate - Scene2::kHintAtBowl);
    // A child at p lands at atBowl + (p - kHintAtBowl) * scale. So kHintAtBowl falls on the bowl,
    // and kHintAtPlate exactly on kPlateAt.
    const Node space = table.child("hint space").at(atBowl - Scene2::kHintAtBowl * scale).scale(scale.x, scale.y);
    return space.child("bowlTargetForIndicator").at(Scene2::kHintAtBowl);
}

// Needs scene.bowlGrid, so the grid must have been built. The spoon stays inactive until the
// beater's clip brings it in.
Node addSpoon(Scene2& scene, Node table) {
    constexpr Vec2 kHead{-0.97f, -0.2f};
    const Node spoon = table.sprite("spoon", "burger/pouring/spoon").at(-6.3f, -2.6f).order(kItemOrder).inactive();
    // The ball in the spoon's head, hidden until a scoop. The scoop rules and the serve rules
    // below switch this one node on and off.
    scene.spoon_meat = spoon.child("load")
                           .at(kHead + Vec2{0, 0.5f})
                           .scale(0.75f)
                           .sprite("meat", "burger/food/ball")
                           .hidden()
                           .tag(HintLoop::kLoadTag);

    Drag& drag = draggable(spoon.box3D({400, 240}));
    drag.isMeatSpoon = true;
    drag.gridObject = scene.bowlGrid;
    shadowWhileResting(drag, groundShadow(spoon, 300).at(kHead + Vec2{0.3f, -0.4f}));
    // Only its head counts while it is held, so that it can never touch the bowl and the plate at once.
    drag.box_size = spoon.get<Collider>().size;
    drag.box_center2 = kHead;
    drag.box_size2 = {1, 1};
    scene.spoon = drag;
    return spoon;
}

/// The cheer, then the closing effect.
Node addEnding(const SceneFrame& frame, Node table, const Action& cheer) {
    const Node party = confetti(table).at(kPlateAt);
    const Node ending = table.child("ending");
    // The clip waits with its animator off until the last serve rule turns it on. The cheer and
    // the confetti come at 0.3 seconds, the closing effect at 2.2.
    return ending
        .animate(Clip{2.2f}
                     .event(0.3f, [party] { burst(party); })
                     .event(0.3f, cheer)
                     .sound(0.6f, "common/say_cheer_3")
                     .on(nextButtonRaiser(frame))
                     .active({{0.3f, true}})
                     .on(frame.closeEffect)
                     .active({{2.2f, true}}))
        .off<Animator>();
}

/// Each scoop is two rules of the spoon, one for the bowl and one for the plate. Each opens the next one's spot.
void addScoops(Scene2& scene, const Bowlful& bowl, Node spoon, Node plate, Node ending) {
    const Node scoopSound = bowl.table.sound("common/squish"), serveSound = bowl.table.sound("common/plop");
    const Node twinkle = sparkles(plate).at(0, 0.6f);
    const Vec2 full = bowl.mixture->scale();
    // What is left after so many scoops. From the full scale of 1.27 it goes to 1.016, then 0.762,
    // then straight to 0, because the third scoop empties the bowl.
    const auto left = [&](int scoops) { return scoops == kScoops ? Vec2(0) : full * (1 - 0.2f * float(scoops)); };

    // Carries the plate rule of one pass into the next, which gives it the bowl spot that it must
    // open. After the loop it is the rule of the last ball.
    TriggerScript* serve = nullptr;
    for (int i = 0; i < kScoops; ++i) {
        const std::string number = std::to_string(i + 1);
        const Node inBowl = dropSpot(bowl.table, "scoop" + number, {440, 460}).at(kRimAt + Vec2{-0.2f, 0.5f});
        const Node onPlate = dropSpot(bowl.table, "serve" + number, {560, 640}).at(kPlateAt + Vec2{0.1f, 1});
        // Only the first bowl spot starts open. The others wait for the serve before them, so a
        // loaded spoon cannot scoop again.
        inBowl.get<Collider>().setEnabled(i == 0);
        if (serve) serve->listofbc_true = {inBowl};

        auto& scoop = dropRule(spoon, inBowl);
        scoop.listofbc_false = {inBowl};
        scoop.listofbc_true = {onPlate};
        scoop.listofhand_true = {scene.spoon_meat};
        scoop.isBurgerSpoon = true;
        scoop.listofaudio = {scoopSound};
        scoop.obj_true = {scene.plateIndicator};
        // Each clip starts at the size where the one before it ended, so the mixture does not jump
        // between scoops. It belongs to the bowl spot but moves the mixture.
        const Clip dwindle = Clip{0.4f}
                                 .event(0, changePrompt(scene.hints->voice, "burger/say_serve_mince"))
                                 .on(bowl.mixture)
                                 .stretch({{0, left(i)}, {0.4f, left(i + 1)}})
                                 .moveBy({{0, {0, 0}}, {0.4f, {0, -0.14f}}});
        scoop.listofRebind_anime = {inBowl.animate("scoop", dwindle).off<Animator>()};
        scoop.anime_name = "scoop";

        serve = &dropRule(spoon, onPlate);
        serve->listofbc_false = {onPlate};
        serve->listofhand_false = {scene.spoon_meat};
        serve->listofaudio = {serveSound};
        serve->listofpart = {twinkle};
        serve->obj_true = {
            plate.sprite("ball" + number, "burger/food/ball").at(kBallsOnPlate[i]).scale(0.9f).inactive()};
        serve->isSmoothSetActiveTrue = true;
        const Clip askForMore = Clip{0.1f}.event(0, changePrompt(scene.hints->voice, "burger/say_scoop_mince"));
        serve->listofRebind_anime = {onPlate.animate("serve", askForMore).off<Animator>()};
        serve->anime_name = "serve";
    }
    // Only the third serve starts the ending, and it also puts away the spoon and the arrow over
    // the plate.
    serve->listofanimator_true = {ending};
    serve->obj_false = {spoon, scene.plateIndicator};
}

}  // namespace

// The grid comes before the spoon, which keeps a reference to it. The arrow, the spoon's load and
// the hints come before addScoops, which reads all three.
void buildBurgerPouringScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(rgb(0xF7DDB8));
    auto& scene = stage.root("Pouring").add<Scene2>();
    scene.wire(frame);

    // While the grid is closed, the table's lengths are the world's.
    scene.mainObject = frame.world.child("mainObject").at(0, Scene2::kWorkAreaY);
    const Node table = Node(scene.mainObject).child("table").at(0, -Scene2::kWorkAreaY);
    const Action cheer = addBurgerKitchen(table, "burger/places/deli", -5.2f);
    table.sprite("mat", "burger/pouring/mat").at(kBowlAt + Vec2{0, -2.3f}).order(-1);

    // A braced list is evaluated from left to right, so the bowls are stored in the same order as
    // their buttons.
    addBowlGrid(scene, frame.ui,
                {addBowl(scene, table, "yellow", false), addBowl(scene, table, "melon", true),
                 addBowl(scene, table, "rabbit", true)});
    scene.smallParticles = sparkles(table, 2).at(kBowlAt);
    const Bowlful bowl = addBowlful(scene, table);

    const Node plate = table.sprite("plate", "burger/food/plate").at(kPlateAt).inactive();
    groundShadow(plate, 540).at(0, -0.95f).order(-1);
    scene.plateIndicator = bobbingArrow(table, kPlateAt + Vec2{0, 3});
    const Node spoon = addSpoon(scene, table);
    scene.hints = addHintLoop(frame.world, {}, hintTarget(table), "burger/say_pour_mince");
    addScoops(scene, bowl, spoon, plate, addEnding(frame, table, cheer));

    // The plate and the spoon go to the beater as its tools, since both are inactive until the
    // mixing is done.
    const Step jug = addJug(bowl), egg = addEgg(bowl), crumbs = addCrumbs(bowl), pepper = addPepper(bowl);
    const Step salt = addSalt(bowl), beater = addBeater(bowl, {plate, spoon});
    const Ref<AudioSource> voice = scene.hints->voice;
    // Each prompt asks for the item after the step that it is set on. The jug differs from the
    // rest in that it only prompts here and unlocks nothing.
    jug.prompts(voice, "common/say_add_egg");
    egg.unlocks(crumbs.item).prompts(voice, "burger/say_add_crumbs");
    crumbs.unlocks(pepper.item).prompts(voice, "burger/say_add_pepper");
    pepper.unlocks(salt.item).prompts(voice, "burger/say_add_salt");
    salt.unlocks(beater.item).prompts(voice, "burger/say_mix_mince");
    beater.unlocks(spoon).prompts(voice, "burger/say_scoop_mince");
    // The list holds copies of the steps, but their drags are references, so the writes reach the
    // real items. The hint items are added in playing order, with the spoon last.
    for (const Step& step : {jug, egg, crumbs, pepper, salt, beater}) {
        step.drag.gridObject = scene.bowlGrid;
        scene.hints->indicatorItems.push_back(step.item);
    }
    scene.hints->indicatorItems.push_back(spoon);
    scene.minceJug = jug.item;
    scene.items = {salt.item, pepper.item, egg.item, crumbs.item};
    scene.beaterOBJ = beater.item;
}

}  // namespace pipkin
