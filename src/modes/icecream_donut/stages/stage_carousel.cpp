/*
 * Keeps one of four cards in the middle, with earlier ones out of sight on the left and later ones
 * on the right. The shared `count` decides the layout at the start, and the arrows change it
 * through `turnTo`, which moves only the leaving and the arriving card.
 */
#include "modes/icecream_donut/stages/stage_carousel.h"

#include "platform/log.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

void slide(Target card, float x) {
    // A quick second tap takes over from the slide under way.
    tween(card).kill();
    tween(card).localMoveX(x, 0.6f).ease(Ease::OutExpo);
}

}  // namespace

void SelectionScene::onStarted() {
    instance = this;
    if (!listoflock.empty()) listoflock.front()->setActive(false);
    log::info("././././././/././: {}", *count);
    if (IceCreamSelectionTest) return;

    // Must come before `left_fun`, which relies on the cards already standing in their places.
    placeCards();
    if (!*firstTime) {
        firstTime = true;
        left_fun();
    }
}

void SelectionScene::placeCards() {
    for (int card = 0; card <= kLastCard; ++card) {
        // With `count` 1, card 0 goes to -16.71, card 1 to 0, and cards 2 and 3 to 17.25.
        const float x = card < *count ? kPassedX : card > *count ? kWaitingX : 0;
        listofbtn.at(card)->setLocalPosition({x, kCardY});
    }
    showArrows();
}

void SelectionScene::left_fun() {
    if (*count > 0) turnTo(*count - 1, kWaitingX);
}

void SelectionScene::right_fun() {
    if (*count < kLastCard) turnTo(*count + 1, kPassedX);
}

void SelectionScene::turnTo(int card, float leavingX) {
    // Uses the old `count`, so it has to run before the assignment.
    slide(listofbtn.at(*count), leavingX);
    count = card;
    slide(listofbtn.at(card), 0);
    showArrows();
    log::info("count={}", card);
}

void SelectionScene::showArrows() {
    leftbtn->setActive(*count > 0);
    rightbtn->setActive(*count < kLastCard);
}

void SelectionScene::Making() {
    making->setActive(true);
}

void SelectionScene::closepanel() {
    for (const auto& panel : {making, topping, factory}) {
        if (panel) panel->setActive(false);
    }
}

}  // namespace pipkin
