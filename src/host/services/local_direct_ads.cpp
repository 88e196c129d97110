/*
 * Plays an ad network whose answers arrive after a delay. Views and full-screen ads share one
 * request routine, which decides whether a load is filled. A filled full-screen load becomes an ad
 * that can be shown once, while a view marks its placard as loaded or not with each answer.
 * Listeners are told through the courier.
 */
#include "host/services/local_direct_ads.h"

#include "host/services/ad_market.h"

namespace pipkin {
namespace {

PaidValue paidFor(AdFormat format) {
    return {priceInMicros(format), "USD"};
}

}  // namespace

class LocalDirectAds::View final : public AdView {
public:
    View(LocalDirectAds& network, std::string unit, std::shared_ptr<Placard> placard)
        : network(network), unit(std::move(unit)), placard(std::move(placard)) {}

    void load(const AdRequest& request, Listener listener) override {
        // Copied to a local so that the callbacks below need not capture `this`: the view may be
        // gone when they run.
        Courier* courier = &network.courier;
        // The weak pointer keeps a pending request from holding the placard alive. If the placard
        // is gone by the time of the answer, the listener hears nothing.
        network.request({placard->format, unit, request}, [=, weak = std::weak_ptr(placard)](bool filled) {
            const auto alive = weak.lock();
            if (!alive) return;
            alive->loaded = filled;
            // Captures the listener and the price but not the placard, which would otherwise own a
            // pointer to itself and never be freed.
            alive->onImpression = [=, value = paidFor(alive->format)] { courier->deliver(listener.paid, value); };
            courier->deliver(filled ? listener.loaded : listener.loadFailed);
        });
    }
    void show() override { placard->shown = true; }
    void hide() override { placard->shown = false; }
    void moveTo(AdPosition position) override { placard->position = position; }

private:
    LocalDirectAds& network;
    std::string unit;
    std::shared_ptr<Placard> placard;
};

class LocalDirectAds::Ad final : public FullScreenAd {
public:
    Ad(LocalDirectAds& network, AdFormat format) : network(network), format(format) {}

    bool canShow() const override { return !spent && network.settings.online; }

    void show(Listener listener) override {
        Courier* courier = &network.courier;
        // Wraps an event so that the screen's call goes through the courier. It holds copies, not
        // the ad or the listener.
        const auto raising = [courier](ServiceCallback event) { return [=] { courier->deliver(event); }; };
        // An ad that the screen refuses is not spent, so it can be tried again.
        if (!canShow() ||
            !network.screen.present({format, kName, raising(listener.earned), raising(listener.closed)})) {
            return courier->deliver(listener.failedToShow);
        }
        spent = true;
        // These are handed over in the order that they happen; `earned` and `closed` are left to
        // the screen.
        courier->deliver(listener.opened);
        courier->deliver(listener.impression);
        courier->deliver(listener.paid, paidFor(format));
    }

private:
    LocalDirectAds& network;
    AdFormat format;
    bool spent = false;
};

void LocalDirectAds::initialize(const std::string&, bool underAgeOfConsent, ServiceCallback started) {
    taggedUnderAge = underAgeOfConsent;
    courier.deliverAfter(kAdStartSeconds, std::move(started));
}

std::unique_ptr<AdView> LocalDirectAds::createView(AdFormat format, const std::string& unit, AdSize size,
                                                   AdPosition position) {
    return std::make_unique<View>(*this, unit, screen.addPlacard({format, kName, size, position, false, true}));
}

void LocalDirectAds::load(AdFormat format, const std::string& unit, const AdRequest& adRequest, LoadResult done) {
    request({format, unit, adRequest}, [this, format, done](bool filled) {
        // A null ad tells the caller that the load was not filled.
        courier.deliver(done, filled ? std::make_shared<Ad>(*this, format) : nullptr);
    });
}

void LocalDirectAds::request(const Load& load, std::function<void(bool)> answer) {
    // Told at once of each request, whether or not it will be filled.
    if (onLoad) onLoad(load);
    // The settings are read when the delay ends, so a change during the wait decides the answer.
    // Filling depends on the format, not on the unit.
    courier.after(kAdLoadSeconds,
                  [this, format = load.format, answer] { answer(settings.online && settings.directFill.has(format)); });
}

}  // namespace pipkin
