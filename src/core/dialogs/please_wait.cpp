/*
 * Runs the waiting panel around an ad. showpanel switches it on and slides the character in, and
 * the sway and the voice start once the slide has ended. The caller then calls showThankYou, which
 * swaps the captions and closes the panel a second later.
 */
#include "core/dialogs/please_wait.h"

#include "platform/platform.h"

namespace pipkin {

void inGameLoadingAD::onCreated() {
    if (instance) return instance->destroy();
    instance = this;
}

void inGameLoadingAD::showpanel() {
    adPanel->setActive(true);
    tween(shadowOBJ).fade(0.11f, 1);
    start(slideIn());
}

Routine inGameLoadingAD::slideIn() {
    co_await tween(characterOBJ).localMoveY(kShownY, 0.5f).ease(Ease::OutBack);
    chrANIM->setEnabled(true);
    pleaseWaitSound->play();
}

void inGameLoadingAD::showThankYou() {
    showCaptions(true);
    thankyouSound->play();
    invoke(&inGameLoadingAD::disableAdPanel, 1);
}

void inGameLoadingAD::disableAdPanel() {
    // Puts the character back out of sight, so that the next showpanel has a slide to play.
    characterOBJ->setAnchoredPosition({characterOBJ->anchoredPosition().x, kHiddenY});
    showCaptions(false);
    adPanel->setActive(false);
}

void inGameLoadingAD::showCaptions(bool thanking) {
    pleaseWaitText->setActive(!thanking);
    loadingADText->setActive(!thanking);
    thankyouText->setActive(thanking);
}

}  // namespace pipkin
