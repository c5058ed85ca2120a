/*
 * Exercises the object tree and the runtime that drives it: behaviour callbacks, deferred
 * destruction, handles, world transforms, lookups and the hierarchy version. Runtime::Step is the
 * clock for these tests, running the frame callbacks and then sweeping the objects marked for
 * destruction. Callback order is checked through a log that a Recorder component writes and the
 * test compares as a list of strings.
 */
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Appends its id and the callback's name to a list owned by the test. It keeps a bare pointer, so
// the list must be declared before the runtime in order to be destroyed after it.
struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    explicit Recorder(std::vector<std::string>* l, std::string i = "") : log(l), id(std::move(i)) {}
    void Add(const char* what) { log->push_back(id + what); }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationQuit() override { Add("OnApplicationQuit"); }
    void OnTransformParentChanged() override { Add("ParentChanged"); }
};

// Has no behaviour of its own, which makes it a plain target for lookups and handles.
struct Marker : Component {};

} // namespace

TEST(Behaviour, LifecycleRunsInEngineOrder) {
    std::vector<std::string> log; // outlives the runtime, whose teardown still reports
    Runtime rt;
    Object& o = rt.CreateObject("A");
    o.AddComponent<Recorder>(&log);
    // Both callbacks run inside AddComponent on an active object, while Start waits for the first
    // step.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    log.clear();
    // One physics step is 0.02 s long, so this frame runs FixedUpdate exactly once.
    rt.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    log.clear();
    o.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDisable"}));
    o.SetActive(true);
    log.clear();
    Object::Destroy(&o);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // A step of zero time still runs a full frame, without FixedUpdate because no game time has
    // passed. The sweep comes last, so the object gets its final Update before OnDisable and
    // OnDestroy.
    rt.Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

// Awake is held back while the object is inactive, so adding the component logs nothing. The first
// activation then delivers both callbacks in their usual order.
TEST(Behaviour, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log; // outlives the runtime, whose teardown still reports
    Runtime rt;
    Object& o = rt.CreateObject("A");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>(&log);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(r.IsActiveAndEnabled());
    o.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
}

// A frame of 1/60 s is shorter than a physics step of 0.02 s, so some frames run none and their
// time must be carried over. Sixty frames make 1 s, or 50 steps; dropping the remainders would
// give fewer.
TEST(Behaviour, PhysicsStepsFollowScaledTimeAndCarryTheRemainder) {
    int steps = 0;
    Runtime rt;
    struct Counter : Behaviour {
        int* n;
        explicit Counter(int* n) : n(n) {}
        void FixedUpdate() override { ++*n; }
    };
    rt.CreateObject("c").AddComponent<Counter>(&steps);
    for (int i = 0; i < 60; ++i) {
        rt.Step(1.0 / 60.0);
    }
    EXPECT_EQ(steps, 50);
    rt.GetTime().SetTimeScale(0.25f);
    steps = 0;
    for (int i = 0; i < 60; ++i) {
        rt.Step(1.0 / 60.0);
    }
    EXPECT_EQ(steps, 12); // 0.25 s of game time = 12.5 steps
    // At scale zero game time stands still, so even a whole second of real time yields no physics
    // step.
    rt.GetTime().SetTimeScale(0.0f);
    steps = 0;
    rt.Step(1.0);
    EXPECT_EQ(steps, 0);
}

// Destroying the parent takes the child and its component along. The handles stay valid until the
// sweep at the end of the step and then read as empty instead of pointing at freed objects.
TEST(Object, HandlesReadMissingAfterTheSweep) {
    Runtime rt;
    Object& parent = rt.CreateObject("P");
    Object& child = parent.CreateChild("C");
    Marker& m = child.AddComponent<Marker>();
    Ref<Object> childRef(child);
    Ref<Marker> markerRef(m);
    Object::Destroy(&parent);
    EXPECT_TRUE(childRef);
    rt.Step(0.0);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(markerRef.Get(), nullptr);
}

TEST(Object, WorldTransformFollowsParents) {
    Runtime rt;
    Object& p = rt.CreateObject("P");
    p.SetPosition({1, 0, 0});
    p.SetRotation(Math::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    Object& c = p.CreateChild("C");
    c.SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about Y to (2, 0,
    // 0), and moved by the parent's position to (3, 0, 0).
    glm::vec3 w = c.Position();
    EXPECT_NEAR(w.x, 3.0f, 1e-5);
    EXPECT_NEAR(w.z, 0.0f, 1e-5);
    // Passing true keeps the world transform, so the child's local values must take over the
    // parent's position and its scale of 2.
    c.SetParent(nullptr, true);
    EXPECT_NEAR(c.Position().x, 3.0f, 1e-5);
    EXPECT_NEAR(c.LossyScale().x, 2.0f, 1e-5);
}

// World transforms are remembered between reads; every change above an object
// must still reach it, however deep, and whichever setter made it.
TEST(Object, RememberedWorldTransformsFollowEveryChangeAbove) {
    Runtime rt;
    Object& root = rt.CreateObject("Root");
    Object& mid = root.CreateChild("Mid");
    Object& leaf = mid.CreateChild("Leaf");
    leaf.SetLocalPosition({0, 0, 1});
    // This read matters beyond its own check: it makes the leaf remember a world transform, which
    // the changes below must then invalidate.
    EXPECT_NEAR(leaf.Position().z, 1.0f, 1e-5);
    root.SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(leaf.Position().x, 5.0f, 1e-5) << "a move two levels up";
    // The turn swings the leaf's offset from (0, 0, 1) to (1, 0, 0), giving x = 5 + 1.
    mid.SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(leaf.Position().x, 6.0f, 1e-5) << "a turn one level up";
    // Two unit quaternions with a dot product of 1 describe the same rotation.
    EXPECT_NEAR(glm::dot(leaf.Rotation(), Math::Euler(0, 90, 0)), 1.0f, 1e-5);
    // The root's scale stretches what hangs below it but not its own position, so x is 5 + 3 * 1 =
    // 8.
    root.SetLocalScale({3, 3, 3});
    EXPECT_NEAR(leaf.Position().x, 8.0f, 1e-5) << "a scale above";
    Object& other = rt.CreateObject("Other");
    other.SetPosition({0, 10, 0});
    // Passing false keeps the local values. The leaf leaves the root's offset and scale behind and
    // lands at (1, 10, 0).
    mid.SetParent(&other, false);
    EXPECT_NEAR(leaf.Position().y, 10.0f, 1e-5) << "a new parent";
    EXPECT_NEAR(leaf.Position().x, 1.0f, 1e-5);
}

TEST(Object, ParentChangeIsReported) {
    std::vector<std::string> log; // outlives the runtime, whose teardown still reports
    Runtime rt;
    Object& a = rt.CreateObject("A");
    Object& b = rt.CreateObject("B");
    b.AddComponent<Recorder>(&log);
    // Drops the Awake and OnEnable entries from AddComponent, so the comparison below sees just
    // the effect of the new parent.
    log.clear();
    b.SetParent(&a);
    EXPECT_EQ(log, (std::vector<std::string>{"ParentChanged"}));
    EXPECT_EQ(&a.Child(0), &b);
}

TEST(Object, FindsComponentsInHierarchyOrder) {
    Runtime rt;
    Object& root = rt.CreateObject("root");
    Object& a = root.CreateChild("a");
    Object& b = root.CreateChild("b");
    Object& a1 = a.CreateChild("a1");
    Marker& ma1 = a1.AddComponent<Marker>();
    Marker& mb = b.AddComponent<Marker>();
    // The search goes depth first: a1 lies a level deeper than b but belongs to the earlier
    // branch, so it is found first.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &ma1);
    // Deactivating a also hides a1 below it from the default search. Passing true to the searches
    // below brings inactive objects back in.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &mb);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(rt.FindAll<Marker>(false).size(), 1u);
    EXPECT_EQ(rt.FindAll<Marker>(true).size(), 2u);
    // The search starts at the object itself, so a1 finds its own marker, even though its parent
    // is inactive.
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), &ma1);
}

TEST(Runtime, InstantiatedTreeIsCompleteBeforeAnyAwake) {
    Runtime rt;
    struct NeedsSibling : Behaviour {
        bool sawMarker = false;
        void Awake() override { sawMarker = Owner().FindChild("child") != nullptr; }
    };
    NeedsSibling* n = nullptr;
    ObjectTemplate t{"thing", [&](Object& root) {
                         // The component is added before the child exists. Awake must therefore
                         // wait until this function has returned, or FindChild would come back
                         // null.
                         n = &root.AddComponent<NeedsSibling>();
                         root.CreateChild("child").AddComponent<Marker>();
                     }};
    Object& parent = rt.CreateObject("parent");
    Object& made = rt.Instantiate(t, &parent, {1, 2, 3}, Math::Euler(0, 45, 0));
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->sawMarker);
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_NEAR(made.Position().y, 2.0f, 1e-6);
}

TEST(Runtime, QuitReachesEveryBehaviourBeforeTeardown) {
    std::vector<std::string> log; // outlives the runtime, whose teardown still reports
    Runtime rt;
    rt.CreateObject("A").AddComponent<Recorder>(&log, "a.");
    log.clear();
    rt.Quit();
    // All three entries are present as soon as Quit returns, so the teardown happens inside the
    // call.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"}));
}

// Systems rebuild cached walks when this version moves, so every change a walk
// could see must move it, and a plain transform write must not.
TEST(Runtime, HierarchyVersionMovesWithEveryStructuralChange) {
    Runtime rt;
    Object& a = rt.CreateObject("a");
    Object& b = rt.CreateObject("b");
    Object& c = a.CreateChild("c");
    // Lets a frame pass after the setup, so that the comparisons below start from a settled tree.
    rt.Step(0.01);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The order matters because a case builds on the ones before it: the repeated flag needs c
    // already inactive, and the repeated parent needs c already under b. The sweep comes last
    // because it frees c. Destruction moves the version twice, once when the object is marked and
    // once when it is removed.
    const std::vector<Case> cases = {
        {"create", [&] { rt.CreateObject("d"); }, true},
        {"child", [&] { b.CreateChild("e"); }, true},
        {"component", [&] { c.AddComponent<Marker>(); }, true},
        {"deactivate", [&] { c.SetActive(false); }, true},
        {"same flag again", [&] { c.SetActive(false); }, false},
        {"activate", [&] { c.SetActive(true); }, true},
        {"reparent", [&] { c.SetParent(&b); }, true},
        {"same parent", [&] { c.SetParent(&b); }, false},
        {"move",
         [&] {
             c.SetLocalPosition({1, 2, 3});
         },
         false},
        {"mark destroyed", [&] { Object::Destroy(&c); }, true},
        {"sweep", [&] { rt.Step(0.01); }, true},
    };
    for (const Case& k : cases) {
        const std::uint64_t before = rt.HierarchyVersion();
        k.change();
        // Compares for inequality, so a change may raise the version by more than one.
        EXPECT_EQ(rt.HierarchyVersion() != before, k.moves) << k.what;
    }
}
