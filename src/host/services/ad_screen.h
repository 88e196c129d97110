#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/overlay.h"
#include "platform/services/ad_types.h"

namespace pipkin {

/// A placeholder for a banner or a medium rectangle.
struct Placard {
    AdFormat format;
    std::string_view network;
    AdSize size;
    AdPosition position;
    bool loaded = false;
    bool shown = false;
    /// Runs once, when the loaded ad is first on screen.
    std::function<void()> onImpression;

    bool visible() const { return loaded && shown; }
    Rect area() const;
};

/// A placeholder for a full-screen ad.
struct AdCard {
    AdFormat format;
    std::string_view network;
    std::function<void()> onEarned, onClosed;
};

/// Shows both ad networks' placeholders. A card pauses the app and takes all input, and always ends by itself.
class AdScreen final : public Overlay {
public:
    /// A rewarded card earns after this long; the others close.
    static constexpr float kCardSeconds = 3;
    /// On the landscape frame, which is drawn in the middle of the view.
    static constexpr Vec2 kCloseButton{1400, 230};

    /// The placard stays for as long as its owner keeps it.
    std::shared_ptr<Placard> addPlacard(Placard placard);
    /// False while another card is up.
    bool present(AdCard newCard);

    /// The card that is up, or null.
    const AdCard* card() const { return current ? &*current : nullptr; }
    /// The network whose placard of that format is on screen; empty if none is.
    std::string_view networkShowing(AdFormat format) const;

    void step(float realSeconds) override;
    void draw(Painter& painter) const override;
    bool isModal() const override { return current.has_value(); }
    void handle(const InputEvent& event) override;
    std::vector<Art> art() const override { return {frame, strip, meadow, mark, bar, gift, openGift, cross}; }

private:
    void stepCard(float realSeconds);
    void close();
    void drawMark(Painter& painter, Vec2 centre, float scale) const;
    void drawPlacard(Painter& painter, const Placard& placard) const;
    void drawCard(Painter& painter) const;
    void drawProgress(Painter& painter) const;

    std::vector<std::weak_ptr<Placard>> placards;
    std::optional<AdCard> current;
    float cardAge = 0;

    Art frame{"common/ads/frame"}, strip{"common/ads/strip"}, meadow{"common/ads/meadow"}, mark{"common/ads/mark"};
    Art bar{"common/ads/bar"}, gift{"common/ads/gift"}, openGift{"common/ads/gift_open"};
    Art cross{"common/dialogs/cancel"};
};

}  // namespace pipkin
