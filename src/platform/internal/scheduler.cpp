/*
 * Holds the tasks in the order of their ids and runs those whose time has come in the order in
 * which they asked. add() returns a blank task for the caller to fill, and wait() sets its time.
 * Ending a task only sets a flag; sweep() frees it later, so pointers to tasks hold while handlers
 * run.
 */
#include "platform/internal/scheduler.h"

#include "platform/internal/systems.h"

namespace pipkin::detail {
namespace {

double now(const Task& task) {
    return task.realTime ? gameClock().realTime : gameClock().time;
}

// A wait is never due in the frame that asked for it, so a routine that waits for 0 seconds goes
// on in the next frame.
bool isDue(const Task& task) {
    return task.timed && task.requestFrame != gameClock().frame && now(task) + kTimeTolerance >= task.due;
}

}  // namespace

Task& Scheduler::add(Behaviour& owner) {
    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.id = ++lastId_;
    task.owner = owner;
    // Room for every task, so that runDue() need not allocate.
    due_.reserve(tasks_.capacity());
    return task;
}

void Scheduler::wait(Task& task, Wait wait) {
    task.timed = true;
    task.realTime = wait.realTime;
    task.due = now(task) + wait.seconds;
    task.requestFrame = gameClock().frame;
    task.requestNumber = ++requests_;
}

void Scheduler::run(Task& task) {
    World& world = systems().world;
    if (task.action) {
        // Counted from the last due time, not from now, so lateness does not add up: due at 1.0
        // with a period of 0.5 and run at 1.01, it is next due at 1.5.
        task.due += task.period;
        task.ended = task.period <= 0;
        return world.guard(task.owner->name(), task.action);
    }
    // Cleared before resuming, because the routine may call wait() again, which sets it anew.
    task.timed = false;
    world.guard(task.owner->name(), [&] {
        task.resumePoint.resume();
        if (!task.routine.handle().done()) return;
        task.ended = true;
        task.routine.await_resume();
    });
}

void Scheduler::runDue() {
    due_.clear();
    for (const auto& task : tasks_) {
        if (isDue(*task)) due_.push_back(task.get());
    }
    std::ranges::sort(due_, {}, &Task::requestNumber);
    // By index, because a task that adds another may move the list.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        // Asked again here, because a task run earlier in this loop may have ended this one.
        if (due_[i]->alive()) run(*due_[i]);
    }
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

Task* Scheduler::find(std::uint64_t id) const {
    const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const auto& task) { return task->id; });
    return found != tasks_.end() && (*found)->id == id && (*found)->alive() ? found->get() : nullptr;
}

void Scheduler::endRoutinesOfInactiveObjects() {
    for (const auto& task : tasks_) {
        // Calls by name are spared and go on while their object is inactive.
        if (task->alive() && !task->method && !task->owner->object().isActiveInTree()) task->ended = true;
    }
}

}  // namespace pipkin::detail
