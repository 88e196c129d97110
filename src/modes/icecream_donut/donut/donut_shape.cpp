/*
 * Turns contacts between dragged tools into a fixed sequence of steps. Shape_Collider compares
 * object names and calls the running scene, which advances a shared counter: contacts of Belna
 * with Tray reveal the dough stages, then each mold goes through cutDonut(), turnTheCutter(),
 * offerTheDonut() and placeDonut(), and DotShow() picks the next one. Because currentMold() builds
 * its name from that counter, a mold's contact moves the game on only when its turn has come. The
 * scene stores its progress and closes by itself after the sixth donut, or earlier through Next.
 */
#include "modes/icecream_donut/donut/donut_shape.h"

#include "core/effects/motion_effects.h"
#include "core/hub/scene_order.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/numbered_donuts.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/icecream_donut/kit/donut_feedback.h"
#include "monetization/funnel.h"
#include "monetization/idle_countdown.h"

namespace pipkin {
namespace {

// Outlives the scene, so onStarted() must set both of the scene's counters again before the first
// step.
PerRun<GameManager1> counters;

}  // namespace

GameManager1& GameManager1::Instance() {
    return counters;
}

namespace Donuts {
namespace {

constexpr std::string_view kCutter = "Shape_Cutter";
// DotShow() counts one step after the rolling and one after each donut, so 3 brings Next up once
// the second donut is on the tray.
constexpr int kStepsBeforeNext = 3;
constexpr Vec2 kCutterAway{10, 10};
constexpr Color kMoldGrey{0.75f, 0.75f, 0.75f};

/// The item's step is done, and the child can no longer move it.
void takeFromChild(Object& item) {
    // With the collider off, the contact that finished the step cannot set it off a second time.
    setCollider(item, false);
    if (const auto drag = item.get<Drag_1>()) drag->retire();
    tween(item).kill();
    tween(item).scale(1, 0.2f);
}

// Starts from the present volume, so a fade that begins halfway through another does not jump.
void fadeVolume(Ref<AudioSource> sound, float volume) {
    tween(sound).value(sound->volume(), volume, 0.5f, [sound](float now) { sound->setVolume(now); });
}

void logFunnel(std::string_view word) {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Donut, Events::DonutShape, word);
}

}  // namespace

Scene_Shape::Scene_Shape() {
    modeWord = kModeWord;
    sceneWord = kSceneWord;
}

std::string Scene_Shape::currentMold() {
    return "BakeMold" + std::to_string(counters->Counter);
}

// The instance must be set before any contact arrives, since Shape_Collider reaches the scene
// through it.
void Scene_Shape::onCreated() {
    instance = this;
    if (!showNextIfPlayed(doneKey)) parkNextBtn(0.01f);
}

void Scene_Shape::onStarted() {
    report("Start");
    report("Belna_Tool", "Start");
    hints->target = indicatorTargetPositions.front();
    findOn<Animator>("BlackImageOpen")->restart("BlackImageOpen");
    counters->Counter = -1;
    counters->ShapeSceneCounter = 0;
    invoke(&Scene_Shape::BelnaIn, 1);
}

void Scene_Shape::onUpdate() {
    if (!isNextBtnClicked()) return;
    belnaIndicator->setActive(false);
    hints->voice->setVolume(0);
}

void Scene_Shape::BelnaIn() {
    playNamed("DragSound");
    tween(Belna).localMove(pinRest, 0.3f).then(call(this, &Scene_Shape::offerThePin));
}

void Scene_Shape::offerThePin() {
    belnaIndicator->setActive(true);
    each::setColliders({Belna, Tray}, true);
    showHandHint("HandIndication1", true);
}

// Each contact of the pin with the board shows one more stage. The counter starts at -1, so four
// contacts take it through 0, 1, 2 and 3; at 3, the last stage, the pin is taken away. The counter
// then goes back to 0, from which DotShow() counts up to the first mold.
void Scene_Shape::rollTheDough() {
    stopNamed("BelnaSound");
    const Ref<Object> stage = RotiArray.at(++counters->Counter);
    stage->setActive(true);
    tween(stage).fade(1, 0.25f);
    if (counters->Counter < kDoughStages - 1) return;

    report("Belna_Tool", "Complete");
    counters->Counter = 0;
    takeFromChild(*Belna);
    start(swapPinForCutter());
}

Routine Scene_Shape::swapPinForCutter() {
    co_await tween(Belna).move(pinAway, 1);
    noteTaskComplete();
    // The last two stages stay visible; what lay beneath them is hidden.
    for (const auto& covered : {mainRoti, RotiArray[0], RotiArray[1]}) covered->setActive(false);
    belnaCompleteParticles->play();
    playRandom(kidsSound);
    report("Cutter_Tool", "Start");

    const Ref<Object> cutter = findObject(kCutter);
    co_await tween(cutter).localMove(cutterRest, 0.5f);
    cutter->add<ButtonEffect>();
    resumeIdle(Belna);
    showHandHint("HandIndication2", true);
    DotShow();
}

void Scene_Shape::DotShow() {
    const Ref<Object> cutter = findObject(kCutter);
    ++counters->ShapeSceneCounter;
    // After the rolling the counter goes from 0 to 1 and names BakeMold1. After the sixth donut it
    // reaches 7, so it is reset and the cutter is put out of the way instead of being offered
    // again.
    if (++counters->Counter > kMolds) {
        counters->Counter = 0;
        return cutter->setLocalPosition(kCutterAway);
    }
    const Ref<Object> mold = findObject(currentMold());
    mold->get<SpriteRenderer>()->color = kMoldGrey;
    each::setColliders({mold, cutter}, true);
    auto& drag = cutter->add<Drag_1>();
    drag.scene = this;
    drag.ActionDownEvent.connect(call(*this, &Scene_Shape::report, "Cutter_Tool", "Drag_Start"));
    resumeIdle(cutter);
    hints->voice = cutterPrompt;
    playInvokeRepeating();
    // Tested for equality, so the later donuts, which take the count on to 6, do not raise the
    // button again.
    if (counters->ShapeSceneCounter == kStepsBeforeNext) invoke(&Scene_Shape::NextCome, 0.1f);
}

// The cutter glides over the mold while it already starts to turn, as the glide is not awaited.
// Its collider stays off until DotShow() offers it for the next mold.
void Scene_Shape::cutDonut(Object& cutter, Object& mold) {
    report("Cutter_Tool", "Drag_Complete");
    takeFromChild(cutter);
    if (const auto rocking = cutter.get<ButtonEffect>()) rocking->destroy();
    motion(cutter).kill();
    pauseIdle(cutter);
    tween(cutter).localMove(mold.localPosition(), 0.25f);
    start(turnTheCutter(cutter, mold));
}

Routine Scene_Shape::turnTheCutter(Ref<Object> cutter, Ref<Object> mold) {
    const Ref<AudioSource> sound = cutter->get<AudioSource>();
    sound->play();
    fadeVolume(sound, 1);
    co_await tween(cutter).rotate(350, 1).ease(Ease::Linear);
    co_await tween(cutter).rotate(-350, 1).ease(Ease::Linear);
    // The same pose, from which the next cut turns as far as this one did.
    cutter->setAngle(10);
    fadeVolume(sound, 0);

    // Relies on the order of the mold's children: the donut's picture first, the flash second.
    Object &picture = mold->child(0), &flash = mold->child(1);
    mold->get<SpriteRenderer>()->color = Color{}.withAlpha(0);
    flash.get<SpriteRenderer>()->color = {};
    tween(flash).fade(0, 0.01f);
    tween(picture).fade(1, 0.2f).delay(1);
    invoke(&Scene_Shape::VoiceSounds, 1);
    // The same one-second delay holds back the picture, the voice and the cutter's return, so they
    // start together. The donut can be dragged only after the cutter is back.
    co_await tween(cutter).localMove(cutterRest, 0.5f).delay(1);
    offerTheDonut(*mold);
}

void Scene_Shape::offerTheDonut(Object& mold) {
    removeTheItemIndicatorFromList();
    hints->voice = donutPrompt;
    playInvokeRepeating();
    // Molds are numbered from 1 and the lists from 0: BakeMold1 uncovers the hole at index 0.
    DonutMaskArray.at(counters->Counter - 1)->setActive(true);
    auto& drag = mold.add<Drag_1>();
    drag.scene = this;
    // For BakeMold3 this gives "BakeMold3_3_Start". Taking the last character as the number works
    // while the molds have single digits.
    const std::string moldWord = mold.name + "_" + mold.name.back() + "_Start";
    drag.ActionDownEvent.connect(call(*this, &Scene_Shape::report, "Cutter_Tool", moldWord));
    setCollider(*findObject("Tray2"), true);
    if (counters->Counter == 1) showHandHint("HandIndication3", true);
}

void Scene_Shape::VoiceSounds() {
    playNamed("VoiceSound" + std::to_string(rng().below(1, kVoices + 1)));
}

// The number is read once at the top, because DotShow() at the end moves the counter on to the
// next mold. With the sixth donut the closing is already under way while the donut still slides to
// its place.
void Scene_Shape::placeDonut(Object& donut) {
    const int number = counters->Counter;
    if (number == kMolds) {
        AutoNextCall();
        nextBtn->setActive(true);
    }
    report("Cutter_Tool", "BakeMold_" + std::to_string(number) + "_Complete");
    takeFromChild(donut);
    if (number == 1) showHandHint("HandIndication3", false);

    const Ref<Object> place = Positions.at(number - 1);
    place->setActive(true);
    // The parent changes before the move starts, so the place's local position must be measured in
    // trayParent's space.
    donut.setParent(trayParent);
    tween(donut).localMove(place->localPosition(), 0.2f);
    trayParticles->object().setPosition(place->position());
    trayParticles->play();
    playRandom(kidsSound);
    noteTaskComplete();
    removeTheItemIndicatorFromList();
    DotShow();
}

// The hint items and their target positions are dropped in pairs, so there must be at least as
// many positions as items. Once no items are left, the prompt is muted instead.
void Scene_Shape::removeTheItemIndicatorFromList() {
    if (hints->indicatorItems.empty()) return hints->voice->setVolume(0);
    hints->removeFirst();
    indicatorTargetPositions.erase(indicatorTargetPositions.begin());
    if (!indicatorTargetPositions.empty()) hints->target = indicatorTargetPositions.front();
}

// Stores the key as soon as Next is offered, so a child who leaves before the sixth donut still
// counts as having played the scene.
void Scene_Shape::NextCome() {
    if (nextBtn->isActive()) return;
    prefs().setInt(doneKey, 1);
    raiseNextButton(nextBtn, kNextY);
}

// A tap on Next and the automatic call after the last donut can both end here; when beginClosing()
// refuses, nothing is stored, reported or loaded.
void Scene_Shape::nextBtnFun() {
    if (!beginClosing()) return;
    prefs().setInt(doneKey, 1);
    report("Complete");
    if (leadsTo.empty()) return leaveAfterClosing(nextScene());
    // The scene's name is copied into the callback, which therefore does not depend on this object
    // when it runs.
    after(kClosingSeconds, [scene = leadsTo] { loadScene(scene); });
}

void Scene_Shape::goToBackScene() {
    goBack("back_btn_click_DonutShapeMakingScene", backScene());
}

void Scene_Shape::NextButton() {
    invoke(&Scene_Shape::LoadNextScene, 0);
    logFunnel(Events::Complete);
}

void Scene_Shape::AutoNextCall() {
    LoadNextScene();
    logFunnel(Events::Complete);
}

// Stores the finished scene under its own name, besides doneKey, and leaves a second later.
void Scene_Shape::LoadNextScene() {
    prefs().setInt(activeScene().name, 1);
    invoke(&Scene_Shape::nextBtnFun, 1);
}

// Both the collider and the button are switched off first, so a second tap cannot load the scene
// twice.
void Scene_Shape::HomeButton() {
    setCollider(*Home, false);
    Home->get<tk2dButton>()->setEnabled(false);
    loadScene("4 Scene_Making");
    log::info("AdCall : {}", name());
    logFunnel(Events::Back);
}

void Scene_Shape::HomeButton1() {
    loadScene(kHubScene);
    logFunnel(Events::Back);
    log::info("AdCall : {}", name());
}

// Tells the cases apart by this object's name first, then by what it touched. The cutter and Tray2
// each need a DepthFunnel, which is used without a check.
void Shape_Collider::onContact(Collider& other) {
    Scene_Shape& scene = *Scene_Shape::instance;
    const bool isCurrentMold = other.name() == Scene_Shape::currentMold();
    if (name() == "Belna" && other.name() == "Tray") {
        log::info(" Belna and Tray Collides");
        scene.rollTheDough();
    } else if (name() == kCutter && isCurrentMold) {
        reportToFunnel(other.object());
        log::info(" Shape_Cutter and BakeMolds Collides");
        scene.cutDonut(object(), other.object());
    } else if (name() == "Tray2") {
        reportToFunnel(other.object());
        // Anything that touches the tray is reported, but just the current mold is placed.
        if (!isCurrentMold) return;
        log::info(" Tray 2 and BakeMolds Collides");
        scene.placeDonut(other.object());
    }
}

void Shape_Collider::reportToFunnel(const Object& touched) const {
    const auto funnel = object().get<DepthFunnel>();
    funnel->ObjectName = touched.name;
    funnel->DepthFunneling();
}

}  // namespace Donuts
}  // namespace pipkin
