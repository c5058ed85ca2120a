#pragma once
// The one folder every data file of the run is read from ("assets" of the
// source tree: match/ and the rest). It is chosen once per runtime, by where a
// whole assets folder is, never file by file: a file missing from it is an
// error that names the file and this folder, not a reason to take the data
// from somewhere else. The app reports the choice at start-up.

#include "engine/core/System.hpp"

#include <filesystem>
#include <string>

namespace Engine {
class Runtime;
}

namespace Vond::Managers {

class AssetRoot : public Engine::System {
public:
    explicit AssetRoot(Engine::Runtime& runtime);

    // The folder in use: the one given for the process, else the first
    // "assets" folder holding a "match" folder found from the executable's
    // folder upward, else the source tree this was built from.
    const std::filesystem::path& Path();
    // A subfolder such as "match".
    std::filesystem::path Folder(const std::string& name) { return Path() / name; }
    // How the root was found, for the start-up line: "given", "beside the
    // executable" or "in the source tree".
    const std::string& HowFound();
    // The choice Path makes: the root given for the whole process when there
    // is one, else the folders above.
    // Safe from any thread, so data read before the runtime exists (the sounds
    // are made on threads from the first line of main) takes the same root.
    static std::filesystem::path Search(std::string* how = nullptr);
    // A root for the whole process (the --assets option), given before any
    // thread reads data.
    static void GiveForProcess(const std::filesystem::path& root);

private:
    std::filesystem::path root;
    std::string how;
};

} // namespace Vond::Managers
