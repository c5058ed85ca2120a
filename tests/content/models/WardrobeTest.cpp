/*
 * Builds an athlete with its wardrobe and checks when the meshes of wearable objects come into
 * being. The objects exist from the start but are inactive and without a mesh. Activating a shirt
 * and its sleeve and stepping the runtime once fills in their meshes, and toggling the shirt
 * afterwards must not replace its mesh.
 */
#include "content/models/Athlete.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Vond::Content;

const Engine::MeshRenderer& Renderer(const Engine::Object& o) {
    const auto* r = o.GetComponent<Engine::MeshRenderer>();
    EXPECT_NE(r, nullptr) << o.Name();
    return *r;
}

// Every alternative an athlete may wear is on it, hidden, but only a shown one has vertices:
// a shirt and its sleeves get theirs when dressing shows them, and keep the same ones after.
TEST(Wardrobe, ModelsAreMadeWhenFirstShownAndKeptAfter) {
    Engine::Runtime runtime(1);
    Engine::Object& athlete = runtime.CreateObject("Athlete");
    MakeDressableAthleteTemplate(AthleteLook{}, "Athlete").build(athlete);
    const Wardrobe wardrobe = BuildWardrobe(athlete, AthleteLook{}, WardrobeSlots::Full(2, 3));
    ASSERT_EQ(wardrobe.Clothes.size(), 30u);
    ASSERT_EQ(wardrobe.Hairs.size(), 20u);
    for (const auto* list : {&wardrobe.Hairs, &wardrobe.Hats, &wardrobe.Clothes, &wardrobe.ArmPads}) {
        for (const Engine::Object* o : *list) {
            EXPECT_FALSE(o->ActiveSelf()) << o->Name();
            EXPECT_EQ(Renderer(*o).mesh, nullptr) << o->Name() << " was made while hidden";
        }
    }

    Engine::Object& shirt = *wardrobe.Clothes[17];
    // The sleeve is its own object under the shoulder, paired with Clothes[17] by the number in
    // its name, and it is activated separately from the shirt.
    Engine::Object* sleeve = athlete.FindChild("Body/Hips/Torso/ShoulderL/Clothes17LSleeve");
    ASSERT_NE(sleeve, nullptr);
    shirt.SetActive(true);
    sleeve->SetActive(true);
    runtime.Step(1.0 / 60.0);
    const Engine::MeshPtr made = Renderer(shirt).mesh;
    ASSERT_NE(made, nullptr);
    EXPECT_GT(made->VertexCount(), 100u);
    EXPECT_NE(Renderer(*sleeve).mesh, nullptr);
    EXPECT_EQ(Renderer(*wardrobe.Clothes[16]).mesh, nullptr) << "a neighbour stays unmade";

    shirt.SetActive(false);
    shirt.SetActive(true);
    // Compares the mesh pointers, so an equal but rebuilt mesh would fail too.
    EXPECT_EQ(Renderer(shirt).mesh, made) << "shown again, the same mesh";
}

} // namespace
