/*
 * Chooses which of the two networks draws the banner, and leaves the medium rectangle to the
 * first. BannerStatus holds what the game wants, not what has loaded, so the load callbacks can
 * respect a hide that came in the meantime. `Admob` and `Applovin` are used untested and must be
 * set before a call arrives here.
 */
#include "monetization/ads_manager.h"
#include "monetization/first_network.h"
#include "monetization/second_network.h"

namespace pipkin {
namespace {

constexpr int kHalfBannerWidth = 320;

}  // namespace

void AdsManager::ShowBanner() {
    BannerStatus = true;
    // A value other than 0 leaves the banner to the first network; if that one has not loaded yet,
    // only the wish is recorded.
    if (RemoteSettings().BannerZeroMeanxMax != 0) {
        if (Admob->BannerStatusAdombIsloaded) Admob->ShowBanner();
        return;
    }
    if (Applovin->bannerCreated && Applovin->bannerLoaded) return Applovin->ShowBanner();
    if (Applovin->isInitialized) Applovin->InitializeBannerAds();
    // The first network's banner stands in until the second's has loaded.
    Admob->ShowBanner();
}

void AdsManager::handOverToSecondBanner() {
    // Hidden first, so that the two banners do not overlap.
    Admob->HideBanner();
    BannerStatus ? Applovin->ShowBanner() : Applovin->HideBanner();
}

void AdsManager::fallBackOnFirstBanner() {
    Applovin->HideBanner();
    BannerStatus ? Admob->ShowBanner() : Admob->HideBanner();
}

void AdsManager::HideBanner() {
    BannerStatus = false;
    Applovin->HideBanner();
    Admob->HideBanner();
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    Applovin->DestroyBanner();
    Admob->DestroyBanner();
}

void AdsManager::RepositionBanner(AdPosition pos, BannerWidth width) {
    if (pos == BannerPos && width == BannerSize) return;
    BannerPos = pos;
    BannerSize = width;
    Applovin->DestroyBanner();
    Admob->DestroyBanner();
}

void AdsManager::HideAllBanners() {
    // Must be read before `HideBanner`, which clears BannerStatus.
    BannerWasActive = BannerStatus;
    HideBanner();
    HideMREC();
}

void AdsManager::ResumeAllBanners() {
    if (BannerWasActive) ShowBanner();
}

void AdsManager::resume_banner_fun() {
    Applovin->resume_banner_fun();
}

AdPosition AdsManager::MaxBannerPos() const {
    // Relies on the order of the enumerators: whatever lies outside Top to Center becomes Bottom.
    const bool known = BannerPos >= AdPosition::Top && BannerPos <= AdPosition::Center;
    return known ? BannerPos : AdPosition::Bottom;
}

AdSize AdsManager::bannerAdSize() const {
    return {.width = BannerSize == BannerWidth::Half ? kHalfBannerWidth : 0};
}

void AdsManager::ShowMREC() {
    MrecStatus = true;
    Admob->ShowMREC();
}

void AdsManager::HideMREC() {
    MrecStatus = false;
    Admob->HideMREC();
}

void AdsManager::DestroyMREC() {
    MrecStatus = false;
    Admob->DestroyMREC();
}

void AdsManager::RepositionMREC(AdPosition newPos) {
    // The exchange returns the old position, so asking for the current one again destroys nothing.
    if (std::exchange(MrecPos, newPos) != newPos) DestroyMREC();
}

}  // namespace pipkin
