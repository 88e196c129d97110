#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// Stores whether the hub offers the cake-mode event, once the remote settings have been fetched.
class ABTest_Script : public Behaviour {
public:
    static inline Ref<ABTest_Script> instance;

    void tortivoEventTestFun();

private:
    void onCreated() override;
    void onStarted() override;
};

/// Turns remote configs into the variants of this run. Each rule retries every second until the configs are ready.
class CustomEventTest : public Behaviour {
public:
    /// 1: the ice-cream items carry rewarded-video locks. 2: they do not. 0: not known yet.
    static inline PerRun<int> IceCreamVideo{0};

    void IceCreamMainLevelSelectTest();
    void IceCreamLevelSelectTest();
    void BurgerSelectionTest();
    void GetIceCreamInAppTestSetting();

private:
    /// Nothing, and a retry of `rule`, while the configs are not ready.
    std::optional<std::string> configOrRetry(std::string_view key, std::string_view fallback,
                                             void (CustomEventTest::*rule)(), std::string_view logPrefix = {});
};

}  // namespace pipkin
