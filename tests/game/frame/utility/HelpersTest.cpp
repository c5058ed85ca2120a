/*
 * Checks the small helpers for lists, math, layers and components, and the two decorative
 * animations. Random helpers are judged by properties that hold for any seed, or by counts over
 * many draws with a wide margin. The animations are first asked for their pose at a given time,
 * which needs no runtime, and then run as behaviours over stepped frames to show that their
 * objects really move.
 */
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "game/frame/utility/ComponentExtension.hpp"
#include "game/frame/utility/DictionaryData.hpp"
#include "game/frame/utility/LayerMaskExtension.hpp"
#include "game/frame/utility/ListExtension.hpp"
#include "game/frame/utility/PhysicsExtension.hpp"
#include "game/frame/utility/RotateAnimation.hpp"
#include "game/frame/utility/SimpleRotator.hpp"
#include "game/frame/utility/SineMoveAnimation.hpp"
#include "game/frame/utility/VondEventTrigger.hpp"
#include "game/frame/utility/VondMath.hpp"
#include "game/frame/utility/VondVector2Int.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using Vond::Utility::RotateAnimation;
using Vond::Utility::SineMoveAnimation;

using Vond::Extensions::ListExtension;
using Vond::Utility::VondMath;

namespace {
// An empty component, just enough to be attached to objects and found by type.
struct Marker : Engine::Behaviour {};
} // namespace

TEST(ListExtension, ShuffleIsAPermutationAndLeavesShortListsAlone) {
    Engine::Random random(5);
    std::vector<int> one = {7};
    EXPECT_EQ(ListExtension::Shuffle(one, random), (std::vector<int>{7}));
    std::vector<int> none;
    EXPECT_TRUE(ListExtension::Shuffle(none, random).empty());

    std::vector<int> ordered(10);
    std::iota(ordered.begin(), ordered.end(), 0);
    int moved = 0;
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Engine::Random r(seed);
        std::vector<int> list = ordered;
        ListExtension::Shuffle(list, r);
        // The comparison adds 1 when the order changed. An unchanged order of ten entries has a
        // chance of 1 in 3628800, so nearly all 50 seeds should count.
        moved += list != ordered;
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, ordered) << "seed " << seed;
    }
    EXPECT_GT(moved, 45);
}

TEST(ListExtension, ShuffleReachesEveryOrderOfThree) {
    // Fisher-Yates over 3 entries draws 3 x 2 equally likely paths, one per order.
    Engine::Random random(11);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = {0, 1, 2};
        ++seen[ListExtension::Shuffle(list, random)];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen) {
        // 6000 draws over 6 orders average 1000 each, with a standard deviation of about 29, so
        // 150 leaves wide room for chance.
        EXPECT_NEAR(n, 1000, 150);
    }
}

TEST(ListExtension, SwapAndRemoveFirstOccurrence) {
    std::vector<int> list = {1, 2, 3, 2};
    ListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1, 2}));
    // The call returns the value it was given, not an index. It takes out only the first 2, at
    // index 1, and a value that is absent, such as 9 below, leaves the list as it was.
    EXPECT_EQ(ListExtension::Vond_Remove(list, 2), 2);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ListExtension::Vond_Remove(list, 9), 9);
    EXPECT_EQ(list.size(), 3u);
}

TEST(VondMath, RemapClampsAndHandlesAnEmptyRange) {
    struct Case {
        float value, x1, y1, x2, y2, expected;
    } cases[] = {
        {5, 0, 10, 100, 200, 150}, {-3, 0, 10, 100, 200, 100}, {13, 0, 10, 100, 200, 200},
        {1, 2, 2, 7, 9, 7},        {5, 10, 0, 0, 1, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VondMath::Remap(c.value, c.x1, c.y1, c.x2, c.y2), c.expected) << c.value;
    }
}

TEST(VondMath, FindClosestPrefersTheEarlierOnATie) {
    Engine::Runtime runtime;
    auto place = [&](const char* name, glm::vec3 at) {
        Engine::Object& o = runtime.CreateObject(name);
        o.SetPosition(at);
        return &o.AddComponent<Marker>();
    };
    Marker* right = place("right", {2, 0, 0});
    Marker* left = place("left", {-2, 0, 0});
    Marker* far = place("far", {0, 0, 9});
    // Both are 2 away from the origin, so the order in the list decides, as the swapped call below
    // confirms.
    EXPECT_EQ(VondMath::FindClosest<Marker>({0, 0, 0}, {right, left, far}), right);
    EXPECT_EQ(VondMath::FindClosest<Marker>({0, 0, 0}, {left, right, far}), left);
    EXPECT_EQ(VondMath::FindClosest<Marker>({-1.5f, 0, 0}, {right, left, far}), left);
    EXPECT_EQ(VondMath::FindClosest<Marker>({0, 0, 0}, {}), nullptr);
}

TEST(PhysicsExtension, RandomValueHasARandomSignAndStaysInsideTheRange) {
    Engine::Random random(8);
    int negative = 0;
    for (int i = 0; i < 2000; ++i) {
        float v = Vond::Extensions::PhysicsExtension::GetRandomValue(2.0f, 3.0f, random);
        if (v < 0) {
            ++negative;
            // The negative side mirrors the positive one: -2 can occur and -3 cannot, just as 2
            // can and 3 cannot.
            EXPECT_TRUE(v > -3.0f && v <= -2.0f) << v;
        } else {
            EXPECT_TRUE(v >= 2.0f && v < 3.0f) << v;
        }
    }
    // Half of 2000 draws, with a standard deviation of about 22, so 120 leaves wide room for
    // chance.
    EXPECT_NEAR(negative, 1000, 120);
}

TEST(LayerMaskExtension, ContainsReadsBitLayerModThirtyTwo) {
    using Vond::Extensions::LayerMaskExtension;
    static_assert(LayerMaskExtension::Contains(0b100u, 2));
    EXPECT_FALSE(LayerMaskExtension::Contains(0b100u, 3));
    // Layer 33 reads bit 1 and layer -1 reads bit 31, because only the low five bits of the layer
    // count.
    EXPECT_TRUE(LayerMaskExtension::Contains(0b10u, 33));
    EXPECT_TRUE(LayerMaskExtension::Contains(0x80000000u, -1));
}

TEST(VondVector2Int, TruncatesTowardsZero) {
    Vond::Utility::VondVector2Int v(glm::vec2(-1.7f, 2.9f));
    // Rounding down would give -2 for -1.7; cutting off the fraction gives -1.
    EXPECT_EQ(v, (Vond::Utility::VondVector2Int{-1, 2}));
    v.Add({3, -5});
    EXPECT_EQ(v.GetVector2(), glm::vec2(2.0f, -3.0f));
}

TEST(ComponentExtension, LeavesOutTheFirstFoundAndInactiveChildren) {
    Engine::Runtime runtime;
    Engine::Object& root = runtime.CreateObject("root");
    Marker& own = root.AddComponent<Marker>();
    Marker& a = root.CreateChild("a").AddComponent<Marker>();
    Engine::Object& hidden = root.CreateChild("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    Marker& b = root.CreateChild("b").AddComponent<Marker>();
    // The marker on the root is the first one found and is dropped; the one on the inactive child
    // is not collected at all.
    EXPECT_EQ(Vond::Extensions::ComponentExtension::GetComponentsInChildrensWithoutParent<Marker>(own),
              (std::vector<Marker*>{&a, &b}));
}

TEST(VondEventTrigger, RaiseCallsEveryBoundCallbackInOrder) {
    Engine::Runtime runtime;
    auto& trigger = runtime.CreateObject("t").AddComponent<Vond::Utility::VondEventTrigger>();
    std::vector<int> calls;
    // The empty callback in the middle must be skipped without stopping the one after it.
    trigger.MyEvent = {[&] { calls.push_back(1); }, {}, [&] { calls.push_back(2); }};
    trigger.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    Vond::Data::DictionaryData<int> entry{"coins", 3};
    entry.Dispose();
    // Dispose leaves the stored value in place.
    EXPECT_EQ(entry.Value, 3);
}

TEST(DecorativeMotion, RotationSnapsBackEachPeriodAndSineMoveGoesOutAndBack) {
    RotateAnimation rotate;
    rotate.Speed = 0.5f; // one turn every 2 s
    rotate.From = {0, 0, 0};
    rotate.To = {0, 90, 0};
    // After 1 s at half a turn per second the phase is 0.5, so the angle is half of 90.
    EXPECT_FLOAT_EQ(rotate.AnglesAt(1.0f).y, 45.0f);
    EXPECT_NEAR(rotate.AnglesAt(1.999f).y, 90.0f, 0.1f);
    // At exactly 2 s the phase wraps to 0, so the angle jumps back to the start and does not rest
    // at 90.
    EXPECT_FLOAT_EQ(rotate.AnglesAt(2.0f).y, 0.0f);
    rotate.Ease = Vond::Utility::EasingCurve(Engine::Ease::InQuad);
    // The curve squares the phase: 0.5 becomes 0.25, and a quarter of 90 is 22.5.
    EXPECT_FLOAT_EQ(rotate.AnglesAt(1.0f).y, 22.5f);
    rotate.Ease = Vond::Utility::EasingCurve([](float t) { return 2.0f * t; }); // clamped to the end
    // The phase 0.75 comes out of the curve as 1.5, which is held at 1 and so gives the full 90.
    EXPECT_FLOAT_EQ(rotate.AnglesAt(1.5f).y, 90.0f);

    SineMoveAnimation move;
    move.Speed = 1.0f;
    move.StartPos = {0, 0, 0};
    move.EndPos = {0, 4, 0};
    EXPECT_FLOAT_EQ(move.PositionAt(0.5f).y, 2.0f);
    EXPECT_FLOAT_EQ(move.PositionAt(1.0f).y, 4.0f);
    EXPECT_FLOAT_EQ(move.PositionAt(1.5f).y, 2.0f);
    EXPECT_FLOAT_EQ(move.PositionAt(2.0f).y, 0.0f);
    // Time before zero mirrors time after it, so the position stays between the two ends.
    EXPECT_FLOAT_EQ(move.PositionAt(-0.5f).y, 2.0f);
}

TEST(DecorativeMotion, BehavioursMoveTheirObjectUntilDisabled) {
    Engine::Runtime runtime;
    Engine::Object& mover = runtime.CreateObject("mover");
    auto& move = mover.AddComponent<SineMoveAnimation>();
    move.EndPos = {0, 4, 0};
    Engine::Object& spinner = runtime.CreateObject("spinner");
    spinner.AddComponent<Vond::Utility::SimpleRotator>().RotationSpeed = {0, 90, 0};
    for (int i = 0; i < 30; ++i) {
        runtime.Step(1.0 / 60.0);
    }
    // Thirty steps of 1/60 s make half a second, which is half of the way out; the margin allows
    // for a frame more or less.
    EXPECT_NEAR(mover.LocalPosition().y, 2.0f, 0.15f);
    // 90 degrees per second for half a second is 45. The angle between the two rotations is
    // compared, as one rotation can be written in more than one way.
    EXPECT_NEAR(Engine::Math::Angle(spinner.LocalRotation(), Engine::Math::Euler(0, 45, 0)), 0.0f, 0.5f);

    move.SetEnabled(false);
    glm::vec3 stopped = mover.LocalPosition();
    for (int i = 0; i < 30; ++i) {
        runtime.Step(1.0 / 60.0);
    }
    // Compared exactly, since a disabled behaviour must not move its object at all.
    EXPECT_EQ(mover.LocalPosition(), stopped);
}
