/*
 * Turns a tap on a 2D object into its effects: animation, particles, sound, a brief squash and a
 * message to a target. onUpdate polls for the tap and ignores it over UI; AutoClicked does the
 * work and can be called directly.
 */
#include "core/kit/button_clicked.h"

#include "core/kit/utility.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipkin {

constexpr float kSquashSeconds = 0.1f;

bool ButtonClicked::IsPointerOverUIObject() {
    return isPointerOverUi();
}

void ButtonClicked::onUpdate() {
    if (Utility::isClicked_2D(*this) && !IsPointerOverUIObject()) AutoClicked();
}

void ButtonClicked::AutoClicked() {
    if (itweenOff) motion(*this).pause();
    if (partcle) partcle->play();
    if (snd) snd->play();

    // A tap during the squash must not take the squashed scale for the one to go back to.
    if (!isInvoking(&ButtonClicked::ScaleBack)) scaleintVal = object().local.scale;
    invoke(&ButtonClicked::ScaleBack, kSquashSeconds);
    object().local.scale = scale;

    if (IndicatorOff) IndicatorOff->setActive(false);
    if (deActiveBtn) {
        object().get<BoxCollider2D>()->setEnabled(false);
        setEnabled(false);
    }
    if (TragetObject) sendMessage(TragetObject, message());
    // Comes last, so that the message has gone out before the object is switched off.
    if (deActiveGameObj) object().setActive(false);
}

Message ButtonClicked::message() const {
    // The first parameter that is set wins: -1 and "None" mean unset, so 3 together with a string
    // sends 3.
    if (IntParameter != -1) return {SendMessageToTraget, IntParameter};
    if (StringParameter != "None") return {SendMessageToTraget, StringParameter};
    if (gameObjectParameter) return {SendMessageToTraget, gameObjectParameter};
    return {SendMessageToTraget};
}

}  // namespace pipkin
