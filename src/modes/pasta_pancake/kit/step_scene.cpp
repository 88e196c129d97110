/*
 * Runs a scene as a row of steps around the shared cursor `id`. A finished step calls `UseItem`,
 * which shows its result and moves the cursor on, and `EnableNewItem` then wakes the step now
 * named, so the order of the two calls decides which step comes up. Shortly after the start,
 * `openScene` holds the motions of later steps and lets the first one go.
 */
#include "modes/pasta_pancake/kit/step_scene.h"

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/scene_tween.h"

namespace pipkin::Harlune_Developer {
namespace {

constexpr float kOpeningSeconds = 0.2f;
constexpr float kRollSecondsPerFrame = 1.5f;

/// A step's own motion, or else its parent's.
Ref<SceneTween> motionOf(const Object& step) {
    if (const auto own = step.get<SceneTween>()) return own;
    return step.parent() ? step.parent()->get<SceneTween>() : nullptr;
}

}  // namespace

Collider* StepScene::currentStep() const {
    if (id < 0 || id >= int(items.size())) return nullptr;
    return items[std::size_t(id)].get();
}

void StepScene::playClip(std::size_t index) const {
    if (Fx && index < clips.size()) Fx->playOnTop(clips[index]);
}

void StepScene::EnableNewItem() {
    Collider* const step = currentStep();
    if (!step) return;
    playClip(2);
    Object& object = step->object();
    object.setActive(true);
    step->setEnabled(true);
    if (object.childCount() > 0) object.child(0).setActive(true);
    armStep(object);
}

void StepScene::UseItem() {
    if (id >= 0 && id < int(useableItems.size())) {
        if (const Ref<Object>& result = useableItems[std::size_t(id)]) result->setActive(true);
    }
    // The cursor moves even when this step has no result to show, so the two lists stay in line by
    // index.
    ++id;
}

void StepScene::PlayHurrayparticle() {
    if (!PlayParticle || PlayParticle->childCount() == 0) return;
    Object& chosen = PlayParticle->child(rng().below(0, PlayParticle->childCount()));
    const auto burst = chosen.get<ParticleSystem>();
    // Checked before the clip, so a burst still in flight doesn't sound the celebration again.
    if (!burst || burst->isPlaying()) return;
    playClip(1);
    chosen.setActive(true);
    burst->play();
}

bool StepScene::rollDough(Object& dough) {
    const int frames = int(rollerSprite.size());
    if (Slider) Slider->maxValue = float(frames);
    time += gameClock().delta;
    // The bar counts pictures, with the present one as a fraction: at `loop` 1 and `time` 0.75 it
    // stands at 0.75 / 1.5 + 1 = 1.5.
    if (Slider) Slider->setValue(time / kRollSecondsPerFrame + float(loop));
    // A picture appears at the end of its 1.5 s, not the beginning. An empty `rollerSprite` skips
    // this and finishes on the first call.
    if (time > kRollSecondsPerFrame && loop < frames) {
        if (const auto picture = dough.get<SpriteRenderer>()) picture->sprite = rollerSprite[std::size_t(loop)];
        time = 0;
        ++loop;
    }
    if (loop < frames) return false;
    if (!useableItems.empty() && useableItems.front()) useableItems.front()->setActive(false);
    if (Slider) {
        Slider->object().setActive(false);
        Slider->setValue(0);
    }
    // With `time` already zeroed by the last picture, another rolling can start from nothing.
    loop = 0;
    return true;
}

bool StepScene::playStepMotion(Object& step) {
    const auto motion = motionOf(step);
    if (!motion) return false;
    motion->setEnabled(true);
    motion->play();
    // A parent's motion is played too, yet gives false.
    return &motion->object() == &step;
}

void StepScene::holdStep(Object& step) {
    if (const auto motion = motionOf(step)) motion->setEnabled(false);
}

void StepScene::releaseFirstStep(Object& step) {
    if (const auto motion = step.get<SceneTween>()) {
        motion->setEnabled(true);
        motion->play();
    }
}

void StepScene::onStarted() {
    start(openScene());
}

Routine StepScene::openScene() {
    co_await seconds(kOpeningSeconds);
    // Steps that a quick child has already brought up keep moving; only those still to come are held.
    for (std::size_t step = 0; step < items.size(); ++step) {
        // If the cursor has reached 2 during the opening wait, steps 0 to 2 are left alone and
        // holding starts at 3.
        if (items[step] && int(step) > id) holdStep(items[step]->object());
    }
    if (items.empty() || !items.front()) co_return;
    items.front()->setEnabled(true);
    releaseFirstStep(items.front()->object());
}

}  // namespace pipkin::Harlune_Developer
