/*
 * Copies members out of a JSON object while checking their kind. The typed readers go through
 * Find, which notes the name as asked for, and they write their output only once the value has
 * passed. The first failure sticks and turns later reads into no-ops, so a caller can read
 * everything in a row and test Ok once. RejectUnknown compares the object's keys with the noted
 * names and therefore has to come last.
 */
#include "game/league/detail/StrictJson.hpp"

#include <limits>

namespace Vond::LeagueSystem::detail {

// Only a reference to the object is kept, so the JSON must outlive this reader.
StrictJson::StrictJson(const nlohmann::json& object, std::string where)
    : object(object), where(std::move(where)) {
    if (!object.is_object()) {
        // The member is named through this-> because the parameter of the same name has already
        // been moved from.
        error = this->where + ": expected an object";
    }
}

void StrictJson::Fail(const std::string& member, const std::string& what) {
    if (!error) {
        error = where + ": " + member + ": " + what;
    }
}

const nlohmann::json* StrictJson::Find(const char* name) {
    if (error) {
        return nullptr;
    }
    read.insert(name);
    auto it = object.find(name);
    if (it == object.end()) {
        Fail(name, "missing");
        return nullptr;
    }
    return &*it;
}

void StrictJson::Int(const char* name, std::int32_t& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    // The JSON spelling counts: 3 is accepted, but 3.0 is stored as a floating-point number and
    // refused.
    if (!value->is_number_integer()) {
        Fail(name, "expected a whole number");
        return;
    }
    // A number beyond int64 is stored unsigned; anything past int32 is refused either way.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The unsigned case is compared as unsigned, because 18446744073709551615 read as int64 would
    // become -1 and pass the range test.
    if (value->is_number_unsigned()
            ? value->get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)
            : (value->get<std::int64_t>() < kMin || value->get<std::int64_t>() > kMax)) {
        Fail(name, "out of the 32-bit range");
        return;
    }
    out = static_cast<std::int32_t>(value->get<std::int64_t>());
}

void StrictJson::Number(const char* name, double& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    if (!value->is_number()) {
        Fail(name, "expected a number");
        return;
    }
    out = value->get<double>();
}

void StrictJson::Bool(const char* name, bool& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    if (!value->is_boolean()) {
        Fail(name, "expected true or false");
        return;
    }
    out = value->get<bool>();
}

void StrictJson::String(const char* name, std::string& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    if (!value->is_string()) {
        Fail(name, "expected a string");
        return;
    }
    out = value->get<std::string>();
}

const nlohmann::json* StrictJson::Array(const char* name) {
    const nlohmann::json* value = Find(name);
    if (value && !value->is_array()) {
        Fail(name, "expected an array");
        return nullptr;
    }
    return value;
}

const nlohmann::json* StrictJson::Object(const char* name) {
    const nlohmann::json* value = Find(name);
    if (value && !value->is_object()) {
        Fail(name, "expected an object");
        return nullptr;
    }
    return value;
}

void StrictJson::RejectUnknown() {
    // After a failure Find stops noting names, so known members would look unknown here.
    if (error) {
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!read.count(it.key())) {
            Fail(it.key(), "not a member this data has");
            return;
        }
    }
}

} // namespace Vond::LeagueSystem::detail
