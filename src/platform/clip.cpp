/*
 * Builds the data of an animation by chained calls and plays nothing itself. Continuous values of
 * different types are spread into the same four channels and stored as tracks, while switches,
 * sounds and actions become events in one list sorted by time. Both take the subject that is
 * current when they are added, so the order of calls matters.
 */
#include "platform/clip.h"

#include "platform/audio.h"
#include "platform/graphics.h"

namespace pipkin {
namespace {

// Fills all channels, so the same number serves whichever axes the track names: rotate reads it as
// z, moveX as x.
Channels everyAxis(float value) {
    return Channels(value);
}
Channels plane(Vec2 value) {
    return {value, 0, 0};
}
Channels rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

template <class T, class Spread>
Clip& Clip::track(Property property, Axes axes, Blend blend, Keys<T> keys, Spread spread) {
    // No track is made without keys, so each stored track has a first and a last value.
    if (keys.empty()) return *this;
    Track& added = tracks_.emplace_back(Track{subject_, property, axes, blend});
    for (const Key<T>& key : keys) added.keys.push_back({key.time, spread(key.value), key.ease});
    return *this;
}

Clip& Clip::at(float time, Subject subject, std::function<void(Object&)> run) {
    // An event past the end is pulled back to it: at 2 seconds in a clip of 1.8 it falls due at
    // 1.8.
    time = std::min(time, seconds_);
    // The upper bound lies after events of equal time, which keeps those in the order they were
    // added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Event::time), {time, subject, std::move(run)});
    return *this;
}

Clip& Clip::on(Target target) {
    // Stays in force for all later tracks and switches until the next call; those already added
    // keep their own subject.
    subject_ = *target;
    return *this;
}

// clang-format off
Clip& Clip::move(Keys<Vec2> keys)      { return track<Vec2>(Property::LocalPosition, kAxesXY, Blend::Set, keys, plane); }
Clip& Clip::moveX(Keys<float> keys)    { return track<float>(Property::LocalPosition, kAxisX, Blend::Set, keys, everyAxis); }
Clip& Clip::moveY(Keys<float> keys)    { return track<float>(Property::LocalPosition, kAxisY, Blend::Set, keys, everyAxis); }
Clip& Clip::moveBy(Keys<Vec2> keys)    { return track<Vec2>(Property::LocalPosition, kAxesXY, Blend::Add, keys, plane); }
Clip& Clip::rotate(Keys<float> keys)   { return track<float>(Property::Euler, kAxisZ, Blend::Set, keys, everyAxis); }
Clip& Clip::rotateBy(Keys<float> keys) { return track<float>(Property::Euler, kAxisZ, Blend::Add, keys, everyAxis); }
Clip& Clip::scale(Keys<float> keys)    { return track<float>(Property::Scale, kAxesXY, Blend::Set, keys, everyAxis); }
Clip& Clip::stretch(Keys<Vec2> keys)   { return track<Vec2>(Property::Scale, kAxesXY, Blend::Set, keys, plane); }
Clip& Clip::scaleBy(Keys<float> keys)  { return track<float>(Property::Scale, kAxesXY, Blend::Multiply, keys, everyAxis); }
Clip& Clip::stretchBy(Keys<Vec2> keys) { return track<Vec2>(Property::Scale, kAxesXY, Blend::Multiply, keys, plane); }
Clip& Clip::fade(Keys<float> keys)     { return track<float>(Property::Alpha, kAxisX, Blend::Set, keys, everyAxis); }
Clip& Clip::tint(Keys<Color> keys)     { return track<Color>(Property::Tint, kAllAxes, Blend::Set, keys, rgba); }
Clip& Clip::fill(Keys<float> keys)     { return track<float>(Property::Fill, kAxisX, Blend::Set, keys, everyAxis); }
// clang-format on

Clip& Clip::art(Keys<Art> keys) {
    for (const Key<Art>& key : keys) {
        // The renderer is looked up when the switch happens, so the object must have one by then,
        // not while the clip is being built. The key's ease plays no part.
        at(key.time, subject_, [art = key.value](Object& object) { object.get<SpriteRenderer>()->sprite = art; });
    }
    return *this;
}

Clip& Clip::active(Keys<bool> keys) {
    for (const Key<bool>& key : keys)
        at(key.time, subject_, [on = key.value](Object& object) { object.setActive(on); });
    return *this;
}

Clip& Clip::sound(float time, Sound sound, float volume) {
    // The subject is left empty, and the object handed over is ignored, so an earlier on() has no
    // effect on sounds or events.
    return at(time, {}, [=](Object&) { playSound(sound, volume); });
}

Clip& Clip::event(float time, Action action) {
    return at(time, {}, [action = std::move(action)](Object&) { action(); });
}

Clip& Clip::loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::then(std::string state) {
    next_ = std::move(state);
    return *this;
}

}  // namespace pipkin
