/*
 * Runs the cutting as a loop: a press starts the stroke routine, which drops the knife, throws the
 * piece off, moves the counters on and then either starts the next stroke or leaves the button
 * ready. The shared base holds the press, the throw, the choice of knife and the board's
 * departure; the two derived classes supply the stroke and the ending. currentSliceIndex counts
 * the cuts upwards while sliceIndex counts down from the number of pieces. Once CanknifeBackl is
 * set, presses and knife choices are ignored.
 */
#include "modes/cake/levels/strawberry/chopping_steps.h"

#include <algorithm>

#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/rigid_body.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

// While the number stored here is 0 the tutorial plays at the start; endTutorial stores 1.
constexpr std::string_view kTutorialKey = "Toturial";
constexpr std::string_view kFirstKnifeIn = "knifesOptionAnimBack", kSecondKnifeIn = "knife_2OptionFadeBack";
constexpr std::string_view kFirstKnifeOut = "knifesOptionAnim", kSecondKnifeOut = "knife_2OptionFade";
// The scene's knife clips last 0.4 s coming in and 0.3 s going out, so a wait of 0.5 s outlasts
// both.
constexpr float kKnivesSettle = 0.5f, kButtonFade = 0.25f;

void withSounds(const std::function<void(SoundManager&)>& play) {
    if (SoundManager::Instance) play(*SoundManager::Instance);
}

void playPopClose() {
    withSounds([](SoundManager& sounds) { sounds.PlaypopupClose(); });
}

void enableButton(const Ref<Object>& object, bool on) {
    if (object && object->get<Button>()) object->get<Button>()->setEnabled(on);
}

// A finger that rests on the screen counts too, so a long hold never brings up the idle hint.
bool anyInput() {
    const Input& now = input();
    return !now.touches.empty() || now.pointerWentDown || now.pointerHeld || now.pointerWentUp || now.backPressed;
}

}  // namespace

// ---- What both share ----

void StrawberryKnife::begin() {
    if (knifeObj) knifeBaseOrder_ = knifeObj->object().order.value_or(0);
    // The pieces must be in the list before this runs, because their count is where the knife's
    // order starts.
    sliceIndex = pieces();
    orderKnife();
}

bool StrawberryKnife::chopReady() const {
    if (!choppingBtn || !choppingBtn->isActive() || CanknifeBackl) return false;
    const Ref<Graphic> image = choppingBtn->get<Graphic>();
    return image && image->catchesTouches;
}

void StrawberryKnife::setReady(bool ready) const {
    if (!choppingBtn) return;
    if (const Ref<Graphic> image = choppingBtn->get<Graphic>()) image->catchesTouches = ready;
}

// Also called by chopAgainIfHeld, so a held button passes through the same checks for every cut.
void StrawberryKnife::choppingBtnFun_OnMouseDown() {
    if (CanknifeBackl) return;
    beforeChop();
    if (allCut()) {
        if (knifeObj) tween(knifeObj->object()).localMove(kKnifeAside, asideSeconds());
        return;
    }
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(NifeChop, 1); });
    if (knifeObj) start(stroke());
}

// A release during the stroke has cleared the ready flag, so finding it still set means the button
// is held. Otherwise the flag is set again here, and only then can a new press start a stroke;
// that keeps two strokes from overlapping.
void StrawberryKnife::chopAgainIfHeld() {
    if (chopReady()) {
        choppingBtnFun_OnMouseDown();
    } else {
        setReady(true);
    }
}

void StrawberryKnife::playFlying() const {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip2(Strabaryswip, 1); });
}

void StrawberryKnife::choppingBtnFun_OnMouseUp() {
    setReady(false);
    // The last cut may already have led to knifeBack by then; its own flag makes the second call
    // do nothing.
    if (allCut()) after(0.6f, [this] { knifeBack(); });
}

void StrawberryKnife::splash() const {
    if (!cutPartice || !knifeObj) return;
    // The juice and the knife have different parents in the scene, so their local positions can't
    // be exchanged.
    cutPartice->object().setPosition(knifeObj->object().position());
    cutPartice->play();
}

void StrawberryKnife::throwOff(const Ref<Object>& piece, Vec2 impulse) const {
    if (!piece) return;
    if (thrownParent) piece->setParent(thrownParent);
    const Ref<RigidBody2D> body = piece->get<RigidBody2D>();
    if (!body) return;
    body->setEnabled(true);
    body->applyImpulse(impulse);
}

// With five positions, a cut of 5 gives the last entry, 4; with no positions the knife stays at
// its resting place.
Vec2 StrawberryKnife::knifeTop(int cut) const {
    if (knifePositions.empty()) return KnifeInitialPosition;
    return knifePositions[std::size_t(std::clamp(cut, 0, int(knifePositions.size()) - 1))].knifeTopPosition;
}

// With a base order of 20 and five pieces the knife starts at 25 and ends at 20.
void StrawberryKnife::orderKnife() const {
    if (knifeObj) knifeObj->object().order = knifeBaseOrder_ + sliceIndex;
}

void StrawberryKnife::bringKnife(float seconds, Action arrived) {
    playPopOpen();
    if (!knifeObj) return;
    tween(knifeObj->object())
        .localMove(knifeTop(currentSliceIndex), seconds)
        .then([this, arrived = std::move(arrived)] {
            // The callback may be empty. It runs before the button appears, and the button stays
            // hidden if the end has begun meanwhile.
            if (arrived) arrived();
            show(choppingBtn, !CanknifeBackl);
        });
}

void StrawberryKnife::sendBoard(Ease ease, bool throughAd) {
    show(leavesObj, false);
    if (knifeObj) knifeObj->object().setActive(false);
    if (!CuttingPad) return;
    tween(*CuttingPad).anchorMove(kBoardAway, 0.7f).ease(ease).then([this, throughAd] {
        if (throughAd) {
            leaveThrough(4, ScaneName);
        } else {
            loadScene(ScaneName);
        }
    });
}

void StrawberryKnife::knifeOptionsButton() {
    if (allCut() || CanknifeBackl || !knifeOptionsBtn) return;
    Object& options = knifeOptionsBtn->object();
    // Disabled before the fade starts, so a second tap during it can't open the choice again.
    enableButton(options, false);
    tween(options).fade(0, kButtonFade).then([&options] { options.setActive(false); });
    // chopReady is false for a hidden button, so a stroke under way is not followed by another
    // while the knives are on offer.
    show(choppingBtn, false);
    offerKnives(true);
    after(kKnivesSettle, [this] {
        for (const Ref<Animator>& knife : knifeBtns) enableButton(knife ? Ref<Object>(knife->object()) : nullptr, true);
    });
}

void StrawberryKnife::offerKnives(bool on) const {
    for (std::size_t i = 0; i < knifeBtns.size(); ++i) {
        const Ref<Animator>& knife = knifeBtns[i];
        if (!knife) continue;
        knife->object().setActive(true);
        knife->setEnabled(true);
        // Off in both directions: on the way in until the knives have settled, on the way out so
        // that a second knife can't be picked.
        enableButton(knife->object(), false);
        if (on) {
            knife->play(i == 0 ? kFirstKnifeIn : kSecondKnifeIn);
        } else {
            knife->play(i == 0 ? kFirstKnifeOut : kSecondKnifeOut);
        }
    }
}

void StrawberryKnife::chooseKnife(int knife) {
    // Once every piece is cut there is nothing for a knife to do, and no piece to bring.
    if (allCut() || CanknifeBackl) return;
    playClick();
    if (knifeObj && knife < int(knifesOptionSprites.size())) knifeObj->sprite = knifesOptionSprites[std::size_t(knife)];
    offerKnives(false);
    // Called before the wait, so what a derived class adds runs while the knives are still
    // shrinking away.
    knifeChosen();
    after(kKnivesSettle, [this] {
        for (const Ref<Animator>& button : knifeBtns) {
            if (button) button->object().setActive(false);
        }
        if (knifeOptionsBtn) {
            Object& options = knifeOptionsBtn->object();
            options.setActive(true);
            tween(options).fade(1, kButtonFade).then([&options] { enableButton(options, true); });
        }
        bringKnife(knifeReturnSeconds(), {});
    });
}

// ---- The cake levels' chopping ----

void strawberryChoppingRef::begin() {
    StrawberryKnife::begin();
    IsToturial = prefs().getInt(kTutorialKey) == 0;
    show(TotorialHolds, IsToturial);
    pieceIntoPlace();
    // As long as the hop in pieceIntoPlace, so the knife sets out when the first piece has landed.
    invoke(&strawberryChoppingRef::disbaleKnifeStart, 0.35f);
}

// The targets are fixed places, not offsets, so calling this again for the same piece, as
// knifeChosen does, leaves it where it belongs.
void strawberryChoppingRef::pieceIntoPlace() {
    const int i = currentSliceIndex;
    if (i >= pieces()) return;
    const auto hop = [](const Ref<Object>& thing, const PiecePlace& place) {
        return tween(*thing).localJump(place.position, 250, 1, 0.35f).ease(Ease::Linear);
    };
    if (const Ref<Object>& piece = strawberryPieces[std::size_t(i)]; piece && std::size_t(i) < PiecessPosition.size()) {
        hop(piece, PiecessPosition[std::size_t(i)]);
        tween(*piece).scale(PiecessPosition[std::size_t(i)].scale, 0.35f).ease(Ease::Linear);
    }
    if (std::size_t(i) >= LeafPieces.size() || std::size_t(i) >= LeafPosition.size() || !LeafPieces[std::size_t(i)]) {
        return;
    }
    const Ref<Object>& leaf = LeafPieces[std::size_t(i)];
    tween(*leaf).scale(LeafPosition[std::size_t(i)].scale, 0.35f).ease(Ease::Linear);
    hop(leaf, LeafPosition[std::size_t(i)]).then([this, i] {
        // The leaf of the cut before has flown by now: when leaf 2 lands, leaf 1 is hidden.
        if (i > 0) show(LeafPieces[std::size_t(i - 1)], false);
    });
}

void strawberryChoppingRef::disbaleKnifeStart() {
    cakeSteps::kStrawberryChopping.start();
    bringKnife(0.25f, [this] { showTutorial(IsToturial); });
}

void strawberryChoppingRef::showTutorial(bool all) {
    if (!all) return;
    IsToturial = true;
    show(TotorialHolds, true);
    show(TotorialHolds2, true);
    if (Knifenim) Knifenim->setEnabled(true);
}

void strawberryChoppingRef::endTutorial() {
    IsToturial = false;
    show(TotorialHolds, false);
    show(TotorialHolds2, false);
    if (Knifenim) Knifenim->setEnabled(false);
    prefs().setInt(kTutorialKey, 1);
    // The loop can be stopped anywhere in its bob, up to 60 pixels low in the scene. The knife
    // hangs from this holder, so without the move back the later cuts would be off by that much.
    if (KnifePostion) tween(*KnifePostion).localMove(KnifeInitialPositionToturial, 0.1f).ease(Ease::Linear);
}

void strawberryChoppingRef::onUpdate() {
    if (anyInput()) {
        inactivityTime = 0;
        isInactive = false;
        return;
    }
    inactivityTime += gameClock().delta;
    // isInactive stays set until the next input, so if the button isn't ready after two seconds
    // the hint comes as soon as it is.
    if (inactivityTime >= inactivityThreshold) isInactive = true;
    // The hint only points at a chop button that would chop.
    if (!isInactive || IsToturial || !chopReady()) return;
    inactivityTime = 0;
    // Keeps the hint from starting twice, and makes the next press end it through beforeChop.
    IsToturial = true;
    if (Knifenim) Knifenim->setEnabled(true);
    show(TotorialHolds2, true);
}

void strawberryChoppingRef::beforeChop() {
    if (IsToturial) endTutorial();
}

Routine strawberryChoppingRef::stroke() {
    Object& knife = knifeObj->object();
    // A copy keeps the whole stroke on one cut: currentSliceIndex moves on 0.1 s after the cut,
    // while the knife is still on its 0.17 s way up.
    const int cut = currentSliceIndex;
    co_await tween(knife).localMoveY(knife.localPosition().y + 50, 0.05f);
    // With the scene's numbers the edge goes from 190 up to 240, down to -98 and back to 190. Each
    // piece needs its entry in knifePositions, as the index isn't checked.
    co_await tween(knife).localMoveY(knifePositions[std::size_t(cut)].knifeCutPoint, 0.17f);
    cutPiece();
    co_await tween(knife).localMove(knifePositions[std::size_t(cut)].knifeTopPosition, 0.17f);
    knifeUp();
}

void strawberryChoppingRef::cutPiece() {
    splash();
    const Ref<Object>& piece = strawberryPieces[std::size_t(currentSliceIndex)];
    if (piece) tween(*piece).scale(0.38f, 0.5f).ease(Ease::Linear);
    // The first cut throws with (2.5, 2), the fifth with (3, 2.4). The scene's densityToLand
    // repeats this formula to choose each piece's weight, so the two must change together or the
    // pieces miss the bowl.
    const float f = forceIndex + 2;
    throwOff(piece, {f * 1.25f, f});
    forceIndex += 0.1f;
    playFlying();
    // The count goes up only after the leaf has been thrown, since both use the same index.
    // knifeUp looks at allCut about 0.27 s after the cut, when this has run.
    after(0.1f, [this] {
        const std::size_t i = std::size_t(currentSliceIndex);
        // forceIndex has already grown, so the first leaf gets 2.1 and flies with (-3.15, 2.1),
        // away from the piece.
        const float grown = forceIndex + 2;
        if (i < LeafPieces.size()) throwOff(LeafPieces[i], {grown * -1.5f, grown});
        ++currentSliceIndex;
    });
}

void strawberryChoppingRef::knifeUp() {
    --sliceIndex;
    orderKnife();
    after(0.1f, [this] {
        if (allCut()) {
            knifeBack();
            return;
        }
        pieceIntoPlace();
        // Longer than the 0.35 s hop, so a held button doesn't chop a piece still in the air.
        after(0.4f, [this] { chopAgainIfHeld(); });
    });
}

void strawberryChoppingRef::knifeChosen() {
    pieceIntoPlace();
    after(0.5f, [] { cakeSteps::kStrawberryChopping.start(); });
}

void strawberryChoppingRef::knifeBack() {
    if (CanknifeBackl) return;
    // Set first, because both knifeUp and a release after the last cut lead here; the completion
    // is reported and the board sent once.
    CanknifeBackl = true;
    show(choppingBtn, false);
    show(TotorialHolds, false);
    show(TotorialHolds2, false);
    if (knifeOptionsBtn) knifeOptionsBtn->object().setActive(false);
    playPopClose();
    cakeSteps::kStrawberryChopping.complete();
    if (!knifeObj) return;
    // Going home takes 0.25 s, the pause 0.5 s and the board 0.7 s, so the scene is left about
    // 1.45 s from here.
    tween(knifeObj->object()).localMove(KnifeInitialPosition, 0.25f).ease(Ease::InBack).then([this] {
        invoke(&strawberryChoppingRef::MoveCuttingBoard, 0.5f);
    });
}

void strawberryChoppingRef::MoveCuttingBoard() {
    sendBoard(Ease::InBack, CanIner);
}

// ---- The plainer chopping ----

void strawberryChopping::begin() {
    StrawberryKnife::begin();
    show(TopBtns, true);
}

Routine strawberryChopping::stroke() {
    Object& knife = knifeObj->object();
    co_await tween(knife).localMoveY(knifePositions[std::size_t(currentSliceIndex)].knifeCutPoint, 0.25f);
    splash();
    const float f = forceIndex + 2;
    // Pieces are taken from the end of the list while knifePositions is read from its start: with
    // five pieces, cut 0 throws piece 4 and cut 1 throws piece 3.
    throwOff(strawberryPieces[std::size_t(sliceIndex - 1)], {f, f});
    forceIndex += 0.1f;
    playFlying();
    // Both counters move before allCut and knifeTop are asked, so these already speak of the next
    // cut.
    ++currentSliceIndex;
    --sliceIndex;
    orderKnife();
    if (allCut()) {
        co_await tween(knife).localMove(kKnifeAside, 0.25f);
        if (leavesObj) co_await tween(*leavesObj).localMoveX(kLeavesAway, 0.5f);
        knifeBack();
        co_return;
    }
    co_await tween(knife).localMove(knifeTop(currentSliceIndex), 0.25f);
    co_await seconds(0.4f);
    chopAgainIfHeld();
}

void strawberryChopping::knifeBack() {
    if (CanknifeBackl) return;
    // The end of the last stroke and the delayed call after a release can both arrive here; the
    // later one stops at the check above.
    CanknifeBackl = true;
    show(choppingBtn, false);
    if (knifeOptionsBtn) knifeOptionsBtn->object().setActive(false);
    playPopClose();
    if (!knifeObj) return;
    tween(knifeObj->object()).localMove(KnifeInitialPosition, 0.25f).ease(Ease::Linear).then([this] {
        invoke(&strawberryChopping::MoveCuttingBoard, 0.5f);
    });
}

void strawberryChopping::MoveCuttingBoard() {
    sendBoard(Ease::InFlash, false);
}

}  // namespace pipkin
