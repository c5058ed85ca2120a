#include "game/frame/audio/AssetRoot.hpp"

#include "engine/core/Runtime.hpp"

namespace Vond::Managers {

namespace fs = std::filesystem;

namespace {

bool IsAssetRoot(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "match", ec);
}

} // namespace

AssetRoot::AssetRoot(Engine::Runtime& /*runtime*/) {}

void AssetRoot::Use(const fs::path& given) {
    std::error_code ec;
    fs::path absolute = fs::absolute(given, ec);
    root = ec ? given : absolute.lexically_normal();
    how = "given";
}

fs::path AssetRoot::Search(std::string* how) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = self.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (IsAssetRoot(dir / "assets")) {
                if (how) {
                    *how = "beside the executable";
                }
                return dir / "assets";
            }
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
    Path();
    return how;
}

} // namespace Vond::Managers
