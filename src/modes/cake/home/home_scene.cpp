#include <fmt/core.h>

#include "core/dialogs/system_dialogs.h"
#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/effects/small_effects.h"
#include "modes/cake/fader/scene_fader.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/home/customers.h"
#include "modes/cake/home/home_screen.h"
#include "modes/cake/home/order_designs.h"
#include "modes/cake/settings/settings_ui.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

/// A design that is built, and the scene its orders start in.
struct BuiltDesign {
    int design;
    std::string_view firstScene;
};
constexpr BuiltDesign kBuiltDesigns[] = {{kCakeDefaultDesign, "FundateCakePart1"},
                                         {1, "strawberryCutting2"},
                                         {2, "CholateMelting"},
                                         {4, "DoughPrePareLvl4"},
                                         {5, "PineAppleLvl5"}};

const BuiltDesign& madeBy(int design) {
    const auto built = std::ranges::find(kBuiltDesigns, design, &BuiltDesign::design);
    return built == std::end(kBuiltDesigns) ? kBuiltDesigns[0] : *built;
}

/// The customers stand behind the counter, in a group scaled so that they come in and go out off screen: a customer
/// stands with its feet at y -4.55, so that even a child shows from the knees up above the counter's top at -4.2.
constexpr float kCustomersScale = 2.8f;
constexpr Vec2 kCustomersAt{0, -4.55f - 1.6f * kCustomersScale};
constexpr float kStandingX = 0.57f;
constexpr float kCounterY = -10.7f, kCounterTopY = -2.82f;
constexpr float kWalkingSpeed = 0.75f;

constexpr int kDoorOrder = -5, kCounterOrder = 10, kCakeOrder = 12, kPanelOrder = 300, kRateOrder = 320;
constexpr Color kShade = rgb(0x5A3A8C, 0.5f);
constexpr std::string_view kDays[] = {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"};
constexpr float kDayPitch = 130;

/// The counters a child can choose: the pink one, and the same in mint and in lilac.
struct Counter {
    std::vector<ColorSwap> wall, front;
};
std::vector<Counter> counters() {
    return {{{}, {}},
            {{{0xFFE6EE, 0xE2F7EE}, {0xFFF1F5, 0xF0FBF6}, {0xFFD0DF, 0xC6EEDC}, {0xFFDCE7, 0xD3F2E4}},
             {{0xFFB6CC, 0x9CE8C8}, {0xF79DB8, 0x7FD6B1}, {0xD9789A, 0x34A37A}, {0xFFC6D7, 0xB5EED6}}},
            {{{0xFFE6EE, 0xEEE8FF}, {0xFFF1F5, 0xF7F4FF}, {0xFFD0DF, 0xDCD0FF}, {0xFFDCE7, 0xE5DCFF}},
             {{0xFFB6CC, 0xC9B4FF}, {0xF79DB8, 0xB79BFF}, {0xD9789A, 0x7554CF}, {0xFFC6D7, 0xD8C8FF}}}};
}

Node panelBoard(Node canvas, std::string_view name, Vec2 size) {
    const Node panel = canvas.child(name).order(kPanelOrder).inactive();
    panel.colorRect("shade", kScreenCover, kShade).with<Button>().get<Button>().quiet = true;
    panel.panel("board", "common/dialogs/panel", size, kDialogPanelBorder)
        .animate(Clip{0.35f}.scale({{0, 0}, {0.35f, 1, Ease::OutBack}}).sound(0, "cake/popup_open"));
    return panel;
}

Node closeButton(Node panel, Vec2 size) {
    const Node close =
        Node(*panel->findChild("board")).button("close", "common/close").at(size / 2.0f - 60.0f).scale(1.2f);
    tapHand(close).at(10, -10);
    return close;
}

void addPanels(MainMenucharacter& home, Node canvas, Art backdrop, Art counter) {
    constexpr Vec2 kShopSize{900, 820};
    home.shopPanel = panelBoard(canvas, "shopPanel", kShopSize);
    const Node shop = *home.shopPanel;
    // Nothing is for sale yet: the stall waits, its cakes under glass.
    Node(*home.shopPanel->findChild("board")).sprite("stall", "cake/home/shop_stall").at(0, -20).scale(1.35f);
    closeButton(shop, kShopSize).onClick(home, &MainMenucharacter::closeShopBtnFun);

    constexpr Vec2 kChoiceSize{960, 760};
    home.backgroundPanel = panelBoard(canvas, "backgroundPanel", kChoiceSize);
    const Node choicesPanel = *home.backgroundPanel;
    const Node board = *home.backgroundPanel->findChild("board");
    const auto choices = counters();
    for (int i = 0; const Counter& choice : choices) {
        const Art wall{backdrop.name(), choice.wall};
        const Art front{counter.name(), choice.front};
        const Node button = board.button(fmt::format("bg_{}", i), wall).at(-280 + 280 * float(i), -10).scale(0.14f);
        button.sprite("counter", front).at(0, -1100).scale(1);
        button.onClick([&home, wall, front] {
            home.applyBackgroundbtnFun(wall, front);
            home.closeBackgroundFun();
        });
        ++i;
    }
    closeButton(choicesPanel, kChoiceSize).onClick(home, &MainMenucharacter::closeBackgroundFun);
}

void addRatePanel(MainMenucharacter& home, Node canvas) {
    constexpr Vec2 kSize{1000, 560};
    const Node panel = panelBoard(canvas, "RateUsPanal", kSize).order(kRateOrder);
    const Node board = *panel->findChild("board");
    const Art unlit{"common/closing/star", {{0xFFD24A, 0xEDE6F7}, {0xF2B62B, 0xDCD2EC}, {0xC98A12, 0xB9B2CF}}};
    board.sprite("cupcake", "common/dialogs/cupcake").at(0, 150);
    for (int star = 0; star < 5; ++star) {
        const Node button =
            board.button(fmt::format("star_{}", star), unlit).at(-370 + 185 * float(star), -70).scale(0.36f);
        const Node lit = button.sprite("lit", "common/closing/star");
        lit.animate(Clip{0.3f}.scale({{0, 0}, {0.2f, 1.25f, Ease::OutBack}, {0.3f, 1}}).sound(0, "common/pop"));
        home.rateStars.push_back(lit);
        button.onClick([star] {
            if (GameController::Instance) GameController::Instance->ShowRateGameFun(star);
        });
    }
    closeButton(panel, kSize).onClick([] {
        if (GameController::Instance) GameController::Instance->RateusClose();
    });
    home.ratePanel = panel;
}

/// The ordered cake on the counter, or the cake the child made when its design can show it.
Node servedCake(Node counterTop, int order) {
    // Its own order, which goes with it into the arms of the customer who carries it away, in front of the counter.
    const Node holder = counterTop.child(fmt::format("CakesMadeON_{}", order)).order(kCakeOrder).inactive();
    // The design that made the cake is the one the controller still holds from the order's start: an order whose
    // own design is not built yet was made by another.
    const Ref<GameController> game = GameController::Instance;
    const std::string made =
        fmt::format("MadeCake/{}", game ? game->CurrentLvlNo : madeBy(kOrderDesigns[order - 1]).design);
    const bool snapshot = game && !game->IsObjectActive.empty();
    if (snapshot && hasTemplate(made)) {
        instantiate(made, holder);
    } else {
        holder.sprite("cake", fmt::format("cake/home/cakes/order{}", order));
    }
    return holder;
}

Node addDayCard(MainMenucharacter& home, Node canvas) {
    const Node card = canvas.child("DayTextBox").at(330, -600).inactive();
    card.sprite("calendar", "cake/home/calendar").scale(0.9f);
    home.DayText = card.text("DayText", "", 40, rgb(0xFFFFFF)).at(0, 64);
    const Node window = card.child("window").at(0, -36).size({220, kDayPitch}).clipped();
    const Node strip = window.child("textRect");
    for (int day = 0; day < std::ssize(kDays); ++day) {
        strip.text(fmt::format("day {}", day + 1), fmt::format("{}", day + 1), 104, rgb(0xD14A7E))
            .at(0, -kDayPitch * float(day));
        home.DayTxtStr.emplace_back(kDays[day]);
        home.yPos.push_back(kDayPitch * float(day));
    }
    home.DayTextBox = card;
    home.textRect = strip;
    return card;
}

/// The door, the customers behind the counter, the cakes served on it, and the shop's sounds.
void addShop(MainMenucharacter& home, Node world) {
    home.mainCamera = world;
    const Node door = world.sprite("door", "cake/home/door_closed").at(4.2f, 1.1f).order(kDoorOrder);
    home.door = door;
    home.doorClosed = "cake/home/door_closed";
    home.doorOpen = "cake/home/door_open";
    const Node customers = world.child("charObj").at(kCustomersAt).scale(kCustomersScale);
    home.charObj = customers;
    home.DestinationofChar = customers.child("DestinationofChar").at(kStandingX, 0);
    nameCustomerArt(world);
    const Node counter = world.sprite("counter", "cake/home/counter").at(0, kCounterY).order(kCounterOrder);
    home.BG_main_table = counter;
    const Node counterTop = world.child("counter top").at(-2.2f, kCounterTopY).order(kCakeOrder);
    for (int order = 1; order <= kOrderCount; ++order) home.CakesMadeON.push_back(servedCake(counterTop, order));
    const Node hearts = counterTop.particles("hearts", heartPuff()).inactive();
    home.CakeMoveAnim = hearts.animate(Clip{1}.active({{0, true}})).off<Animator>();

    home.footStepSound = world.loopingSound("common/footsteps", 0.6f);
    home.DoorOpen = world.sound("common/door", 0.7f);
    home.doorSound = world.sound("cake/door_bell", 0.8f);
    home.thouughtSound = world.sound("common/pop");
}

/// What the customer says and thinks of.
void addBubbles(MainMenucharacter& home, Node canvas) {
    home.worldCanvas = canvas;
    const Node bubble = canvas.child("thoughtBubble").at(0, 600).inactive();
    bubble.sprite("bubble", "cake/home/speech_bubble").scale(0.8f);
    home.dialogText = bubble.text("dialogText", "", 42).at(0, 30).inactive();
    home.thankyouText = bubble.text("thankyouText", "", 42).at(0, 30).inactive();
    home.thoughtBubble = bubble;

    const Node cloud = canvas.child("CakeRectParent").anchor(Anchor::Left).at(-791, 160);
    cloud.sprite("cloud", "cake/home/thought_cloud").at(200, 0).scale(0.8f);
    for (int order = 1; order <= kOrderCount; ++order) {
        const Node cake =
            cloud.sprite(fmt::format("CakesOnBubble_{}", order), fmt::format("cake/home/cakes/order{}", order));
        home.CakesOnBubble.push_back(cake.at(184, 10).scale(0.62f).inactive());
    }
    home.CakeRectParent = cloud;
}

}  // namespace

void buildCakeHomeScene(Stage& stage) {
    ensureCakeMode(kCakeDefaultDesign);
    addCustomerTemplates();
    const Node backdrop = stage.backdrop("cake/home/backdrop");
    stage.marginColour(rgb(0xFFE6EE));
    addSystemDialogs(stage);
    addIdleCountdown(stage);

    auto& home = stage.root("Home").add<MainMenucharacter>();
    for (int order = 1; order <= kOrderCount; ++order) {
        const std::size_t i = std::size_t(order - 1);
        const BuiltDesign& design = madeBy(kOrderDesigns[i]);
        home.CurrentLvlNo[i] = design.design;
        home.Sequence1[i] = design.firstScene;
        home.CharToSpown[i] = order - 1;
        home.characterDialogsAudioClip[i] = fmt::format("cake/say_order_{}", order);
        home.characterDialogsAudioClipReturn[i] = fmt::format("cake/say_thanks_{}", order);
    }
    home.speed = kWalkingSpeed;
    home.BG_main = backdrop;

    addShop(home, stage.root("world"));
    const Node canvas = stage.canvas("worldCanvas").order(kUiOrder);
    addBubbles(home, canvas);
    const Node slot = canvas.child("play slot").at(0, -850);
    // It beats like a heart while it waits to be pressed.
    const Node play =
        slot.button("playBtn_new", "common/play").at(0, -800).scale(1.6f).with<HeartBeatAnimationEffect>();
    play.onClick(home, &MainMenucharacter::playBtnFun);
    home.playBtn_new = play;
    home.playHand = tapHand(play).at(10, -20).inactive();
    addDayCard(home, canvas);

    const Node corners = stage.canvas("corners").layer(Layer::Layer4);
    const Node back = backButton(corners).onClick(home, &MainMenucharacter::goToSelectionScene);
    // Here it leads on to the hub once a cake is served, and the hand may show it.
    back->name = "hubBtn";
    home.backHand = tapHand(back).at(20, -30).inactive();
    settingsPanel(corners);
    corners.child("shop")
        .anchor(Anchor::TopRight)
        .at(-140, -320)
        .button("shopBtn", "cake/home/shop_button")
        .scale(0.8f)
        .onClick(home, &MainMenucharacter::openShopBtnFun);
    corners.child("backgrounds")
        .anchor(Anchor::TopRight)
        .at(-140, -490)
        .button("backgroundBtn", "cake/home/background_button")
        .scale(0.8f)
        .onClick(home, &MainMenucharacter::backgroundBtnFun);

    // On the corners' canvas, so that a panel covers the buttons that would open another.
    addPanels(home, corners, "cake/home/backdrop", "cake/home/counter");
    addRatePanel(home, corners);
    sceneFader(stage.canvas("fader").order(kRateOrder + 50));
}

}  // namespace pipkin
