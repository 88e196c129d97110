/*
 * Lays out a home page: a carousel of four cards, a column of buttons at the top right and two
 * panels that start hidden. Cards, turn buttons and tap handlers refer to one another, so
 * addCarousel makes bare cards first, then the turn buttons, then the faces with their handlers.
 * MainPageFunctions is added before the buttons and panels because both bind clicks to it, and
 * addPanels also fills in the panel references it holds.
 */
#include "core/dialogs/system_dialogs.h"
#include "core/hub/carousel.h"
#include "core/hub/links.h"
#include "core/hub/menu_page.h"
#include "core/hub/scenes/pieces.h"
#include "core/hub/scenes/popups.h"
#include "core/hub/scenes/scenes.h"
#include "core/props/props.h"
#include "core/scene_kit.h"

namespace pipkin {
namespace {

// The card in front leaves the scene, so it stands clear of the bottom edge, where wrists rest.
constexpr Vec2 kFront{0, -90};
constexpr float kFaceScale = 1.3f;
constexpr float kMenuPitch = 150;

struct CarouselCard {
    std::string_view name, scene;
    /// Empty for the card that leads to the hub.
    std::string_view mode;
    Vec2 position;
    float scale;
    int order;
};

/// In front, on the right, behind, on the left.
constexpr std::array<CarouselCard, 4> kCards{{
    {"Icecream", "SelectionScene", "icecream", kFront, GameSelectionEzrith::kFrontScale, 6},
    {"Burger", "BurgerSelectionScene", "burger", {490, 0}, 0.6f, GameSelectionEzrith::kNextOrder},
    {"Home", kHubScene, "", {0, 285}, 0.45f, 3},
    {"Donut", "DonutShoppingScene", "donut", {-490, 0}, 0.6f, 4},
}};

constexpr CardLook kHomeLook{"hub/pot/body", "All Dishes", 0xD6C6FF, 0xB79BFF, 0x7554CF};

// `side` is 1 for the button on the right and -1 for the one on the left. g1 to g4 go round the
// ring from the front card, starting with the neighbour on the button's own side: cards 0, 1, 2, 3
// for 1, and 0, 3, 2, 1 for -1. This relies on the order of kCards.
LevelSelectionTest& addTurnButton(Node canvas, std::string_view name, float side, const Refs<Object>& cards) {
    // The negative horizontal scale mirrors the same picture for the left button.
    const Node button = canvas.button(name, "hub/buttons/turn").at(side * 490, -310).scale(side * 1.15f, 1.15f);
    auto& turner = button.add<LevelSelectionTest>();
    turner.g1 = cards[0];
    turner.g2 = cards[side > 0 ? 1 : 3];
    turner.g3 = cards[2];
    turner.g4 = cards[side > 0 ? 3 : 1];
    button.onClick(turner, &LevelSelectionTest::IconClick);
    return turner;
}

void addCarousel(Node canvas) {
    Refs<Object> cards;
    for (const CarouselCard& card : kCards) {
        cards.push_back(canvas.child(card.name).at(card.position).scale(card.scale).order(card.order));
    }
    auto& next = addTurnButton(canvas, "next", 1, cards);
    auto& back = addTurnButton(canvas, "back", -1, cards);

    for (std::size_t i = 0; i < kCards.size(); ++i) {
        // The hub's card has no mode, and cardLook throws for a key that is not in its table.
        const CardLook& look = kCards[i].mode.empty() ? kHomeLook : cardLook(kCards[i].mode);
        // Any card may come to the front, and grows there.
        const Node icon =
            Node(cards[i]).sprite(kCards[i].scene, cardArt(look).sharpAt(kFaceScale)).scale(kFaceScale).box2D();
        const Node picture = dressCard(icon, look);
        picture.get<SpriteRenderer>().sprite.sharpAt(kFaceScale);
        // dressCard has placed the picture for a dish; the pot is shrunk and raised a little
        // instead.
        if (kCards[i].mode.empty()) picture.scale(0.8f).at(0, -125);
        auto& tap = icon.add<GameSelectionEzrith>();
        tap.sound = icon.sound("common/chime");
        tap.ReportEvent = kCards[i].name;
        tap.next = next;
        tap.back = back;
    }
    tapHand(hiddenByDialogs(canvas), "hub/say_what_shall_we_cook").at(kFront + Vec2(90, -20));
}

void addPanels(Node canvas, MainPageFunctions& page) {
    // The panels bring their own shade, so this one has nothing to draw.
    page.paneltrue = canvas.child("paneltrue").inactive();

    const PrivacyPopup privacy = privacyPopup(canvas);
    page.GDPRPanel = privacy.root;
    privacy.close.onClick(page, &MainPageFunctions::CloseGDPRPanel);
    // privacyPopup makes the shade's button quiet, so the click is played by a handler of its own.
    privacy.shade.onClick(page, &MainPageFunctions::CloseGDPRPanel).onClick(playClick);
    page.Accept = privacy.accept.onClick(page, &MainPageFunctions::AcceptPanel);
    page.Visitbutton = privacy.visit.onClick(page, &MainPageFunctions::Visit);
    page.VisitCenter = privacy.visitCentre.onClick(page, &MainPageFunctions::Visit);

    const RatePopup rate = ratePopup(canvas);
    page.RateUs = rate.root;
    rate.rate.onClick(page, &MainPageFunctions::RateUsLink);
    // Both buttons close the panel. RateUs and paneltrue have to be assigned before this loop,
    // since the handlers are bound to the objects they refer to.
    for (const Node& button : {rate.rate, rate.close}) {
        button.onClick(page.RateUs, &Object::setActive, false).onClick(page.paneltrue, &Object::setActive, false);
    }
}

void addButtons(Node canvas, MainPageFunctions& page) {
    const Node column = canvas.child("buttons").anchor(Anchor::TopRight).at(-100, -100);
    float row = 0;
    const auto button = [&](std::string_view name, std::string_view art) {
        return column.button(name, fmt::format("hub/buttons/{}", art)).at(0, -row * kMenuPitch);
    };
    auto& sound = column.add<SOUNDBTN>();
    // Both sound buttons take row 0, since only nextButton moves down. Each is named after one
    // state, and its click asks for the other.
    sound.soundOnBtn = button("soundOn", "sound_on").onClick(sound, &SOUNDBTN::SoundOff);
    sound.soundOffBtn = button("soundOff", "sound_off").onClick(sound, &SOUNDBTN::SoundOn);
    // The row advances only when a button is made, so an absent link leaves no gap: with both
    // links "quit" lands on row 4, at y -600, and with neither on row 2, at -300.
    const auto nextButton = [&](std::string_view name, std::string_view art) {
        ++row;
        return button(name, art);
    };
    nextButton("privacy", "privacy").onClick(page, &MainPageFunctions::PrivacyPolicyLink);
    // The rate panel's one button opens the store.
    if (hasLink(Link::Store)) nextButton("rate", "rate").onClick(page, &MainPageFunctions::RatePanel);
    if (hasLink(Link::MoreGames)) nextButton("moreGames", "more_games").onClick(page, &MainPageFunctions::MoreGames);
    nextButton("quit", "quit").onClick(page, &MainPageFunctions::ExitApplication);
    backButton(canvas).onClick([] { switchScene(kHubScene); });
}

}  // namespace

void buildMenuScene(Stage& stage) {
    stage.backdrop("hub/selection/backdrop");
    stage.marginColour(rgb(0xC9F3E7));
    const Node canvas = stage.canvas("Canvas");
    addCarousel(canvas);
    auto& page = canvas.add<MainPageFunctions>();
    addButtons(canvas, page);
    addPanels(canvas, page);
    addSystemDialogs(stage);
    playHubMusic(stage);
}

}  // namespace pipkin
