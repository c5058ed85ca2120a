#include "engine/audio/OnDemandClip.hpp"

#include <chrono>
#include <stdexcept>

namespace Engine {

OnDemandClip::OnDemandClip(std::string name, Recipe recipe)
    : name(std::move(name)), recipe(std::move(recipe)) {
    if (!this->recipe) {
        throw std::invalid_argument("OnDemandClip " + this->name + " has no recipe");
    }
}

OnDemandClip::~OnDemandClip() {
    // The maker reads `recipe`: it must finish before this goes.
    if (making.valid()) {
        making.wait();
    }
}

OnDemandClip::Clip OnDemandClip::TakeFinished() {
    // Only a weak reference is kept once made: the future would otherwise hold the samples for good.
    Clip clip = making.get();
    made = clip;
    return clip;
}

OnDemandClip::Clip OnDemandClip::Request() {
    std::lock_guard<std::mutex> hold(lock);
    if (Clip clip = made.lock()) {
        return clip;
    }
    if (making.valid()) {
        if (making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return nullptr;
        }
        return TakeFinished();
    }
    making = std::async(std::launch::async, recipe);
    return nullptr;
}

OnDemandClip::Clip OnDemandClip::Get() {
    std::lock_guard<std::mutex> hold(lock);
    if (Clip clip = made.lock()) {
        return clip;
    }
    if (!making.valid()) {
        making = std::async(std::launch::deferred, recipe);
    }
    return TakeFinished();
}

bool OnDemandClip::Resident() const {
    std::lock_guard<std::mutex> hold(lock);
    return !made.expired();
}

} // namespace Engine
