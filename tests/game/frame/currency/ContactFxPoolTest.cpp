// The ball-contact puff is pooled: it must come back to its pool once played,
// so a long rally reuses a handful of them instead of growing the pool.

#include "../HubFixture.hpp"
#include "content/currency/CurrencyTemplates.hpp"
#include "content/match/BallContactFx.hpp"
#include "game/frame/pool/PoolID.hpp"
#include "game/frame/pool/PoolingManager.hpp"

#include <gtest/gtest.h>
#include <memory>

using Vond::PoolID;

TEST_F(HubFixture, ContactPuffsGoBackToTheirPoolOnceTheyHavePlayed) {
    Boot();
    auto* pools = Hub().GetPoolingManager();
    pools->PoolingData = std::make_shared<Vond::Managers::Pool::ScriptablePooling>();
    Vond::Content::FillPoolTable(*pools->PoolingData, Vond::Content::BallContactFxTemplate());
    pools->Initialize();
    const std::size_t stocked = pools->IdleCount(PoolID::BallContactFx);
    ASSERT_GT(stocked, 0u);

    for (int touch = 0; touch < 3 * static_cast<int>(stocked); ++touch) {
        ASSERT_NE(pools->GetParticleById(PoolID::BallContactFx, glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.1f),
                                         nullptr),
                  nullptr);
        Frames(30); // half a second between touches, a quick rally
    }
    Frames(60);
    EXPECT_EQ(pools->IdleCount(PoolID::BallContactFx), stocked) << "every puff came back and none was added";
}
