/*
 * Runs a home page's panels and links, and a pair of sound buttons. At its start the page
 * publishes itself as instance and checks battery and version, which only set ispanel. AcceptPanel
 * stores the key that PrivacyPolicyLink later reads to choose the buttons. The sound choice is
 * kept in one static value that all pairs share.
 */
#include "core/hub/menu_page.h"

#include "core/hub/links.h"
#include "monetization/ads_values.h"
#include "platform/platform.h"
#include "platform/services/app_config.h"
#include "platform/services/device.h"
#include "platform/services/remote_config.h"
#include "platform/services/services.h"

namespace pipkin {

void MainPageFunctions::onStarted() {
    instance = this;
    BetteryPanel();
    UpdatePanel();
}

void MainPageFunctions::BetteryPanel() {
    if (device().batteryLevel() < 0.07f) ispanel = true;
}

void MainPageFunctions::UpdatePanel() {
    const std::string latest = services().remoteSettings.json("VersionCode", "");
    // Any difference counts, not only a higher version, since the two are compared as text. An
    // empty answer means nothing to compare and is ignored.
    if (!latest.empty() && latest != services().config.version) ispanel = true;
}

void MainPageFunctions::RatePanel() {
    paneltrue->setActive(true);
    RateUs->setActive(true);
    ispanel = true;
}

void MainPageFunctions::RateUsLink() {
    ispanel = true;
    prefs().setInt("rateus", 1);
    device().openLink(*AdsValues::rates_us);
}

void MainPageFunctions::MoreGames() {
    device().openLink(*AdsValues::more_games);
}

void MainPageFunctions::ShowPrivacyPolicyPanel() {
    ispanel = true;
    GDPRPanel->setActive(true);
}

void MainPageFunctions::PrivacyPolicyLink() {
    // The buttons are switched before the panel shows; until acceptance they stay as they were
    // built.
    if (prefs().getInt("Accept") == 1) {
        Visitbutton->setActive(false);
        Accept->setActive(false);
        VisitCenter->setActive(hasLink(Link::PrivacyPolicy));
    }
    ShowPrivacyPolicyPanel();
}

void MainPageFunctions::Visit() {
    device().openLink(*AdsValues::privacy_policy);
}

void MainPageFunctions::AcceptPanel() {
    CloseGDPRPanel();
    prefs().setInt("Accept", 1);
}

void MainPageFunctions::CloseGDPRPanel() {
    paneltrue->setActive(false);
    GDPRPanel->setActive(false);
}

void MainPageFunctions::ExitApplication() {
    paneltrue->setActive(false);
    application().quit();
}

void SOUNDBTN::onStarted() {
    if (!soundOffBtn || !soundOnBtn) return log::error("Sound Button Refernce missing Pass them..");
    showTheState();
}

void SOUNDBTN::choose(int value) {
    val = value;
    setMasterVolume(float(value));
    showTheState();
}

void SOUNDBTN::showTheState() {
    // The unchosen value 2 is not 0, so it shows as sound on.
    soundOnBtn->setActive(*val != 0);
    soundOffBtn->setActive(*val == 0);
}

}  // namespace pipkin
