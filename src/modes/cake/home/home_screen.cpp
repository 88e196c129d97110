#include "modes/cake/home/home_screen.h"

#include <algorithm>
#include <cmath>

#include "core/kit/players.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/fader/scene_fader.h"
#include "modes/cake/home/customers.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/templates.h"
#include "platform/tween.h"
#include "platform/typewriter.h"

namespace pipkin {
namespace {

constexpr float kFigureScale = 0.36f;
constexpr Vec3 kComingFrom{4.5f, 1.7f, 0};
constexpr float kStandingY = 1.6f;
constexpr float kGoneAtX = -5;
/// The figure walks a little lower than it stands, and bobs with each step.
constexpr float kWalkDrop = 0.25f, kBob = 0.125f, kBobPace = 10;
constexpr float kStandUp = 0.2f;
/// The served cake is carried out a little smaller than it stood on the counter.
constexpr float kCarriedScale = 0.6f;
constexpr float kHiddenCakeX = -791, kShownCakeX = 28;
constexpr Vec2 kPlayButtonAt{0, 286};

constexpr std::string_view kOrderTexts[kOrderCount] = {
    "Could you\nmake this special\nIce Cream cake\nfor me?",
    "I\u2019d love to have\nthe chocolate\ncaramel cake!",
    "I want to order a\nfabulous princess doll cake!",
    "I want to order\na strawberry cake\nfor my daughter",
    "Could I get a\ncute rabbit cake?",
    "I\u2019d like to try\nthe kiwi cake\nit sounds refreshing!",
    "I\u2019m here for a\ncolorful unicorn cake\nplease!",
    "I want to order \na Delicious pancake!",
};
constexpr std::string_view kExcited = "I am so excited\n to taste it";
constexpr std::string_view kThanksTexts[kOrderCount] = {
    "This Ice-cream cake looks delicious",
    kExcited,
    "This princess doll cake is amazing",
    "This strawberry cake looks gorgeous",
    "This rabbit cake is adorable",
    "This kiwi cake looks refreshing",
    "This unicorn cake is great, Thanks for making my day",
    kExcited,
};
constexpr float kOrderTyping = 0.035f, kThanksTyping = 0.05f;
constexpr int kNewLevelServed = 2, kNewLevelThanked = 3;

GameController& run() {
    return *GameController::Instance;
}

SoundManager* sounds() {
    return SoundManager::Instance ? &*SoundManager::Instance : nullptr;
}

Animator& animatorOf(const Ref<Object>& figure) {
    return *figure->findChild("pixels")->findChild("body")->get<Animator>();
}

/// How far the lowest drawing under `object` lies below its origin, in world units.
float depthBelow(const Object& object) {
    const float origin = object.position().y;
    float lowest = origin;
    const auto visit = [&lowest](const auto& self, const Object& parent) -> void {
        for (const Ref<Object>& child : parent.children()) {
            if (!child->isActive()) continue;
            if (const Ref<SpriteRenderer> drawing = child->get<SpriteRenderer>()) {
                lowest = std::min(lowest, drawing->worldBounds().min.y);
            }
            self(self, *child);
        }
    };
    visit(visit, object);
    return origin - lowest;
}

/// What fits on a line of the bubble.
constexpr std::size_t kLineLength = 21;

}  // namespace

std::string wrapForBubble(std::string_view text) {
    std::string out(text);
    std::size_t lineStart = 0, lastSpace = std::string::npos;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            lineStart = i + 1;
            lastSpace = std::string::npos;
            continue;
        }
        if (out[i] == ' ') lastSpace = i;
        if (codePointCount(std::string_view(out).substr(lineStart, i + 1 - lineStart)) > kLineLength &&
            lastSpace != std::string::npos && lastSpace > lineStart) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

namespace {

template <class List>
auto* at(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[std::size_t(index)] : nullptr;
}

}  // namespace

void MainMenucharacter::onCreated() {
    _instance = this;
}

void MainMenucharacter::onDestroyed() {
    if (_instance.get() == this) _instance = {};
}

int MainMenucharacter::order() const {
    return std::clamp(run().LvlEncounterd, 1, kOrderCount);
}

bool MainMenucharacter::servesACake() const {
    const GameController& game = run();
    if (!game.isPlayBtnClicked) return false;
    return game.LvlEncounterd != *orderInPlay || game.CanPlayedFirsTimeNewLvl == kNewLevelServed;
}

void MainMenucharacter::onStarted() {
    GameController& game = run();
    game.RateUsPanal = ratePanel;
    game.Anim = rateStars;
    game.CheckAbTextingForNewLvlStart();
    lvlDisaplayValue = game.LvlEncounterd - 1;
    // Only an order that has moved on since play was pressed has a cake to serve; coming back mid-order brings
    // the same customer in again.
    const bool serving = servesACake() && (lvlDisaplayValue >= 1 || game.CanPlayedFirsTimeNewLvl == kNewLevelServed);
    if (serving) orderInPlay = game.LvlEncounterd;
    if (game.LvlEncounterd > kOrderCount) game.Repleated = true;
    if (game.Repleated) {
        prefs().setInt("Repleated", 1);
        game.LvlEncounterd = rng().below(1, kOrderCount + 1);
    }
    if (game.chr_index > 6) {
        prefs().setInt(cakeKeys::kCustomer, 0);
        game.chr_index = 0;
    }
    game.PreViouseLvl = game.CurrentLvlNo;
    takeTheOrder();
    thankyouText->object().setActive(false);
    dialogText->object().setActive(false);
    if (serving) {
        start(instantiateTheChr_alreadyStanded());
    } else {
        playSound(doorSound);
        start(comeInCustomer());
    }
    playSound(DoorOpen);
}

void MainMenucharacter::SetSceneToLoad() {
    ScanNameLvl1 = Sequence1[std::size_t(order() - 1)];
}

void MainMenucharacter::takeTheOrder() {
    run().CurrentLvlNo = CurrentLvlNo[std::size_t(order() - 1)];
    SetSceneToLoad();
}

void MainMenucharacter::playSound(const Ref<AudioSource>& source) const {
    if (source && cakeSettings::isOn(cakeSettings::kSound)) source->play();
}

// Walking.

void MainMenucharacter::onUpdate() {
    const float dt = gameClock().delta;
    step(in_, dt);
    step(out_, dt);
}

void MainMenucharacter::step(Walk& walk, float dt) const {
    if (!walk.walking || !walk.figure) return;
    Vec3& at = walk.figure->local.position;
    at.x -= dt * walk.pace;
    at.y = walk.startY - kWalkDrop + kBob * std::sin(kBobPace * (gameClock().time + walk.phase));
    if (at.x <= walk.stopAt) walk.walking = false;
}

Routine MainMenucharacter::walkIn() {
    playSound(footStepSound);
    if (door) {
        door->sprite = doorOpen;
        after(1.6f, [this] { door->sprite = doorClosed; });
    }
    in_ = {instantiatedChr,
           speed + 0.5f,
           instantiatedChr->local.position.y,
           rng().between(0, 1),
           DestinationofChar->local.position.x,
           true};
    animatorOf(instantiatedChr).setBool("walk", true);
    while (in_.walking) co_await nextFrame();
    if (instantiatedChr) {
        animatorOf(instantiatedChr).setBool("walk", false);
        // A walk ends wherever its bob was; the customer then stands up at the counter, at the same height each time.
        tween(instantiatedChr).localMoveY(kStandingY, kStandUp).ease(Ease::OutQuad);
    }
    if (footStepSound) footStepSound->stop();
}

Routine MainMenucharacter::comeInCustomer() {
    const int ordered = order();
    // The figure follows the order that is asked for now, after any replay draw, so it always exists.
    const Node figure = instantiate("MyChar/" + std::to_string(ordered - 1), *charObj);
    figure.scale(kFigureScale);
    figure->local.position = kComingFrom;
    instantiatedChr = figure;
    co_await walkIn();

    dialogText->object().setActive(true);
    thankyouText->object().setActive(false);
    for (const Ref<Object>& cake : CakesOnBubble) cake->setActive(false);
    CakesOnBubble[std::size_t(ordered - 1)]->setActive(true);
    if (SoundManager* player = sounds()) player->PlaypopUpOpen2();
    CakeRectParent->setAnchoredPosition({kHiddenCakeX, CakeRectParent->anchoredPosition().y});
    CakeRectParent->local.position.z = 0;
    tween(CakeRectParent).anchorMoveX(kShownCakeX, 0.4f).ease(Ease::Flash);
    co_await seconds(0.7f);

    thoughtBubble->setScale(0);
    dialogText->text.clear();
    thoughtBubble->setActive(true);
    tween(thoughtBubble).scale(1, 0.7f).ease(Ease::OutExpo);
    co_await seconds(0.35f);
    co_await speak(dialogText, std::string(kOrderTexts[ordered - 1]), kOrderTyping,
                   characterDialogsAudioClip[std::size_t(ordered - 1)]);

    playSound(thouughtSound);
    co_await tween(playBtn_new).anchorMove(kPlayButtonAt, 0.75f).ease(Ease::OutBack);
    // After a served cake the hand shows the way back to the hub first; play still starts the next order.
    (served_ ? backHand : playHand)->setActive(true);
    co_await showDayLabel();
}

Routine MainMenucharacter::speak(Ref<Text> into, std::string text, float secondsEach, Sound voice) {
    if (SoundManager* player = sounds()) player->fadeBgSound();
    co_await seconds(0.25f);
    if (SoundManager* player = sounds()) {
        player->PlayTextypingSound();
        player->PlaySoundWithClip2(voice, 1);
        // The music comes back once the customer has spoken, not after a clip as long as the music itself.
        player->FadeOutBgSound(voice);
    }
    co_await typeOut(into, wrapForBubble(text), secondsEach);
}

Routine MainMenucharacter::showDayLabel() {
    GameController& game = run();
    DayText->object().setActive(true);
    DayTextBox->setActive(true);
    // The labels and their positions go together; a day past the last of either starts the week again.
    const int days = int(std::min(DayTxtStr.size(), yPos.size()));
    if (days == 0) co_return;
    if (game.PresentDay >= days || game.PresentDay < 0) game.PresentDay = 0;
    DayText->text = DayTxtStr[std::size_t(game.PresentDay)];
    tween(textRect).anchorMoveY(yPos[std::size_t(game.PresentDay)], 0.25f).ease(Ease::Linear);
    ++game.PresentDay;
}

Routine MainMenucharacter::instantiateTheChr_alreadyStanded() {
    GameController& game = run();
    const bool newLevel = game.CanPlayedFirsTimeNewLvl == kNewLevelServed;
    const int served = newLevel ? kOrderCount - 1 : lvlDisaplayValue - 1;
    for (const Ref<Object>& cake : CakesMadeON) cake->setActive(false);
    CakesMadeON[std::size_t(served)]->setActive(true);
    chr_index = CharToSpown[std::size_t(served)];
    const Node figure = instantiate("MyChar/" + std::to_string(chr_index), *charObj);
    figure.scale(kFigureScale);
    figure->local.position = {DestinationofChar->local.position.x, kStandingY, 0};
    instantiatedChr = figure;

    reportCakeAction("customer_char_" + std::to_string(game.chr_index) + "_CakeGiven", "_Start");

    thoughtBubble->setScale(0);
    thoughtBubble->setActive(true);
    tween(thoughtBubble).scale(1, 0.5265f).ease(Ease::OutExpo);
    thankyouText->text.clear();
    thankyouText->object().setActive(true);
    dialogText->object().setActive(false);
    animatorOf(instantiatedChr).setBool("happy", true);

    std::string_view thanks = kExcited;
    if (const std::string_view* text = at(kThanksTexts, lvlDisaplayValue - 1); text && !newLevel) thanks = *text;
    // The new level is thanked for once, wherever it was offered, and never served again.
    if (newLevel) game.CanPlayedFirsTimeNewLvl = kNewLevelThanked;
    co_await speak(thankyouText, std::string(thanks), kThanksTyping,
                   characterDialogsAudioClipReturn[std::size_t(served)]);
    co_await seconds(2);
    if (SoundManager* player = sounds()) player->StopSoundWithClipAndLoop();
    start(getLostCustomer());
}

Routine MainMenucharacter::getLostCustomer() {
    start(NewCustomerCameIn());
    tween(thoughtBubble).scale(0, 0.25f).ease(Ease::Linear);
    co_await seconds(0.25f);
    thankyouText->object().setActive(false);
    dialogText->object().setActive(false);
    // The served customer walks off with the cake while the next one comes in, so each has a figure of its own.
    leavingChr = instantiatedChr;
    instantiatedChr = {};
    for (const Ref<Object>& cake : CakesMadeON) {
        if (!cake->isActive()) continue;
        // Held up from the hands, so that it stays above the counter all the way out, and drawn in front of the
        // customer's arms (it keeps its own order).
        const float below = depthBelow(*cake) * kCarriedScale;
        const Node hands = customerHands(*leavingChr);
        cake->setParent(*hands);
        tween(cake).localMove({0, below / hands->worldScale().y}, 0.4f);
        tween(cake).scale(cake->local.scale.x * kCarriedScale, 0.4f);
    }
    animatorOf(leavingChr).setBool("happy", false);
    animatorOf(leavingChr).setBool("walk", true);
    playSound(footStepSound);
    out_ = {leavingChr, speed, leavingChr->local.position.y, rng().between(0, 1), kGoneAtX, true};
    while (out_.walking) co_await nextFrame();
    if (footStepSound) footStepSound->stop();
}

Routine MainMenucharacter::NewCustomerCameIn() {
    GameController& game = run();
    const bool offered = prefs().getInt(cakeKeys::kRateOffered, 0) != 0;
    co_await seconds(0.5f);
    CakeMoveAnim->setEnabled(true);
    if (!offered) co_await seconds(1.3f);
    game.showRateus();
    co_await seconds(offered ? 0.01f : 0.03f);
    while (game.ShowRateUsPanalTrue) co_await nextFrame();
    co_await seconds(offered ? 0.7f : 0.01f);
    // The order forced in here is made by its own design.
    if (game.CheckAbTextingForNewLvlAfterStart()) takeTheOrder();
    served_ = true;
    co_await comeInCustomer();
}

// Buttons.

void MainMenucharacter::playBtnFun() {
    if (SoundManager* player = sounds()) player->PlayButtonClickSoundMain();
    run().isPlayBtnClicked = true;
    orderInPlay = run().LvlEncounterd;
    // The cake of this order will be its own: no other design's snapshot may dress it.
    run().IsObjectActive.clear();
    run().ChooseSpriteOfCakeImage.clear();
    run().ChooseSpriteOfCakeRendere.clear();
    PlaySceneFun();
}

void MainMenucharacter::PlaySceneFun() {
    loadScene(ScanNameLvl1);
}

void MainMenucharacter::goToSelectionScene() {
    playClick();
    leaveCakeMode();
}

void MainMenucharacter::showPanel(Ref<Object> panel, bool shown) {
    panel->setActive(shown);
    if (otherCamera) otherCamera->setActive(shown);
    for (const Ref<Object>& hidden : {mainCamera, charObj, worldCanvas}) {
        if (hidden) hidden->setActive(!shown);
    }
}

void MainMenucharacter::backgroundBtnFun() {
    showPanel(backgroundPanel, true);
}
void MainMenucharacter::closeBackgroundFun() {
    showPanel(backgroundPanel, false);
}
void MainMenucharacter::openShopBtnFun() {
    showPanel(shopPanel, true);
}
void MainMenucharacter::closeShopBtnFun() {
    showPanel(shopPanel, false);
}

void MainMenucharacter::applyBackgroundbtnFun(Art BG, Art table) {
    BG_main->sprite = BG;
    BG_main_table->sprite = table;
    if (BG_main_table_1) BG_main_table_1->sprite = table;
}

void MainMenucharacter::LoadSceneWithFaceEffects(std::string_view ScaneName) {
    if (SceneFader::instance) {
        SceneFader::instance->EndScene(ScaneName);
    } else {
        loadScene(ScaneName);
    }
}

}  // namespace pipkin
