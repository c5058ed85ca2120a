/*
 * Decides which assets folder the run uses: a root given for the process, then a search upward
 * from the executable, then the source tree. Path runs that search once and keeps the answer with
 * its reason.
 */
#include "game/frame/audio/AssetRoot.hpp"

#include "engine/core/Runtime.hpp"

#include <mutex>

namespace Vond::Managers {

namespace fs = std::filesystem;

namespace {

struct ProcessRoot {
    std::mutex Mutex;
    fs::path Root;
};

// Built on first use, so it is ready even for a caller that runs during static start-up.
ProcessRoot& Given() {
    static ProcessRoot given;
    return given;
}

fs::path Absolute(const fs::path& given) {
    std::error_code ec;
    fs::path absolute = fs::absolute(given, ec);
    return ec ? given : absolute.lexically_normal();
}

bool IsAssetRoot(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "match", ec);
}

} // namespace

AssetRoot::AssetRoot(Engine::Runtime& /*runtime*/) {}

// Has to come before the first Path call, because an AssetRoot that has already chosen keeps its
// folder.
void AssetRoot::GiveForProcess(const fs::path& given) {
    std::lock_guard lock(Given().Mutex);
    Given().Root = Absolute(given);
}

fs::path AssetRoot::Search(std::string* how) {
    {
        std::lock_guard lock(Given().Mutex);
        if (!Given().Root.empty()) {
            if (how) {
                *how = "given";
            }
            return Given().Root;
        }
    }
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /a/build/bin/game this tries /a/build/bin/assets, /a/build/assets, /a/assets and
        // then /assets.
        for (fs::path dir = self.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (IsAssetRoot(dir / "assets")) {
                if (how) {
                    *how = "beside the executable";
                }
                return dir / "assets";
            }
            // The filesystem root is its own parent, so without this check the walk would not end.
            if (dir == dir.parent_path()) {
                break;
            }
        }
    }
    if (how) {
        *how = "in the source tree";
    }
    // This file lives at <source>/game/frame/audio/AssetRoot.cpp.
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

const fs::path& AssetRoot::Path() {
    if (root.empty()) {
        root = Search(&how);
    }
    return root;
}

const std::string& AssetRoot::HowFound() {
    // Makes sure the search has run, since that is what fills in the reason.
    Path();
    return how;
}

} // namespace Vond::Managers
