#pragma once

#include <string>

namespace pipkin {

/// One thing that an analytics stand-in was sent.
struct SentEvent {
    std::string service;
    std::string name;
    /// The text that was sent, or the named parameters as a JSON object.
    std::string params;
};

}  // namespace pipkin
