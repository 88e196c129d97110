#pragma once

#include "platform/clip.h"

namespace pipkin {

/// Plays one of its named clips at a time; the first one added is the default.
///
/// Disabling freezes it and enabling resumes. Deactivating the object rewinds it to the default state. A clip that
/// has ended writes nothing more, so tweens and code may take over.
class Animator : public Component {
public:
    float speed = 1;

    Animator() : Component(detail::Phase::Animation) {}

    Animator& addState(std::string name, Clip clip);
    /// Goes to `state` when `parameter` is set to `value`, unless it is there already.
    Animator& when(std::string parameter, bool value, std::string state);
    Animator& when(std::string parameter, int value, std::string state);
    /// Starts `state` afresh whenever `trigger` is set, even from itself.
    Animator& onTrigger(std::string trigger, std::string state);

    /// Starts a state from its beginning; an unknown one throws. It does not enable the animator.
    void play(std::string_view state);
    /// Starts the default state from its beginning and clears the parameters.
    void rebind();
    /// Rebinds and enables: the usual way to set a waiting animation off.
    void restart();
    /// The same, but into `state`.
    void restart(std::string_view state);

    void setBool(std::string_view parameter, bool value);
    void setInteger(std::string_view parameter, int value);
    void setTrigger(std::string_view trigger);

    bool hasState(std::string_view state) const;
    std::string_view state() const;
    bool finished() const { return finished_; }

    /// Called by the engine.
    void advance(float seconds);

private:
    struct State {
        std::string name;
        Clip clip;
    };
    struct Transition {
        enum class Kind : std::uint8_t { Bool, Integer, Trigger };
        Kind kind;
        std::string parameter;
        int value;
        std::string state;
    };
    /// What a relative track counts from, and what it wrote last.
    struct Baseline {
        Channels base;
        Channels written;
    };

    void onDeactivated() override;
    void follow(Transition::Kind kind, std::string_view parameter, int value);
    void enter(std::size_t state);
    void undoRelativeTracks();
    void pose(const Clip& clip, float time);
    void runEvents(float until);
    std::size_t indexOf(std::string_view state) const;
    Object* resolve(const Clip::Subject& subject) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Baseline> baselines_;
    std::size_t current_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned entries_ = 0;
    float time_ = 0;
    bool finished_ = false;
};

}  // namespace pipkin
