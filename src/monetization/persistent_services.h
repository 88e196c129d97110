#pragma once

namespace pipkin {

class Stage;

/// Builds what lives for the whole run: the ad facade with its adapters, the link holder, the A/B switches and the
/// services' starters. The ad layer itself waits for `AdsManager::Initialize_AdNetworks`, which the splash calls.
void addPersistentServices(Stage& stage);

}  // namespace pipkin
