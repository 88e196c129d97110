#pragma once

#include <map>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/internal/bodies.h"
#include "platform/internal/contacts.h"
#include "platform/internal/frame.h"
#include "platform/internal/pointers.h"
#include "platform/internal/scheduler.h"
#include "platform/internal/tweens.h"
#include "platform/internal/voices.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "platform/tasks.h"

namespace pipkin::detail {

/// Shown beyond the view until a scene says otherwise.
inline constexpr Color kDefaultMargin = rgb(0xFFF8EE);

/// Everything that one launch is made of, and the order in which a frame visits it.
struct Systems {
    explicit Systems(EngineSetup launch);
    ~Systems();

    void tick();
    void build(const SceneBuilder& builder);
    /// Makes the view fit the screen and the scene's orientation, and the roots that stretch fit the view.
    void fitView();

    /// A guarded call into each live behaviour of an object.
    template <class Call>
    void tellBehaviours(Object& object, Call call) {
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
            if (behaviour && behaviour->isLive()) world.guard(object.name, [&] { call(*behaviour); });
        }
    }

    EngineSetup setup;
    Prefs memoryPrefs;
    Application application;
    Clock clock;
    Random random;
    Random effectsRandom;

    World world;
    Scheduler scheduler;
    Tweens tweens;
    Contacts contacts;
    Bodies bodies;
    Pointers pointers;
    Voices voices;
    FrameBuilder frameBuilder;
    std::vector<Overlay*> overlays;

    SceneInfo noScene;
    const SceneInfo* scene = &noScene;
    const SceneInfo* nextScene = nullptr;
    bool unloading = false;
    int sceneLoads = 0;
    Signal<> sceneChanged;
    Manifest manifest;
    /// By name, for the whole run.
    std::map<std::string, std::function<Node(Node)>, std::less<>> templates;

    /// What the host shows the game on, in any unit.
    Vec2 screen = kLandscapeFrame;
    /// Whether the screen turns with the scene, as a phone's does.
    bool screenTurns = false;
    Color margin = kDefaultMargin;

    bool hidden = false;
    /// Stays set until a tick has seen it, however soon the app comes back.
    bool wasHidden = false;
    bool paused = false;
    double unspentSeconds = 0;

private:
    void runFrame();
    void loadNextScene();
    void unloadScene(bool persistentToo);
    void finishBuilding();
    void setPaused(bool pause);
    void startBehaviours();
    void stepPhysics();
    void advanceEffects();
    template <class Call>
    void forEachStarted(Call call);

    /// What stays ready in every scene.
    Manifest lasting_;
    float physicsSeconds_ = 0;

public:
    /// Last, so that it is stopped first, while everything that a task may call still stands.
    TaskPool tasks{setup.taskWorkers};
};

/// Throws when no engine is running.
Systems& systems();
/// Null when no engine is running.
Systems* runningSystems();

}  // namespace pipkin::detail
