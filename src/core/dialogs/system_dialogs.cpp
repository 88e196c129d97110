/*
 * Builds the dialogs that scenes share and connects them to the behaviours that run them. Each
 * function puts a canvas on the top layer, draws its panel and then fills in the references that
 * the behaviour works with. The panels of the first three builders start inactive and wait for
 * their behaviour or a caller to show them, while the no-internet panel is visible as soon as its
 * template is called. Behaviours sit on the canvas when they have to work while their panel is
 * hidden.
 */
#include "core/dialogs/system_dialogs.h"

#include "core/dialogs/please_wait.h"
#include "core/dialogs/static_ref.h"
#include "core/kit/global_script.h"
#include "core/props/hands.h"
#include "core/props/prompt.h"
#include "core/props/sorting.h"
#include "monetization/idle_countdown.h"
#include "monetization/internet_panel.h"
#include "monetization/video_lock.h"
#include "platform/platform.h"
#include "platform/services/device.h"

namespace pipkin {
namespace {

constexpr float kTitleY = 290;
constexpr float kPictureY = -30;
constexpr float kButtonY = -345;
// Buttons stand in pairs at minus and plus this distance from the middle.
constexpr float kButtonX = 210;
constexpr float kCountdownX = 535;
constexpr Color kShade = rgb(0x5A3A8C, 0.55f);

/// Shows a hand on Retry once that would help: the panel does not close by itself.
class RetryHint : public Behaviour {
public:
    Ref<Object> hand;

private:
    // Follows the connection on each update, so the hand also goes away if the connection drops
    // again.
    void onUpdate() override { hand->setActive(device().isOnline()); }
};

// All these canvases share one layer, so the order alone decides which of them lies on top.
Node topCanvas(Stage& stage, std::string_view name, int order) {
    return stage.canvas(name).layer(Layer::Layer5).order(order);
}

Node addShade(Node parent, std::string_view name) {
    return parent.colorRect(name, kScreenCover, kShade).with<HushesPrompts>();
}

Node addPanel(Node parent, Art art, std::string_view title) {
    Node panel = parent.sprite("Panel", art);
    panel.text("Title", title, 66, Color{}).at(0, kTitleY);
    return panel;
}

// Ends at the angle it started from, so the loop has no visible jump.
Clip swayClip() {
    return Clip{1.6f}.rotate({{0, -3}, {0.8f, 3}, {1.6f, -3}}).loop();
}

void addExitDialog(Node canvas, StaticRef& holder) {
    Node shade = addShade(canvas, "ExitPanel").audio("common/swipe").inactive();
    // The holder sets the scale of "Dialog"; its parent makes that full size.
    Node dialog = shade.child("Fit").at(0, 40).scale(1 / StaticRef::kDialogScale).child("Dialog");
    // The parent's scale is 1 / 0.62, about 1.61, so 0.62 here gives full size. In the cake mode
    // the holder sets 0.35 instead, and the dialog shows at about 0.56 of full size.
    dialog.scale(StaticRef::kDialogScale);
    Node panel = addPanel(dialog, "common/dialogs/board", "Leave the kitchen?");
    panel.sprite("Door", "common/dialogs/door").at(-kButtonX, kPictureY).scale(0.88f);
    panel.sprite("Cupcake", "common/dialogs/cupcake").at(kButtonX, kPictureY).scale(0.92f);
    panel.button("Yes", "common/dialogs/leave").at(-kButtonX, kButtonY).onClick(holder, &StaticRef::ExitYes);
    panel.button("No", "common/dialogs/play").at(kButtonX, kButtonY).onClick(holder, &StaticRef::ExitNo);
    // One order above the dialog's canvas, so the hand is drawn over the button it points at.
    tapHand(panel).at(kButtonX, kButtonY).order(kSystemDialogOrder + 1);

    // Scales the panel and not the dialog node, whose scale belongs to the holder. At 0.45 seconds
    // it is over before the holder stops the clock, one second after opening.
    dialog.animate("SpecialLvlAnim", Clip{0.45f}
                                         .sound(0, "common/pop")
                                         .on(panel)
                                         .scale({{0, 0}, {0.45f, 1, Ease::OutBack}})
                                         .on(shade)
                                         .fade({{0, 0}, {0.3f, kShade.a}}));
    // The panel has shrunk away by 0.4 seconds and the shade has faded by 0.6, both before the
    // holder switches them off at 0.8.
    dialog.animate(
        "specialvlBackAnim",
        Clip{0.6f}.on(panel).scale({{0, 1}, {0.4f, 0, Ease::InBack}}).on(shade).fade({{0.2f, kShade.a}, {0.6f, 0}}));
    // The two references differ: ExitPanel is the shade, which is switched on and off and carries
    // the swipe sound, while exitPanel is the animator on the dialog inside it.
    holder.ExitPanel = shade;
    holder.exitPanel = dialog;
}

void addVideoConfirmation(Node canvas, StaticRef& holder) {
    // DialogEnable keeps the back key from opening the exit dialog over this question.
    Node shade = addShade(canvas, "VideoConfirmation").with<DialogEnable>().inactive();
    Node panel = addPanel(shade, "common/dialogs/board", "Watch a video to unlock?").at(0, 40);
    panel.animate(Clip{0.45f}.scale({{0, 0}, {0.45f, 1, Ease::OutBack}}));
    panel.sprite("Television", "common/dialogs/television").at(-230, kPictureY).scale(0.92f);
    panel.sprite("Arrow", "common/dialogs/arrow").at(45, kPictureY - 20);
    panel.sprite("Gift", "common/ads/gift_open").at(270, kPictureY).animate(swayClip());

    const Action hide = call(*shade, &Object::setActive, false);
    panel.button("No", "common/dialogs/cancel").at(-kButtonX, kButtonY).onClick(hide);
    // A child who has tapped a locked item is shown the way back; only a grown-up's choice leads to the video.
    tapHand(panel).at(-kButtonX, kButtonY).order(kSystemDialogOrder + 1);
    Node yes = panel.button("Yes", "common/dialogs/play").at(kButtonX, kButtonY);
    // Yes has two handlers: one closes the question, the other goes on to the video.
    yes.onClick(hide).onClick(holder, &StaticRef::WatchVideoSure);
    holder.VideoConformiation = shade;
}

}  // namespace

void addSystemDialogs(Stage& stage) {
    // The click sound belongs on this canvas because the holder plays the AudioSource of its own
    // object.
    Node canvas = topCanvas(stage, "SystemDialogs", kSystemDialogOrder).audio("common/click");
    canvas.add<InilizationRewardedVideo>();
    auto& holder = canvas.add<StaticRef>();
    addVideoConfirmation(canvas, holder);
    addExitDialog(canvas, holder);
}

void addIdleCountdown(Stage& stage) {
    Node canvas = topCanvas(stage, "IdleWatchdog", kIdleCountdownOrder);
    Node panel = canvas.child("IdleCountdown").stretch().inactive();
    Node slider = panel.child("Slider").anchor(Anchor::Top).at(kCountdownX, inGameAd::kHiddenY);
    Node plate = slider.sprite("Plate", "common/dialogs/countdown").at(0, -75);
    // The name serves both as the node's name and as the drawing's, so "three" loads
    // "common/dialogs/three". The three digits share one place on the plate.
    const auto digit = [&](const char* name) {
        Node node = plate.sprite(name, std::string("common/dialogs/") + name).at(76, 5);
        return node.animate(Clip{0.25f}.scale({{0, 0.6f}, {0.25f, 1, Ease::OutBack}}).sound(0, "common/pop", 0.5f));
    };

    auto& countdown = panel.add<inGameAd>();
    countdown.mainObject = panel;
    countdown.AdObj = slider;
    countdown.three_Obj = digit("three");
    countdown.two_Obj = digit("two");
    countdown.one_Obj = digit("one");

    // Sits on the canvas rather than on the panel, which starts inactive.
    auto& watchdog = canvas.add<throughOutAdCounter>();
    watchdog.inGameAdObj = countdown;
    watchdog.mainObject = panel;
    watchdog.counterObject = slider;
}

Ref<inGameLoadingAD> addPleaseWaitPanel(Stage& stage) {
    Node canvas = topCanvas(stage, "PleaseWait", kPleaseWaitOrder);
    auto& wait = canvas.add<inGameLoadingAD>();
    Node shade = addShade(canvas, "PleaseWaitPanel").alpha(0).inactive();
    Node card = shade.panel("Card", "common/dialogs/panel", {760, 720}, kDialogPanelBorder);
    card.at(0, inGameLoadingAD::kHiddenY);
    Node cupcake = card.sprite("Cupcake", "common/dialogs/cupcake").pivot(Anchor::Bottom).at(0, -110);

    wait.adPanel = shade;
    wait.shadowOBJ = shade;
    wait.characterOBJ = card;
    // The sway starts switched off, and slideIn enables it when the card has arrived.
    wait.chrANIM = cupcake.animate(swayClip()).off<Animator>();
    wait.pleaseWaitText = card.text("PleaseWaitText", "Please wait", 68).at(0, -175);
    wait.loadingADText = card.text("LoadingText", "An ad is loading", 36, rgb(0xA98A6E)).at(0, -250);
    // Starts hidden to match the waiting state, which disableAdPanel also restores after each
    // showing.
    wait.thankyouText = card.text("ThankYouText", "Thank you!", 76, rgb(0xD14A7E)).at(0, -205).inactive();
    wait.pleaseWaitSound = canvas.sound("common/say_please_wait");
    wait.thankyouSound = canvas.sound("common/say_thank_you");
    return wait;
}

std::function<Object&()> noInternetPanelTemplate() {
    // Captured by value below, because the returned function is called after these locals are
    // gone.
    const Art board{"common/dialogs/board"}, cloud{"common/dialogs/offline_cloud"}, retry{"common/dialogs/retry"};
    return [=]() -> Object& {
        Stage stage;
        // Closing the exit dialog would set the game going behind this panel, so the back key is kept out.
        Node canvas = topCanvas(stage, "InternetPanel", kNoInternetOrder).with<DialogEnable>();
        auto& behaviour = canvas.add<NoInternetPanel>();
        Node panel = addPanel(addShade(canvas, "Shade"), board, "No internet connection");
        panel.sprite("Cloud", cloud).at(30, kPictureY).scale(1.1f);
        panel.button("Retry", retry).at(0, kButtonY).onClick(behaviour, &NoInternetPanel::Panel_RetryBtn);
        // RetryHint goes on the canvas and not on the hand, since it has to switch the hand back
        // on.
        canvas.add<RetryHint>().hand = tapHand(panel).at(0, kButtonY).order(kNoInternetOrder + 1).inactive();
        behaviour.panel = panel;
        return *canvas;
    };
}

}  // namespace pipkin
