/*
 * Runs a fade as a small state machine. A public call records what is to follow and how fast, and
 * the per-frame update darkens the image until it can carry that out. Only one follow-up is held,
 * so a later call replaces an earlier one that is still darkening.
 */
#include "modes/cake/fader/scene_fader.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/scene.h"

namespace pipkin {

namespace {
/// Dark enough that the change of scene cannot be seen.
constexpr float kDark = 0.97f;
constexpr Color kClear = rgb(0x000000, 0);
}  // namespace

void SceneFader::onCreated() {
    if (!instance) instance = *this;
}

void SceneFader::onUpdate() {
    if (!FadeImg) return;
    // EndScene and EndSceneWithName drop this flag, or a fade asked for before the first update
    // would have its image switched off here.
    if (sceneStarting) {
        FadeImg->color = kClear;
        FadeImg->setEnabled(false);
        sceneStarting = false;
        return;
    }
    if (then_ == Then::Nothing) return;
    const float step = std::clamp(speed_ * gameClock().delta, 0.0f, 1.0f);
    // Each frame covers a share of what is left: with a step of 0.03, alpha goes from 0 to 0.03
    // and then to 0.0591. It closes in on 1 ever more slowly, hence the test against kDark.
    FadeImg->color.a += (1 - FadeImg->color.a) * step;
    if (FadeImg->color.a < kDark) return;
    // Emptied before it is acted on, so that the next frame does not load again.
    const Then then = std::exchange(then_, Then::Nothing);
    switch (then) {
        case Then::LoadByName: loadScene(scene_); break;
        case Then::LoadByIndex: loadScene(index_); break;
        case Then::Clear:
            FadeImg->color = kClear;
            FadeImg->setEnabled(false);
            break;
        case Then::Nothing: break;
    }
}

void SceneFader::fade(float speed) {
    speed_ = speed;
    if (FadeImg) FadeImg->setEnabled(true);
}

void SceneFader::EndScene(std::string_view SceneNumber) {
    sceneStarting = false;
    scene_ = SceneNumber;
    then_ = Then::LoadByName;
    fade(fadeSpeed);
}

void SceneFader::EndSceneWithName(int SceneIndux) {
    sceneStarting = false;
    index_ = SceneIndux;
    then_ = Then::LoadByIndex;
    fade(fadeSpeed);
}

void SceneFader::EndFader() {
    then_ = Then::Clear;
    fade(fadeSpeed2);
}

SceneFader& sceneFader(Node canvas) {
    // Above every panel, and it takes the taps while it darkens, so nothing is started twice.
    const Node overlay = canvas.colorRect("SceneFader", kScreenCover, rgb(0x000000, 0)).stretch().order(1000);
    auto& fader = overlay.add<SceneFader>();
    fader.FadeImg = overlay.get<Image>();
    return fader;
}

}  // namespace pipkin
