#pragma once

#include <array>

#include "modes/burger/kit/decoration_controller.h"
#include "platform/per_run.h"

namespace pipkin {

/// Runs the decoration scene: plate, buns, fillings and sauce are picked in turn, and the burger is served.
class Scene22 : public DecorationController {
public:
    static inline Ref<Scene22> instance;
    /// The sorting order of the next filling. It only ever rises.
    static inline PerRun<int> inc{8};

    enum Category { Plate, Buns, Filling, Sauce };
    static constexpr int kMaxLayers = 10;
    static constexpr float kSauceScale = 0.392f;
    static constexpr Vec2 kServedAt{-0.27f, 0.517f};

    /// The hand among each category's items.
    Refs<Object> panelHands;
    /// Holds the tabs' hints, until the sauces have been opened.
    Ref<Object> handsObj;

    struct {
        Ref<SpriteRenderer> plate, bottomBun, topBun;
        /// The parent of the fillings.
        Ref<Object> plateObj2;
        Ref<Object> undoBtn;
    } listofthings;
    /// The choices, by the index in their buttons' names.
    std::vector<Art> listofplate, listofbundown, listofbunup, listofdeco;
    Refs<Object> sauceOBJs;
    /// For each layer: where it lies, and the y of the top bun over it.
    std::array<Vec2, kMaxLayers> listofpos{};
    std::array<float, kMaxLayers> listofburger_y{};
    /// The fillings, from the bottom up.
    Refs<Object> stackofdec;

    Ref<Object> tickBtn, Game_Scrollers, eatBtn, SpriteMaskOBJ;

    Scene22() : DecorationController(burgerChain::kDecoration, "Burger_Decoration_Scene_", 1) {}

    void btn_click(int category) override;
    void decoBtnsEvent(Ref<Object> button) { report(button->name + "_clicked"); }
    void scrol_btn(Ref<Object> button);
    void sauceSelectionBtn(Ref<Object> button);
    void undo_fun();
    void tickBtnFun();
    void enableSpritemaskFun() { SpriteMaskOBJ->setActive(true); }
    void disableSpritemaskFun() { SpriteMaskOBJ->setActive(false); }
    /// Leaves without a report, and stores nothing.
    void nextBtnFun() override;

private:
    void onCreated() override;
    void openCategory(int category) override;

    void guideToNextTab();
    void dress(SpriteRenderer& part, const std::vector<Art>& choices);
    void addFilling();
    void restTopBun();
    Routine showSauce(Ref<Object> sauce);
    Routine serve();

    /// The open category has already unlocked the next one.
    bool isAnimated = false;
    /// The indices last read from an item's and a sauce's name.
    int valor = 0, sauceValue = 0;
};

/// Completes the decoration scene when its object is activated.
class RepeatBurgerScene : public Behaviour {
    void onEnabled() override { Scene22::instance->completeScene(); }
};

/// From a run's second visit on, shows Next at once.
class BurgerScene22 : public Behaviour {
public:
    static inline PerRun<bool> FirstTime{false};
    /// Either may be empty.
    Ref<Object> Loading, Next;

private:
    void onStarted() override;
};

/// Shows a hint whenever its own object is put away.
class ShowIndicator : public Behaviour {
public:
    Ref<Object> Indicator;

private:
    void onEnabled() override { Indicator->setActive(false); }
    void onDisabled() override;
};

}  // namespace pipkin
