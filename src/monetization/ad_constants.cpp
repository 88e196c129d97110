/*
 * Keeps two yes/no switches as numbers in the stored preferences, asks the device about its
 * connection, and maps ad formats to sample units. Only a stored 1 counts as yes.
 */
#include "monetization/ad_constants.h"

#include "monetization/messages.h"
#include "platform/prefs.h"
#include "platform/services/device.h"

namespace pipkin {

bool AdConstants::InternetAvailable() {
    return device().isOnline();
}

bool AdConstants::PolicyAccepted() {
    return prefs().getInt("PrivacyPolicy") == 1;
}

// AdsManager reads this when it is created, so `EnableLogs` stores the wish but does not itself
// turn the log on.
bool AdConstants::UseLogs() {
    return prefs().getInt("UseLogs") == 1;
}

void AdConstants::AcceptPolicy() {
    prefs().setInt("PrivacyPolicy", 1);
}

void AdConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    prefs().setInt("UseLogs", 1);
}

// Banner and MREC share one unit. The views point at string literals, so they stay valid for the
// whole run.
std::string_view AdConstants::GetAdmobTestID(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::MREC: return "ca-app-pub-3940256099942544/6300978111";
        case AdFormat::Interstitial: return "ca-app-pub-3940256099942544/1033173712";
        case AdFormat::Rewarded: return "ca-app-pub-3940256099942544/5224354917";
        case AdFormat::AppOpen: return "ca-app-pub-3940256099942544/9257395921";
        case AdFormat::NativeAd: return "ca-app-pub-3940256099942544/2247696110";
        default: return {};
    }
}

}  // namespace pipkin
