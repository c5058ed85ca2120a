#pragma once
// The start-up check of the game's data files: one asset root for the whole
// run, reported, and every match and league data file read once before anything starts,
// so a file that cannot be used stops the game with a clear error instead of
// leading into a match that never begins.

namespace Engine {
class Runtime;
}

namespace Vond::App {

// False (with the loader's error line and one line saying the game will not
// start) when the data cannot be used; the caller exits with code 1.
bool CheckGameData(Engine::Runtime& runtime);
// One line saying which asset root the run reads ("Assets from DIR (how)"),
// once the run is under way.
void ReportAssetRoot(Engine::Runtime& runtime);

} // namespace Vond::App
