#pragma once

#include "host/services/ad_screen.h"
#include "host/services/courier.h"
#include "host/services/settings.h"
#include "platform/services/mediated_ads.h"

namespace pipkin {

/// Stands in for the second ad network.
class LocalMediatedAds final : public MediatedAds {
public:
    static constexpr std::string_view kName = "network 2";
    static constexpr float kBannerRefreshSeconds = 60;

    LocalMediatedAds(const ServiceSettings& settings, Courier& courier, AdScreen& screen)
        : settings(settings), courier(courier), screen(screen) {}

    void setUserConsent(bool given) override { userConsent = given; }
    void initialize(const Setup& given, ServiceCallback started) override;
    // Replaces only the listener: the slot keeps its unit and its readiness.
    void listen(AdFormat format, Listener listener) override { slots[format].listener = std::move(listener); }

    void load(AdFormat format, const std::string& unit) override;
    bool isReady(AdFormat format) const override;
    void show(AdFormat format) override;

    void createBanner(const Banner& banner) override;
    void startBannerRefresh() override;
    void showBanner() override;
    void hideBanner() override;
    // A refresh that is under way is not cancelled here; it finds the null placard at its next
    // tick and stops.
    void destroyBanner() override { placard.reset(); }

    /// What the network has been told, if anything yet.
    std::optional<bool> userConsent;
    std::optional<Setup> setup;
    // Called at the start of every load, banner refreshes included, before the outcome is known.
    std::function<void(AdFormat)> onLoad;
    std::function<void(const MediatedAdInfo&)> onImpression;

private:
    // What is known of one format. A slot comes into being on first use, and its empty unit gets
    // no ad until a load names one.
    struct Slot {
        Listener listener;
        std::string unit;
        bool ready = false;
    };

    void answerLoad(AdFormat format);
    void pay(AdFormat format);
    void refreshBannerLater();

    const ServiceSettings& settings;
    Courier& courier;
    AdScreen& screen;
    std::map<AdFormat, Slot> slots;
    std::shared_ptr<Placard> placard;
    // Stays true after the banner is destroyed, until the next tick, so two refresh chains never
    // run side by side.
    bool refreshing = false;
};

}  // namespace pipkin
