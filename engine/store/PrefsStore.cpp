/*
 * Reads and writes typed settings through a SQLite database that starts in memory and is swapped
 * for a file by Open. Getters go through the Find methods to Read, which checks the stored type
 * before converting. Single-key writes and deletes end in Wrote, which logs and counts failures.
 * The set of reported keys ties the two sides together: Read adds a key when it warns, and a
 * successful write, DeleteAll or Open forgets it.
 */
#include "engine/store/PrefsStore.hpp"

#include "engine/core/Log.hpp"
#include "engine/store/detail/PrefsDatabase.hpp"
#include "engine/store/detail/StoreFiles.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;
using detail::PrefsDatabase;
using detail::ValueType;

namespace {

// Keys come from game code and, in a hand-edited file, from anywhere: keep
// each log line one line and readable.
std::string Quoted(std::string_view key) {
    std::string out = "\"";
    for (char ch : key) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the control
        // character test below. As unsigned they are copied unchanged, which leaves UTF-8 text
        // readable.
        auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// SQLite's integrity report can run over several lines; a log line is one.
std::string OneLine(std::string text) {
    // Replaces each run of line breaks with one separator, so a CR LF pair gives a single "; " and
    // not two.
    for (std::size_t at = 0; (at = text.find_first_of("\r\n", at)) != std::string::npos;) {
        std::size_t end = text.find_first_not_of("\r\n", at);
        text.replace(at, (end == std::string::npos ? text.size() : end) - at, "; ");
        at += 2;
    }
    return text;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const char* AccountHome() {
    // The result points into storage owned by the C library, which a later account lookup may
    // overwrite. It is null when the user has no entry.
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_dir : nullptr;
}

} // namespace

PrefsStore::PrefsStore(Runtime& /*runtime*/) {
    PrefsDatabase::OpenResult result = PrefsDatabase::Open(":memory:", false);
    database = std::move(result.database);
    // The object stays usable without a database: reads find nothing, and writes fail with an
    // error and are counted.
    if (!database) {
        Log::Error("Saved settings are unavailable: " + result.reason);
    }
}

PrefsStore::~PrefsStore() = default;

fs::path PrefsStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Only ask the account database when the environment does not say.
    return detail::ResolveDataFolder(xdg, home, (home && *home) ? nullptr : AccountHome(), AppFolderName);
}

bool PrefsStore::Open(const fs::path& folder) {
    const fs::path path = folder / FileName;
    // Built first, while filePath still names the store in use, because every failure below leaves
    // that store in place.
    const std::string stayInMemory = IsPersistent() ? "; keeping the saved settings at " + filePath.string()
                                                    : "; saved settings stay in memory for this run";

    if (std::string error = detail::EnsurePrivateFolder(folder); !error.empty()) {
        Log::Error("Cannot use the save folder: " + error + stayInMemory);
        return false;
    }
    // Done before SQLite opens the path, since SQLite would otherwise create a missing file with
    // its own default mode.
    if (std::string error = detail::EnsurePrivateFile(path); !error.empty()) {
        Log::Error("Cannot use the save file: " + error + stayInMemory);
        return false;
    }

    PrefsDatabase::OpenResult result = PrefsDatabase::Open(path.string(), true);
    result.reason = OneLine(result.reason);
    std::string movedNote;
    // Only damage leads to a move. A file that merely failed to open, for example because it is
    // locked or read-only, stays where it is and is reported further down.
    if (result.outcome == PrefsDatabase::Outcome::Damaged) {
        // Close before moving; the damaged file is kept for inspection, never deleted.
        result.database.reset();
        const fs::path target = detail::FreeCorruptName(path, UnixNow());
        if (std::string error = detail::MoveAside(path, target); !error.empty()) {
            Log::Error("Saved settings at " + path.string() + " are damaged (" + result.reason +
                       ") and could not be moved aside: " + error + stayInMemory);
            return false;
        }
        movedNote = "Saved settings at " + path.string() + " were damaged (" + result.reason +
                    "); moved them to " + target.string();
        // If this fails, result.database is still null from the reset above, so the one check
        // below catches both a failed create and a failed reopen, with error holding the matching
        // reason.
        std::string error = detail::EnsurePrivateFile(path);
        if (error.empty()) {
            result = PrefsDatabase::Open(path.string(), true);
            error = OneLine(result.reason);
        }
        if (!result.database) {
            Log::Error(movedNote + ", but a fresh store could not be made there: " + error + stayInMemory);
            return false;
        }
        // Logged as an error although Open goes on to succeed, because the earlier settings are
        // not carried into the fresh store.
        Log::Error(movedNote + " and started a fresh store");
    }
    if (!result.database) {
        Log::Error("Cannot open the saved settings at " + path.string() + ": " + result.reason +
                   stayInMemory);
        return false;
    }
    if (!result.warning.empty()) {
        Log::Warning("Saved settings at " + path.string() + ": " + result.warning);
    }
    // The switch comes last, once nothing can fail any more. It closes the previous database, and
    // values set there are not copied over.
    database = std::move(result.database);
    filePath = path;
    reportedKeys.clear();
    return true;
}

// Shared path of the three Find methods. A missing key gives none silently, a database error is
// logged on each read, and an unusable row is warned about once until its key is forgotten.
template <typename T, typename Reader>
std::optional<T> PrefsStore::Read(std::string_view key, ValueType type, Reader reader) const {
    if (!database) {
        return std::nullopt;
    }
    std::string error;
    auto row = database->Find(key, error);
    if (!error.empty()) {
        Log::Error("Cannot read saved setting " + Quoted(key) + ": " + error);
        return std::nullopt;
    }
    if (!row) {
        return std::nullopt;
    }
    auto rowType = detail::ParseTypeName(row->type);
    // Types must match exactly, with no conversion: reading a float from a row stored as int gives
    // none, and so the caller's default.
    if (rowType && *rowType == type) {
        if (auto value = reader(row->value)) {
            return T(*value);
        }
    }
    // The insert reports true only for a key not yet in the set, which limits the warning to the
    // first bad read.
    if (reportedKeys.insert(std::string(key)).second) {
        std::string problem;
        if (!rowType) {
            problem = "has an unknown type " + Quoted(row->type);
        } else if (*rowType != type) {
            problem = "is stored as " + std::string(detail::TypeName(*rowType)) + ", not " +
                      std::string(detail::TypeName(type));
        } else {
            // The type matches here, so it was the reader that turned the value down.
            problem = "holds a value that is not a valid " + std::string(detail::TypeName(type));
        }
        Log::Warning("Saved setting " + Quoted(key) + " " + problem + "; using the default");
    }
    return std::nullopt;
}

std::optional<std::int32_t> PrefsStore::FindInt(std::string_view key) const {
    return Read<std::int32_t>(key, ValueType::Int, detail::ReadInt);
}

std::optional<float> PrefsStore::FindFloat(std::string_view key) const {
    return Read<float>(key, ValueType::Float, detail::ReadFloat);
}

std::optional<std::string> PrefsStore::FindString(std::string_view key) const {
    return Read<std::string>(key, ValueType::String, detail::ReadString);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return FindFloat(key).value_or(defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> value = FindString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

// Needs minimum to be no greater than maximum, as std::clamp requires. With 95 stored, a delta of
// 10 and a maximum of 100, the exact sum is 105, 100 is written and clamped is true.
PrefsStore::Sum PrefsStore::AddInt(std::string_view key, std::int32_t delta, std::int32_t minimum,
                                   std::int32_t maximum) {
    Sum sum;
    if (!database) {
        Wrote("write", key, "no database");
        return sum;
    }
    // Fails when another process keeps the write lock past the busy timeout. Nothing has been
    // changed then, but it counts as a failed write.
    if (std::string error = database->Begin(); !error.empty()) {
        Wrote("write", key, error);
        return sum;
    }
    // Read inside the transaction: the write lock is already held.
    const std::int64_t exact = static_cast<std::int64_t>(FindInt(key).value_or(0)) + delta;
    const std::int64_t kept = std::clamp<std::int64_t>(exact, minimum, maximum);
    std::string error = database->PutInt(key, static_cast<std::int32_t>(kept));
    if (error.empty()) {
        // Commit rolls back by itself when it fails, so only a failed put needs the explicit
        // Rollback. Without it the transaction would stay open and the next Begin would fail.
        error = database->Commit();
    } else {
        database->Rollback();
    }
    // Called once for the put and commit together, so a failed addition adds one to the count. The
    // sum is then returned with written still false.
    if (!Wrote("write", key, error)) {
        return sum;
    }
    sum.written = true;
    sum.value = static_cast<std::int32_t>(kept);
    sum.clamped = kept != exact;
    return sum;
}

bool PrefsStore::HasKey(std::string_view key) const {
    if (!database) {
        return false;
    }
    std::string error;
    // Looks only for the row and does not parse it, so a damaged value still counts as present. A
    // failed lookup is logged and answers false.
    bool found = database->Find(key, error).has_value();
    if (!error.empty()) {
        Log::Error("Cannot read saved setting " + Quoted(key) + ": " + error);
    }
    return found;
}

// Common end of single-key writes and deletes: an empty error means success, and the result is
// what the caller returns.
bool PrefsStore::Wrote(std::string_view action, std::string_view key, const std::string& error) {
    if (!error.empty()) {
        Log::Error("Cannot " + std::string(action) + " saved setting " + Quoted(key) + ": " + error);
        ++failedWrites;
        return false;
    }
    // A key rewritten by the game is sound again; warn anew if it breaks later.
    if (auto it = reportedKeys.find(key); it != reportedKeys.end()) {
        reportedKeys.erase(it);
    }
    return true;
}

bool PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    return Wrote("write", key, database ? database->PutInt(key, value) : "no database");
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        // SQLite would store NaN as NULL; refusing keeps the last good value.
        return Wrote("write", key, "the value is not a number");
    }
    return Wrote("write", key, database ? database->PutFloat(key, value) : "no database");
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Wrote("write", key, database ? database->PutString(key, value) : "no database");
}

bool PrefsStore::DeleteKey(std::string_view key) {
    // Deleting a key that does not exist succeeds, since an SQL delete that matches no row is not
    // an error.
    return Wrote("delete", key, database ? database->Delete(key) : "no database");
}

bool PrefsStore::DeleteAll() {
    // Does its own logging and counting because there is no single key to give to Wrote.
    std::string error = database ? database->DeleteAll() : "no database";
    if (!error.empty()) {
        Log::Error("Cannot delete the saved settings: " + error);
        ++failedWrites;
        return false;
    }
    reportedKeys.clear();
    return true;
}

bool PrefsStore::Save() {
    // In memory this does nothing and succeeds. For a file, a checkpoint held up by another
    // connection also counts as success, since the values are already committed to the journal.
    std::string error = database ? database->Checkpoint() : "no database";
    if (!error.empty()) {
        Log::Error("Cannot save the saved settings: " + error);
        // Not added to failedWrites, because no setting was refused.
        return false;
    }
    return true;
}

} // namespace Engine
