#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Fetches the record behind `AdsManager::RemoteSettings`, once a run.
class FetchAdsRemoteSettings : public Behaviour {
public:
    void Initialize();
    void OnFetchCompleted(bool succeeded);
    /// Replaces the record, unless `data` is no more than "{}" or is not a record.
    void ParseData(std::string_view data);
};

}  // namespace pipkin
