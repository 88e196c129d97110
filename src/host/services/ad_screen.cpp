#include "host/services/ad_screen.h"

#include <utility>

#include "host/services/centred.h"

namespace pipkin {
namespace {

constexpr float kOpenGiftSeconds = 0.8f;
constexpr float kFadeInSeconds = 0.25f;
// The second half of a double tap on a locked item must not close its video.
constexpr float kDeafSeconds = 0.3f;

constexpr float kBannerHeight = 90;
constexpr float kBannerPixelsPerPoint = 2;
constexpr float kRectanglePixelsPerPoint = 1.5f;
constexpr float kRectangleMargin = 24;
constexpr float kFrameBorder = 36;
constexpr float kCloseButtonSize = 140;
constexpr Rect kCardArea{{510, 150}, {1410, 930}};

constexpr Color kInk = rgb(0x4A2C2A);
constexpr Color kFaintInk = rgb(0xA98A6E);
constexpr Color kBackdrop = rgb(0xDDF3EC);
constexpr std::string_view kLabel = "Ad placeholder";

std::string_view titleOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded video placeholder";
        case AdFormat::AppOpen: return "App-open ad placeholder";
        default: return "Interstitial ad placeholder";
    }
}

// From (0, 0), the top left, to (1, 1).
Vec2 cornerOf(AdPosition position) {
    constexpr std::array<Vec2, 7> corners{{{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}}};
    return corners.at(std::size_t(position));
}

}  // namespace

Rect Placard::area() const {
    const bool isBanner = format == AdFormat::Banner;
    const float bannerWidth = size.width > 0 ? float(size.width) * kBannerPixelsPerPoint : viewSize().x;
    const Vec2 pixels =
        isBanner ? Vec2(bannerWidth, kBannerHeight) : Vec2(size.width, size.height) * kRectanglePixelsPerPoint;
    const float margin = isBanner ? 0 : kRectangleMargin;
    const Vec2 topLeft = margin + (viewSize() - pixels - 2 * margin) * cornerOf(position);
    return {topLeft, topLeft + pixels};
}

std::shared_ptr<Placard> AdScreen::addPlacard(Placard placard) {
    std::erase_if(placards, [](const auto& entry) { return entry.expired(); });
    auto added = std::make_shared<Placard>(std::move(placard));
    placards.push_back(added);
    return added;
}

bool AdScreen::present(AdCard newCard) {
    if (current) return false;
    current = std::move(newCard);
    cardAge = 0;
    return true;
}

std::string_view AdScreen::networkShowing(AdFormat format) const {
    for (const auto& entry : placards) {
        const auto placard = entry.lock();
        if (placard && placard->format == format && placard->visible()) return placard->network;
    }
    return {};
}

void AdScreen::step(float realSeconds) {
    if (current) return stepCard(realSeconds);
    for (const auto& entry : placards) {
        const auto placard = entry.lock();
        if (placard && placard->visible() && placard->onImpression) std::exchange(placard->onImpression, {})();
    }
}

void AdScreen::stepCard(float realSeconds) {
    cardAge += realSeconds;
    if (cardAge < kCardSeconds) return;
    if (current->format != AdFormat::Rewarded) return close();
    if (current->onEarned) std::exchange(current->onEarned, {})();
    if (cardAge >= kCardSeconds + kOpenGiftSeconds) close();
}

void AdScreen::handle(const InputEvent& event) {
    if (!current || cardAge < kDeafSeconds) return;
    if (event.kind == InputEvent::Kind::BackKey) return close();
    if (event.kind != InputEvent::Kind::PointerDown) return;
    // A stray finger does not cost the child the reward.
    if (current->format != AdFormat::Rewarded ||
        distance(event.position, centredInView(kCloseButton)) < kCloseButtonSize / 2)
        close();
}

void AdScreen::close() {
    std::exchange(current, std::nullopt)->onClosed();
}

void AdScreen::draw(Painter& painter) const {
    for (const auto& entry : placards) {
        if (const auto placard = entry.lock(); placard && placard->visible()) drawPlacard(painter, *placard);
    }
    if (current) drawCard(painter);
}

void AdScreen::drawPlacard(Painter& painter, const Placard& placard) const {
    const Rect area = placard.area();
    if (placard.format == AdFormat::Banner) {
        painter.panel(frame, {area.min + Vec2(0, 6), area.max}, kFrameBorder);
        const Vec2 centre = area.centre() + Vec2(0, 3);
        painter.picture(thumbnail, Rect::around({area.min.x + 74, centre.y}, thumbnail.size()));
        painter.text(kLabel, centre, 32, kFaintInk);
        painter.text(placard.network, {area.max.x - 26, centre.y}, 20, kFaintInk, TextAlign::Right);
        return;
    }
    painter.panel(frame, area, kFrameBorder);
    const Vec2 picture = meadow.size() * ((area.size().x - 40) / meadow.size().x);
    painter.picture(meadow, {area.min + 20.0f, area.min + 20.0f + picture});
    painter.text(kLabel, {area.centre().x, area.max.y - 80}, 36, kFaintInk);
    painter.text(placard.network, {area.centre().x, area.max.y - 38}, 22, kFaintInk);
}

void AdScreen::drawCard(Painter& painter) const {
    const Rect card = centredInView(kCardArea);
    const float middle = card.centre().x;
    painter.fill({{0, 0}, viewSize()}, kBackdrop.withAlpha(std::min(cardAge / kFadeInSeconds, 1.0f)));
    painter.panel(frame, card, kFrameBorder);
    painter.picture(meadow, Rect::around({middle, card.min.y + 40 + meadow.size().y / 2}, meadow.size()));
    painter.text(titleOf(current->format), centredInView(Vec2{960, 710}), 44, kInk);
    painter.text(current->network, centredInView(Vec2{960, 762}), 26, kFaintInk);
    drawProgress(painter);
    painter.picture(cross,
                    Rect::around(centredInView(kCloseButton), cross.size() * (kCloseButtonSize / cross.size().x)));
}

void AdScreen::drawProgress(Painter& painter) const {
    const Rect kTrack = centredInView(Rect{{640, 826}, {1280, 866}});
    constexpr float kRound = 20;
    const float progress = std::min(cardAge / kCardSeconds, 1.0f);
    const float filledTo = blend(kTrack.min.x + 2 * kRound, kTrack.max.x, progress);
    painter.panel(bar, kTrack, kRound, rgb(0xF1E2CC));
    painter.panel(bar, {kTrack.min, {filledTo, kTrack.max.y}}, kRound, rgb(0x9CE8C8));
    if (current->format != AdFormat::Rewarded) return;
    const bool earned = progress == 1;
    const Vec2 size = gift.size() * (earned ? 0.58f : 0.5f);
    painter.picture(earned ? openGift : gift, Rect::around({kTrack.max.x + 20, kTrack.max.y + 34 - size.y / 2}, size));
}

}  // namespace pipkin
