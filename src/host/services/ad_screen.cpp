/*
 * Draws and times placeholder ads of two kinds: placards, which lie over the view for as long as
 * an owner holds them, and a single card that covers it. The list holds placards weakly, so each
 * pass locks an entry and skips one whose owner has let go. While a card is up, step() moves only
 * its clock, and placards wait with their impressions. A card ends by that clock or by input, and
 * both ways go through close().
 */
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
constexpr Rect kCardArea{{510, 210}, {1410, 870}};

constexpr Color kInk = rgb(0x4A2C2A);
constexpr Color kSky = rgb(0xCFEBFF);
constexpr Color kBackdrop = rgb(0xDDF3EC);
/// Every placeholder is a calm picture with this small mark in a corner; nothing in it needs reading.
constexpr std::string_view kMark = "Ad";

// From (0, 0), the top left, to (1, 1).
Vec2 cornerOf(AdPosition position) {
    // Indexed by the enumerator's value, so the order here must follow AdPosition; at() throws for
    // a value past the seventh.
    constexpr std::array<Vec2, 7> corners{{{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}}};
    return corners.at(std::size_t(position));
}

}  // namespace

// cornerOf() gives the share of the free space that goes left of and above the ad. In a 1920 by
// 1080 view, a 300 by 250 rectangle becomes 450 by 375; at (1, 1) its left edge is 24 + (1920 -
// 450 - 48) = 1446, so its right edge at 1896 keeps the margin of 24.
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
    // Expired entries are swept here, so the list does not grow with every placard ever added.
    std::erase_if(placards, [](const auto& entry) { return entry.expired(); });
    auto added = std::make_shared<Placard>(std::move(placard));
    placards.push_back(added);
    return added;
}

bool AdScreen::present(AdCard newCard) {
    // A refused card is dropped, and neither of its callbacks runs.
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

// A card that is not rewarded closes at 3 seconds. A rewarded one calls onEarned then, just once
// because the exchange empties it, and stays until 3.8 to show the open gift. One long step past
// 3.8 still earns before it closes.
void AdScreen::stepCard(float realSeconds) {
    cardAge += realSeconds;
    if (cardAge < kCardSeconds) return;
    if (current->format != AdFormat::Rewarded) return close();
    if (current->onEarned) std::exchange(current->onEarned, {})();
    if (cardAge >= kCardSeconds + kOpenGiftSeconds) close();
}

void AdScreen::handle(const InputEvent& event) {
    if (!current || cardAge < kDeafSeconds) return;
    // Closing a rewarded card before 3 seconds leaves onEarned uncalled.
    if (event.kind == InputEvent::Kind::BackKey) return close();
    if (event.kind != InputEvent::Kind::PointerDown) return;
    // A stray finger does not cost the child the reward.
    if (current->format != AdFormat::Rewarded ||
        distance(event.position, centredInView(kCloseButton)) < kCloseButtonSize / 2)
        close();
}

void AdScreen::close() {
    // The card is taken out before its callback runs, so onClosed may present the next one at
    // once. It must be set: unlike onEarned, it is called unchecked.
    std::exchange(current, std::nullopt)->onClosed();
}

void AdScreen::draw(Painter& painter) const {
    for (const auto& entry : placards) {
        if (const auto placard = entry.lock(); placard && placard->visible()) drawPlacard(painter, *placard);
    }
    if (current) drawCard(painter);
}

void AdScreen::drawMark(Painter& painter, Vec2 centre, float scale) const {
    painter.picture(mark, Rect::around(centre, mark.size() * scale));
    painter.text(kMark, centre + Vec2(0, 1) * scale, 22 * scale, kInk);
}

void AdScreen::drawPlacard(Painter& painter, const Placard& placard) const {
    const Rect area = placard.area();
    if (placard.format == AdFormat::Banner) {
        const Rect inside{area.min + Vec2(8, 12), area.max - Vec2(8, 6)};
        painter.panel(frame, {area.min + Vec2(0, 6), area.max}, kFrameBorder);
        // A banner wider than the strip has more sky on either side.
        painter.panel(bar, inside, 20, kSky);
        const float height = inside.size().y;
        painter.picture(strip, Rect::around(inside.centre(), strip.size() * (height / strip.size().y)));
        drawMark(painter, {inside.min.x + 40, inside.centre().y}, 0.9f);
        return;
    }
    const Rect inside{area.min + 16.0f, area.max - 16.0f};
    painter.panel(frame, area, kFrameBorder);
    // The meadow stands on the bottom, and the sky above it goes on to the top.
    painter.panel(bar, inside, 20, kSky);
    const Vec2 picture = meadow.size() * (inside.size().x / meadow.size().x);
    painter.picture(meadow, {{inside.min.x, inside.max.y - picture.y}, inside.max});
    drawMark(painter, inside.min + Vec2(44, 30), 1);
}

void AdScreen::drawCard(Painter& painter) const {
    const Rect card = centredInView(kCardArea);
    const float middle = card.centre().x;
    painter.fill({{0, 0}, viewSize()}, kBackdrop.withAlpha(std::min(cardAge / kFadeInSeconds, 1.0f)));
    painter.panel(frame, card, kFrameBorder);
    const Rect picture = Rect::around({middle, card.min.y + 40 + meadow.size().y / 2}, meadow.size());
    painter.picture(meadow, picture);
    drawMark(painter, picture.min + Vec2(54, 36), 1.2f);
    drawProgress(painter);
    painter.picture(cross,
                    Rect::around(centredInView(kCloseButton), cross.size() * (kCloseButtonSize / cross.size().x)));
}

void AdScreen::drawProgress(Painter& painter) const {
    const Rect kTrack = centredInView(Rect{{640, 770}, {1280, 810}});
    constexpr float kRound = 20;
    const float progress = std::min(cardAge / kCardSeconds, 1.0f);
    // The fill starts two corner radii wide, so that its rounded ends fit. On the unshifted track
    // its right end goes from 680 to 1280, and is at 980 after 1.5 seconds.
    const float filledTo = blend(kTrack.min.x + 2 * kRound, kTrack.max.x, progress);
    painter.panel(bar, kTrack, kRound, rgb(0xF1E2CC));
    painter.panel(bar, {kTrack.min, {filledTo, kTrack.max.y}}, kRound, rgb(0x9CE8C8));
    if (current->format != AdFormat::Rewarded) return;
    const bool earned = progress == 1;
    const Vec2 size = gift.size() * (earned ? 0.58f : 0.5f);
    // Both pictures stand on the same line, 34 below the track, so the gift grows upwards as it
    // opens.
    painter.picture(earned ? openGift : gift, Rect::around({kTrack.max.x + 20, kTrack.max.y + 34 - size.y / 2}, size));
}

}  // namespace pipkin
