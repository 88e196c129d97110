#pragma once

#include "core/props/rewarded_lock.h"
#include "platform/graphics.h"

namespace pipkin {

/// What an earned video does for a reward key, after it has unlocked the item.
struct RewardRow {
    /// Whether the item's scene is still there.
    std::function<bool()> isAlive;
    /// Selects the item, 0.1 s later. Unset when the child has to tap it again.
    std::function<void(Object& item)> recall;
};

/// Each mode adds its rows when it is registered. A key that is added again replaces its row.
void addReward(std::string key, RewardRow row);

/// A row that calls `handler` on `Controller::instance`. The handler may take nothing, the item, or its picture:
///
///     addReward("rabbitMachine_icecream", &Scene3::select_rabbitMachine);
template <class Controller, class... Item>
void addReward(std::string key, void (Controller::*handler)(Item...)) {
    const auto recall = [handler]([[maybe_unused]] Object& item) {
        Controller& controller = *Controller::instance;
        if constexpr (sizeof...(Item) == 0) {
            (controller.*handler)();
        } else if constexpr (std::is_invocable_v<decltype(handler), Controller&, Object&>) {
            (controller.*handler)(item);
        } else {
            (controller.*handler)(item.get<Image>());
        }
    };
    addReward(std::move(key), {[] { return bool(Controller::instance); }, recall});
}

/// A row that only unlocks: `addReward<S4bar>("decorationItem_icecream");`
template <class Controller>
void addReward(std::string key) {
    addReward(std::move(key), {[] { return bool(Controller::instance); }});
}

/// A button that asks for a rewarded video with a reward of its own.
class RewardedAdAdapter : public Behaviour {
public:
    std::string PlacementName;
    Signal<> OnRewardComplete;

    void CallRewardedAd();

private:
    void onRewarded() { OnRewardComplete(); }
};

}  // namespace pipkin
