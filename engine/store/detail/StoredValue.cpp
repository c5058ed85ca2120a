/*
 * Converts a stored cell into an int, float or string, or into nothing when it does not fit. The
 * readers first switch on the storage class, then pass text through ParseWhole and float
 * candidates through FitFloat, so numeric cells and numeric text meet the same range rules.
 * Nothing here keeps state or reports why a value was refused.
 */
#include "engine/store/detail/StoredValue.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine::detail {
namespace {

template <typename T> std::optional<T> ParseWhole(std::string_view text) {
    T out{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Requiring ptr to reach the end refuses trailing characters: as an int, "42x" and "4.0" both
    // stop early. Overflow shows up in ec.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return out;
}

std::optional<float> FitFloat(double d) {
    if (std::isnan(d)) {
        return std::nullopt;
    }
    // Range is checked before the cast because converting an out-of-range double to float is
    // undefined. 1e39 is refused, infinity passes, and 0.1 is rounded to the nearest float.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(d);
}

} // namespace

std::string_view TypeName(ValueType type) {
    switch (type) {
    case ValueType::Int:
        return "int";
    case ValueType::Float:
        return "float";
    case ValueType::String:
        return "string";
    }
    return "";
}

std::optional<ValueType> ParseTypeName(std::string_view name) {
    for (ValueType t : {ValueType::Int, ValueType::Float, ValueType::String}) {
        // Comparing against TypeName keeps the spellings in one place; the match is
        // case-sensitive, so "Int" is refused.
        if (name == TypeName(t)) {
            return t;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> ReadInt(const StoredValue& value) {
    switch (value.storage) {
    case StoredValue::Storage::Integer:
        if (value.integer < std::numeric_limits<std::int32_t>::min() ||
            value.integer > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value.integer);
    case StoredValue::Storage::Text:
        return ParseWhole<std::int32_t>(value.text);
    default:
        return std::nullopt;
    }
}

std::optional<float> ReadFloat(const StoredValue& value) {
    switch (value.storage) {
    case StoredValue::Storage::Real:
        return FitFloat(value.real);
    case StoredValue::Storage::Integer:
        // Large integers may lose precision: 16777217 reads back as 16777216.
        return FitFloat(static_cast<double>(value.integer));
    case StoredValue::Storage::Text:
        if (auto d = ParseWhole<double>(value.text)) {
            return FitFloat(*d);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> ReadString(const StoredValue& value) {
    if (value.storage != StoredValue::Storage::Text) {
        return std::nullopt;
    }
    return value.text;
}

} // namespace Engine::detail
