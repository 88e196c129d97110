#include "modes/pasta_pancake/pancake/decorating/plate.h"

#include <algorithm>

#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pancake/decorating/meal.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "monetization/surface_ads.h"
#include "platform/collider.h"

namespace pipkin {
namespace {

using namespace pancake_decorating;

constexpr int kFriesScene = 33;
constexpr int kSlushScene = 34;
constexpr int kMealDone = 3;
constexpr int kAllUnlocked = PanCakeGameManager::kCategories;

/// Shows a food's mask and switches on its collider, so that a tap eats it.
void offer(const Ref<Object>& mask) {
    if (!mask) return;
    mask->setActive(true);
    if (const auto box = mask->get<BoxCollider2D>()) box->setEnabled(true);
}

}  // namespace

void PanCakeEnableLoadingScreen::onStarted() {
    instance = this;
    if (myCamera && GadsmeInit::instance) GadsmeInit::instance->OnGamePhaseChange(myCamera);
    if (!mealState()) return;
    // The meal is eaten at one sitting: what was eaten before a trip away is served again on the way back.
    mealState()->IsEated = 0;
    paintChoices();
    if (count == kAllUnlocked - 1 && friesMade() && slushMade()) revealMeal();
    show(Fries, friesMade());
    if (slushMade() && mealState()->SlushID <= int(Slush.size())) show(Slush[std::size_t(mealState()->SlushID - 1)]);
    pointAtSides();
    if (friesMade() && slushMade()) show(Panel);
    const int unlocked = std::min(mealState()->DecorativeId, int(Items.size()) - 1);
    for (int i = 1; i <= unlocked; ++i) {
        if (Items[std::size_t(i)]) Items[std::size_t(i)]->interactable = true;
    }
}

void PanCakeEnableLoadingScreen::paintChoices() {
    const auto& chosen = mealState()->selectedvalue;
    const auto paint = [&](int category) {
        if (category >= int(BurgerItems.size()) || !BurgerItems[std::size_t(category)]) return;
        BurgerItems[std::size_t(category)]->sprite = SpriteSet.Getitem(chosen[std::size_t(category)]);
    };
    // The base's 0 is also what an untouched state holds, so it counts as chosen only once it has opened the next
    // category: a new pancake comes plain.
    if (mealState()->DecorativeId >= 1 && PanCakeGameManager::categoryOf(chosen[0]) == 0) {
        paint(0);
        if (!Items.empty() && Items[0]) Items[0]->interactable = true;
    }
    for (int category = 1; category < PanCakeGameManager::kCategories; ++category) {
        if (PanCakeGameManager::categoryOf(chosen[std::size_t(category)]) != category) continue;
        paint(category);
        ++count;
    }
}

void PanCakeEnableLoadingScreen::onUpdate() {
    if (maskObj_1 && (shown(maskObj_1) || shown(maskObj_2) || shown(maskObj_3))) show(gridObj, false);
}

void PanCakeEnableLoadingScreen::enableLoadingScreen(int id) {
    if (!mealState() || !LoadingScreen) return;
    if (id == kSlushScene && !slushMade()) LoadingScreen->SetLevel(kSlushScene);
    if (id == kFriesScene && !friesMade()) LoadingScreen->SetLevel(kFriesScene);
}

void PanCakeEnableLoadingScreen::doDecoration(int id) {
    if (!mealState()) return;
    // Choosing again in an earlier category keeps the later ones open.
    mealState()->DecorativeId = std::max(mealState()->DecorativeId, id);
    if (id >= 1 && id < int(Items.size()) && Items[std::size_t(id)]) Items[std::size_t(id)]->interactable = true;
    if (id == kAllUnlocked && friesMade() && slushMade()) revealMeal();
    pointAtSides();
}

void PanCakeEnableLoadingScreen::revealMeal() {
    if (shown(FoodMask)) return;
    for (const Ref<Object>& mask : {FoodMask, FriesMask, SlushMask}) offer(mask);
    for (const Ref<Object>& hand : {CakeHand, FriesHand, SlushHand}) show(hand);
}

void PanCakeEnableLoadingScreen::pointAtSides() {
    // Once the meal is served these hands point at the foods, and the masks put them away.
    if (shown(FoodMask) || !mealState()) return;
    const bool decorated = mealState()->DecorativeId >= kAllUnlocked;
    // One side at a time: the fries, then the slush.
    show(FriesHand, decorated && !friesMade());
    show(SlushHand, decorated && friesMade() && !slushMade());
}

void PanCakeEnableLoadingScreen::OnAllEated() {
    if (!mealState() || mealState()->IsEated < kMealDone) return;
    reportStep(kPancakeModeWord, "Decoration_Scene", "Complete");
    mealState()->IsEated = 0;
    bigCelebration();
    if (!next) return;
    next->setActive(true);
    // The next visit offers Next from the start.
    if (const auto played = next->get<PanCakeiScenePlayed>()) played->SetScenePreference();
}

}  // namespace pipkin
