#include "content/match/BallContactFx.hpp"

#include "content/match/ShortLivedEffect.hpp"
#include "content/models/Palette.hpp"
#include "engine/core/Object.hpp"
#include "engine/graphics/ParticleEmitter.hpp"

namespace Vond::Content {

Engine::ObjectTemplate BallContactFxTemplate() {
    return {"BallContactFx", [](Engine::Object& root) {
                auto& puff = root.AddComponent<Engine::ParticleEmitter>();
                // A puff of sand grains that falls away: sand to the edge's darker
                // sand as it fades, never toward white (which reads as smoke).
                puff.playOnEnable = true;
                puff.duration = 0.1f;
                puff.burstCount = 18;
                puff.startLifetime = 0.5f;
                puff.startSpeed = 2.2f;
                puff.startSize = 0.06f;
                puff.startColor = Palette::kSand;
                puff.endColor =
                    glm::vec4(Palette::kSandEdge.r, Palette::kSandEdge.g, Palette::kSandEdge.b, 0.0f);
                puff.gravityModifier = 1.2f;
                puff.coneAngle = 180.0f;
                puff.maxParticles = 18;
                root.AddComponent<ShortLivedEffect>().Lifetime = 0.6f;
            }};
}

} // namespace Vond::Content
