/*
 * Runs an action later on the host's own timer, with the wait taken from a shared table or made
 * afresh.
 */
#include "core/kit/helper_functions.h"

#include <unordered_map>

namespace pipkin {

const Wait& WaitFor::Seconds(float seconds) {
    static std::unordered_map<float, Wait> waitForSecondsDictionary;
    // An existing entry is kept, so asking twice for 0.5 gives the same wait. References into the
    // map stay valid as it grows.
    return waitForSecondsDictionary.try_emplace(seconds, Wait{seconds}).first->second;
}

TaskHandle HelperFunctions::Invoke(Ref<Behaviour> host, Action action, float time, bool useCachedYields) {
    const Wait wait = useCachedYields ? WaitFor::Seconds(time) : seconds(time);
    return host->after(wait.seconds, std::move(action));
}

}  // namespace pipkin
