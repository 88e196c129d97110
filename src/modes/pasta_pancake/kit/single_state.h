#pragma once

#include "core/kit/single_instance.h"
#include "platform/application.h"
#include "platform/behaviour.h"
#include "platform/scene.h"

namespace pipkin::Harlune_Developer {

/// A mode's state that outlives its scenes. The first one made is kept for the rest of the run, with the screen
/// kept awake; a copy that arrives with a later scene destroys itself and does nothing else. `T` hears of every
/// scene load through `onSceneLoaded`.
template <class T>
class SingleState : public Behaviour {
public:
    static inline Ref<T> instance;

protected:
    /// After every scene load, once the new scene is awake.
    virtual void onSceneLoaded(const SceneInfo& /*scene*/) {}

    void onCreated() override {
        if (!becomeSingleInstance(instance, static_cast<T&>(*this))) return;
        application().keepScreenAwake = true;
        listener_ = activeSceneChanged().connect(call(this, &SingleState::heardLoad));
        subscribed_ = true;
    }
    void onDestroyed() override {
        if (subscribed_) activeSceneChanged().disconnect(listener_);
    }

private:
    void heardLoad() { onSceneLoaded(activeScene()); }

    int listener_ = 0;
    bool subscribed_ = false;
};

}  // namespace pipkin::Harlune_Developer
