#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/stage.h"

namespace pipkin {

/// The cake mode's settings: music, sound and vibration, each a stored toggle that is on for 0, and the privacy
/// and rate links. It sits on an object that is active when its scene opens, so that the stored toggles reach the
/// sound player and the controller before the panel is ever shown.
class SettingsUI : public Behaviour {
public:
    Art MONSp, MOffSp, SONSp, SOffSp, vibONSp, vibOffSp;
    /// The toggles' pictures.
    Ref<Image> MusicImage, soundImage, VibarationImage;
    Ref<Object> Settingpanal;
    std::string PrivacyLink;
    /// The app's page in the store.
    std::string url;

    void onMusicButton();
    void onSoundButton();
    void onVibButton();
    void SettingPanalOn();
    void SettingPanalOf();
    void PrivacyPolicyFun();
    void RatesFun();
    void onBackButton();

private:
    void onStarted() override;
    void showToggles() const;
};

/// The settings button, at the top right of `canvas`, and the panel it opens. Returns the button; the settings
/// behaviour is on its holder, which stays active.
Node settingsPanel(Node canvas);

}  // namespace pipkin
