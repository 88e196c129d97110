#pragma once

#include "platform/object.h"

namespace pipkin {

/// How a drop rule knows the two sides of a contact: name and name, name and tag, or tag and tag.
enum class TriggerMode { ptp, ptt, ttt };

/// Whether `own` goes by `ownWord` and `other` by `otherWord`.
inline bool isMatch(TriggerMode mode, const Object& own, std::string_view ownWord, const Object& other,
                    std::string_view otherWord) {
    return (mode == TriggerMode::ttt ? own.tag : own.name) == ownWord &&
           (mode == TriggerMode::ptp ? other.name : other.tag) == otherWord;
}

}  // namespace pipkin
