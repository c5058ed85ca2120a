#pragma once
// Reads one JSON object member by member for the league's data and its save:
// every member is required, of the kind asked for, and a member nobody asked
// for is an error too, so a misspelt name cannot leave a default in place. The
// first problem is kept as "<where>: <member>: <what is wrong>".

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Vond::LeagueSystem::detail {

class StrictJson {
public:
    // `where` names the object in messages ("LeagueData.json: Leagues[2]").
    StrictJson(const nlohmann::json& object, std::string where);

    void Int(const char* name, std::int32_t& out);
    void Number(const char* name, double& out);
    void Bool(const char* name, bool& out);
    void String(const char* name, std::string& out);
    // A member that must be an array or an object; null (and a failure) otherwise.
    const nlohmann::json* Array(const char* name);
    const nlohmann::json* Object(const char* name);
    // Call after the last member: reports a member the reader did not ask for.
    void RejectUnknown();

    bool Ok() const { return !error; }
    const std::optional<std::string>& Error() const { return error; }
    void Fail(const std::string& member, const std::string& what);

private:
    const nlohmann::json* Find(const char* name);

    const nlohmann::json& object;
    std::string where;
    std::set<std::string> read;
    std::optional<std::string> error;
};

} // namespace Vond::LeagueSystem::detail
