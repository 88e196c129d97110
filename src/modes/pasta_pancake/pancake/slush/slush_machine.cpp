/*
 * Turns a lever's value into a poured cup of slush. CreateSlushFlavor only sets things up: it
 * picks the flavour, raises the wall and gives the head a new target. onUpdate then slides the
 * head there frame by frame, and on arrival startPouring opens the stream and starts the pour
 * routine, which closes it after kPourSeconds and unlocks Next. Wall and IsWorking together let
 * one press lead to one pour.
 */
#include "modes/pasta_pancake/pancake/slush/slush_machine.h"

#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/slush/flavours.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipkin {
namespace {

/// How far the head slides in a frame, and how near it must be to snap onto its place.
constexpr float kStepPerFrame = 0.1f;

// A lever's place in kSlushLevers is its flavour's number; a value that is not in the list gives
// -1.
int flavourOf(int lever) {
    for (std::size_t i = 0; i < kSlushLevers.size(); ++i) {
        if (kSlushLevers[i] == lever) return int(i);
    }
    return -1;
}

}  // namespace

void PanCakeUseSlush::onCreated() {
    instance = this;
}

void PanCakeUseSlush::onStarted() {
    if (!std::exchange(*PanCakeGameManager::isSlushSceneStarted, true)) {
        reportStep(kPancakeModeWord, "Slush_Scene", "Start");
    }
    if (Slush) RampSource = Slush->get<AudioSource>();
}

Object* PanCakeUseSlush::stream() const {
    if (!Slush || Slush->childCount() == 0) return nullptr;
    return &Slush->child(Slush->childCount() - 1);
}

Ref<Object> PanCakeUseSlush::cupOf(int flavour) const {
    if (flavour < 0 || flavour >= int(InsideJuice.size())) return nullptr;
    return InsideJuice[std::size_t(flavour)];
}

void PanCakeUseSlush::CreateSlushFlavor(int transformValue) {
    if (Next) {
        if (const auto button = Next->get<Button>()) button->interactable = false;
    }
    if (RampSource) RampSource->play();
    Object* const pour = stream();
    if (const int flavour = flavourOf(transformValue); flavour >= 0) {
        if (pour && flavour < int(Color.size())) {
            if (const auto picture = pour->get<SpriteRenderer>()) picture->color = Color[std::size_t(flavour)];
        }
        if (Particle && flavour < int(Color.size())) {
            if (const auto splashes = Particle->get<ParticleSystem>())
                splashes->startColor = Color[std::size_t(flavour)];
        }
        // The last cup is hidden while index still names it. Pulling the same lever twice hides
        // that cup too, and startPouring shows it again, empty.
        show(cupOf(index), false);
        index = flavour;
    } else {
        log::warning("InvalidInput");
    }
    if (pour) pour->setActive(false);
    // Lever values are hundredths of a world unit, so 195 sends the head to x 1.95.
    Position = float(transformValue) / 100;
    Position1 = float(transformValue);
    arrived_ = false;
    show(Wall, true);
    show(Particle, false);
}

void PanCakeUseSlush::onUpdate() {
    if (!Slush || arrived_) return;
    // The step is per frame, not per second. From 0 to 1.95 the head takes 19 steps of 0.1, and
    // the twentieth frame snaps it over the last 0.05.
    const Vec2 at = Slush->position();
    const Vec2 target{Position, at.y};
    const float gap = target.x - at.x;
    // Once it is within a step it stands on its place exactly, and that is what arriving means.
    if (std::abs(gap) <= kStepPerFrame) {
        Slush->setPosition(target);
        arrived_ = true;
        if (Wall && Wall->isActive() && !IsWorking) startPouring();
        return;
    }
    Slush->setPosition({at.x + std::copysign(kStepPerFrame, gap), at.y});
}

void PanCakeUseSlush::startPouring() {
    IsWorking = true;
    if (RampSource) RampSource->stop();
    show(Particle, true);
    if (Object* const pour = stream()) pour->setActive(true);
    if (const Ref<Object> cup = cupOf(index)) {
        cup->setActive(true);
        // The cup fills from the bottom for as long as the machine pours.
        if (const auto picture = cup->get<SpriteRenderer>()) {
            // An earlier pour leaves this picture full, so it is emptied before the tween.
            picture->fillAmount = 0;
            tween(*cup).fill(1, kPourSeconds).ease(Ease::Linear);
        }
    }
    EnableSlush();
}

void PanCakeUseSlush::EnableSlush() {
    start(pour());
}

Routine PanCakeUseSlush::pour() {
    // This wait is as long as the fill tween, so the cup is full as the stream stops.
    co_await seconds(kPourSeconds);
    show(Wall, false);
    if (Object* const pour = stream()) pour->setActive(false);
    show(Particle, false);
    show(Next, true);
    // The lever locked Next while the machine worked; the child may leave now.
    if (Next) {
        if (const auto button = Next->get<Button>()) button->interactable = true;
    }
    show(Back, false);
    IsWorking = false;
    bigCelebration();
}

void PanCakeUseSlush::OnCreatedSlush() {
    // Stored counting from one: flavour 0 becomes SlushID 1.
    if (PanCakeGameManager::instance) PanCakeGameManager::instance->SlushID = index + 1;
}

}  // namespace pipkin
