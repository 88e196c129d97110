/*
 * Turns taps on the settings panel into stored toggles, and carries the stored values to the sound
 * player and the controller. A toggle handler writes the preference first, because the pictures,
 * the mutes and the vibration value are then read back from it. On start the same values are
 * applied once without a tap.
 */
#include "modes/cake/settings/settings_ui.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/prefs.h"
#include "platform/services/app_config.h"
#include "platform/services/device.h"
#include "platform/services/services.h"

namespace pipkin {

namespace {

/// Turns a stored toggle over and returns whether it is now on.
bool flip(std::string_view key) {
    // Storage is inverted, with 0 for on. A stored 0 gives nowOn false and writes 1; any other
    // value gives true and writes 0.
    const bool nowOn = !cakeSettings::isOn(key);
    prefs().setInt(key, nowOn ? 0 : 1);
    return nowOn;
}

void click() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
}

void applyVibration() {
    // The raw stored number is passed on, 0 for on, and not a bool.
    if (GameController::Instance)
        GameController::Instance->vibrationValue = prefs().getInt(cakeSettings::kVibration, 0);
}

void showFace(const Ref<Image>& image, bool on, Art onArt, Art offArt) {
    if (image) image->sprite = on ? onArt : offArt;
}

}  // namespace

void SettingsUI::onStarted() {
    const AppConfig& config = services().config;
    // A privacy link already set on the behaviour wins over the configured one, whereas a
    // configured store prefix replaces url.
    if (PrivacyLink.empty()) PrivacyLink = config.links.privacyPolicy;
    if (!config.links.storePrefix.empty()) url = config.links.storePrefix + config.identifier;
    showToggles();
    if (SoundManager::Instance) {
        SoundManager::Instance->AudioSoundOfOn();
        SoundManager::Instance->AudioMusicOfOn();
    }
    applyVibration();
}

void SettingsUI::showToggles() const {
    showFace(MusicImage, cakeSettings::isOn(cakeSettings::kMusic), MONSp, MOffSp);
    showFace(soundImage, cakeSettings::isOn(cakeSettings::kSound), SONSp, SOffSp);
    showFace(VibarationImage, cakeSettings::isOn(cakeSettings::kVibration), vibONSp, vibOffSp);
}

void SettingsUI::onMusicButton() {
    const bool on = flip(cakeSettings::kMusic);
    showToggles();
    reportCakeWord(on ? "musicOn" : "musicOf");
    if (SoundManager::Instance) SoundManager::Instance->AudioMusicOfOn();
    click();
}

void SettingsUI::onSoundButton() {
    const bool on = flip(cakeSettings::kSound);
    showToggles();
    reportCakeWord(on ? "SoundOn" : "SoundOf");
    // The mute is set before the click plays, so the tap that turns the sound off is silent and
    // the one that turns it on can be heard.
    if (SoundManager::Instance) SoundManager::Instance->AudioSoundOfOn();
    click();
}

void SettingsUI::onVibButton() {
    const bool on = flip(cakeSettings::kVibration);
    showToggles();
    reportCakeWord(on ? "vibrationOn" : "vibrationOf");
    applyVibration();
    click();
}

void SettingsUI::SettingPanalOn() {
    if (Settingpanal) Settingpanal->setActive(true);
    reportCakeWord("settingPanalOn");
    click();
}

void SettingsUI::SettingPanalOf() {
    if (Settingpanal) Settingpanal->setActive(false);
    reportCakeWord("settingPanalclose");
    click();
}

void SettingsUI::PrivacyPolicyFun() {
    if (!PrivacyLink.empty()) device().openLink(PrivacyLink);
    reportCakeWord("PrivacyClick");
    click();
}

void SettingsUI::RatesFun() {
    if (!url.empty()) device().openLink(url);
    reportCakeWord("RateUsClick");
    click();
}

void SettingsUI::onBackButton() {
    click();
}

}  // namespace pipkin
