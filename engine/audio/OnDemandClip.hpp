#pragma once
// A clip made when it is first asked for and let go when nobody holds it: long music loops
// take megabytes each, and only one or two of them play at a time. It is made on a thread of
// its own, so asking never stalls a frame; whoever asks keeps the returned clip for as long as
// it plays it, and the samples are freed when the last holder lets go.

#include "engine/audio/AudioClip.hpp"

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

namespace Engine {

class OnDemandClip {
public:
    using Clip = std::shared_ptr<const AudioClip>;
    using Recipe = std::function<Clip()>;

    OnDemandClip(std::string name, Recipe recipe);
    ~OnDemandClip();
    OnDemandClip(const OnDemandClip&) = delete;
    OnDemandClip& operator=(const OnDemandClip&) = delete;

    const std::string& Name() const { return name; }
    // The clip if it is made and still held somewhere; otherwise null, and it is being made.
    Clip Request();
    // The clip, made now if need be (waits for one being made).
    Clip Get();
    // True while some holder keeps the made clip alive.
    bool Resident() const;

private:
    Clip TakeFinished(); // with `lock` held

    std::string name;
    Recipe recipe;
    mutable std::mutex lock;
    std::weak_ptr<const AudioClip> made;
    std::future<Clip> making;
};

} // namespace Engine
