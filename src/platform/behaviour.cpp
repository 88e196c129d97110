/*
 * Routines, delayed actions and repeating calls all become tasks of one shared scheduler, each
 * tied to the behaviour that asked for it. Callers keep only an id, which is looked up again at
 * each use, so a handle may outlive its task. Messages bypass the scheduler and reach the
 * receiver's behaviours at once.
 */
#include "platform/behaviour.h"

#include "platform/internal/systems.h"
#include "platform/log.h"

namespace pipkin {
namespace {

using detail::Task;

detail::Scheduler& scheduler() {
    return detail::systems().scheduler;
}

}  // namespace

void Wait::await_suspend(Routine::Handle routine) const {
    Task& task = *routine.promise().task;
    // Replaces the resume point that start had set to the routine's beginning, so the task goes on
    // from this wait.
    task.resumePoint = routine;
    scheduler().wait(task, *this);
}

bool TaskHandle::running() const {
    return scheduler().find(id_) != nullptr;
}

void TaskHandle::stop() {
    // Only marks the task, so a routine that stops itself is not destroyed here while it is still
    // running.
    if (Task* task = scheduler().find(id_)) task->ended = true;
}

TaskHandle Behaviour::start(Routine routine) {
    if (!object().isActiveInTree()) return {};
    Task& task = scheduler().add(*this);
    task.routine = std::move(routine);
    // Must be set before the first run, since a wait finds its task through the promise.
    task.routine.handle().promise().task = &task;
    task.resumePoint = task.routine.handle();
    scheduler().run(task);
    return TaskHandle(task.id);
}

TaskHandle Behaviour::after(float delay, Action action) {
    if (!object().isActiveInTree() || !action) return {};
    Task& task = scheduler().add(*this);
    task.action = std::move(action);
    scheduler().wait(task, seconds(delay));
    return TaskHandle(task.id);
}

void Behaviour::schedule(detail::MethodKey key, float delay, float period, Action action) {
    Task& task = scheduler().add(*this);
    task.action = std::move(action);
    // Routines and actions from after are given no method, which is how cancelInvoke() leaves them
    // alone.
    task.method = key;
    task.period = period;
    scheduler().wait(task, seconds(delay));
}

void Behaviour::cancel(detail::MethodKey key) {
    scheduler().forEachOf(*this, [&](Task& task) { task.ended = task.method == key; });
}

void Behaviour::cancelInvoke() {
    scheduler().forEachOf(*this, [](Task& task) { task.ended = task.method.has_value(); });
}

bool Behaviour::isScheduled(detail::MethodKey key) const {
    bool found = false;
    scheduler().forEachOf(*this, [&](const Task& task) { found |= task.method == key; });
    return found;
}

void sendMessage(Target receiver, const Message& message) {
    if (!receiver->isActiveInTree()) return;
    bool known = false;
    // Goes by index and reads the size anew each time, because a handler may add components to the
    // receiver.
    for (std::size_t i = 0; i < receiver->components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(receiver->components()[i].get());
        if (behaviour) detail::systems().world.guard(receiver->name, [&] { known |= behaviour->onMessage(message); });
    }
    if (!known) log::error("nothing on '{}' knows the message '{}'", receiver->name, message.name);
}

void runGuarded(std::string_view what, const Action& action) {
    detail::systems().world.guard(what, action);
}

}  // namespace pipkin
