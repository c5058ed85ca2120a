#pragma once
// One `value` cell of the prefs table as SQLite handed it back, and the
// strict readings of it as each of the store's three types. The column has no
// declared type, so SQLite keeps whatever storage class was written; rows
// edited by hand can hold anything, and a reading that does not fit is empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::detail {

enum class ValueType { Int, Float, String };

// The names used in the table's `type` column.
std::string_view TypeName(ValueType type);
std::optional<ValueType> ParseTypeName(std::string_view name);

struct StoredValue {
    enum class Storage { Integer, Real, Text, Blob, Null };
    Storage storage = Storage::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text; // also the bytes of a blob
};

// An integer in the 32-bit range, or text that is exactly such a number in
// decimal ("42", "-7"); anything else is not an int.
std::optional<std::int32_t> ReadInt(const StoredValue& value);
// A real or integer that fits a 32-bit float (infinities included), or text
// that is exactly such a number; NaN is never a valid stored float.
std::optional<float> ReadFloat(const StoredValue& value);
// Text only: a number or blob in a string row was not written by the store.
std::optional<std::string> ReadString(const StoredValue& value);

} // namespace Engine::detail
