/*
 * Moves the Body joint and stretches the torso on one shared sine of game time. Start caches both
 * joints and the body's rest position; Update offsets from that rest, so the bob cannot drift.
 */
#include "content/models/AthleteBob.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <cmath>

namespace Vond::Content {

void AthleteBob::Start() {
    if (Engine::Object* b = Owner().FindChild("Body")) {
        body = Engine::Ref<Engine::Object>(b);
        bodyRest = b->LocalPosition();
        if (Engine::Object* t = b->FindChild("Hips/Torso")) {
            torso = Engine::Ref<Engine::Object>(t);
        }
    }
}

void AthleteBob::Update() {
    Engine::Object* b = body.Get();
    if (!b) {
        return;
    }
    const float t = GetRuntime().GetTime().GameTime();
    const float wave = std::sin(t * Frequency * 6.2831853f + Phase);
    b->SetLocalPosition(bodyRest + glm::vec3(0.0f, Amplitude * wave, 0.0f));
    if (Engine::Object* tr = torso.Get()) {
        // At wave 1 the torso is 1.015 tall and 0.992 wide.
        tr->SetLocalScale({1.0f - 0.008f * wave, 1.0f + 0.015f * wave, 1.0f});
    }
}

} // namespace Vond::Content
