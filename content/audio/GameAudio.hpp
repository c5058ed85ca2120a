#pragma once
// The game's audio table: the generated clips with their volumes, pitch rules
// and the one music bed, ready for the AudioManager. ManagerScene installs it
// on the hub's AudioManager before the hub starts.

#include <memory>

namespace Vond::Managers {
class AudioManager;
namespace Audio {
struct ScriptableAudio;
}
} // namespace Vond::Managers

namespace Vond::Content {

class GameSounds;

// 33 entries in AudioID order.
std::shared_ptr<Vond::Managers::Audio::ScriptableAudio> MakeGameAudioTable(const GameSounds& sounds);
// Gives `audio` the table of the shared sounds; call before its Initialize.
void InstallGameAudio(Vond::Managers::AudioManager& audio);

} // namespace Vond::Content
