#pragma once

#include <initializer_list>

#include "platform/ease.h"
#include "platform/object.h"
#include "platform/property.h"
#include "platform/signal.h"

namespace pipkin {

/// A value at a time, and how the value before it eases into it.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keys = const std::vector<Key<T>>&;

/// Keyframes and events for an `Animator`.
///
///     Clip{1.8f}.rotate({{0, 0}, {0.4f, 110}, {1.4f, 110}, {1.8f, 0}})
///         .on(stream).active({{0, false}, {0.4f, true}, {1.4f, false}})
///         .event(0.4f, events, &EventFun::particleplay_fun);
///
/// A track holds its first value until its first key, and its last after its last. Poses are local.
class Clip {
public:
    explicit Clip(float seconds = 0) : seconds_(seconds) {}

    /// The tracks that follow animate `target`. Until then they animate the animator's own object.
    Clip& on(Target target);

    Clip& move(Keys<Vec2> keys);
    Clip& moveX(Keys<float> keys);
    Clip& moveY(Keys<float> keys);
    /// The `...By` tracks count from the pose the object has when the clip begins.
    Clip& moveBy(Keys<Vec2> keys);
    Clip& rotate(Keys<float> keys);
    Clip& rotateBy(Keys<float> keys);
    Clip& scale(Keys<float> keys);
    Clip& stretch(Keys<Vec2> keys);
    /// Factors of the starting scale.
    Clip& scaleBy(Keys<float> keys);
    Clip& stretchBy(Keys<Vec2> keys);
    /// The object's canvas group if it has one, otherwise its sprite, image or text.
    Clip& fade(Keys<float> keys);
    Clip& tint(Keys<Color> keys);
    Clip& fill(Keys<float> keys);

    /// Switches, which happen once as their time is passed.
    Clip& art(Keys<Art> keys);
    Clip& active(Keys<bool> keys);
    /// Plays a sound once.
    Clip& sound(float time, Sound sound, float volume = 1);

    /// Events at the same time run in the order given.
    Clip& event(float time, Action action);
    template <class Receiver, class Method, class... Args>
    Clip& event(float time, Receiver&& receiver, Method method, Args... args) {
        return event(time, call(receiver, method, args...));
    }

    Clip& loop();
    /// The state to go on to at the end.
    Clip& then(std::string state);

    float seconds() const { return seconds_; }

private:
    friend class Animator;

    enum class Blend : std::uint8_t { Set, Add, Multiply };
    /// Empty for the animator's own object.
    using Subject = std::optional<Ref<Object>>;

    struct Track {
        Subject subject;
        Property property;
        Axes axes;
        Blend blend;
        std::vector<Key<Channels>> keys;
    };
    struct Event {
        float time;
        Subject subject;
        std::function<void(Object&)> run;
    };

    template <class T, class Spread>
    Clip& track(Property property, Axes axes, Blend blend, Keys<T> keys, Spread spread);
    Clip& at(float time, Subject subject, std::function<void(Object&)> run);

    float seconds_;
    bool loops_ = false;
    std::string next_;
    Subject subject_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

}  // namespace pipkin
