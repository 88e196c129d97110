/*
 * Builds the hub's scene and wires it to its GameSelection. The controller is added to the canvas
 * first; helpers then create the nodes, store them in its fields and attach its methods to the
 * taps. The cards stand on a scaled shelf, the settings in the top right corner, and the privacy,
 * rate and event panels on a second canvas. Shadows, hand and settings button are built hidden,
 * for the controller to bring in later.
 */
#include "core/dialogs/system_dialogs.h"
#include "core/hub/game_selection.h"
#include "core/hub/links.h"
#include "core/hub/modes.h"
#include "core/hub/scenes/pieces.h"
#include "core/hub/scenes/popups.h"
#include "core/hub/scenes/scenes.h"
#include "core/props/props.h"
#include "core/scene_kit.h"

namespace pipkin {
namespace {

// The hub fixes the top row's places and the hand's; this parent brings both to where the cards look best, with the
// bottom row clear of the bottom edge, where wrists rest.
constexpr float kShelfScale = 0.8f;
// Applied after the shelf's scale: the bottom row at y -410 ends up at -410 * 0.8 + 160 = -168 on
// the canvas.
constexpr Vec2 kShelfOffset{0, 160};
/// How large the cards are drawn, so that both rows fit between the banner and the bottom edge.
constexpr float kCardSize = 0.84f;

constexpr float kTopY = GameSelection::kTopRow[0].y;
constexpr float kBottomY = -410;
constexpr float kSideX = GameSelection::kTopRow[2].x;
/// Before the first-run tutorial the outer two of the top row stand together, in front of the cake.
constexpr float kClosedX = 300;
/// A shadow's pivot, which drops it below and to the right of its card.
constexpr Vec2 kShadowPivot{0.49f, 0.555f};
/// How strongly the card of a mode that is not in the scene list is paled.
constexpr float kVeilAlpha = 0.5f;

constexpr Vec2 kSettingsPosition{-88, -92};
constexpr float kMenuPitch = 142;

struct CardPlace {
    std::string_view mode;
    Vec2 position;
    Vec2 shadow;
    /// The button that opens its stage selection, and that scene.
    std::string_view stagesButton, stagesScene;
};

// The order here becomes the index in gameLevels and shadows. The first three must match kTopRow
// from left to right, with the cake second as kCakeCard; the tutorial moves cards by these
// indices. An entry without a stages scene gets no stages button.
constexpr std::array<CardPlace, 6> kCards{{
    {"icecream", {-kClosedX, kTopY}, {-kClosedX, GameSelection::kTopShadowY}, "Icecream", "SelectionScene"},
    {"cake", {0, -130}, {0, GameSelection::kTopShadowY}},
    {"burger", {kClosedX, kTopY}, {kClosedX, GameSelection::kTopShadowY}, "Burger", "BurgerSelectionScene"},
    {"pasta", {-kSideX, kBottomY}, {-kSideX, kBottomY + 10}},
    {"donut", {0, kBottomY}, {0, kBottomY + 10}, "NumberedDonut", "0 MainMenu"},
    {"pancake", {kSideX, kBottomY}, {kSideX, kBottomY + 10}},
}};

/// The dishes hop one after another, in a wave.
Clip hopClip(Node dish, float start) {
    // The hop must end within the 3.6 s loop. With six cards the last start is 2.2, so its final
    // key falls at 3.0; a later start than 2.8 would run past the end.
    return Clip{3.6f}
        .on(dish)
        .stretch({{start, {1, 1}},
                  {start + 0.15f, {1.05f, 0.93f}},
                  {start + 0.35f, {0.97f, 1.05f}},
                  {start + 0.6f, {1.03f, 0.97f}},
                  {start + 0.8f, {1, 1}}})
        .moveBy({{start + 0.15f, {0, 0}}, {start + 0.36f, {0, 16}}, {start + 0.58f, {0, 0}}})
        .loop();
}

void addStagesButton(Node face, const CardPlace& place, GameSelection& hub) {
    // The face already draws at kCardSize, so dividing by it leaves the button at 0.9 on the
    // shelf's parent.
    const Node button = face.button(place.stagesButton, "hub/buttons/stages").at(-218, -150).scale(0.9f / kCardSize);
    const Node stars = sparkles(button);
    button.onClick(hub, &GameSelection::LoadScene, place.stagesScene).onClick([stars] { burst(stars); });
    if (!findScene(place.stagesScene)) button.inactive();
}

void putToSleep(Node card) {
    card.off<Button>().sprite("veil", "hub/selection/card_veil").at(0, -10).alpha(kVeilAlpha);
    card.sprite("asleep", "hub/selection/asleep")
        .at(160, 125)
        .animate(Clip{3.2f}.rotate({{0, -5}, {1.6f, 5}, {3.2f, -5}}).loop());
}

void addCard(Node shelf, const CardPlace& place, GameSelection& hub) {
    // The result is not checked for null, so each mode named in kCards must also be in kHubModes.
    const HubMode& mode = *findMode(place.mode);
    const CardLook& look = cardLook(place.mode);
    const bool isCake = place.mode == "cake";
    const bool isPlayable = findScene(mode.firstScene);

    // The shadow starts invisible. Its scale of 0.84 / 0.8 = 1.05 makes up for the shelf's, so it
    // is drawn at kCardSize like the card.
    const Node shadow = shelf.sprite("shadow", "hub/selection/card_shadow").at(place.shadow).order(1).alpha(0);
    hub.shadows.push_back(shadow.artScale(kCardSize / kShelfScale).pivot(kShadowPivot));

    // The cake's order of 2 puts it above the shadows and below its neighbours, which partly cover
    // it until they part. The sound on the card is the one animateMyLevelPanels plays.
    const Node card = shelf.child("card").at(place.position).order(isCake ? 2 : 3).audio("common/pop");
    card->setScale(GameSelection::kCardScale);
    // The face undoes the scales above it, and the cake's extra height, so that the drawings show at `kCardSize`.
    const Node face = card.child("face");
    // Worked out, this is about 0.686 across and 0.7 down: 0.84 / (1.53 * 0.8) and 0.84 / (1.5 *
    // 0.8). The uneven card scale therefore does not stretch the drawings.
    face->setScale(kCardSize / (GameSelection::kCardScale * kShelfScale));
    // The cake's card rests 16.81 higher than its neighbours; divided by the card's scale of 1.5,
    // the face moves down by about 11.2 and the drawings line up.
    if (isCake) face.at(0, (kTopY - GameSelection::kTopRow[1].y) / GameSelection::kCardScale.y);

    const Node button = face.button(mode.firstScene, cardArt(look));
    const Node dish = dressCard(button, look);
    const Node stars = sparkles(button, 1.6f);
    const Sound cheer(fmt::format("hub/say_{}", mode.name));
    button.onClick(hub, &GameSelection::StartTheScene, mode.firstScene).onClick([=] {
        burst(stars);
        bounce(dish);
        playSound(cheer);
    });
    if (!isPlayable) putToSleep(button);
    if (!place.stagesScene.empty()) addStagesButton(face, place, hub);

    // Read before the push below, so the first card starts at 0.2 and each later one 0.4 after it.
    const float turn = 0.2f + 0.4f * float(hub.gameLevels.size());
    // A sleeping card gets an empty clip, not none, because finishTheEntrance enables an Animator
    // on each card. It is off until then, so no dish hops during the flight.
    hub.gameLevels.push_back(card.animate(isPlayable ? hopClip(dish, turn) : Clip{}).off<Animator>());
}

ParticleStyle risingTwinkles() {
    return {.art = {"common/particles/sparkle", "common/particles/star"},
            .colors = {rgb(0xFFFFFF), rgb(0xFFE98A)},
            .rate = 9,
            .loop = true,
            .area = kBackdropSize,
            .life = {2, 3},
            .speed = {20, 50},
            .direction = {80, 100},
            .scale = {0.4f, 0.8f},
            .spin = {-40, 40}};
}

void addCards(Node canvas, GameSelection& hub) {
    hub.tortivoBackParticles = canvas.particles("twinkles", risingTwinkles());
    const Node shelf = canvas.child("shelf").at(kShelfOffset).scale(kShelfScale);
    for (const CardPlace& place : kCards) addCard(shelf, place, hub);
    hub.buttonAppearSound = canvas.sound("common/pop");

    // One node serves as both the particles and their sound, placed where the cake's card ends its
    // rise.
    const Node party = confetti(shelf).at(GameSelection::kTopRow[1]);
    hub.tortivoParticles = party;
    hub.tortivoParticlesSound = party;
    // In the cards' coordinates, and drawn at its own size.
    const Node hand = tapHand(hiddenByDialogs(shelf), "hub/say_what_shall_we_cook").scale(1 / kShelfScale);
    hub.handIndicator = hand.inactive();
}

void addSettings(Node canvas, GameSelection& hub) {
    const Node corner = canvas.child("menu").anchor(Anchor::TopRight).at(kSettingsPosition).order(10);
    const Node grid = corner.child("settingBtnsGrid");
    // The rate panel's one button opens the store.
    const bool rates = hasLink(Link::Store), offersGames = hasLink(Link::MoreGames);
    // Two rows are fixed and two depend on links. The tray's top edge stays at 82 for any count:
    // two rows give a height of 452 centred at -144, four give 736 centred at -286.
    const float rows = 2.0f + float(rates) + float(offersGames);
    grid.panel("tray", "hub/selection/tray", {160, rows * kMenuPitch + 168}, 78).at(0, -rows / 2 * kMenuPitch - 2);
    float y = -6;
    const auto entry = [&](std::string_view name, Art art) {
        // Each call lowers y by one pitch, starting at -148, so the order of the calls is the
        // order from top to bottom.
        return grid.button(name, art).at(0, y -= kMenuPitch).scale(0.92f);
    };

    hub.SoundOn = "hub/buttons/sound_on";
    hub.SoundOff = "hub/buttons/sound_off";
    hub.SoundBtn = entry("sound", hub.SoundOn).onClick(hub, &GameSelection::SoundToggle);
    entry("privacy", "hub/buttons/privacy").onClick(hub, &GameSelection::ShowPrivacyPanel);
    if (rates) entry("rate", "hub/buttons/rate").onClick(hub, &GameSelection::ShowRateusPanel);
    if (offersGames) entry("moreGames", "hub/buttons/more_games").onClick(hub, &GameSelection::MoreGames);
    // Rolled up to no height, which matches isSettingOpen being false at the start.
    hub.settingBtnsGrid = grid.scale(1, 0);

    const Node settings = corner.button("settings", "hub/buttons/settings").scale(0);
    // The button is handed its own Button so that MenuButton1 can disable it while the menu moves.
    hub.settingsBtn = settings.onClick(hub, &GameSelection::MenuButton1, Ref<Button>(settings.get<Button>()));
    hub.ClickSound = corner.sound("common/click");
}

void addMenuPanels(Node canvas, GameSelection& hub) {
    const PrivacyPopup privacy = privacyPopup(canvas);
    hub.PrivacyPanel = privacy.root;
    hub.PrivacyPanel_ANIM = privacy.board;
    privacy.close.onClick(hub, &GameSelection::ClosePanel_privacy, hub.PrivacyPanel);
    hub.AcceptButton = privacy.accept.onClick(hub, &GameSelection::Accept);
    privacy.shade.onClick(hub, &GameSelection::dismissPrivacyPanel);
    hub.VisitButton = privacy.visit.onClick(hub, &GameSelection::Visit);
    hub.VisitCenter = privacy.visitCentre.onClick(hub, &GameSelection::Visit);

    const RatePopup rate = ratePopup(canvas);
    hub.RateusPanel = rate.root;
    hub.RateusPanel_ANIM = rate.board;
    rate.rate.onClick(hub, &GameSelection::RateUS);
    // The rate button gets this handler besides RateUS, which opens the store but does not close
    // the panel.
    for (const Node& button : {rate.rate, rate.close})
        button.onClick(hub, &GameSelection::ClosePanel_rateUs, hub.RateusPanel);
}

void addBalloon(Node board, Art art, float x) {
    // The balloon sways about its foot between this angle and upright; the opposite sign mirrors
    // the pair.
    const float lean = x < 0 ? 9 : -9;
    board.sprite("balloon", art)
        .pivot(Anchor::Bottom)
        .at(x, -285)
        .animate(Clip{2.4f}.rotate({{0, lean}, {1.2f, 0}, {2.4f, lean}}).loop());
}

void addEventPanel(Node canvas, GameSelection& hub) {
    const std::string_view cakeScene = findMode("cake")->firstScene;
    const bool isPlayable = findScene(cakeScene);
    const Popup event = popup(canvas, "EventPanel", isPlayable ? "Cake party!" : "Cake party soon!");
    // The group sits on the root so that skipBtnFun can fade the whole panel through it.
    hub.eventScreenPanel = event.root.add<CanvasGroup>();
    for (const float x : {-325.0f, 325.0f}) event.board.sprite("bunting", "hub/panels/bunting").at(x, 118);
    addBalloon(event.board, {"hub/panels/balloon", {{0xFF8FB5, 0x5BB8FF}, {0xD14A7E, 0x2F7FC1}}}, -360);
    addBalloon(event.board, {"hub/panels/balloon", {{0xFF8FB5, 0xFFD24A}, {0xD14A7E, 0xC98A12}}}, 360);
    event.board.sprite("cake", cardLook("cake").picture).at(0, -25).scale(1.2f);

    // Either button takes the pair away, and the hand with it, while the panel fades.
    const Node buttons = event.board.child("tortivoEventBtns");
    // Hiding the pair on the tap also keeps the other button from being pressed during the
    // half-second fade.
    const Action hideButtons = call(*buttons, &Object::setActive, false);
    hub.tortivoEventBtns = buttons;
    // With no cake scene to try, Skip is the only button and moves to the middle.
    const Node skip = buttons.button("skip", "common/next").at(isPlayable ? 400 : 0, -320).onClick(hideButtons);
    skip.onClick(hub, &GameSelection::tryThisEventSkipCalled).onClick(hub, &GameSelection::skipBtnFun);
    tapHand(skip, "hub/say_cake_event").at(20, 0).angle(50);

    const Node tryIt = pillButton(buttons, "try", "Try it!", 0, PillColor::Green).at(0, -320).onClick(hideButtons);
    tryIt.onClick(hub, &GameSelection::tryThisEventCalled).onClick(hub, &GameSelection::StartTheScene, cakeScene);
    if (!isPlayable) tryIt.inactive();
}

}  // namespace

void buildGameSelectionScene(Stage& stage) {
    stage.backdrop("hub/selection/backdrop");
    stage.marginColour(rgb(0xC9F3E7));
    const Node canvas = stage.canvas("Canvas");
    canvas.sprite("logo", "hub/splash/logo").anchor(Anchor::TopLeft).at(200, -80).scale(0.32f).order(10);
    // Added before the helpers run, since they fill its fields and bind taps to it.
    auto& hub = canvas.add<GameSelection>();
    hub.main_Canvas = canvas;
    hub.main_Canvas->raycaster = false;
    addCards(canvas, hub);
    addSettings(canvas, hub);

    // On a canvas of their own, since the event panel shows before the main one takes touches.
    const Node panels = stage.canvas("Panels");
    addMenuPanels(panels, hub);
    addEventPanel(panels, hub);

    hub.closeEffect = closingEffect(stage);
    addSystemDialogs(stage);
    playHubMusic(stage);
}

}  // namespace pipkin
