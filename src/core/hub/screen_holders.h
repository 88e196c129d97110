#pragma once

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/behaviour.h"

// Small behaviours for splash and selection screens.

namespace pipkin {

/// An animated splash: switches the diagnostic log off and, after a second, sets its animation going.
class Splash : public Behaviour {
public:
    static inline Ref<Splash> instanceSplash;

    std::string sceneToLoad;
    Ref<Animator> loadingObject;

    void enableLoading() { loadingObject->setEnabled(true); }
    /// For the last frame of the animation.
    void LoadScene();

private:
    void onCreated() override;
    void onStarted() override;
};

/// Logs a request for the next scene made anywhere but on the splash.
class splash : public Behaviour {
public:
    void nxt_scene();
};

/// Lists the locks of a selection screen.
class removeLocks : public Behaviour {
public:
    static inline Ref<removeLocks> instance;

    std::vector<Ref<Object>> listoflocks;

private:
    void onStarted() override { instance = this; }
};

/// Closes a selection screen's panels with a sound.
class LevelSelectionManager : public Behaviour {
public:
    bool main = false;
    Ref<AudioSource> closepopup;

    void ClosePanel(Ref<Object> panel);

private:
    void onCreated() override;
};

}  // namespace pipkin
