#pragma once
// --record-audio: the mixer's output for the whole run, written as it plays.
// With a device, what the device pulled; without one (headless, or no sound
// card), the mixer mixes each stretch of time instead of letting it pass
// unheard, so the file holds exactly the run's length of sound.

#include "app/Options.hpp"
#include "engine/audio/AudioRecorder.hpp"

namespace Engine {
class Runtime;
}

namespace Vond::App {

// Opens the file and attaches it to the runtime's mixer. False (with a line on
// stderr) when the file cannot be made; true and nothing done without the option.
bool StartAudioRecording(const Options& options, Engine::Runtime& runtime, Engine::AudioRecorder& recorder);
// After the run: without a device, mixes the sound still owed up to the run's
// real length; detaches and closes. Returns `code`, or 1 when the file failed.
int FinishAudioRecording(Engine::Runtime& runtime, Engine::AudioRecorder& recorder, bool deviceRendered,
                         int code);

} // namespace Vond::App
