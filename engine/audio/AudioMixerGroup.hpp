#pragma once
// One bus of a mixer that sources route their output to. Handles stay valid
// for the mixer's life; a source with no group plays straight into "Master".

#include <string>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return name; }
    // -1 for Master.
    int ParentIndex() const { return parent; }
    int Index() const { return index; }
    // Null once a Configure replaced the group.
    const AudioMixer* Mixer() const { return mixer; }

private:
    friend class AudioMixer;
    const AudioMixer* mixer = nullptr;
    std::string name;
    int index = 0;
    int parent = -1;
};

} // namespace Engine
