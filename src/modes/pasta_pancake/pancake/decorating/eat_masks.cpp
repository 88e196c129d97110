/*
 * Plays the eating of the meal. A tap starts a timed routine that raises the Wall, opens the
 * mask's children one after another or waits out the drink, and lowers the Wall again. A finished
 * food is counted in IsEated, cleared from the shared meal state and reported to the plate through
 * OnAllEated, which ends the meal at three. Nibble masks skip that accounting and reset.
 */
#include "modes/pasta_pancake/pancake/decorating/eat_masks.h"

#include "modes/pasta_pancake/pancake/decorating/meal.h"
#include "modes/pasta_pancake/pancake/decorating/plate.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

using namespace pancake_decorating;

constexpr std::string_view kDecoratingScene = "14 Decorating";
constexpr std::string_view kFriesMask = "FriesMask";
constexpr std::string_view kSlushMask = "SlushMask";
constexpr float kBiteSeconds = 0.5f;
constexpr float kNibbleSeconds = 0.3f;
constexpr float kDrinkSeconds = 3.5f;

/// The hint of that name goes when its food is eaten.
void putAwayHand(const std::string& name) {
    if (name.empty()) return;
    if (const Ref<Object> hand = findObject(name)) hand->setActive(false);
}

/// Switches a mask off for the length of its bites, or on again after them.
void listen(Behaviour& mask, bool on) {
    if (const auto box = mask.object().get<Collider>()) box->setEnabled(on);
    mask.setEnabled(on);
}

// The range stops before `to`, so lock(Items, 0, 1) closes only the first button. Short lists and
// null entries are tolerated.
void lock(Refs<Button>& buttons, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < buttons.size(); ++i) {
        if (buttons[i]) buttons[i]->interactable = false;
    }
}

/// What eating a food takes off the plate: the fries may be made again, the pancake decorated again (its base
/// stays).
void clearAway(PanCakeEnableLoadingScreen& plate, bool fries) {
    if (fries) {
        lock(plate.Items, 0, 1);
        if (mealState()) mealState()->IsFriesCreated = false;
        show(plate.Friessub, false);
        return;
    }
    lock(plate.Items, 1, PanCakeGameManager::kCategories);
    show(plate.ChoclaterSub, false);
    if (!mealState()) return;
    // Starts at 1 so that the base in entry 0 survives. Zero is a base choice, so paintChoices
    // finds it foreign to a later category and leaves that layer unpainted.
    for (std::size_t i = 1; i < mealState()->selectedvalue.size(); ++i) mealState()->selectedvalue[i] = 0;
    mealState()->DecorativeId = 0;
}

}  // namespace

void PanCakeEatMask::onPress() {
    if (activeScene().name == kDecoratingScene) prefs().setInt(kCompleteKey, 1);
    if (object().name == name && !eating) start(eat());
    if (eating) {
        show(ToolTab, false);
        log::info("click");
        start(nibble());
    }
}

void PanCakeEatMask::bite(Object& hole) {
    hole.setActive(true);
    if (!particle) return;
    // The mask has one particle system for its bites, so it moves to the hole before it plays.
    particle->object().setPosition(hole.position());
    particle->play();
}

Routine PanCakeEatMask::eat() {
    if (const auto plate = PanCakeEnableLoadingScreen::instance) show(plate->Panel, false);
    show(ToolTab, false);
    show(Wall, true);
    listen(*this, false);
    putAwayHand(Hand);
    for (int i = 0; i < object().childCount(); ++i) {
        co_await seconds(kBiteSeconds);
        bite(object().child(i));
    }
    show(Wall, false);
    bigCelebration();
    // A food counts once it is finished, so that the meal ends with its last bite and not while one is eaten.
    if (mealState()) ++mealState()->IsEated;
    const Ref<PanCakeEnableLoadingScreen> plate = PanCakeEnableLoadingScreen::instance;
    if (!plate) co_return;
    clearAway(*plate, name == kFriesMask);
    show(plate->Panel, true);
    plate->OnAllEated();
    // The panel stays while a button is still usable: eating the fries locks only entry 0, so open
    // toppings keep it up until the pancake is eaten too.
    const bool open =
        std::ranges::any_of(plate->Items, [](const Ref<Button>& item) { return item && item->interactable; });
    show(plate->Panel, open);
}

Routine PanCakeEatMask::nibble() {
    show(Wall, true);
    listen(*this, false);
    for (int i = 0; i < object().childCount(); ++i) {
        co_await seconds(kNibbleSeconds);
        bite(object().child(i));
    }
    show(Wall, false);
    // The bites close together after the last one, so the next tap starts on a whole food. Unlike
    // eat(), the mask then listens again.
    for (int i = 0; i < object().childCount(); ++i) object().child(i).setActive(false);
    listen(*this, true);
}

void PanCakeSlushMask::onPress() {
    if (object().name != kSlushMask) return;
    log::info("GoingToDrinkSlush");
    // SlushID counts from 1: an id of 2 plays Slush[1]. Without state the index is -1 and no clip
    // starts, yet the drinking still runs.
    const int cup = mealState() ? mealState()->SlushID - 1 : -1;
    if (cup >= 0 && cup < int(Slush.size()) && Slush[std::size_t(cup)]) {
        if (const auto drink = Slush[std::size_t(cup)]->get<Animator>()) drink->setEnabled(true);
    }
    OpenWall();
    putAwayHand(Hand);
    if (const auto box = object().get<Collider>()) box->setEnabled(false);
    setEnabled(false);
}

void PanCakeSlushMask::OpenWall() {
    start(drinking());
}

Routine PanCakeSlushMask::drinking() {
    show(Wall, true);
    co_await seconds(kDrinkSeconds);
    show(Wall, false);
    if (mealState()) {
        // Zero makes slushMade() false, so another slush can be made. The count rises before
        // OnAllEated reads it.
        mealState()->SlushID = 0;
        ++mealState()->IsEated;
    }
    bigCelebration();
    if (const auto plate = PanCakeEnableLoadingScreen::instance) plate->OnAllEated();
}

}  // namespace pipkin
