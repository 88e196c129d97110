// The hub's settings drop-down, and the panels and links that it leads to.

#include "core/hub/game_selection.h"
#include "core/hub/links.h"
#include "core/kit/lists.h"
#include "core/kit/sound_switch.h"
#include "core/scene_kit.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_values.h"
#include "platform/services/device.h"

namespace pipkin {

namespace {

constexpr std::string_view kScreen = "Main_Screen_Events";
constexpr std::string_view kDropDown = "Menu_Drop_Down";
constexpr std::string_view kPrivacy = "Privacy_Panel";
constexpr std::string_view kAcceptedKey = "privacyAccept";

void showBanner() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

}  // namespace

// The button stays disabled for the 0.25 s of the tween, because isSettingOpen flips only at its
// end: a tap in between would aim for the same scale again. Only the height changes, from 0 to 1
// when opening.
void GameSelection::MenuButton1(Ref<Button> button) {
    button->setEnabled(false);
    report({kScreen, "Menu_Btn_Clicked"});
    if (ClickSound) ClickSound->play();
    tween(settingBtnsGrid).scale({1, isSettingOpen ? 0 : 1}, 0.25f).then([self = Ref(this), button] {
        self->isSettingOpen = !self->isSettingOpen;
        button->setEnabled(true);
    });
}

void GameSelection::MenuButton() {
    ClickSound->play();
    toggle = !toggle;
    each::setActive(MenuButtons, toggle);
    each::setActive(SideButtons, !toggle);
}

void GameSelection::SoundToggle() {
    ClickSound->play();
    // Flipped first, since the report and the faces read the new value: a tap with the sound on
    // sets true, reports Volume_Off and shows SoundOff.
    soundToggle = !soundToggle;
    applySoundSwitch();
    report({kScreen, kDropDown, soundToggle ? "Volume_Off" : "Volume_On"});
    showSoundFaces();
}

void GameSelection::showSoundFaces() {
    for (const auto& face : {SoundBtn, SoundBtn1}) {
        if (face) face->sprite = soundToggle ? SoundOff : SoundOn;
    }
}

void GameSelection::ShowPrivacyPanel() {
    report({kScreen, kDropDown, kPrivacy});
    const bool accepted = prefs().getInt(kAcceptedKey) == 1;
    const bool readable = hasLink(Link::PrivacyPolicy);
    // Before acceptance Accept shows, with Visit beside it if there is a link. Afterwards only
    // VisitCenter can show, and without a link none of the three does. The banner hidden below
    // comes back through the handlers that close the panel.
    AcceptButton->setActive(!accepted);
    VisitButton->setActive(!accepted && readable);
    VisitCenter->setActive(accepted && readable);
    PrivacyPanel->setActive(true);
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void GameSelection::Accept() {
    showBanner();
    report({kScreen, kPrivacy, "Accept_Clicked"});
    prefs().setInt(kAcceptedKey, 1);
    closeWithAnimation(PrivacyPanel_ANIM, PrivacyPanel);
}

void GameSelection::Visit() {
    showBanner();
    report({kScreen, kPrivacy, "Visit_Clicked"});
    if (AdsValues::_instance) device().openLink(AdsValues::_instance->privacypolicy);
    // Visiting stores no acceptance, so a panel not yet accepted offers Accept again next time.
    closeWithAnimation(PrivacyPanel_ANIM, PrivacyPanel);
}

void GameSelection::ClosePanel_privacy(Ref<Object> panel) {
    showBanner();
    // Only the report depends on the panel's name; the animation played is the privacy panel's in
    // either case.
    if (panel->name.find("Privacy") != std::string::npos) report({kScreen, kPrivacy, "Cross_Btn_Clicked"});
    log::info("NAME: {}", name());
    closeWithAnimation(PrivacyPanel_ANIM, panel);
}

void GameSelection::dismissPrivacyPanel() {
    showBanner();
    closeWithAnimation(PrivacyPanel_ANIM, PrivacyPanel);
}

void GameSelection::closeWithAnimation(Ref<Animator> animator, Ref<Object> panel) {
    animator->play("specialvlBackAnim");
    // The panel stays active for 1 s so that the animation has time to play. The hand comes back
    // after the same delay.
    HelperFunctions::Invoke(this, call(panel, &Object::setActive, false), 1);
    HelperFunctions::Invoke(this, call(this, &GameSelection::showHandIndicator), 1);
}

void GameSelection::RateUS() {
    report({kScreen, kDropDown, "Rate_Us_Btn_Clicked"});
    // Stored on the tap itself, whether or not a rating follows.
    prefs().setInt("Rate", 1);
    device().openLink(*AdsValues::rates_us);
}

void GameSelection::MoreGames() {
    ClickSound->play();
    if (AdsValues::_instance) device().openLink(AdsValues::_instance->moreGames);
}

}  // namespace pipkin
