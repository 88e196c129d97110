/*
 * Reads hand-written JSON into typed values, and leaves the caller's own value in place where an
 * entry is missing or unfit. A file is parsed whole into one object; every typed read then goes
 * through a single lookup, which tests the entry before it is converted, so the conversions meet
 * only values of the right kind. Nested objects are copied into sections that carry the file name
 * and a dotted prefix, so that a warning can name the full key. A missing key is silent; a wrong
 * one warns.
 */
#include "host/services/json_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pipkin {
namespace {

using nlohmann::json;

// Compares as a double, because the absolute value of the smallest 64-bit integer would overflow.
// The limit is the same on both sides, so 2147483647 fits and -2147483648 does not; 3.0 is refused
// as a floating-point number.
bool isInt(const json& value) {
    return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

template <class T>
bool take(const json* found, T& value) {
    if (found) value = found->get<T>();
    return found != nullptr;
}

// Returns what is wrong with the file, if anything.
std::optional<std::string> parseObject(const std::string& path, json& object) {
    std::ifstream stream(path);
    if (!stream) return "cannot be read";
    std::ostringstream text;
    text << stream.rdbuf();
    std::string lastKey;
    // Returning true keeps every value; the callback is there only to remember the latest key. In
    // {"a": 1, "b": } that is "b", so the message points near it.
    const auto rememberKey = [&](int, json::parse_event_t event, const json& parsed) {
        if (event == json::parse_event_t::key) lastKey = parsed.get<std::string>();
        return true;
    };
    // The false turns exceptions off: a syntax error comes back as a discarded value.
    json parsed = json::parse(text.str(), rememberKey, false);
    if (parsed.is_discarded()) {
        return lastKey.empty() ? "is not valid JSON" : fmt::format("is not valid JSON near \"{}\"", lastKey);
    }
    if (!parsed.is_object()) return "should hold one JSON object";
    // Set only on success, so after a fault `open` still holds its empty object.
    object = std::move(parsed);
    return std::nullopt;
}

}  // namespace

JsonSection::JsonSection(json object, std::string file, std::string prefix, Warn warn)
    : object(std::move(object)), file(std::move(file)), prefix(std::move(prefix)), warn(std::move(warn)) {}

JsonSection JsonSection::open(const std::string& path, Warn warn) {
    json object = json::object();
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        if (const auto fault = parseObject(path, object)) warn(fmt::format("{} {}; using the defaults", path, *fault));
    }
    return {std::move(object), path, "", std::move(warn)};
}

JsonSection JsonSection::section(const std::string& key) const {
    // A missing or unfit section becomes an empty one, where each read misses without a further
    // warning.
    const json* found = find(key, "an object", &json::is_object);
    return {found ? *found : json::object(), file, prefix + key + ".", warn};
}

bool JsonSection::read(const std::string& key, bool& value) const {
    return take(find(key, "true or false", &json::is_boolean), value);
}

bool JsonSection::read(const std::string& key, int& value) const {
    return take(find(key, "a whole number", isInt), value);
}

bool JsonSection::read(const std::string& key, float& value) const {
    return take(find(key, "a number", &json::is_number), value);
}

bool JsonSection::read(const std::string& key, std::string& value) const {
    return take(find(key, "a text", &json::is_string), value);
}

bool JsonSection::readNumberOrText(const std::string& key, std::string& value) const {
    const json* found = find(key, "a number or a text", [](const json& v) { return v.is_number() || v.is_string(); });
    // A text is not dumped, since that would put quotes around it.
    if (found) value = found->is_string() ? found->get<std::string>() : found->dump();
    return found != nullptr;
}

std::optional<int> JsonSection::choice(const std::string& key, std::initializer_list<std::string_view> names) const {
    const auto position = [&](const json& value) { return std::ranges::find(names, value.get<std::string>()); };
    // The type is tested first, as taking a string from another type throws. With names "a", "b"
    // and "c", the entry "c" gives 2.
    const json* found = find(key, fmt::format("one of \"{}\"", fmt::join(names, "\", \"")),
                             [&](const json& value) { return value.is_string() && position(value) != names.end(); });
    if (!found) return std::nullopt;
    return static_cast<int>(position(*found) - names.begin());
}

// The pointer leads into this section's own object, so it must not outlive the section.
const json* JsonSection::find(const std::string& key, std::string_view expected, const Test& fits) const {
    const auto entry = object.find(key);
    if (entry == object.end()) return nullptr;
    if (fits(*entry)) return &*entry;
    warn(fmt::format("{}: \"{}{}\" should be {}; using the default", file, prefix, key, expected));
    return nullptr;
}

}  // namespace pipkin
