/*
 * Runs the pouring tools and the particles that fill or wash a target. RotateSample tilts the tool
 * and then shows its emitter; particleCollision, on the emitter, counts hits through the target's
 * alpha. When the target is full, it stops the emitter, asks the scene for the next step and sends
 * the tool back.
 */
#include "modes/pasta_pancake/pasta/pouring.h"

#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace pipkin::Pasta {
namespace {

void bringUpTheNextStep() {
    if (const Ref<PastamakingScene> scene = PastamakingScene::instance) scene->EnableNewItem();
}

}  // namespace

void RotateSample::onCreated() {
    // Taken at creation, before onStarted begins to change the angle, so the way back ends at the
    // upright pose.
    rotationz_ = object().angle();
}

void RotateSample::onStarted() {
    const Tween tilt = tween(object())
                           .rotate(RotateAngle, kTiltSeconds)
                           .ease(Ease::InOutBack)
                           .delay(Delay)
                           .then(call(this, &RotateSample::OnComplete));
    if (isPong) tilt.pingPong();
}

void RotateSample::OnComplete() {
    if (Item) Item->setActive(true);
}

void RotateSample::ResetPosition() {
    if (!resetPosion) return;
    // A tilt still going, such as a rocking shaker's, which never ends by itself, gives way to the way back.
    tween(object()).kill();
    tween(object())
        .rotate(rotationz_, kTiltSeconds)
        .ease(Ease::InOutBack)
        .delay(Delay)
        .then(call(this, &RotateSample::DisableGameObject));
}

void RotateSample::DisableGameObject() {
    object().setActive(false);
}

void RotateSample::PlayParticle() {
    if (!Item) return;
    if (const Ref<ParticleSystem> particles = Item->get<ParticleSystem>()) particles->play();
}

void RotateSample::ChangeItem() {
    bringUpTheNextStep();
}

void particleCollision::onParticleHit(Object& hit) {
    if (hit.tag == "Ingredient") {
        fill(hit);
    } else if (hit.tag == "Soap") {
        wash(hit);
    }
}

// From alpha 0, 77 hits give 0.693 and the 78th gives 0.702, which passes 0.7 and jumps to 1.
void particleCollision::fill(Object& ingredient) {
    const Ref<Graphic> picture = ingredient.get<Graphic>();
    if (!picture) return;
    picture->color.a += kFillPerHit;
    if (picture->color.a <= kFilled) return;
    picture->color.a = 1;
    // With the box off, later particles cannot fill the target again and end a second step.
    if (const Ref<BoxCollider2D> box = ingredient.get<BoxCollider2D>()) box->setEnabled(false);
    object().setActive(false);
    bringUpTheNextStep();
    // The tool is looked up as the emitter's direct parent, so the emitter must not be nested
    // deeper.
    if (Object* tool = object().parent()) {
        if (const Ref<RotateSample> pouring = tool->get<RotateSample>()) pouring->ResetPosition();
    }
}

// From alpha 1 this takes about a hundred hits, and then the emitter's parent is hidden, not the
// soap.
void particleCollision::wash(Object& soap) {
    const Ref<Graphic> picture = soap.get<Graphic>();
    if (!picture) return;
    picture->color.a -= kWashPerHit;
    if (picture->color.a < kWashed) {
        if (Object* holder = object().parent()) holder->setActive(false);
    }
}

}  // namespace pipkin::Pasta
