/*
 * Checks how court points are grouped, looked up and picked, and how a position is turned into a
 * side and a band. The fixture builds six small groups of child objects, hands their parents to
 * the controller and then calls Initialize, after which the tests read the lists through
 * GetTargetList. The nearest, furthest and random picks then work on such a list. The last test
 * needs no scene, as GetNowArea is static.
 */
#include "game/match/teams/AreaController.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

#include <gtest/gtest.h>

using namespace Vond::Dunewave;

struct AreaControllerTest : ::testing::Test {
    Engine::Runtime runtime{3};
    AreaController* areas = nullptr;
    void SetUp() override {
        Engine::Object& root = runtime.CreateObject("Areas");
        areas = &root.AddComponent<AreaController>();
        // Makes one child object per point under a named parent and returns a reference to that
        // parent. The children keep the order of the list, which the tie tests depend on.
        auto group = [&](const char* name, std::initializer_list<glm::vec3> points) {
            Engine::Object& parent = root.CreateChild(name);
            for (glm::vec3 p : points) {
                parent.CreateChild("p").SetPosition(p);
            }
            return Engine::Ref<Engine::Object>(&parent);
        };
        // Two points of LeftFront are equally far from the origin.
        areas->LeftFrontParent = group("LF", {{-1, 0, -1}, {1, 0, -1}, {-2, 0, -1.5f}});
        areas->LeftMidParent = group("LM", {{-1, 0, -3}});
        areas->LeftBackParent = group("LB", {{-1, 0, -5}});
        areas->RightFrontParent = group("RF", {{1, 0, -1}});
        areas->RightMidParent = group("RM", {});
        areas->RightBackParent = group("RB", {{1, 0, -5}, {2, 0, -5}});
        // Comes last because the parents and their children must be in place before the point
        // lists are used.
        areas->Initialize();
    }
};

TEST_F(AreaControllerTest, TiesKeepTheEarlierPointAndEmptyGroupsAnswerTheOrigin) {
    const auto& lf = areas->GetTargetList({AreaSide::LeftSide, Area::Front});
    ASSERT_EQ(lf.size(), 3u);
    // From the origin the first two points are both about 1.41 away and the third is 2.5 away, so
    // the nearest is a tie and the furthest is not.
    EXPECT_EQ(areas->GetNearestPosition({0, 0, 0}, lf), glm::vec3(-1, 0, -1));
    EXPECT_EQ(areas->GetFurthestPosition({0, 0, 0}, lf), glm::vec3(-2, 0, -1.5f));
    EXPECT_EQ(areas->GetFurthestPosition({0, 0, -1}, lf), glm::vec3(-2, 0, -1.5f));
    // (1, 0, -1) and (-1, 0, -1) tie seen from (0, 0, -1.0) once the far point is gone.
    AreaController::Points two(lf.begin(), lf.begin() + 2);
    // With both points exactly 1 away, the furthest search must also keep the first one it met,
    // just as the nearest search does.
    EXPECT_EQ(areas->GetFurthestPosition({0, 0, -1}, two), glm::vec3(-1, 0, -1));

    const auto& empty = areas->GetTargetList({AreaSide::RightSide, Area::Mid});
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(areas->GetNearestPosition({1, 0, 1}, empty), glm::vec3(0.0f));
    EXPECT_EQ(areas->GetFurthestPosition({1, 0, 1}, empty), glm::vec3(0.0f));
    EXPECT_EQ(areas->GetRandomPosition(empty), glm::vec3(0.0f));
}

TEST_F(AreaControllerTest, SideNoneAnswersFromTheRightAndUnknownBandsFromTheBack) {
    // Comparing addresses shows that the controller's own list is returned and not a copy with
    // equal contents.
    EXPECT_EQ(&areas->GetTargetList({AreaSide::None, Area::Front}), &areas->RightFrontPoints);
    EXPECT_EQ(&areas->GetTargetList({AreaSide::LeftSide, static_cast<Area>(7)}), &areas->LeftBackPoints);
    EXPECT_EQ(&areas->GetTargetList({AreaSide::None, static_cast<Area>(-1)}), &areas->RightBackPoints);
    // Seen from (0, 0, -5) the two points are 1 and 2 away, so the two find types must give
    // different answers.
    EXPECT_EQ(areas->GetPoint({AreaSide::RightSide, Area::Back}, {0, 0, -5}, FindType::Nearest),
              glm::vec3(1, 0, -5));
    EXPECT_EQ(areas->GetPoint({AreaSide::RightSide, Area::Back}, {0, 0, -5}, FindType::Furthest),
              glm::vec3(2, 0, -5));
}

TEST_F(AreaControllerTest, RandomPickIsUniformOverTheGroup) {
    const auto& lf = areas->GetTargetList({AreaSide::LeftSide, Area::Front});
    // Both generators start from the same seed, so probe foretells each pick. They stay in step as
    // long as GetRandomPosition makes exactly one draw over the size of the list per call.
    Engine::Random probe(99);
    Engine::Random random(99);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int expected = probe.Range(0, 3);
        const glm::vec3 p = areas->GetRandomPosition(lf, random);
        EXPECT_EQ(p, lf[static_cast<std::size_t>(expected)]->Position());
        ++counts[expected];
    }
    for (int c : counts) {
        // An even spread gives about 1000 picks per point, so 900 leaves room for chance but would
        // catch a point that is favoured or left out.
        EXPECT_GT(c, 900);
    }
}

TEST(PlayerCharacterManager, CourtAreaOfAPosition) {
    struct Case {
        glm::vec3 at;
        AreaSide side;
        Area area;
    };
    // The z values sit on and just past the band limits: front reaches to -2, mid to -3.75, and
    // anything deeper is back. Each limit belongs to the band nearer the net.
    const Case cases[] = {
        {{0.0f, 0, -1.0f}, AreaSide::RightSide, Area::Front}, // x = 0 counts as right
        {{-0.1f, 0, -2.0f}, AreaSide::LeftSide, Area::Front}, // the bound belongs to the front band
        {{1.0f, 0, -2.01f}, AreaSide::RightSide, Area::Mid},
        {{-2.0f, 0, -3.75f}, AreaSide::LeftSide, Area::Mid},
        {{2.0f, 0, -3.76f}, AreaSide::RightSide, Area::Back},
        {{-1.0f, 0, -6.4f}, AreaSide::LeftSide, Area::Back},
    };
    for (const Case& c : cases) {
        const PlacementData p = PlayerCharacterManager::GetNowArea(c.at);
        EXPECT_EQ(p.AreaSide, c.side) << c.at.x << "," << c.at.z;
        EXPECT_EQ(p.Area, c.area) << c.at.x << "," << c.at.z;
    }
}
