/*
 * Turns each dough slice that touches the machine into pasta pieces and ends the scene after the
 * last one. A contact hides the slice, sets off the machine's motions and starts two routines side
 * by side: one pops the pieces out of the pool, the other checks the slice count and, after the
 * fourth, finishes the scene. The count in `id` and the hint loop's list of remaining slices are
 * what link one contact to the next. The scene controller is looked up afresh at each use and may
 * be absent.
 */
#include "modes/pasta_pancake/pasta/shape/spawn_items.h"

#include "core/props/hint_loop.h"
#include "core/props/pop_in.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "monetization/funnel.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace pipkin::Pasta {
namespace {

constexpr std::string_view kSceneWord = "Pasta_Shape_Scene";
// The machine shudders as it takes a slice, and each piece hops out onto its spot.
constexpr Vec2 kShudder{0.06f, -0.05f};
constexpr float kShudderSeconds = 0.5f;
constexpr float kHopHeight = 0.9f;
constexpr float kHopSeconds = 0.4f;
constexpr float kCrankTurns = 2;
// How long the crank turns: 0.6 + 4 * 0.3 = 1.8 seconds, the same as the waits in `spawn`, so the
// handle comes to rest as the whirr stops. It follows the header's timings when they change.
constexpr float kWorkSeconds =
    SpawnItems1::kFirstPieceSeconds + SpawnItems1::kPiecesPerSlice * SpawnItems1::kPieceGapSeconds;

// Falls back to the first shape, 0, when there is no game manager.
int chosenShape() {
    const auto& state = Harlune_Developer::GameManager2::instance;
    return state ? state->selectedvalue : 0;
}

}  // namespace

void SpawnItems1::onContact(Collider& other) {
    Object& slice = other.object();
    if (slice.tag != kSliceTag) return;
    if (const auto& scene = PastamakingScene::instance) scene->playClip(0);
    slice.setActive(false);
    tween(object()).punchScale(kShudder, kShudderSeconds);
    if (crank) tween(*crank).rotate(crank->angle() - kCrankTurns * 360, kWorkSeconds).ease(Ease::InOutSine);
    if (CheeseSlice) {
        // Switching it off first makes this a fresh activation even when the previous slice is
        // still shown; the restart then takes the clip back to its first key.
        CheeseSlice->setActive(false);
        CheeseSlice->setActive(true);
        if (const auto roll = CheeseSlice->get<Animator>()) roll->restart();
    }
    if (hand) {
        hand->setActive(false);
        // The fed slice must leave the loop's list here, since `spawn` brings the hand back only
        // while that list still holds something.
        if (const auto loop = hand->get<HintLoop>()) loop->remove(slice);
    }
    reportStep(kModeWord, kSceneWord, slice.name + "_drag_complete");
    start(spawn());
    // Counted before the completion routine is started, because that routine reads `id`: the
    // fourth slice takes it from 3 to 4, which passes the check.
    id += 1;
    start(completeAfterLastSlice());
}

Routine SpawnItems1::spawn() {
    co_await seconds(kFirstPieceSeconds);
    // With a gap after each piece, they pop at about 0.6, 0.9, 1.2 and 1.5 seconds, and the
    // clean-up below comes at 1.8.
    for (int piece = 0; piece < kPiecesPerSlice; ++piece) {
        popPiece();
        co_await seconds(kPieceGapSeconds);
    }
    if (const auto& scene = PastamakingScene::instance; scene && scene->Fx) scene->Fx->stop();
    if (CheeseSlice) CheeseSlice->setActive(false);
    // The next slice's hand comes back once this one has come out, as long as a slice is left.
    if (hand) {
        const auto loop = hand->get<HintLoop>();
        if (loop && !loop->indicatorItems.empty()) hand->setActive(true);
    }
}

void SpawnItems1::popPiece() {
    const Ref<Object> piece = SpawnGamObject ? SpawnGamObject->take() : Ref<Object>();
    if (!piece || SpawnPoints.empty()) return;
    // Pool pieces are all built with the first shape's art, so the picture is set at each pop. A
    // shape chosen between slices therefore shows from the next piece on.
    if (const auto picture = piece->get<SpriteRenderer>()) picture->sprite = SpriteShapes.Getitem(chosenShape());
    const Ref<Object>& point = rng().pick(SpawnPoints);
    // An empty spawn point falls back to the machine's own position. Without a mouth the piece
    // appears straight on its spot and does not hop.
    const Vec2 spot = point ? point->position() : object().position();
    piece->setPosition(mouth ? mouth->position() : spot);
    popIn(*piece, 0.25f, Ease::OutBack);
    if (mouth) tween(*piece).jump(spot, kHopHeight, 1, kHopSeconds);
}

Routine SpawnItems1::completeAfterLastSlice() {
    // Slices one to three end here. The wait for the fourth runs beside `spawn`, not after it.
    if (id < kSlices) co_return;
    co_await seconds(kCompleteSeconds);
    complete();
}

void SpawnItems1::complete() {
    loadescene1::OnComplete = true;
    runGuarded("the shape scene's funnel", [] {
        AppMetricaReportEvent::ReportCustomEvent("PastaFunnel", "PastaShape", "PastaShapeComplete");
        AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pasta, Events::PastaShape,
                                                  Events::Complete);
    });
    if (const auto& scene = PastamakingScene::instance) {
        if (scene->nextButton) {
            scene->nextButton->setActive(true);
            // From now on a visit offers Next from its start.
            if (const auto played = scene->nextButton->get<iScenePlayed1>()) played->SetScenePreference();
        }
        if (scene->finalParticle) scene->finalParticle->setActive(true);
    }
    // The holder stays active while its twinkles and confetti are built inactive, so switching on
    // the children is what starts them.
    if (const Ref<Object> dough = findObject("Ata")) {
        for (const Ref<Object>& child : dough->children()) child->setActive(true);
    }
    id = 0;
}

}  // namespace pipkin::Pasta
