/*
 * Turns the league model into JSON text and back. Writing copies what the model holds without
 * checking it. Reading goes down level by level, from the root to each league, its identity and
 * its rows, and stops at the first level that reports a problem. Each level hands a longer path to
 * the next, for example Leagues[0].orders[3], to place an error. The model is checked as a whole
 * once every league has been read.
 */
#include "game/league/model/LeagueStoreFormat.hpp"

#include "game/league/detail/StrictJson.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace Vond::LeagueSystem {

using detail::StrictJson;
using nlohmann::ordered_json;

namespace {

// An ordered_json keeps its keys in the order of insertion, so the order of these assignments is
// the order in the saved text; a plain nlohmann::json would sort them by name.
ordered_json RowJson(const LeagueOrder& row) {
    ordered_json o;
    o["Priority"] = row.Priority;
    o["PrevOrder"] = row.PrevOrder;
    o["Order"] = row.Order;
    o["CountryID"] = row.CountryID;
    o["Nick"] = row.Nick;
    o["PrevPoint"] = row.PrevPoint;
    o["Point"] = row.Point;
    o["WinCount"] = row.WinCount;
    o["LoseCount"] = row.LoseCount;
    o["GoalCount"] = row.GoalCount;
    o["GoalConceded"] = row.GoalConceded;
    o["GoalAverage"] = row.GoalAverage;
    o["PrevLeagueID"] = LeagueIDName(row.PrevLeagueID);
    o["LeagueID"] = LeagueIDName(row.LeagueID);
    return o;
}

// Returns before the lookup when this or an earlier field has failed, so a text that was not read
// is not also reported as a wrong name. On failure `out` keeps its old value.
void ReadID(StrictJson& fields, const char* name, LeagueID& out) {
    std::string text;
    fields.String(name, text);
    if (!fields.Ok()) {
        return;
    }
    if (auto id = LeagueIDFromName(text)) {
        out = *id;
    } else {
        fields.Fail(name, "'" + text + "' is not one of League1 to League10");
    }
}

// Fills the row in place, so after a failure it can hold some of the new values; ReadLeague then
// returns at once and drops it.
bool ReadRow(const nlohmann::json& object, const std::string& where, LeagueOrder& row, std::string* error) {
    StrictJson f(object, where);
    f.Int("Priority", row.Priority);
    f.Int("PrevOrder", row.PrevOrder);
    f.Int("Order", row.Order);
    f.Int("CountryID", row.CountryID);
    f.String("Nick", row.Nick);
    f.Int("PrevPoint", row.PrevPoint);
    f.Int("Point", row.Point);
    f.Int("WinCount", row.WinCount);
    f.Int("LoseCount", row.LoseCount);
    f.Int("GoalCount", row.GoalCount);
    f.Int("GoalConceded", row.GoalConceded);
    f.Int("GoalAverage", row.GoalAverage);
    ReadID(f, "PrevLeagueID", row.PrevLeagueID);
    ReadID(f, "LeagueID", row.LeagueID);
    f.RejectUnknown();
    if (!f.Ok() && error) {
        *error = *f.Error();
    }
    return f.Ok();
}

bool ReadLeague(const nlohmann::json& object, const std::string& where, League& league, std::string* error) {
    StrictJson f(object, where);
    const nlohmann::json* meta = f.Object("LeagueMetaData");
    const nlohmann::json* orders = f.Array("orders");
    f.RejectUnknown();
    // The two pointers are followed only once the reader reports success. The identity gets a
    // reader of its own, so its errors have to be passed on separately.
    if (f.Ok()) {
        StrictJson m(*meta, where + ".LeagueMetaData");
        ReadID(m, "LeagueID", league.LeagueMetaData.LeagueID);
        m.String("LeagueName", league.LeagueMetaData.LeagueName);
        m.RejectUnknown();
        if (!m.Ok()) {
            if (error) {
                *error = *m.Error();
            }
            return false;
        }
    }
    if (!f.Ok()) {
        if (error) {
            *error = *f.Error();
        }
        return false;
    }
    for (std::size_t i = 0; i < orders->size(); ++i) {
        auto row = std::make_shared<LeagueOrder>();
        if (!ReadRow((*orders)[i], where + ".orders[" + std::to_string(i) + "]", *row, error)) {
            return false;
        }
        league.Orders.push_back(std::move(row));
    }
    return true;
}

// Returns false in every case, so a check can store its reason and fail in one statement; with a
// null `error` the reason is dropped.
bool Refuse(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return false;
}

bool Usable(const LeaguesHolder& holder, std::string* error) {
    if (holder.Leagues.empty()) {
        return Refuse(error, "Leagues: no league");
    }
    std::set<LeagueID> ids;
    int players = 0;
    for (const League& league : holder.Leagues) {
        // The set's insert gives false in `second` for an ID it already holds, so a repeated
        // league is found wherever it stands in the list.
        if (!ids.insert(league.LeagueID()).second) {
            return Refuse(error, "Leagues: " + std::string(LeagueIDName(league.LeagueID())) + " twice");
        }
        for (const League::Row& row : league.Orders) {
            players += row->Priority == 1 ? 1 : 0;
        }
    }
    if (players != 1) {
        return Refuse(error, "Leagues: " + std::to_string(players) + " rows of the player, not one");
    }
    return true;
}

} // namespace

// Rows are dereferenced, so none may be null. A model without exactly one player row is still
// written, but Read will refuse the text.
std::string LeagueStoreFormat::Write(const LeaguesHolder& holder) {
    ordered_json leagues = ordered_json::array();
    for (const League& league : holder.Leagues) {
        ordered_json meta;
        meta["LeagueID"] = LeagueIDName(league.LeagueMetaData.LeagueID);
        meta["LeagueName"] = league.LeagueMetaData.LeagueName;
        ordered_json orders = ordered_json::array();
        for (const League::Row& row : league.Orders) {
            orders.push_back(RowJson(*row));
        }
        ordered_json o;
        o["LeagueMetaData"] = std::move(meta);
        o["orders"] = std::move(orders);
        leagues.push_back(std::move(o));
    }
    ordered_json root;
    root["Leagues"] = std::move(leagues);
    return root.dump();
}

std::optional<LeaguesHolder> LeagueStoreFormat::Read(std::string_view text, std::string* error) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        Refuse(error, std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    StrictJson f(root, "(text)");
    const nlohmann::json* leagues = f.Array("Leagues");
    f.RejectUnknown();
    if (!f.Ok()) {
        Refuse(error, *f.Error());
        return std::nullopt;
    }
    // Filled locally and returned only after Usable accepts it, so a failure in a late league
    // leaves nothing behind from the earlier ones.
    LeaguesHolder holder;
    for (std::size_t i = 0; i < leagues->size(); ++i) {
        League league;
        if (!ReadLeague((*leagues)[i], "Leagues[" + std::to_string(i) + "]", league, error)) {
            return std::nullopt;
        }
        holder.Leagues.push_back(std::move(league));
    }
    if (!Usable(holder, error)) {
        return std::nullopt;
    }
    return holder;
}

} // namespace Vond::LeagueSystem
