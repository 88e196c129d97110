/*
 * Runs the menu from its intro to the departure for the shop. The buttons start out not live, a
 * chain of tweens brings them in one by one, and the end of the last tween makes them live. Play
 * makes them dead again, shrinks the title away and then changes the scene. Apart from this, every
 * frame checks for an open dialog and moves a touch-blocking box over the menu or away from it.
 */
#include "core/dialogs/static_ref.h"
#include "core/kit/lists.h"
#include "core/kit/scene_switch.h"
#include "modes/numbered_donut/chain.h"
#include "modes/numbered_donut/menu.h"
#include "monetization/ads_manager.h"
#include "monetization/internet_panel.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin::Donuts {
namespace {

// Waited twice, once before `ButtonIn1` and once inside it, so the first button starts to drop
// after 2 seconds. With four drops of 1 s and two slides of 0.5 s, the buttons become live about 7
// seconds after the start.
constexpr float kIntroDelay = 1;
constexpr float kDropSeconds = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLinksY = -3.35f;
constexpr float kLogoY = 3.85f;
/// Below the banner and inside the right edge.
constexpr Vec2 kSoundAt{2.7f, 5.0f};
/// Low on the left, clear of Back in the top corner.
constexpr Vec2 kPrivacyAt{-2.75f, -5.5f};
/// Play shrinks away before the shop opens.
constexpr float kLeaveSeconds = 0.3f;
// The blocking box is 2520 pixels tall, or 25.2 units, so at 50 its lower edge is still far above
// the view.
constexpr Vec2 kBlockingAway{0, 50};

// Turns the animation on or off, as `on` says. A missing object or one without an Animator is
// passed over.
void startAnimator(const Ref<Object>& thing, bool on) {
    if (!thing) return;
    if (const auto clip = thing->get<Animator>()) clip->setEnabled(on);
}

}  // namespace

// Each holder may be absent, which counts as nothing being open there.
bool MainMenuDonut::isPopupOpen() {
    if (StaticRef::isExitPanelOpen()) return true;
    if (const Ref<StaticRef> holder = StaticRef::instnace) {
        if (shown(holder->VideoConformiation) || shown(holder->NoVideo)) return true;
    }
    if (const Ref<AdsManager> ads = AdsManager::Instance) {
        if (ads->InternetPanel && shown(ads->InternetPanel->Panel)) return true;
    }
    return false;
}

void MainMenuDonut::onCreated() {
    if (const Ref<Object> music = findObject("BgSound")) {
        if (const auto source = music->get<AudioSource>()) source->clip = MainMeniClip;
    }
}

// The sound setting outlives this menu, so the switch's face has to be brought in line with it
// each time.
void MainMenuDonut::onStarted() {
    application().keepScreenAwake = true;
    input().multiTouch = false;
    showSoundFace();
    ButtonFalse();
    after(kIntroDelay, call(this, &MainMenuDonut::ButtonIn1));
}

// The chain is written last step first, because each step captures the one that follows it. It
// runs the other way: MoreGames, RateUs, PrivacyPolicy, SoundOnOff, PlayButton, Logo, then
// `ButtonTrue`.
void MainMenuDonut::ButtonIn1() {
    // Each step starts when the tween before it completes, and none outlives the menu.
    const Ref<MainMenuDonut> self = this;
    const auto step = [self](auto next) -> Action {
        return [self, next] {
            if (self) next(*self);
        };
    };
    // Play's looping swell also drives its scale, so it starts only here, after the tween that
    // brings Play to full size has completed.
    const Action logo = step([](MainMenuDonut& menu) {
        startAnimator(menu.PlayButton, true);
        tween(*menu.Logo)
            .localMoveY(kLogoY, kDropSeconds)
            .ease(Ease::OutBounce)
            .then(call(&menu, &MainMenuDonut::ButtonTrue));
    });
    const Action play = step([logo](MainMenuDonut& menu) {
        tween(*menu.PlayButton).scale(1, kDropSeconds).ease(Ease::OutElastic).then(logo);
    });
    const Action sound =
        step([play](MainMenuDonut& menu) { tween(*menu.SoundOnOff).localMove(kSoundAt, kSlideSeconds).then(play); });
    const Action privacy = step([sound](MainMenuDonut& menu) {
        startAnimator(menu.MoreGames, true);
        startAnimator(menu.RateUs, true);
        tween(*menu.PrivacyPolicy).localMove(kPrivacyAt, kSlideSeconds).then(sound);
    });
    const Action rate = step([privacy](MainMenuDonut& menu) {
        tween(*menu.RateUs).localMoveY(kLinksY, kDropSeconds).ease(Ease::OutBounce).then(privacy);
    });
    after(kIntroDelay, step([rate](MainMenuDonut& menu) {
              tween(*menu.MoreGames).localMoveY(kLinksY, kDropSeconds).ease(Ease::OutBounce).then(rate);
          }));
}

void MainMenuDonut::ButtonTrue() {
    for (const Ref<Object>& button : {PlayButton, PrivacyPolicy, RateUs, MoreGames, SoundOnOff}) {
        NumberedScene::setLive(button, true);
    }
    if (playHand) playHand->setActive(true);
}

// Used both before the intro and when Play is pressed. The hand goes too, so it never points at a
// button that does not respond.
void MainMenuDonut::ButtonFalse() {
    for (const Ref<Object>& button : {PlayButton, PrivacyPolicy, RateUs, MoreGames, SoundOnOff}) {
        NumberedScene::setLive(button, false);
    }
    if (playHand) playHand->setActive(false);
    log::info("{}", object().name);
}

// The object is called "SoundOn" whichever face it shows; only its drawing changes.
void MainMenuDonut::showSoundFace() const {
    const Ref<Object> face = findObject("SoundOn");
    if (!face) return;
    if (const auto sprite = face->get<SpriteRenderer>()) {
        sprite->sprite = Art(ss ? "numbered/menu/sound_on" : "numbered/menu/sound_off");
    }
}

// The flag flips first, since the face and the volume are both taken from it.
void MainMenuDonut::ClickOnSoundOnOff() {
    ss = !ss;
    showSoundFace();
    setMasterVolume(ss ? 1 : 0);
}

// Making the buttons dead first keeps a second press from starting another departure during the
// 0.3 s of shrinking. The animators stop before the tweens because Play's swell would fight the
// shrinking over the same scale.
void MainMenuDonut::ClickOnPlayButton() {
    ButtonFalse();
    startAnimator(PlayButton, false);
    startAnimator(Logo, false);
    for (const Ref<Object>& link : {RateUs, MoreGames}) {
        if (link) link->setActive(false);
    }
    for (const Ref<Object>& thing : {PlayButton, Logo}) {
        if (thing) tween(*thing).scale(0, kLeaveSeconds).ease(Ease::InBack);
    }
    // A build without the shop yet goes back to the hub rather than nowhere.
    after(kLeaveSeconds, [] { loadScene(findScene(kFirstScene) ? kFirstScene : kHubScene); });
}

// Polling means a dialog needs no call to the menu when it opens or closes. With none open, the
// time scale is put back to 1 every frame, so a pause set elsewhere does not last; with one open,
// it is left alone.
void MainMenuDonut::onUpdate() {
    const Ref<Object> blocking = findObject("Blocking");
    if (isPopupOpen()) {
        if (blocking) blocking->setLocalPosition(Vec2{0, 0});
        return;
    }
    gameClock().timeScale = 1;
    if (blocking) blocking->setLocalPosition(kBlockingAway);
}

}  // namespace pipkin::Donuts
