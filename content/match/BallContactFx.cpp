#include "content/match/BallContactFx.hpp"

#include "content/match/ShortLivedEffect.hpp"
#include "content/preview/Palette.hpp"
#include "engine/core/Object.hpp"
#include "engine/graphics/ParticleEmitter.hpp"

namespace Dunewave::Content {

Engine::ObjectTemplate BallContactFxTemplate() {
    return {"BallContactFx", [](Engine::Object& root) {
                auto& puff = root.AddComponent<Engine::ParticleEmitter>();
                puff.playOnEnable = true;
                puff.duration = 0.1f;
                puff.burstCount = 12;
                puff.startLifetime = 0.45f;
                puff.startSpeed = 1.8f;
                puff.startSize = 0.05f;
                puff.startColor = Palette::kSand;
                puff.endColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
                puff.gravityModifier = 0.5f;
                puff.coneAngle = 180.0f;
                puff.maxParticles = 12;
                root.AddComponent<ShortLivedEffect>().lifetime = 0.6f;
            }};
}

} // namespace Dunewave::Content
