// The two dialogs of the cone machine: nine cards on the left, and on the right the ice cream as it would be.

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/cone/cone_panels.h"
#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/scenes/cone/cone_machine.h"
#include "modes/icecream_donut/scenes/ice_cream.h"

namespace pipkin {
namespace {

// In canvas pixels from the middle of the menu.
constexpr Vec2 kMenu{0, -45}, kCards{-255, 6}, kPreview{392, -120}, kTick{610, -320};
// The distance between the centres of neighbouring cards, across and down alike. The area of the
// twinkles is reckoned from it as well.
constexpr float kCardPitch = 248;
constexpr int kCardCount = 9;
// Cards 6, 7 and 8 are locked, which is the whole bottom row.
constexpr int kFirstLockedCard = 6;

// Fills rows of three from the top left, by whole-number division. Card 0 is at (-248, 248), card
// 5 at (248, 0) and card 8 at (248, -248), all from the middle of the block.
Vec2 cardPosition(int index) {
    return Vec2{index % 3 - 1, 1 - index / 3} * kCardPitch;
}

void drawCone(Node card, int index) {
    card.sprite("picture", coneArt(index)).fit({180, 186}).at(0, 4);
}

void drawFlavour(Node card, int index) {
    flavourIcon(card, index, 200).depth(0);
}

/// What the two menus differ in.
struct MenuKind {
    // The word starts the name of every node made for the menu: "cone" gives coneDialog,
    // conePanel, coneTick and cone_0 to cone_8.
    std::string_view word;
    void (*illustrate)(Node card, int index);
    void (Scene3::*choose)(Ref<Object>);
    Sound prompt;
};

// Handles to what addMenu has built, for its callers to copy into the fields of the scene. Mark i
// belongs to card i.
struct Menu {
    Node dialog, panel, cards, hand, tick;
    /// The small tick on each card.
    Refs<Object> marks;
};

// The shade hangs on the dialog and not on the panel, so it stays put while the panel rises over
// it and sinks again.
Node addPanel(Node dialog, std::string_view word) {
    constexpr Vec2 kBelowScreen{0, -1050};
    dialog.colorRect("shade", kScreenCover, rgb(0x7554CF, 0.35f));
    const Node panel = dialog.image(fmt::format("{}Panel", word), "icecream/machine/menu").at(kBelowScreen);
    panel.animate(Clip{0.45f}.sound(0, "common/swipe").move({{0, kBelowScreen}, {0.45f, kMenu, Ease::OutBack}}));
    // Begins at kMenu, where the unnamed opening clip ends. The two have to change together.
    panel.animate("specialvlBackAnim", Clip{0.55f}.move({{0, kMenu}, {0.55f, kBelowScreen, Ease::InBack}}));
    // The CanvasGroup is what wireTick later uses to shut out taps on the whole panel at once.
    return panel.audio("common/whoosh").with<CanvasGroup>();
}

/// Confirms the choice once: from then on neither the menu nor the buttons behind it take a tap.
void wireTick(Scene3& scene, const Menu& menu) {
    // The hand is a child of the tick, so it appears along with it when a choice is made.
    const Node hand = tapHand(menu.tick, "common/say_tap_tick").angle(40);
    auto& confirm = menu.tick.add<S3_tick>();
    confirm.closepanel = menu.panel;
    confirm.panelDialog = menu.dialog;
    auto& events = menu.tick.add<EventFun>();
    // Both side buttons must already be in their slots, since they are read here and not at the
    // tap.
    events.listofBC_false = {scene.listofthings[Scene3::ConeButton], scene.listofthings[Scene3::CreamButton]};
    events.listofobj_false = {hand};
    // One tap runs all of these. The last one captures the panel by value, because the Menu it
    // came from is gone by the time the child taps.
    menu.tick.onClick(confirm, &S3_tick::closeConeSelection)
        .onClick(events, &EventFun::disable_BC_Colliders)
        .onClick(events, &EventFun::obj_false)
        .onClick(Node(scene.selectedMachineBtn).get<Button>(), &Button::setEnabled, false)
        .onClick([panel = menu.panel] { panel.get<CanvasGroup>().blocksRaycasts = false; });
}

// Builds what the two menus have in common and leaves the dialog, the tick and the marks inactive.
// The card's picture and the method called on a tap come from the kind.
Menu addMenu(Scene3& scene, Node ui, const MenuKind& kind) {
    const Node dialog = ui.child(fmt::format("{}Dialog", kind.word)).order(kUiOrder + 10).inactive();
    const Node panel = addPanel(dialog, kind.word);
    Menu menu{dialog, panel, panel.child("cards").at(kCards), tapHand(panel, kind.prompt).at(kCards + cardPosition(0)),
              panel.button(fmt::format("{}Tick", kind.word), "common/tick").at(kTick).depth(-1).inactive()};

    for (int i = 0; i < kCardCount; ++i) {
        // Uses scene.sp1 as the face of the card, so addConeMenus sets that before it builds
        // either menu.
        const Node card = menu.cards.button(fmt::format("{}_{}", kind.word, i), scene.sp1).at(cardPosition(i));
        // The card is passed to the handler as its argument, which is how one method can serve
        // nine cards.
        kind.illustrate(card.onClick(scene, kind.choose, card), i);
        menu.marks.push_back(card.sprite("mark", "common/tick").fit({64, 64}).at(78, -72).inactive());
        if (i >= kFirstLockedCard) lockBehindVideo(card, "icecream", {80, 78});
    }
    wireTick(scene, menu);
    return menu;
}

void addConeMenu(Scene3& scene, Node ui) {
    const Menu menu = addMenu(scene, ui, {"cone", drawCone, &Scene3::cone_selection, "icecream/say_choose_cone"});
    scene.listofthings[Scene3::ConePanel] = menu.dialog;
    scene.listofthings[Scene3::ConeChosen] = menu.tick;
    scene.PanelConeClick = menu.cards;
    scene.myCones_ticks = menu.marks;
    scene.coneHnad = menu.hand;
    // The child is looked up by the name of the prompt that was given to addMenu above, so a
    // change to one string must be made to the other.
    scene.tapToSelectCone = Node(menu.hand->findChild("icecream/say_choose_cone"));

    const Node stand = menu.panel.child("preview").at(kPreview.x, 20).scale(1.3f);
    // All the cones stand on the same spot, inactive, one for each entry of listofcone, so that a
    // card's index also finds its cone.
    for (const Art cone : scene.listofcone) scene.myCones.push_back(stand.sprite("cone", cone).inactive());
}

void addCreamMenu(Scene3& scene, Node ui, Node machine, Node veil) {
    const Menu menu =
        addMenu(scene, ui, {"cream", drawFlavour, &Scene3::cream_selection, "icecream/say_choose_flavour"});
    scene.listofthings[Scene3::CreamPanel] = menu.dialog;
    scene.listofthings[Scene3::CreamChosen] = menu.tick;
    scene.PanelCreamClick = menu.cards;
    scene.creamConeParticles_tick = menu.marks;
    scene.creamHand = menu.hand;
    scene.tapToSelectFlavor = Node(menu.hand->findChild("icecream/say_choose_flavour"));

    const IceCream preview = addIceCream(menu.panel, "preview", 0, 0);
    // The preview starts as a bare cone: its cream is hidden until a flavour is chosen.
    scene.listofthings[Scene3::CreamPreview] = preview.cream.hidden();
    // The cone is read when the clip plays and not while building, since the child picks it only
    // after this scene has been built.
    preview.group.at(kPreview).animate(
        Clip{}.event(0, [cone = preview.cone] { cone.get<SpriteRenderer>().sprite = (*Scene3::arrofsp)[0]; }));

    // The S3_tick was added by wireTick. Only the cream's gets these fields, because confirming
    // the cream is what leads on to the close-up and the handle. The handle's two fields must be
    // set in the scene by then.
    auto& confirm = menu.tick.get<S3_tick>();
    confirm.isZoomMachine = true;
    confirm.coneMachineOBJ = machine;
    confirm.topFadeLayer = veil;
    confirm.handleIndicator = scene.handleIndicator;
    confirm.machineHandleBtn = scene.machineHandleBtn;
}

}  // namespace

// The card faces and the lists of cones and creams come first, as the menus read them while they
// are being built.
void addConeMenus(Scene3& scene, Node ui, Node machine, Node veil) {
    scene.sp1 = "icecream/machine/card";
    scene.sp2 = "icecream/machine/card_chosen";
    for (int i = 0; i < kCardCount; ++i) {
        scene.listofcone.push_back(coneArt(i));
        scene.listofcream.push_back(creamArt(i));
    }
    addConeMenu(scene, ui);
    addCreamMenu(scene, ui, machine, veil);

    scene.kidsSound = cheers(Node(scene));
    // Comes out at (392, -5), over the preview on the right, and serves both menus.
    scene.coneAndCreamSelectionPar = sparkles(ui, 1.6f).at(kMenu + Vec2{kPreview.x, 40});
    ParticleStyle twinkles = starBurst(0.4f);
    // Makes a square of about 645 pixels, which reaches past the outermost centres of the cards,
    // 496 apart. At kUiOrder + 20 it is drawn over the dialogs, which are at + 10.
    twinkles.area = Vec2(2.6f * kCardPitch);
    twinkles.rate = 5;
    twinkles.loop = twinkles.autoPlay = true;
    scene.tapToSelectObj = ui.particles("twinkles", twinkles).at(kMenu + kCards).order(kUiOrder + 20).inactive();
}

}  // namespace pipkin
