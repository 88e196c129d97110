#pragma once

#include "platform/tween.h"

namespace pipkin::detail {

/// The state behind a `Tween` handle.
struct TweenState {
    /// How the value travels: straight to `to`, hopping there, wobbling by `to` about the start, or flicked by `to`
    /// and springing back.
    enum class Path : std::uint8_t { Straight, Jump, Shake, Punch };

    std::uint64_t id = 0;
    Ref<Object> object;
    TweenRegistry registry{};
    Property property{};
    Axes axes = 0;
    Channels from{0};
    Channels to{0};
    /// Takes the value in place of a property.
    std::function<void(float)> apply;

    Path path = Path::Straight;
    float jumpHeight = 0;
    int jumps = 1;
    int vibrations = 10;
    float elasticity = 1;
    bool snapping = false;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    int passesLeft = 1;
    float seconds = 0;
    float delay = 0;
    bool atSpeed = false;
    bool relative = false;
    bool unscaled = false;

    Action completion;
    std::uint64_t awaitingTask = 0;

    float elapsed = 0;
    bool begun = false;
    bool backwards = false;
    bool paused = false;
    bool ended = false;

    bool alive() const { return !ended && object; }
};

/// The one core behind both call styles. Tweens step in the order in which they were started.
class Tweens {
public:
    TweenState& add(Object& object, TweenRegistry registry);
    /// Null once it has ended.
    TweenState* find(std::uint64_t id) const;
    static void kill(TweenState& tween);
    void advance();

    template <class Visit>
    void forEachOf(const Object& object, TweenRegistry registry, Visit visit) const {
        for (const auto& tween : tweens_) {
            if (!tween->ended && tween->registry == registry && tween->object.get() == &object) visit(*tween);
        }
    }

private:
    /// In the order of their ids.
    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::uint64_t lastId_ = 0;
};

}  // namespace pipkin::detail
