#pragma once

#include <string_view>

#include "platform/services/ad_types.h"

namespace pipkin {

/// The ad layer's small stored switches, and the first network's sample ad units.
struct AdConstants {
    static bool InternetAvailable();
    static bool PolicyAccepted();
    static bool UseLogs();
    static void AcceptPolicy();
    static void EnableLogs();
    /// Empty for a format that has no sample unit.
    static std::string_view GetAdmobTestID(AdFormat format);
};

}  // namespace pipkin
