#include "modes/numbered_donut/menu/menu_scene.h"

#include "core/hub/links.h"
#include "core/kit/scene_switch.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/menu.h"
#include "platform/services/app_config.h"
#include "platform/services/device.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// The menu's places fit a view 7.2 by 12.8 units; this brings them to the upright frame.
constexpr float kFrameScale = 1.5f;
/// Where each button waits before the intro brings it in, in the menu's units.
constexpr float kAboveY = 9;
constexpr float kLinksX = 1.75f;
constexpr Vec2 kPlayAt{0, -0.2f};
constexpr float kSideAwayX = 6;
constexpr float kSwitchY = 5.7f;
constexpr float kPrivacyY = -5.5f;

enum Order { kShine = 1, kButton = 5, kFace = 6 };

Clip swell() {
    return Clip{1.4f}.scale({{0, 1}, {0.7f, 1.08f}, {1.4f, 1}}).loop();
}

Clip sway() {
    return Clip{2.4f}.rotate({{0, -3}, {1.2f, 3}, {2.4f, -3}}).loop();
}

/// A button of the menu: a drawing that takes presses on its box, not live until the intro has brought it in.
Node menuButton(Node menu, std::string_view name, Art art, Action onClick) {
    const Node button = menu.sprite(name, art).order(kButton).box3D().audio("numbered/menu_switch");
    auto& press = button.add<tk2dButton>();
    press.onClick.connect(std::move(onClick));
    return button;
}

/// Opens the link that the hub's settings hold for that control.
void openLink(Link link) {
    const AppConfig& config = services().config;
    switch (link) {
        case Link::PrivacyPolicy: device().openLink(config.links.privacyPolicy); break;
        case Link::MoreGames: device().openLink(config.links.moreGames); break;
        case Link::Store: device().openLink(config.links.storePrefix + config.identifier); break;
    }
}

void addLinks(MainMenuDonut& menuDonut, Node menu) {
    menuDonut.MoreGames = menuButton(menu, "MoreGames", "numbered/menu/more_games", [] { openLink(Link::MoreGames); })
                              .at(-kLinksX, kAboveY)
                              .animate(sway())
                              .off<Animator>();
    menuDonut.RateUs = menuButton(menu, "RateUs", "numbered/menu/rate_us", [] { openLink(Link::Store); })
                           .at(kLinksX, kAboveY)
                           .animate(sway())
                           .off<Animator>();
    menuDonut.PrivacyPolicy = menuButton(menu, "PrivacyPolicy", "numbered/menu/privacy", [] {
                                  openLink(Link::PrivacyPolicy);
                              }).at(-kSideAwayX, kPrivacyY);
    // A link that is not set is not shown, since a tap on it would do nothing.
    if (!hasLink(Link::MoreGames)) menuDonut.MoreGames->setActive(false);
    if (!hasLink(Link::Store)) menuDonut.RateUs->setActive(false);
    if (!hasLink(Link::PrivacyPolicy)) menuDonut.PrivacyPolicy->setActive(false);
}

void addPlay(MainMenuDonut& menuDonut, Node menu) {
    menuDonut.Logo =
        menu.sprite("Logo", "numbered/menu/logo").at(0, kAboveY).order(kButton).animate(sway()).off<Animator>();
    const Node play =
        menuButton(menu, "PlayButton", "numbered/menu/play", call(menuDonut, &MainMenuDonut::ClickOnPlayButton))
            .at(kPlayAt)
            .scale(0)
            .animate(swell())
            .off<Animator>();
    sparkles(play, 1.4f).order(kShine);
    menuDonut.PlayButton = play;
    menuDonut.playHand = tapHand(play, "numbered/say_menu_play").inactive();
}

void addSoundSwitch(MainMenuDonut& menuDonut, Node menu) {
    const Node button =
        menuButton(menu, "SoundOnOff", "numbered/menu/round_button", call(menuDonut, &MainMenuDonut::ClickOnSoundOnOff))
            .at(kSideAwayX, kSwitchY);
    button.sprite("SoundOn", "numbered/menu/sound_on").order(kFace);
    menuDonut.SoundOnOff = button;
}

}  // namespace

void buildNumberedMenuScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "numbered/menu/backdrop");
    stage.marginColour(rgb(0xFFD9EC));
    frame.back.onClick([] { loadScene(kHubScene); });

    const Node menu = frame.world.child("menu").scale(kFrameScale);
    auto& menuDonut = stage.root("MainMenuDonut").add<MainMenuDonut>();
    menuDonut.MainMeniClip = "numbered/music_menu";
    addPlay(menuDonut, menu);
    addLinks(menuDonut, menu);
    addSoundSwitch(menuDonut, menu);
    // Takes every press while a dialog is open; otherwise it waits far above.
    frame.world.child("Blocking").at(0, 50).box3D({1440, 2520});
}

}  // namespace pipkin
