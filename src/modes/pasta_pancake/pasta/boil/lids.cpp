/*
 * Closes the pot and ends the scene. Each lid that touches the target is counted, reported,
 * swapped for its picture on the pot and followed by the next step; the second also starts the
 * celebration and a timer that presses Next. A separate behaviour stops a falling lid at the rim.
 */
#include "modes/pasta_pancake/pasta/boil/lids.h"

#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "monetization/funnel.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/rigid_body.h"
#include "platform/scene_tween.h"
#include "platform/ui.h"

namespace pipkin::Pasta {

void oncollisionEnable1::onContact(Collider& other) {
    Object& lid = other.object();
    if (lid.tag != "Dhakan") return;
    // Renamed before the report, which therefore reads "PatelaDhakan_last_drag_complete".
    if (lid.name == kSecondLid) lid.name = kLastLid;
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (scene) scene->report(lid.name + "_drag_complete");

    // Counted before showLid, which takes the part at i - 1: the first lid shows child 0, the
    // second child 1.
    ++i;
    showLid();
    // The lid is usually still held here; switching it off makes Drag drop it and put it back at
    // its first place.
    lid.setActive(false);
    if (scene) {
        ++scene->id;
        scene->EnableNewItem();
    }
    // What was moved or hidden by this step takes its new place; what cannot be carried is left alone.
    if (items) {
        for (const Ref<Object>& child : items->children()) {
            if (const Ref<Drag> drag = child->get<Drag>()) drag->SetObjects();
        }
    }
    if (i >= kLids) completeScene();
}

void oncollisionEnable1::showLid() const {
    if (!Dhakan) return;
    Dhakan->setActive(true);
    // The lid on the pot is only a picture, so it must neither collide nor keep moving.
    if (const Ref<BoxCollider2D> box = Dhakan->get<BoxCollider2D>()) box->setEnabled(false);
    if (const Ref<SceneTween> tween = Dhakan->get<SceneTween>()) tween->setEnabled(false);
    if (i - 1 < Dhakan->childCount()) Dhakan->child(i - 1).setActive(true);
}

void oncollisionEnable1::completeScene() {
    if (const Ref<Object> hand = findWithTag("Hand")) hand->setActive(false);
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (scene && scene->finalParticle) scene->finalParticle->setActive(true);
    loadescene1::OnComplete = true;
    runGuarded("the boil scene's funnel", [] {
        AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pasta, Events::PastaBoil, Events::Complete);
    });
    if (scene && scene->nextButton) scene->nextButton->setActive(true);
    invoke(&oncollisionEnable1::AutoEndScene, kEndDelay);
}

void oncollisionEnable1::AutoEndScene() {
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (!scene || !scene->nextButton) return;
    // Uses the button's own click, so the scene is left by the same route as a real press.
    if (const Ref<Button> next = scene->nextButton->get<Button>()) next->onClick();
}

void checkDhakan::onContact(Collider& other) {
    if (other.object().tag != kRimTag) return;
    const Ref<RigidBody2D> body = object().get<RigidBody2D>();
    if (!body) return;
    // Without its body the lid stays where it is, and a later contact returns above, so the clank
    // is not repeated.
    body->destroy();
    if (const Ref<AudioSource> clank = object().get<AudioSource>()) clank->play();
}

}  // namespace pipkin::Pasta
