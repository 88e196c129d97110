/*
 * Plays keyframed clips as a small state machine. Each advance moves the time on, poses every
 * track, runs the events that are due, and then loops or goes on to the next clip. Setting a
 * parameter or trigger looks for a matching transition, and all changes of state pass through
 * enter, which resets the time, the event cursor and the baselines. Those baselines run parallel
 * to the current clip's tracks and let relative tracks count from where their subject stood.
 */
#include "platform/animator.h"

#include <stdexcept>

#include "platform/internal/systems.h"

namespace pipkin {
namespace {

// Before the first key its value holds, and from the last key on the last value does. Between keys
// at 0 and 2, time 0.5 gives the fraction 0.25, which is then eased. The next key is strictly
// later than the time, so the division is never by zero. The keys must be sorted by time and not
// be empty.
Channels sample(const std::vector<Key<Channels>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Channels>::time);
    if (next == keys.begin()) return next->value;
    const Key<Channels>& previous = next[-1];
    if (next == keys.end()) return previous.value;
    return blend(previous.value, next->value, eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace

Animator& Animator::addState(std::string name, Clip clip) {
    // Makes room ahead for the clip with the most tracks, so that pose need not allocate while
    // playing.
    baselines_.reserve(clip.tracks_.size());
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::when(std::string parameter, bool value, std::string state) {
    transitions_.push_back({Transition::Kind::Bool, std::move(parameter), int(value), std::move(state)});
    return *this;
}

Animator& Animator::when(std::string parameter, int value, std::string state) {
    transitions_.push_back({Transition::Kind::Integer, std::move(parameter), value, std::move(state)});
    return *this;
}

Animator& Animator::onTrigger(std::string trigger, std::string state) {
    transitions_.push_back({Transition::Kind::Trigger, std::move(trigger), 0, std::move(state)});
    return *this;
}

std::size_t Animator::indexOf(std::string_view state) const {
    // An unknown name gives states_.size(), which hasState relies on.
    return std::size_t(std::ranges::find(states_, state, &State::name) - states_.begin());
}

bool Animator::hasState(std::string_view state) const {
    return indexOf(state) < states_.size();
}

std::string_view Animator::state() const {
    return states_.empty() ? std::string_view() : states_[current_].name;
}

void Animator::play(std::string_view state) {
    if (!hasState(state))
        throw std::logic_error("'" + name() + "' has no animation state '" + std::string(state) + "'");
    enter(indexOf(state));
}

void Animator::rebind() {
    enter(0);
}

void Animator::restart() {
    rebind();
    setEnabled(true);
}

void Animator::restart(std::string_view state) {
    restart();
    play(state);
}

void Animator::setBool(std::string_view parameter, bool value) {
    follow(Transition::Kind::Bool, parameter, int(value));
}

void Animator::setInteger(std::string_view parameter, int value) {
    follow(Transition::Kind::Integer, parameter, value);
}

void Animator::setTrigger(std::string_view trigger) {
    follow(Transition::Kind::Trigger, trigger, 0);
}

// Parameters are not stored: a transition is considered only at the moment its parameter is set.
// The first match in the order of adding wins, even if it then has nothing to do because its state
// is already playing.
void Animator::follow(Transition::Kind kind, std::string_view parameter, int value) {
    for (const Transition& transition : transitions_) {
        if (transition.kind != kind || transition.parameter != parameter || transition.value != value) continue;
        if (kind == Transition::Kind::Trigger || state() != transition.state) play(transition.state);
        return;
    }
}

void Animator::onDeactivated() {
    rebind();
}

void Animator::enter(std::size_t state) {
    // Must come before the lines below, since it still needs the old state and its baselines. A
    // clip that finished keeps its final pose.
    if (!finished_) undoRelativeTracks();
    baselines_.clear();
    current_ = state;
    nextEvent_ = 0;
    time_ = 0;
    finished_ = false;
    // Lets advance notice that an event has changed or restarted the state, even when the index is
    // the same.
    ++entries_;
}

// A relative clip that is cut short would otherwise start from mid-swing next time, and so drift. What
// something else has moved since is left alone.
void Animator::undoRelativeTracks() {
    for (std::size_t i = 0; i < baselines_.size(); ++i) {
        const Clip::Track& track = states_[current_].clip.tracks_[i];
        Object* subject = resolve(track.subject);
        if (!subject || track.blend == Clip::Blend::Set) continue;
        // A value other than the one last written means that something else has moved the subject.
        if (readProperty(*subject, track.property) != baselines_[i].written) continue;
        writeProperty(*subject, track.property, baselines_[i].base, track.axes);
    }
}

Object* Animator::resolve(const Clip::Subject& subject) const {
    return subject ? subject->get() : &object();
}

void Animator::pose(const Clip& clip, float time) {
    for (std::size_t i = 0; i < clip.tracks_.size(); ++i) {
        const Clip::Track& track = clip.tracks_[i];
        Object* subject = resolve(track.subject);
        // The first pose of a clip records where each subject stands. A missing subject gets an
        // entry too, so that indices keep matching the tracks. Loops keep these baselines, so an
        // Add track does not pile up from round to round.
        if (i == baselines_.size())
            baselines_.push_back({subject ? readProperty(*subject, track.property) : Channels(0)});
        if (!subject) continue;

        Channels value = sample(track.keys, time);
        if (track.blend == Clip::Blend::Add) value += baselines_[i].base;
        if (track.blend == Clip::Blend::Multiply) value *= baselines_[i].base;
        writeProperty(*subject, track.property, value, track.axes);
        // Read back rather than copied from value, because the write is limited to the track's
        // axes and undoRelativeTracks compares against the whole property.
        if (track.blend != Clip::Blend::Set) baselines_[i].written = readProperty(*subject, track.property);
    }
}

// Every event that is due runs, even when an earlier one stops or rewinds this animator.
void Animator::runEvents(float until) {
    const std::vector<Clip::Event>& events = states_[current_].clip.events_;
    // The due range is fixed and the cursor moved past it before anything runs, so a rewind by an
    // event is not overwritten afterwards.
    const std::size_t first = nextEvent_;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= until + kTimeTolerance) ++nextEvent_;
    for (const Clip::Event& event : std::span(events).subspan(first, nextEvent_ - first)) {
        if (Object* subject = resolve(event.subject))
            detail::systems().world.guard(name(), [&] { event.run(*subject); });
    }
}

void Animator::advance(float seconds) {
    if (states_.empty() || finished_) return;
    const Clip& clip = states_[current_].clip;
    time_ += seconds * speed;
    const bool atEnd = time_ + kTimeTolerance >= clip.seconds_;
    const float time = atEnd ? clip.seconds_ : time_;
    pose(clip, time);

    // Settled first, so that an event at the very end finds the clip over and its pose final.
    finished_ = atEnd && !clip.loops_;
    const unsigned entry = entries_;
    runEvents(time);
    // An event that entered a state has already set the time and cursor, which must not be wrapped
    // or replaced here.
    if (!atEnd || entries_ != entry) return;

    const Clip& ended = states_[current_].clip;
    if (ended.loops_) {
        // The overshoot carries into the next round: 2.1 s in a 2 s clip resumes at 0.1. Within
        // the tolerance the time may fall just short of the end, hence the floor at 0.
        time_ = std::max(0.0f, time_ - ended.seconds_);
        nextEvent_ = 0;
    } else if (!ended.next_.empty()) {
        play(ended.next_);
    }
}

}  // namespace pipkin
