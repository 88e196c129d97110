/*
 * Answers fetches of remote values after a fixed delay by copying the server's table, and looks
 * values up in the copies. The connection is checked when the delay ends, not when the fetch is
 * asked for.
 */
#include "host/services/local_remote_config.h"

#include <fmt/format.h>

#include <charconv>

namespace pipkin {
namespace {

constexpr float kFetchDelay = 0.4f;

}  // namespace

void LocalRemoteSettings::fetch(std::function<void(bool)> done) {
    courier.after(kFetchDelay, [this, done] {
        // Offline, the values of an earlier fetch stay in use.
        if (settings.online) fetched = server;
        courier.deliver(done, settings.online);
    });
}

std::string LocalRemoteSettings::json(std::string_view key, std::string_view fallback) const {
    return valueOr(fetched, key, fallback);
}

int LocalRemoteSettings::integer(std::string_view key) const {
    const std::string text = json(key, "0");
    int value = 0;
    // Reads the leading digits and leaves 0 where there is no number or it does not fit: "12.5"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void LocalAnalyticsConfig::fetch(std::function<void(Fetch)> done) {
    courier.after(kFetchDelay, [this, done] {
        if (settings.online) fetched = server;
        courier.deliver(done, Fetch{settings.online ? Status::Success : Status::Error,
                                    fmt::format("{:.1f} s after launch", courier.time())});
    });
}

void LocalAnalyticsConfig::activate(ServiceCallback done) {
    active = fetched;
    courier.deliver(done);
}

}  // namespace pipkin
