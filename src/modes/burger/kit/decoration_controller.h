#pragma once

#include "modes/burger/kit/controller.h"

namespace pipkin {

/// What the two decoration scenes do alike: a column of category tabs, each with a panel of items that pop in on the
/// dish, and a tick that ends the choosing.
class DecorationController : public BurgerController {
public:
    // One for each category: its tab, the tab's highlight, its panel, and the hint that leads to it.
    Refs<Button> listofbtn;
    Refs<Object> listofimg, listofscrol, handIndicators;

    /// An item's frame: plain, and chosen.
    Art sp1, sp2;
    /// Takes no taps while an item pops in.
    Ref<Canvas> mainCanvas;
    /// The dish, which the tick serves.
    Ref<Object> plateObject;
    /// Particles with a sound.
    Ref<Object> smallParticles;
    Refs<AudioSource> kidsSound;

    /// The scale of a tab that is not pulsing.
    const float restingScale;

    /// A tab was pressed.
    virtual void btn_click(int category) = 0;

protected:
    /// A video's placement is `placementStart` and the item's name.
    DecorationController(const ChainLink& link, std::string_view placementStart, float restingScale)
        : BurgerController(link), restingScale(restingScale), placementStart_(placementStart) {}

    /// Offers the first tab, with its hint.
    void onStarted() override;

    bool isOpen(int category) const { return listofscrol.at(category)->isActive(); }
    /// Shows that category's panel and highlight alone.
    virtual void openCategory(int category);
    /// Reports, cheers and frames a free item, whose category is then `value`. Returns false for a locked one, having
    /// asked for its video, and for any once the dish is served.
    bool accept(Object& button, std::string_view rewardKey);
    Routine popInUntouched(Ref<Object> thing);
    /// Reports the tick and returns true, the first time.
    bool claimTick();
    bool isServed() const { return served_; }

    /// The open category.
    int value = 0;

private:
    void markFrameOf(const Object& button) const;

    const std::string_view placementStart_;
    bool served_ = false;
};

}  // namespace pipkin
