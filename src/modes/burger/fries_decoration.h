#pragma once

#include "modes/burger/kit/controller.h"
#include "platform/per_run.h"

namespace pipkin {

/// Runs the last scene of the burger mode. The fries get a plate, a box, a sauce and a powder, each category opening
/// when the one before it has been chosen from, and are then eaten.
class Scene13 : public BurgerController {
public:
    enum Category { kPlate, kBox, kSauce, kPowder };
    /// The places in `listofthings` that are used: the fries that take the sauce, the powder's picture, what appears
    /// once a powder has popped in, and what appears as soon as one is chosen.
    enum Thing { kSaucedFries = 2, kPowderLayer = 3, kAfterPowder = 6, kWithPowder = 7, kThingCount };

    /// The scale of a category button that is not pulsing.
    static constexpr float kRestingScale = 0.9f;
    /// Where the tick sends `plateObject`.
    static constexpr Vec2 kServedPosition{-454.7f, -8.6f};

    static inline Ref<Scene13> instance;
    /// The open category.
    static inline PerRun<int> value{kPlate};

    // One for each category: its button, option bar, highlight and hand.
    Refs<Button> listofbtn;
    Refs<Object> listofscrol, listofimg, handIndicators;

    // The options, by the number in their buttons' names.
    Ref<SpriteRenderer> plate_obejct;
    std::vector<Art> plates_options;
    Refs<Object> listofFriesBox, sauces_options;
    std::vector<Art> listofpowder;

    Refs<Object> listofthings;
    /// Shown while the sauce bar is open.
    Ref<Object> mask_1, mask_2;
    /// Takes no taps while a choice pops in.
    Ref<Canvas> mainCanvas;
    /// An option's frame: plain, and chosen.
    Art sp1, sp2;
    Ref<Object> content_scrollers, plateObject;
    Ref<ParticleSystem> smallParticles;
    Refs<AudioSource> kidSound;

    Scene13() : BurgerController(burgerChain::kFriesDecoration) {}

    void btn_click(int category);
    void plateBtnFun(Ref<Object> button);
    /// Chooses a box, a sauce or a powder, by the open category.
    void scrol_fun(Ref<Object> button);
    void tickBtnFun();
    void eat_btn_event() { report("Eat_Btn_Clicked"); }
    /// Marks the mode complete and returns to the hub.
    void delayFun();
    void disableAllSouces() { each::setActive(sauces_options, false); }
    void disableAllFriesBoxes() { each::setActive(listofFriesBox, false); }

    void onCue(Cue cue) override;

private:
    void onCreated() override;
    void onStarted() override;
    void switchTheScene() override { delayFun(); }

    /// Reports and cheers a free option, or asks for a locked one's video and returns false.
    bool accept(Object& button, std::string_view rewardKey);
    void markFrameOf(const Object& button) const;
    void chooseBox();
    void chooseSauce();
    void choosePowder();
    Routine pop(Ref<Object> choice, Ref<Object> thenShow = {});

    void unlock(Category category);
    void pulse(int category) const;
    void stopPulse(int category) const;
    /// Empty where the list has nothing.
    Ref<Object> thing(Thing place) const;
    Ref<SpriteRenderer> pictureOf(Thing place) const;

    /// The last plate's number, and the last number of any other option.
    std::size_t index = 0, valor = 0;
};

}  // namespace pipkin
