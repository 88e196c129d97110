#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pipkin {

/// The preferences store: integers, floats and strings by key. A value of another type reads as missing.
class Prefs {
public:
    int getInt(std::string_view key, int missing = 0) const;
    float getFloat(std::string_view key, float missing = 0) const;
    std::string getString(std::string_view key, std::string_view missing = "") const;
    bool has(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Grows with every change, so that whoever saves the store can tell when to.
    std::uint64_t revision() const { return revision_; }

    /// One flat JSON object.
    std::string toJson() const;
    /// Nothing unless `text` is a JSON object. Members that are not numbers or strings are left out.
    static std::optional<Prefs> fromJson(std::string_view text);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::uint64_t revision_ = 0;
};

/// The running game's store.
Prefs& prefs();

}  // namespace pipkin
