#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pipkin {

/// Services are called on the main thread only, but may answer on any thread. A callback given to a service
/// must therefore do nothing but post its work to the main thread.
using ServiceCallback = std::function<void()>;

/// Why a request failed; empty when it succeeded.
using ServiceError = std::optional<std::string>;
using ServiceResult = std::function<void(ServiceError)>;

}  // namespace pipkin
