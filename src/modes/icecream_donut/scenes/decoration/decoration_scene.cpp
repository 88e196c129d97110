// The two decoration scenes: what the dish is, what can go on it, and where it is bitten.

#include "core/props/bite_holes.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/scenes/decoration/decoration_menu.h"
#include "modes/icecream_donut/scenes/decoration/eating_place.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/scenes/sauces.h"

namespace pipkin {
namespace {

/// The controller slides the dish about from here, which puts it in the middle when no bar is open.
constexpr float kTableX = -3.1f;
// Counted from the table, so the dish starts at -3.1 - 12 = -15.1 and slides in to the right.
constexpr float kOffScreenX = -12;
constexpr float kIceCreamScale = 1.2f, kDonutScale = 1.05f;
// The first four of six items are free. In kSprinkles that locks "hearts" and "pearls".
constexpr std::size_t kFreeItems = 4;

using Menu = std::array<std::string_view, 6>;
// Each name is also part of a file name: "rainbow" stands for sprinkles_rainbow in the folder of
// either dish, and for sample_rainbow in the one for ice cream.
constexpr Menu kSprinkles{"rainbow", "chips", "stars", "nuts", "hearts", "pearls"};
constexpr Menu kIceCreamToppings{"cherry", "strawberry", "wafers", "bear", "umbrella", "star"};
constexpr Menu kDonutToppings{"strawberries", "bunny", "fruit", "marshmallows", "kitten", "crown"};
// The first glaze has to be the one the drawing is made in, because pouredItems recolours from it.
constexpr SauceMenu kGlazes{kStrawberry, kChocolate, kWhipped, kBubblegum, kGrape, kMint};

/// Round the ring from the top left, so that what remains is always one chunky piece.
constexpr Vec2 kDonutBites[BiteScript::kBites] = {
    {-126, 228}, {-270, 126}, {-288, -78}, {-186, -234}, {-132, -18}, {-30, 108},  {42, 252},
    {216, 180},  {306, 54},   {300, -108}, {174, -216},  {96, -12},   {-30, -198},
};

/// The drawings "<folder>/<kind>_<name>", as items of the same names.
std::vector<Choice> drawnItems(std::string_view folder, std::string_view kind, const Menu& names, float zoom) {
    // The size of the list before the push is the index of the new item, so those at 0 to 3 are
    // free and those at 4 and 5 are locked.
    std::vector<Choice> items;
    for (const std::string_view name : names) {
        const std::string item = fmt::format("{}_{}", kind, name);
        items.push_back({item, Art(fmt::format("{}/{}", folder, item)).sharpAt(zoom), items.size() >= kFreeItems});
    }
    return items;
}

/// The one drawing "<folder>/<kind>", made in the menu's first sauce, in each of them.
std::vector<Choice> pouredItems(std::string_view folder, std::string_view kind, const SauceMenu& menu, float zoom) {
    std::vector<Choice> items;
    for (const Sauce& sauce : menu) {
        // One drawing serves the whole menu: with "donut/decoration" and "glaze" each item comes
        // from donut/decoration/glaze, recoloured from the front sauce to its own.
        const Art art = recoloured(fmt::format("{}/{}", folder, kind), menu.front(), sauce).sharpAt(zoom);
        items.push_back({fmt::format("{}_{}", kind, sauce.name), art, items.size() >= kFreeItems});
    }
    return items;
}

// Keeps the order of the names, so sample i stands for item i that drawnItems makes from the same
// menu.
std::vector<Art> samplesOf(std::string_view folder, const Menu& names) {
    std::vector<Art> samples;
    for (const std::string_view name : names) samples.emplace_back(fmt::format("{}/sample_{}", folder, name));
    return samples;
}

// Both dishes take their samples from the ice-cream folder, while the drawings for the dish come
// from the folder passed in. The bare food is left empty, so the bar shows the samples by
// themselves.
Category sprinkles(std::string_view folder, float zoom, Node layer) {
    return {"sprinkles",
            "icecream/decoration/icon_sprinkles",
            "icecream/say_pick_sprinkles",
            "common/shake",
            drawnItems(folder, "sprinkles", kSprinkles, zoom),
            layer,
            {},
            samplesOf("icecream/decoration", kSprinkles)};
}

// Without samples the bar shows the items' own pictures, as it does for the ice cream. The donut
// passes some.
Category toppings(std::vector<Choice> items, Node layer, std::vector<Art> samples = {}) {
    return {"toppings",
            "icecream/decoration/icon_toppings",
            "icecream/say_pick_topping",
            "common/plop",
            std::move(items),
            layer,
            {},
            std::move(samples)};
}

Scene4& addController(Stage& stage, const SceneFrame& frame, Sound welcome) {
    const Node root = stage.root("Decoration");
    auto& scene = root.add<Scene4>();
    scene.useFrame(frame);
    // The slots are filled by index from here on, so the list must have its full size first.
    scene.listofthings.resize(Scene4::SlotCount);
    // Two nodes share the work: the table holds the resting place, and the object inside it is
    // what slides, from kOffScreenX.
    scene.icecreamObject = frame.world.child("table").at(kTableX, 0).child("icecreamObject").at(kOffScreenX, 0);
    scene.taptoEatSound = root.sound("common/say_tap_to_eat");
    // The slide is an event of the clip and not a direct call, so it happens when the clip plays,
    // together with the welcome.
    root.animate(Clip{0.1f}.sound(0, welcome).sound(0, "common/pop").event(0, scene, &Scene4::icecreamObjTo_Center));
    frame.back.onClick(scene, &Scene4::goToBackScene);
    // The eating sound is stopped before nextBtnFun runs, so that it does not carry on while the
    // scene is being left.
    frame.next.onClick(scene, &Scene4::disableEatingSound).onClick(scene, &Scene4::nextBtnFun);
    return scene;
}

// Hands the eating place to the scene. The button goes into a field of its own and into a slot,
// and both refer to the same node.
void addEating(const SceneFrame& frame, Scene4& scene, Node dish, const Meal& meal) {
    const EatingPlace place = layEatingPlace(frame, dish, meal);
    place.eatButton.onClick(scene, &Scene4::taptoeatbtn_fun).onClick(scene, &Scene4::eatBtnFun);
    scene.tapToEatBtn = scene.listofthings[Scene4::EatButton] = place.eatButton;
    scene.listofthings[Scene4::EatingExtras] = place.company;
    scene.tapToEatIndicator = place.eatHand;
    scene.biteobj = place.bites;
    scene.eatingSound = place.munch;
    scene.eating.endingEatingParticles = place.extraParticles;
}

}  // namespace

// The cone and the cream come from the choices kept in GlobalScript, so the dish looks as it did
// when it was made.
void buildIceCreamDecorationScene(Stage& stage) {
    constexpr std::string_view kArt = "icecream/decoration";
    const SceneFrame frame = sceneFrame(stage, "icecream/decoration/parlour");
    stage.marginColour(rgb(0xFFF3CF));
    Scene4& scene = addController(stage, frame, "icecream/say_decorate_icecream");

    const Node counter = Node(scene.icecreamObject).child("counter").at(0, -4.45f);
    const Node dish = standForIceCream(counter, 2.15f, kIceCreamScale, scene.eating);
    // Every cone is made and left inactive, in the order of kCones, so the stored index finds the
    // right one.
    for (int i = 0; i < std::ssize(kCones); ++i) scene.myCones.push_back(dish.sprite(kCones[i], coneArt(i)).inactive());
    // The creams are only pictures, unlike the cones, since a single sprite shows whichever is
    // wanted.
    for (int i = 0; i < std::ssize(kFlavours); ++i) scene.myCreams.push_back(creamArt(i).sharpAt(kIceCreamScale));
    // Turns pixels into units, at 100 to the unit. Cream, sauce and sprinkles all go through this,
    // so they lie exactly on top of each other.
    const auto onCream = [dish](std::string_view name) { return dish.sprite(name, {}).at(0, kCreamAboveCone / 100); };
    scene.listofthings[Scene4::Cream] = onCream("cream");
    scene.cream_image = scene.listofthings[Scene4::Cream]->get<SpriteRenderer>();
    // Looked up with at(), so an index outside the list throws instead of reading past the end.
    scene.listofthings[Scene4::Cone] = scene.myCones.at(*GlobalScript::selectedConeInMaking);

    const Art cream = scene.myCreams.at(*GlobalScript::selectedCreamInMaking);
    // The order here is the order of decorating: sauce, sprinkles, topping. The sauces alone are
    // shown on a cone, with the chosen cream as their bare food, and have no samples.
    addDecorationMenu(frame, scene,
                      {{"sauces",
                        "icecream/decoration/icon_sauce",
                        "common/say_pick_sauce",
                        "common/squish",
                        pouredItems(kArt, "sauce", kSyrups, kIceCreamScale),
                        onCream("sauce"),
                        cream,
                        {},
                        true},
                       sprinkles(kArt, kIceCreamScale, onCream("sprinkles on the dish")),
                       toppings(drawnItems(kArt, "topping", kIceCreamToppings, 1),
                                dish.sprite("topping", {}).at(0.03f, 4.5f).scale(0.74f))});
    // The crumbs take the colour of the same flavour index that picked the cream above.
    addEating(frame, scene, dish,
              {.spots = bitesDownACone(440, -70),
               .upright = true,
               .crumbs = kFlavours.at(*GlobalScript::selectedCreamInMaking).color,
               .cookAt = {-5, -2.6f},
               .cookSize = 1.45f});
}

// Differs from the ice cream in that nothing is carried over from an earlier choice: the donut is
// always the same drawing.
void buildDonutDecorationScene(Stage& stage) {
    constexpr std::string_view kArt = "donut/decoration";
    const SceneFrame frame = sceneFrame(stage, "donut/decoration/bakery");
    stage.marginColour(rgb(0xF2FCF7));
    Scene4& scene = addController(stage, frame, "donut/say_decorate_donut");
    // Must be set before addDecorationMenu, which reads it to pick "donut" or "icecream" as the
    // name of the game for the item bars.
    scene.isDonutDecorationScene = true;

    const Node tray = *scene.icecreamObject;
    tray.sprite("plate", "donut/decoration/plate").at(0, -2.2f).order(-1);
    const Art donut = "donut/decoration/donut";
    // The crust has a mask of its own and the crumb just behind it uses the default one, so a bite
    // can open the two differently and leave crumb showing at its edge.
    const Node dish = tray.sprite("donut", donut).at(0, -1.35f).scale(kDonutScale).masked(Masking::Outside, kCrustMask);
    dish.sprite("crumb", "donut/decoration/crumb").depth(0.01f).masked(Masking::Outside);
    ticklish(dish, {600, 540});

    // The plain donut is the bare food of the glazes, and onCone keeps its default, so each glaze
    // is shown lying on a donut. The layers are children of the dish and share its scale.
    addDecorationMenu(frame, scene,
                      {{"glazes", "donut/decoration/icon_glaze", "donut/say_pick_glaze", "common/squish",
                        pouredItems(kArt, "glaze", kGlazes, kDonutScale), dish.sprite("glaze", {}), donut},
                       sprinkles(kArt, kDonutScale, dish.sprite("sprinkles on the dish", {}).at(0, 0.44f)),
                       toppings(drawnItems(kArt, "topping", kDonutToppings, kDonutScale), dish.sprite("topping", {}),
                                samplesOf(kArt, kDonutToppings))});
    // The bites go in the order of kDonutBites, round the ring, in place of the computed spots
    // that the cone uses.
    addEating(frame, scene, dish,
              {.spots = kDonutBites, .biteRadius = 138, .crumbs = rgb(0xE69F42), .cookAt = {-5.9f, 1.04f}});
}

}  // namespace pipkin
