#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

inline constexpr std::string_view kBurgerSelectionScene = "BurgerSelectionScene";

/// Opens the screen of the burger, the fries and the cold drink by flying their panels in.
class BurgerSelectionScene : public Behaviour {
public:
    /// From left to right. Each has an animator and an audio source.
    Refs<Object> gameLevels = Refs<Object>(3);
    Refs<Object> shadows = Refs<Object>(3);

    void sceneCompletedFun();

private:
    void onStarted() override;
    Routine flyThePanelsIn();

    std::vector<Vec2> initLevelPositions;
};

/// The carousel of the three cards, which are its children. It opens on the one after the one last started.
class SwapSelection : public Behaviour {
public:
    enum class levels { burger, fries, colddrink };

    static constexpr float kFrontScale = 1.04f, kSideScale = 0.7f;
    /// The values of `LevelControl`.
    static constexpr int kOfferBurger = 1, kOfferFries = 2, kOfferColdDrink = 3;
    static inline PerRun<int> LevelControl{kOfferBurger};

    /// Skips the start-up.
    bool SelectionTest = false;
    /// Where they stand at the start are the three slots, with the burger's in front.
    Ref<Object> BurgerButton, FriesButton, ColdDrinkButton;
    Ref<Button> NextBtn, BackBtn;
    /// The card in front. A turn changes it when it ends.
    levels Selected = levels::burger;

    void Next();
    void Previous();
    // These move nothing.
    void SelectBurger() { Selected = levels::burger; }
    void SelectFries() { Selected = levels::fries; }
    void SelectColdDrink() { Selected = levels::colddrink; }
    void ReportBurgerSelection();
    /// Back, from here, leaves the level selection.
    static void ReportBack();

private:
    void onStarted() override;
    Object& card(levels level) const;
    Routine turn(int steps, Ref<Button> arrow);

    Vec2 selectedPos{0}, friesPos{0}, colddrinkPos{0};
};

namespace Grelvane {

/// Shows one of the three panels at a time.
class SelectionScene : public Behaviour {
public:
    Ref<Object> BurgerPanel, FriesPanel, ColdDrinkPanel;
    Ref<AudioSource> closepanelSound;
    /// The panel that `Next` and `Back` step from: 0 burger, 1 fries, 2 cold drink.
    int count = 0;

    void Burger() { show(0); }
    void Fries() { show(1); }
    void ColdDrink() { show(2); }
    /// Wraps round; `Back` does not.
    void Next();
    void Back();
    void ClosePanel(Ref<Object> panel);

private:
    void show(int panel);
};

}  // namespace Grelvane
}  // namespace pipkin
