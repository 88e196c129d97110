#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "host/services/settings.h"

namespace pipkin {

/// One object of a hand-written JSON file. Whatever is wrong with it gives a warning and is read as missing.
class JsonSection {
public:
    /// A file that does not exist is an empty object.
    static JsonSection open(const std::string& path, Warn warn);

    JsonSection section(const std::string& key) const;

    /// Each leaves the value alone, and returns false, unless the key holds one of that type.
    bool read(const std::string& key, bool& value) const;
    bool read(const std::string& key, int& value) const;
    bool read(const std::string& key, float& value) const;
    bool read(const std::string& key, std::string& value) const;
    /// Reads a number as it is written, too.
    bool readNumberOrText(const std::string& key, std::string& value) const;

    /// Reads one of the names, which are in the order of the enumeration's values.
    template <class Enum>
    void read(const std::string& key, Enum& value, std::initializer_list<std::string_view> names) const {
        if (const auto index = choice(key, names)) value = static_cast<Enum>(*index);
    }

private:
    using Test = std::function<bool(const nlohmann::json&)>;

    JsonSection(nlohmann::json object, std::string file, std::string prefix, Warn warn);
    const nlohmann::json* find(const std::string& key, std::string_view expected, const Test& fits) const;
    std::optional<int> choice(const std::string& key, std::initializer_list<std::string_view> names) const;

    nlohmann::json object;
    std::string file;
    std::string prefix;
    Warn warn;
};

}  // namespace pipkin
