#pragma once

#include "modes/burger/kit/decoration_controller.h"

namespace pipkin {

/// Runs the last scene of the burger mode. The fries get a plate, a box, a sauce and a powder, each category opening
/// when the one before it has been chosen from, and are then eaten.
class Scene13 : public DecorationController {
public:
    enum Category { Plate, Box, Sauce, Powder };

    /// Where the tick sends `plateObject`.
    static constexpr Vec2 kServedPosition{-454.7f, -8.6f};
    static inline Ref<Scene13> instance;

    // The options, by the number in their buttons' names.
    Ref<SpriteRenderer> plate_obejct;
    std::vector<Art> plates_options;
    Refs<Object> listofFriesBox, sauces_options;
    std::vector<Art> listofpowder;

    /// Any may be empty. Without its picture a sauce or a powder is not applied.
    struct {
        Ref<SpriteRenderer> saucedFries, powder;
        /// Shown afresh as soon as a powder is chosen.
        Ref<Object> shaker;
        /// Shown once a powder has popped in.
        Ref<Object> finishingButtons;
    } listofthings;
    /// Shown while the sauce bar is open.
    Ref<Object> mask_1, mask_2;
    Ref<Object> content_scrollers;

    Scene13() : DecorationController(burgerChain::kFriesDecoration, "Burger_Fries_Decoration_Scene_", 0.9f) {}

    void btn_click(int category) override;
    void plateBtnFun(Ref<Object> button);
    /// Chooses a box, a sauce or a powder.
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
    void switchTheScene() override { delayFun(); }
    void openCategory(int category) override;

    void chooseBox();
    void chooseSauce();
    Routine choosePowder();
    void unlock(Category category);

    /// The last plate's number, and the last number of any other option.
    std::size_t index = 0, valor = 0;
};

}  // namespace pipkin
