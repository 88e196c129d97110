/*
 * Builds the cake mode's two loading scenes around one animated card. Both builders call
 * bakingCard, which lays out the cake, times its candles and adds a LoadingBar that fills over the
 * same 2.9 s. The entry scene also brings up the sound player and the controller, while the
 * holding scene puts a HoldingCard on the canvas, whose timer goes Home when no request is
 * waiting.
 */
#include "modes/cake/loading/holding_card.h"

#include "core/dialogs/system_dialogs.h"
#include "core/hub/scenes/pieces.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/loading/loading_bar.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/clip.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

/// As long as the controller holds the scene.
constexpr float kCardSeconds = 2.9f;
constexpr float kCandleXs[] = {-110, 0, 110};
/// On the top tier, from the foot of the cake.
constexpr float kCandleY = 362;

/// The cake on its stand, with three candles that drop in one after another and light up.
Node bakingCard(Stage& stage) {
    stage.backdrop("cake/loading/backdrop");
    stage.marginColour(rgb(0xFFE4EE));
    addSystemDialogs(stage);
    const Node canvas = stage.canvas("Canvas");
    const Node table = canvas.child("table").at(0, -40).scale(1.35f);
    groundShadow(table, 560).at(0, -250);
    const Node cake = table.sprite("cake", "cake/loading/cake").pivot(Anchor::Bottom).at(0, -250);
    cake.animate(Clip{0.6f}.stretch({{0, {0.2f, 0.2f}}, {0.35f, {1.08f, 0.94f}, Ease::OutBack}, {0.6f, {1, 1}}}));
    Clip candles{kCardSeconds};
    for (int i = 0; const float x : kCandleXs) {
        // The first candle lands as the cake's own stretch ends at 0.6 s, the others 0.45 s apart,
        // at 1.05 s and 1.5 s.
        const float lands = 0.6f + 0.45f * float(i++);
        const Node candle = cake.sprite("candle", "cake/loading/candle").pivot(Anchor::Bottom).at(x, kCandleY);
        const Node flame = candle.sprite("flame", "cake/loading/flame").pivot(Anchor::Bottom).at(0, 136);
        // The candle waits at 1200 until 0.3 s before it lands, then dips by 18 and comes back;
        // its flame stays at scale 0 until the candle stands still.
        candles.on(candle)
            .moveY({{0, 1200},
                    {lands - 0.3f, 1200},
                    {lands, kCandleY, Ease::InQuad},
                    {lands + 0.12f, kCandleY - 18},
                    {lands + 0.24f, kCandleY}})
            .on(flame)
            .scale({{0, 0}, {lands + 0.25f, 0}, {lands + 0.45f, 1.2f, Ease::OutBack}, {lands + 0.6f, 1}});
        candles.sound(lands, "common/plop", 0.6f);
    }
    const Node glitter = sparkles(cake).at(0, 560);
    // The last flame settles at 1.5 + 0.6 = 2.1 s, so the glitter and its sound come just after,
    // with 0.75 s of the card left.
    candles.on(glitter).active({{0, false}, {2.15f, true}}).sound(2.15f, "cake/candles_lit", 0.7f);
    table.animate(std::move(candles));

    const Node filling = loadingBar(canvas, {0, -620});
    auto& bar = canvas.add<LoadingBar>();
    bar.LoadingBarImage = filling;
    bar.LoadingDuration = kCardSeconds;
    return canvas;
}

}  // namespace

void HoldingCard::onStarted() {
    invoke(&HoldingCard::goHomeIfNothingPending, kGiveUpSeconds);
}

void HoldingCard::goHomeIfNothingPending() {
    const Ref<GameController> controller = GameController::Instance;
    // A missing controller or a set CalledOnlyOnce is taken to mean that no request is waiting.
    if (!controller || controller->CalledOnlyOnce) loadScene(kCakeHomeScene);
}

void buildCakeEntryScene(Stage& stage) {
    bakingCard(stage);
    ensureSoundManager();
    Object& holder = createObject("GameController");
    holder.add<GameController>();
}

void buildCakeHoldingScene(Stage& stage) {
    ensureCakeMode(kCakeDefaultDesign);
    bakingCard(stage).add<HoldingCard>();
}

}  // namespace pipkin
