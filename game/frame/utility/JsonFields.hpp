#pragma once
// Reads the fields of one JSON object into a typed record and keeps the first
// problem as "<file>: <field>: <what is wrong>". Every field the record reads
// is required, and a field the record does not know is an error too, so a
// misspelt name cannot silently leave a default in place.

#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>
#include <optional>
#include <set>
#include <string>

namespace Vond::Utility {

class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string file, std::string prefix = "");

    void Number(const char* name, float& out);
    void Int(const char* name, int& out);
    void Bool(const char* name, bool& out);
    void String(const char* name, std::string& out);
    void Vec3(const char* name, glm::vec3& out);
    // A string field that `parse` turns into a value; `expected` says what is allowed.
    template <typename T, typename Parse>
    void Named(const char* name, T& out, Parse parse, const char* expected) {
        const nlohmann::json* value = Find(name);
        if (!value) {
            return;
        }
        if (!value->is_string()) {
            Fail(name, std::string("expected one of ") + expected);
            return;
        }
        std::optional<T> parsed = parse(value->get<std::string>());
        if (!parsed) {
            Fail(name, "'" + value->get<std::string>() + "' is not one of " + expected);
            return;
        }
        out = *parsed;
    }
    // Call after the last field: reports a field the record does not read.
    void RejectUnknown();

    bool Ok() const { return !error; }
    const std::optional<std::string>& Error() const { return error; }
    void Fail(const std::string& field, const std::string& what);

private:
    const nlohmann::json* Find(const char* name);

    const nlohmann::json& object;
    std::string file;
    std::string prefix;
    std::set<std::string> read;
    std::optional<std::string> error;
};

} // namespace Vond::Utility
