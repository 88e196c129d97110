/*
 * Keeps typed values in a sorted map and turns them into JSON and back. Reads go through `find`
 * and the typed setters through `set`, which raises the revision only when something really
 * changes. Loading fills the map directly, so a store fresh from `fromJson` starts at revision 0.
 */
#include "platform/prefs.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace pipkin {

template <class T>
const T* Prefs::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // No conversion between types: a key set as the integer 3 gives `getFloat` its `missing`
    // value.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Prefs::getInt(std::string_view key, int missing) const {
    const int* value = find<int>(key);
    return value ? *value : missing;
}

float Prefs::getFloat(std::string_view key, float missing) const {
    const float* value = find<float>(key);
    return value ? *value : missing;
}

std::string Prefs::getString(std::string_view key, std::string_view missing) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(missing);
}

bool Prefs::has(std::string_view key) const {
    return values_.contains(key);
}

void Prefs::setInt(std::string_view key, int value) {
    set(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Prefs::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // Variants are equal only when they hold the same type, so replacing the integer 1 with the
    // float 1 still counts as a change.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    ++revision_;
}

void Prefs::remove(std::string_view key) {
    // `erase` returns how many entries went, 0 or 1, so removing an absent key leaves the revision
    // alone.
    revision_ += values_.erase(std::string(key));
}

std::string Prefs::toJson() const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&json, &name = key](const auto& held) { json[name] = held; }, value);
    }
    // With `replace`, a string that is not valid UTF-8 is written with substitute characters
    // instead of making `dump` throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<Prefs> Prefs::fromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the return below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Prefs prefs;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            prefs.values_[key] = value.get<std::string>();
        } else if (value.is_number()) {
            const double number = value.get<double>();
            // The way a number is written picks its type: 2.0 becomes a float and 2 an integer.
            // One that fits neither, such as 1e39 or 3000000000, is left out.
            if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
                prefs.values_[key] = float(number);
            } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                prefs.values_[key] = int(number);
            }
        }
    }
    return prefs;
}

}  // namespace pipkin
