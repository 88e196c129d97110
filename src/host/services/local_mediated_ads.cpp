/*
 * Plays an ad network on a timer: a load is answered by the courier after a delay, from the
 * settings as they stand at that moment, and the answer is kept in one slot per format. Showing a
 * full-screen ad uses up its slot's readiness, so the next show needs a new load. The banner lives
 * on a placard held together with the screen. The delayed calls capture this object, so it must
 * still exist when they run.
 */
#include "host/services/local_mediated_ads.h"

#include <utility>

#include "host/services/ad_market.h"

namespace pipkin {

void LocalMediatedAds::initialize(const Setup& given, ServiceCallback started) {
    setup = given;
    courier.deliverAfter(kAdStartSeconds, std::move(started));
}

void LocalMediatedAds::load(AdFormat format, const std::string& unit) {
    if (onLoad) onLoad(format);
    slots[format].unit = unit;
    courier.after(kAdLoadSeconds, [this, format] { answerLoad(format); });
}

void LocalMediatedAds::answerLoad(AdFormat format) {
    Slot& slot = slots[format];
    slot.ready = settings.online && settings.mediatedFill.has(format) && !slot.unit.empty();
    if (format == AdFormat::Banner) {
        // A banner destroyed while its load was pending has nothing left to update.
        if (!placard) return;
        placard->loaded = slot.ready;
        placard->onImpression = [this] { pay(AdFormat::Banner); };
    }
    courier.deliver(slot.ready ? slot.listener.loaded : slot.listener.loadFailed);
}

bool LocalMediatedAds::isReady(AdFormat format) const {
    return settings.online && slots.contains(format) && slots.at(format).ready;
}

void LocalMediatedAds::show(AdFormat format) {
    // The listener is looked up when the event fires, so one replaced while the ad is up gets the
    // event.
    const auto raising = [this, format](ServiceCallback Listener::*event) {
        return [this, format, event] { courier.deliver(slots[format].listener.*event); };
    };
    if (!isReady(format)) return;
    if (!screen.present({format, kName, raising(&Listener::rewarded), raising(&Listener::hidden)})) return;
    // Only after the screen has taken the ad: a refused one stays ready for another try.
    slots[format].ready = false;
    pay(format);
}

void LocalMediatedAds::pay(AdFormat format) {
    // Revenue is in whole units: 2500 micros become 0.0025.
    const MediatedAdInfo info{priceInMicros(format) / 1e6, "Placeholder", slots[format].unit};
    if (onImpression) onImpression(info);
    courier.deliver(slots[format].listener.paid, info);
}

void LocalMediatedAds::createBanner(const Banner& banner) {
    placard = screen.addPlacard({AdFormat::Banner, kName, banner.size, banner.position});
    load(AdFormat::Banner, banner.unit);
}

void LocalMediatedAds::startBannerRefresh() {
    if (placard && !std::exchange(refreshing, true)) refreshBannerLater();
}

void LocalMediatedAds::refreshBannerLater() {
    courier.after(kBannerRefreshSeconds, [this] {
        // Without a banner the chain of refreshes ends and may be started anew. A banner made
        // again before this tick goes on with the old chain.
        refreshing = placard != nullptr;
        if (!refreshing) return;
        load(AdFormat::Banner, slots[AdFormat::Banner].unit);
        refreshBannerLater();
    });
}

void LocalMediatedAds::showBanner() {
    if (placard) placard->shown = true;
}

void LocalMediatedAds::hideBanner() {
    if (placard) placard->shown = false;
}

}  // namespace pipkin
