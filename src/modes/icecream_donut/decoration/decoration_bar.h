#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// A bar of decorations. Its items either replace one picture on the dish, or fill whichever of several slots was
/// chosen last.
class S4bar : public Behaviour {
public:
    /// The bar that was opened for the first time most recently.
    static inline Ref<S4bar> instance;
    /// The slot that is being filled.
    static inline PerRun<int> value{0};

    /// Its category's button.
    Ref<Object> myButton;
    /// True until the controller has moved on from this bar.
    bool isScaleNext = false;

    // One picture.
    Ref<SpriteRenderer> decoObj;
    Ref<Canvas> mainCanvas;
    Ref<ParticleSystem> smallParticles;
    Refs<AudioSource> completionSound;
    /// What the first choice opens up, and its hint.
    Ref<Object> nextBtnToEnable, nextBtnToEnable_indicator;
    /// A choice in the last bar shows `tick`.
    bool islastOption = false;
    Ref<Object> tick;

    // Slots.
    Refs<Object> listofthings;
    Refs<Object> listofsmallbar, listofbarbtn, decoration_items;
    /// The background of a slot box: plain and highlighted.
    Art sp1, sp2;
    Ref<Object> self_nextBtnToEnable;
    Ref<AudioSource> ClickSound;

    /// Puts the button's picture on the dish, or asks for the video that unlocks it.
    void selectionBtnFun(Ref<Image> spr_image);

    /// Opens the sub-bar of slot `val`.
    void btn_click(int val);
    /// Fills the slot with item `val`, or clears it when the pressed button is named "null".
    void barbtn_fun(int val);
    /// Fills the slot with the picture of sub-bar `val`.
    void smallbar_btn(int val);

private:
    void onCreated() override { instance = this; }
    void onStarted() override;
    void offerNextCategory();
    void onItemGrown();
    void highlightBox(const Object& row, int box) const;
    void fillSlot(Art picture) const;
};

}  // namespace pipkin
