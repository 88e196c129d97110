/*
 * Runs the timed change of the pasta in the pot and then hands the scene on. Being switched on
 * compares the scene's cursor with the two bound steps and starts at most one repeating tick, grow
 * or fadeIn. The tick cancels itself at its limit and calls ChangeValues, which hides the finished
 * result and wakes the next step.
 */
#include "modes/pasta_pancake/pasta/boil/change_alpha.h"

#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/steps.h"

namespace pipkin::Pasta {
namespace {

void fadeBy(const Ref<pipkin::SpriteRenderer>& picture, float change) {
    // The clamp lets fadeIn end: the last addition may overshoot, and is cut to exactly 1.
    if (picture) picture->color.a = std::clamp(picture->color.a + change, 0.0f, 1.0f);
}

}  // namespace

void ChangeAlpha1::onCreated() {
    SpriteRenderer = object().get<pipkin::SpriteRenderer>();
}

void ChangeAlpha1::onEnabled() {
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (!scene) return;
    // Ticks go on by name, so that hiding this object as the step ends cannot cut the ending short.
    if (scene->id == growAt && Spegities) {
        showFirstChild(true);
        invokeRepeating(&ChangeAlpha1::grow, kTick, kTick);
    } else if (scene->id == fadeInAt && SpriteRenderer) {
        showFirstChild(true);
        invokeRepeating(&ChangeAlpha1::fadeIn, kTick, kTick);
    }
}

// One tick of growth. At 0.05 a tick, a fully opaque oil or water is gone after about 20 ticks, or
// 1.4 s, whether or not the pasta has reached its full size.
void ChangeAlpha1::grow() {
    if (Spegities->scale().x < kGrown) {
        fadeBy(Oil, -kClearing);
        fadeBy(Water, -kClearing);
        Spegities->setScale(Spegities->scale() + kGrowth);
        Spegities->local.scale.z += kGrowth;
        return;
    }
    // Cancelled first, so that the step ends only once.
    cancelInvoke(&ChangeAlpha1::grow);
    ChangeValues();
}

// One tick of the fade: from fully clear, about 100 ticks of 0.01, or some 7 s.
void ChangeAlpha1::fadeIn() {
    if (SpriteRenderer->color.a < 1) {
        fadeBy(SpriteRenderer, kFadeIn);
        return;
    }
    cancelInvoke(&ChangeAlpha1::fadeIn);
    // Free of its parent, it stays when the step's result is put away.
    object().setParent(nullptr);
    if (PastamakingScene::instance) PastamakingScene::instance->EnableNewItem();
    ChangeValues();
}

void ChangeAlpha1::ChangeValues() {
    showFirstChild(false);
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (!scene) return;
    // The result to hide is the one before the cursor: an id of 4 gives entry 3. The check covers
    // an id of 0 and steps that have no result of their own.
    const int result = scene->id - 1;
    if (result >= 0 && result < int(scene->useableItems.size()))
        scene->useableItems[std::size_t(result)]->setActive(false);
    scene->EnableNewItem();
    if (CallBackGameObject) {
        if (const Ref<MoveToPosition1> slide = CallBackGameObject->get<MoveToPosition1>()) slide->setEnabled(true);
        // Only what can be carried is made ready to carry.
        for (const Ref<Object>& child : CallBackGameObject->children()) {
            if (const Ref<Drag> drag = child->get<Drag>()) {
                // The place is read again before dragging is allowed, so a release sends the item
                // back to where it lies now.
                drag->SetObjects();
                drag->setEnabled(true);
            }
        }
    }
    for (const Ref<Object>& hidden : Disable) hidden->setActive(false);
}

void ChangeAlpha1::showFirstChild(bool shown) const {
    if (object().childCount() > 0) object().child(0).setActive(shown);
}

}  // namespace pipkin::Pasta
