#pragma once

#include "platform/behaviour.h"

namespace pipkin::detail {

/// Something that a behaviour is waiting to do: a routine, a delayed action or a call by name.
struct Task {
    std::uint64_t id = 0;
    Ref<Behaviour> owner;

    Routine routine;
    /// Where the routine, or one that it awaits, goes on.
    std::coroutine_handle<> resumePoint;
    Action action;
    /// Set for a call by name.
    std::optional<MethodKey> method;
    float period = 0;

    /// False while it runs or waits for a tween.
    bool timed = false;
    bool realTime = false;
    double due = 0;
    std::uint64_t requestFrame = 0;
    std::uint64_t requestNumber = 0;
    bool ended = false;

    bool alive() const { return !ended && owner; }
};

/// Runs tasks when they fall due. Ended ones are freed only between frames' steps, never under a running routine.
class Scheduler {
public:
    Task& add(Behaviour& owner);
    void wait(Task& task, Wait wait);
    /// Runs a task now, up to its next wait or its end.
    void run(Task& task);
    void runDue();
    void sweep();

    /// Null once it has ended.
    Task* find(std::uint64_t id) const;
    void endRoutinesOfInactiveObjects();

    template <class Visit>
    void forEachOf(const Behaviour& owner, Visit visit) const {
        for (const auto& task : tasks_) {
            if (!task->ended && task->owner.get() == &owner) visit(*task);
        }
    }

private:
    /// In the order of their ids.
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Task*> due_;
    std::uint64_t lastId_ = 0;
    std::uint64_t requests_ = 0;
};

}  // namespace pipkin::detail
