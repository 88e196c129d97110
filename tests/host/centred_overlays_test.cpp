#include <fmt/core.h>
#include <gtest/gtest.h>

#include "host/folders.h"
#include "host/services/ad_screen.h"
#include "host/services/local_consent.h"

namespace pipkin {
namespace {

using enum Orientation;

/// The middle of everything drawn in that drawing.
Vec2 middleOf(const DrawList& list, const Art& art) {
    Rect bounds{Vec2{1e6f}, Vec2{-1e6f}};
    for (const DrawItem& item : list.items) {
        if (item.quad.art != art) continue;
        for (const Vec2 corner : item.quad.corners) bounds = bounds.including({corner, corner});
    }
    return bounds.centre();
}

InputEvent press(Vec2 at) {
    return {InputEvent::Kind::PointerDown, 0, at};
}

/// Full-screen placeholders are drawn, and answer taps, in the middle of the view at any shape either way up.
class CentredOverlays : public testing::TestWithParam<View> {
protected:
    // For the drawings' sizes.
    static void SetUpTestSuite() { setAssetFolder(findAssetFolder().value()); }

    CentredOverlays() { detail::setCurrentView(GetParam()); }
    ~CentredOverlays() override { detail::setCurrentView({}); }

    DrawList drawn(const Overlay& overlay) const {
        DrawList list{.viewSize = GetParam().size};
        Painter painter(list);
        overlay.draw(painter);
        return list;
    }

    Vec2 middle() const { return GetParam().size / 2.0f; }
};

TEST_P(CentredOverlays, AVideoCardAndItsCrossAreWhereTheyAreDrawn) {
    AdScreen screen;
    bool closed = false;
    screen.present({AdFormat::Rewarded, "network", {}, [&] { closed = true; }});
    screen.step(1);
    const DrawList list = drawn(screen);
    EXPECT_EQ(middleOf(list, Art{"common/ads/frame"}), middle());

    // A finger where the cross would be on the bare frame misses it, unless the view is the frame.
    const Vec2 cross = middleOf(list, Art{"common/dialogs/cancel"});
    if (cross != AdScreen::kCloseButton) {
        screen.handle(press(AdScreen::kCloseButton));
        EXPECT_FALSE(closed);
    }
    screen.handle(press(cross));
    EXPECT_TRUE(closed);
}

TEST_P(CentredOverlays, TheConsentFormsAnswersAreWhereTheyAreDrawn) {
    ConsentForm form;
    std::optional<bool> answer;
    form.open("Hello", [&](bool accepted) { answer = accepted; });
    const DrawList list = drawn(form);
    EXPECT_EQ(middleOf(list, Art{"common/dialogs/panel"}), middle());

    // Both pills are one drawing; Accept is the right one.
    const Vec2 pills = middleOf(list, Art{"common/dialogs/pill"});
    form.handle(press(pills + Vec2(ConsentForm::kAcceptButton.x - ConsentForm::kDeclineButton.x, 0) / 2.0f));
    EXPECT_EQ(answer, std::optional(true));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CentredOverlays,
                         testing::Values(View{Landscape, {1920, 1080}}, View{Landscape, {2520, 1080}},
                                         View{Landscape, {1920, 1440}}, View{Portrait, {1080, 1920}}),
                         [](const auto& info) {
                             const View& view = info.param;
                             return fmt::format("{}{}x{}", view.orientation == Landscape ? "Landscape" : "Portrait",
                                                view.size.x, view.size.y);
                         });

}  // namespace
}  // namespace pipkin
