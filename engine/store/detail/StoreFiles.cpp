/*
 * Finds and prepares the place where the database lives, and renames a database to a free name
 * when it has to go. The functions share no state; those that change the disk return an empty
 * string on success and otherwise a message built from errno or the offending path. Folder
 * creation has to come before file creation, since opening the file does not create its parents.
 * FreeCorruptName supplies a target that MoveAside can use.
 */
#include "engine/store/detail/StoreFiles.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::detail {
namespace fs = std::filesystem;

namespace {

// Reads errno, so call it before anything else can change that value.
std::string Errno(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

} // namespace

fs::path ResolveDataFolder(const char* xdgDataHome, const char* home, const char* accountHome,
                           const std::string& app) {
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / app;
    }
    // With home empty and accountHome "/home/u", app "game" gives "/home/u/.local/share/game".
    for (const char* h : {home, accountHome}) {
        if (h && *h) {
            return fs::path(h) / ".local" / "share" / app;
        }
    }
    return {};
}

std::string EnsurePrivateFolder(const fs::path& folder) {
    if (folder.empty()) {
        return "no save folder is known";
    }
    fs::path prefix;
    for (const fs::path& part : folder) {
        // Grows the path one part at a time: "/a/b" is checked as "/", "/a", then "/a/b", so a
        // parent exists before its child is made.
        prefix /= part;
        struct stat st {};
        if (::stat(prefix.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                return prefix.string() + " is not a folder";
            }
            continue;
        }
        if (errno != ENOENT) {
            return Errno("cannot inspect", prefix);
        }
        // EEXIST means something else created the entry after the stat above; that is accepted and
        // the mode is still set.
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return Errno("cannot create", prefix);
        }
        // mkdir's mode is filtered by the umask; set it exactly.
        if (::chmod(prefix.c_str(), 0700) != 0) {
            return Errno("cannot restrict", prefix);
        }
    }
    return {};
}

std::string EnsurePrivateFile(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Errno("cannot open", file);
    }
    // An existing file (or one made under a loose umask) may be wider than 0600.
    int rc = ::fchmod(fd, 0600);
    // Saved because close may overwrite errno before the message is built.
    int chmodErrno = errno;
    ::close(fd);
    if (rc != 0) {
        errno = chmodErrno;
        return Errno("cannot restrict", file);
    }
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path p = WithSuffix(file, companion);
        if (::chmod(p.c_str(), 0600) != 0 && errno != ENOENT) {
            return Errno("cannot restrict", p);
        }
    }
    return {};
}

fs::path FreeCorruptName(const fs::path& file, std::int64_t unixTime) {
    fs::path base = WithSuffix(file, ".corrupt-" + std::to_string(unixTime));
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 1; fs::symlink_status(candidate, ec).type() != fs::file_type::not_found; ++n) {
        std::string suffix = std::to_string(n);
        suffix.insert(suffix.begin(), '.'); // not "." + ...: GCC 12 -O3 misreads that as an overlapping copy
        // Built from base, not from the last candidate, so the tries run ".corrupt-50",
        // ".corrupt-50.1", ".corrupt-50.2" rather than piling up suffixes.
        candidate = WithSuffix(base, suffix);
    }
    return candidate;
}

std::string MoveAside(const fs::path& file, const fs::path& target) {
    if (::rename(file.c_str(), target.c_str()) != 0) {
        return Errno("cannot move", file);
    }
    fs::path wal = WithSuffix(file, "-wal");
    // The journal takes the target's name plus "-wal", which is where SQLite looks for it when the
    // moved copy is opened. A missing journal is fine; on another error the main file has already
    // moved.
    if (::rename(wal.c_str(), WithSuffix(target, "-wal").c_str()) != 0 && errno != ENOENT) {
        return Errno("cannot move", wal);
    }
    fs::path shm = WithSuffix(file, "-shm");
    if (::unlink(shm.c_str()) != 0 && errno != ENOENT) {
        return Errno("cannot remove", shm);
    }
    return {};
}

} // namespace Engine::detail
