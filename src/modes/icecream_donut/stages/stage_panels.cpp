/*
 * Unlocks the sub-level panels from saved progress and flies them in when the screen opens.
 * `onEnabled` hides the locks of open panels and starts the flight, which ends by animating the
 * open panels and showing the hand.
 */
#include "modes/icecream_donut/stages/stage_panels.h"

#include "core/props/fly_in.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/reports.h"
#include "monetization/ads_manager.h"

namespace pipkin {

bool IcecreamSubSelction::isOpen(int panel) {
    // Panel 0 needs no key, so keys sit one place lower: panel 1 reads "icecreamMaking", panel 3
    // "icecreamFactory". Valid panels are 0 to 3.
    constexpr std::string_view kKeys[] = {"icecreamMaking", "icecreamDecoration", "icecreamFactory"};
    return panel == 0 || prefs().getInt(kKeys[panel - 1]) == 1;
}

void IcecreamSubSelction::onEnabled() {
    const Ref<Object> locks[] = {Making, Decoration, Factory};
    for (int panel = 1; panel <= std::ssize(locks); ++panel) {
        if (isOpen(panel)) locks[panel - 1]->setActive(false);
    }
    // Taken only once, since after an intro cut short the panels may not stand at their resting
    // places.
    if (initLevelPositions.empty()) initLevelPositions = gatherForFlyIn(gameLevels);
    // Closing the screen cuts the intro short, so it runs again until it has been seen through.
    if (!introduced_) start(flyThePanelsIn());
}

Routine IcecreamSubSelction::flyThePanelsIn() {
    co_await seconds(1);
    co_await flyInTurn(gameLevels, shadows, initLevelPositions);
    for (int panel = 0; panel < std::ssize(gameLevels); ++panel) {
        // Animators wait until the flight is over, and a locked panel's stays off.
        gameLevels[panel]->get<Animator>()->setEnabled(isOpen(panel));
    }
    // The hand keeps away while the panel naming an earlier stage is open.
    handIndicator->setActive(!PreviousPanel->isActive());
    introduced_ = true;
}

void IcecreamSubSelction::Home() {
    reportIceCreamFunnel(Events::LevelSelection, Events::Back);
    loadScene(kHubScene);
}

void IcecreamSubSelction::showPreviousPanel(Art background, Art header) {
    PanelBg->sprite = background;
    Panel_Header->sprite = header;
    PreviousPanel->setActive(true);
}

void IcecreamSubSelction::plesaeSelectTheItemFun() {
    handIndicator->setActive(true);
    pleaseSelectTheItem->play();
}

void IcecreamSubSelction::btnSelected() {
    cancelInvoke(&IcecreamSubSelction::plesaeSelectTheItemFun);
    handIndicator->setActive(false);
}

void IcecreamSubSelction::ShowAd() {
    offerInterstitial();
}

}  // namespace pipkin
