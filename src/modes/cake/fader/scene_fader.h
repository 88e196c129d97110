#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/stage.h"

namespace pipkin {

/// A black overlay over the whole screen that darkens before a scene change, and clears as the next scene opens.
class SceneFader : public Behaviour {
public:
    /// The scene's own fader, while there is one.
    static inline Ref<SceneFader> instance;

    Ref<Image> FadeImg;
    float fadeSpeed = 1.5f;
    /// For a fade that loads nothing.
    float fadeSpeed2 = 1.5f;
    bool sceneStarting = true;

    /// Fades to black, then loads the scene of that name.
    void EndScene(std::string_view SceneNumber);
    /// Fades to black, then loads the scene with that build index.
    void EndSceneWithName(int SceneIndux);
    /// Fades to black, then clears the overlay at once.
    void EndFader();

private:
    void onCreated() override;
    void onUpdate() override;
    void fade(float speed);

    enum class Then { Nothing, LoadByName, LoadByIndex, Clear };
    Then then_ = Then::Nothing;
    float speed_ = 0;
    std::string scene_;
    int index_ = -1;
};

/// The overlay on top of everything on `canvas`, cleared and waiting.
SceneFader& sceneFader(Node canvas);

}  // namespace pipkin
