/*
 * Reads typed fields out of one JSON object, with the first error stopping all later work. Each
 * reader gets its value through Find, checks type and range, and writes its output only once
 * everything has passed. A caller can therefore read its fields in a row, call RejectUnknown last
 * and test the result once.
 */
#include "game/frame/utility/JsonFields.hpp"

#include <cmath>

namespace Vond::Utility {

// Only a reference to the JSON object is kept, so it must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string prefix)
    : object(object), file(std::move(file)), prefix(std::move(prefix)) {
    if (!object.is_object()) {
        // The members are named through this-> because the parameters of the same names have
        // already been moved from.
        error = this->file + ": " + (this->prefix.empty() ? std::string("(top)") : this->prefix) +
                ": expected an object";
    }
}

void JsonFields::Fail(const std::string& field, const std::string& what) {
    // Later problems are dropped, so the message names the first one found.
    if (!error) {
        error = file + ": " + prefix + field + ": " + what;
    }
}

const nlohmann::json* JsonFields::Find(const char* name) {
    if (error) {
        return nullptr;
    }
    // Noted before the lookup, so RejectUnknown can tell the names the record asked for from the
    // rest.
    read.insert(name);
    auto it = object.find(name);
    if (it == object.end()) {
        Fail(name, "missing");
        return nullptr;
    }
    return &*it;
}

void JsonFields::Number(const char* name, float& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    if (!value->is_number()) {
        Fail(name, "expected a number");
        return;
    }
    const double number = value->get<double>();
    // The limit is inclusive: 1000000 passes and 1000001 fails.
    if (!std::isfinite(number) || std::fabs(number) > 1e6) {
        Fail(name, "number out of range");
        return;
    }
    out = static_cast<float>(number);
}

void JsonFields::Int(const char* name, int& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    // The test is on how the number was written: 3 passes, but 3.0 is parsed as floating point and
    // is refused.
    if (!value->is_number_integer()) {
        Fail(name, "expected a whole number");
        return;
    }
    // Above the signed range the parser keeps it unsigned, and reading that
    // as signed would wrap 18446744073709551615 round to -1.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > 1000000u) {
        Fail(name, "number out of range");
        return;
    }
    const auto number = value->get<long long>();
    if (number < -1000000 || number > 1000000) {
        Fail(name, "number out of range");
        return;
    }
    out = static_cast<int>(number);
}

void JsonFields::Bool(const char* name, bool& out) {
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

void JsonFields::String(const char* name, std::string& out) {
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

void JsonFields::Vec3(const char* name, glm::vec3& out) {
    const nlohmann::json* value = Find(name);
    if (!value) {
        return;
    }
    if (!value->is_array() || value->size() != 3) {
        Fail(name, "expected [x, y, z]");
        return;
    }
    // Filled separately so that a bad third element leaves `out` wholly unchanged.
    glm::vec3 v(0.0f);
    for (int i = 0; i < 3; ++i) {
        const auto& c = (*value)[static_cast<std::size_t>(i)];
        if (!c.is_number() || !std::isfinite(c.get<double>()) || std::fabs(c.get<double>()) > 1e6) {
            Fail(name, "expected [x, y, z] of numbers");
            return;
        }
        v[i] = static_cast<float>(c.get<double>());
    }
    out = v;
}

void JsonFields::RejectUnknown() {
    // After an error Find stops noting names, so valid fields would look unknown here.
    if (error || !object.is_object()) {
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!read.count(it.key())) {
            Fail(it.key(), "unknown field");
            return;
        }
    }
}

} // namespace Vond::Utility
