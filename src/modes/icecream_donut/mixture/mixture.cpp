/*
 * Leads the player from choosing a bowl, through two groups of ingredients, to the beater and out
 * of the scene. The grid opens two seconds after the start, and closing it for the first time
 * starts the game. From then on clip events call the next stage, while `TriggerScript::val` counts
 * the drops. Hints and the bowl button are held back whenever the grid is open or new items are
 * popping in.
 */
#include "modes/icecream_donut/mixture/mixture.h"

#include "core/hub/scene_order.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/reports.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/stages/stage_carousel.h"

namespace pipkin {
namespace {

constexpr int kIngredientCount = 6;
constexpr float kSlideSeconds = 0.5f;
constexpr float kGridOpenY = 168.41f, kGridClosedY = -320;
constexpr float kLiftedY = 1.247f;
constexpr float kBowlButtonY = -160;

/// What the scene keeps and reports in each of its modes.
struct Road {
    std::string_view playedKey, backEvent;
};

const Road& roadOf(const Scene2& scene) {
    static constexpr Road kIceCream{"isIcecreamMixtureScenePlayed", "back_btn_click_IcecreamMixtureScene"};
    static constexpr Road kDonut{"isDonutMixtureScenePlayed", "back_btn_click_DonutMixtureScene"};
    return scene.isDonutMixtureScene ? kDonut : kIceCream;
}

}  // namespace

void Scene2::onCreated() {
    // The first scene to be created keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
    modeWord = isDonutMixtureScene ? "Donut_Mode" : "Icecream_Mode";
    sceneWord = "Making_Scene";
    showNextIfPlayed(roadOf(*this).playedKey);
}

void Scene2::onStarted() {
    // The counter is static and may still hold drops from another scene, which would make the
    // sixth drop here come too early.
    TriggerScript::val = 0;
    report("Start");
    each::of(items_part_1, hideForPopIn);
    invoke(&Scene2::showTheBowlsGrid, 2);
}

void Scene2::onUpdate() {
    // Polled every frame. The sixth counted drop brings `val` to 6, and zeroing it below keeps the
    // next frame from reporting again.
    if (TriggerScript::val == kIngredientCount) {
        log::info("AdCall : {}", name());
        reportIceCreamFunnel(Events::IcecreamMaking, Events::Complete);
        log::info("i m in Scene2 = {}", kIngredientCount);
        TriggerScript::val = 0;
    }
    if (isGameStarted) pauseHintsWhileTouched();
    if (isNextBtnClicked()) {
        bowlsIndicator->setActive(false);
        hints->voice->stop();
    }
}

void Scene2::playInvokeRepeating() {
    if (!bowlGrid->isActive()) DragScene::playInvokeRepeating();
}

void Scene2::showTheBowlsGrid() {
    if (bowlGrid->isActive()) return;
    // Hints rest while the grid covers the scene; `closeGrid` or `showTheItems` brings them back.
    showHintNow = false;
    CancelInvokeRepeating();
    bowlGrid->get<AudioSource>()->play();
    tween(main_object).moveY(kLiftedY, kSlideSeconds);
    slideGridIn(bowlGrid, bowlsIndicator, kGridOpenY, kSlideSeconds);
}

void Scene2::bowlSelected(Ref<Image> bowlImg) {
    static constexpr VesselWords kWords[] = {
        {"Yellow_Bowl_Clicked"},
        {"Green_Bowl_Clicked", "waterMelonBowl_icecream", "_Making_Scene_Green_Bowl"},
        {"Blue_Bowl_Clicked", "rabbitBowl_icecream", "_Making_Scene_Blue_Bowl"}};
    const std::optional<int> index = bowls.choose(bowlImg, *this, kWords, modeWord);
    // Without an index no bowl was chosen, so the grid stays open.
    if (!index) return;
    burst(smallParticles);
    GlobalScript::bowlForIcecreamMixtureIndex = *index;
    bowlGridCloseBtnFun();
}

void Scene2::bowlGridCloseBtnFun() {
    panelCloseSound->play();
    // The lift may still be running when the grid is closed early, and it would pull against the
    // move back down in `closeGrid`.
    tween(main_object).kill();
    start(closeGrid());
}

Routine Scene2::closeGrid() {
    tween(main_object).localMove({0, 0}, kSlideSeconds);
    tween(bowl_object).localMove({0, 0}, kSlideSeconds);
    tween(bowl_object).scale(1, kSlideSeconds);
    // A second tap's slide ends this routine, so the game starts once.
    co_await slideGridOut(bowlGrid, bowlsIndicator, kGridClosedY, kSlideSeconds);

    // `std::exchange` returns the old value. The first close gets false and brings in the button
    // and the ingredients; each later close gets true and only resumes the hints and the button.
    if (std::exchange(isGameStarted, true)) {
        enableBowlButton(true);
        showHintNow = true;
        playInvokeRepeating();
    } else {
        co_await bringInGridButton(bowl_image, kBowlButtonY);
        // `back()` needs at least one ingredient in the first group.
        start(showTheItems(items_part_1, items_part_1.back()));
    }
}

/// Each pour arms the ingredient after it, so only the very first is armed here.
Routine Scene2::showTheItems(Refs<Object> items, Ref<Object> firstToDrag) {
    co_await popInTurn(items, {.sound = itemAppearingSound->clip});
    // Arming waits until the whole group has popped in, so nothing can be dragged halfway. The
    // second group passes null here.
    if (firstToDrag) {
        firstToDrag->get<Scale_script>()->setEnabled(true);
        firstToDrag->get<BoxCollider3D>()->setEnabled(true);
    }
    showHintNow = true;
    enableBowlButton(true);
    // The player may have reopened the grid in the meantime; then the hints wait for `closeGrid`.
    if (!bowlGrid->isActive()) hints->begin(0);
}

void Scene2::Show_In_Game_Ad_after_three_items() {
    // The bowl stays fixed while the second group appears; `showTheItems` enables the button
    // again.
    enableBowlButton(false);
    resumeRestOfTheGame_afterThreeItems();
}

void Scene2::resumeRestOfTheGame_afterThreeItems() {
    each::of(items_part_2, hideForPopIn);
    start(showTheItems(items_part_2, nullptr));
}

void Scene2::Show_In_Game_Ad_after_last_three_items() {
    // Not enabled again afterwards, because the beater is active from here on.
    enableBowlButton(false);
    showBeaterAfterShowingAd();
}

void Scene2::showBeaterAfterShowingAd() {
    itemAppearingSound->play();
    popIn(beaterObject, 0.5f, Ease::OutBack);
    showHintNow = true;
    playInvokeRepeating();
}

/// Once the beater is out, the bowl can no longer change.
void Scene2::enableBowlButton(bool on) {
    bowl_image->get<Button>()->setEnabled(on && !beaterObject->isActive());
}

void Scene2::wait_fun() {
    after(2, [] {
        // Looked up when the delay ends, so the object need not exist at the time of the call, and
        // nothing happens if it is absent.
        if (const Ref<Object> mixture = findObject("mixtureObj")) mixture->get<iTweenMoveHelper>()->setEnabled(true);
    });
}

void Scene2::recordCompletion() {
    // `onCreated` reads the same key to offer the Next button on a later visit.
    prefs().setInt(roadOf(*this).playedKey, 1);
    report("Complete");
}

void Scene2::turnEnded(Object& item) {
    showHintNow = true;
    playInvokeRepeating();
    item.setActive(false);
}

void Scene2::reportMixed() {
    if (isDonutMixtureScene) return;
    prefs().setInt("icecreamDecoration", 1);
    AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "Mixing", "MixingComplete");
    reportIceCreamFunnel(Events::IcecreamMaking, Events::Complete);
}

void Scene2::leaveAfterBeating() {
    SelectionScene::count = SelectionScene::kLastCard;
    reportIceCreamFunnel(Events::IcecreamDecoration, Events::Select);
    completeAndLeave();
}

// Switches at once, for callers whose closing effect has already run. `nextBtnFun` records the
// same completion but plays the effect itself.
void Scene2::completeAndLeave() {
    recordCompletion();
    switchScene(nextScene());
}

void Scene2::nextBtnFun() {
    // A tap that is refused here records nothing, so completion is not reported twice by repeated
    // taps.
    if (!beginClosing()) return;
    recordCompletion();
    leaveAfterClosing(nextScene());
}

void Scene2::goToBackScene() {
    goBack(roadOf(*this).backEvent, backScene());
}

}  // namespace pipkin
