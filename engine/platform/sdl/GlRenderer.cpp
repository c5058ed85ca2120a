#include "engine/platform/sdl/GlRenderer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/ParticleEmitter.hpp"
#include "engine/platform/sdl/detail/GlBatchCache.hpp"
#include "engine/platform/sdl/detail/GlDepthTexture.hpp"
#include "engine/platform/sdl/detail/GlMeshCache.hpp"
#include "engine/platform/sdl/detail/GlProgram.hpp"
#include "engine/platform/sdl/detail/Shaders.hpp"
#include "engine/platform/sdl/detail/SpriteBatch.hpp"
#include "engine/platform/sdl/detail/UiRenderer.hpp"
#include "engine/render/BlobShadow.hpp"
#include "engine/render/CameraBackground.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/MeshSimplifier.hpp"
#include "engine/render/RigidBatch.hpp"
#include "engine/render/ViewFrustum.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

struct GlRenderer::Impl {
    // The lit program specialised by material: bit 0 lit, bit 1 sand grain, bit 2 light per vertex.
    // Built on first use.
    struct LitVariant {
        detail::GlProgram program;
        bool tried = false;
        std::uint64_t frameSet = 0; // the frame whose shared uniforms it holds
        bool bonesSet = false;      // uBones[0] is not the identity: a batch was drawn with it
    };
    std::array<LitVariant, 8> lit;
    detail::GlProgram* current = nullptr;
    Lighting lighting;
    detail::GlProgram sky;
    detail::SpriteBatch sprites;
    detail::UiRenderer ui;
    detail::GlMeshCache meshes;
    detail::GlBatchCache batches;
    int maxBones = 1; // parts per batched draw, from the GL's room for vertex uniforms
    GLuint emptyVao = 0;
    std::uint64_t frame = 0;
    std::uint64_t linkedAtTrim = 0; // GlProgram::LinkedCount() when freed memory was last handed back

    // Per frame.
    glm::mat4 viewProj{1.0f};
    ViewFrustum frustum = ViewFrustum::FromViewProjection(glm::mat4(1.0f));
    glm::vec3 eye{0.0f};
    glm::vec3 fogColour{0.7f, 0.8f, 0.9f};
    glm::vec3 fog{25.0f, 160.0f, 0.85f};
    glm::vec3 skyTop{0.0f};
    glm::vec3 skyBottom{0.0f};
    bool drawSky = false;
    float detailScale = 1.0f; // RigidBatch::AngleScaleFor the scene's height

    // One draw: a renderer on its own, or (renderer null) the batch group `group`.
    struct Draw {
        const MeshRenderer* renderer;
        const Material* material;
        glm::mat4 model;
        float distance;
        int group = -1;
    };
    std::vector<Draw> opaque;
    std::vector<Draw> transparent;
    // The parts of one RigidBatch that share a material, at most maxBones of them (a larger set
    // takes several chunks).
    struct Group {
        const RigidBatch* batch;
        const MeshRenderer* first;
        int chunk;
        std::vector<MeshPtr> meshes;
        std::vector<glm::mat4> bones;
    };
    std::vector<Group> groups; // this frame's; kept to reuse their room
    std::size_t groupCount = 0;
    // Renderers that ask for a shadow of their bounds (see DrawShadows), with their world transforms.
    std::vector<std::pair<const MeshRenderer*, glm::mat4>> shadowCasters;

    // What the frame draws, found in one walk over the active objects: four searches of the whole
    // tree, and a search up the parents of every renderer for its batch, cost more than the walk.
    struct Found {
        MeshRenderer* renderer;
        const RigidBatch* batch; // the nearest at or above its object, or null
        bool underShadow;        // a BlobShadow at or above its object
    };
    std::vector<Found> renderers;
    std::vector<BlobShadow*> blobShadows;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleEmitter*> emitters;
    // The interface's draw list, walked once for a frame's world-space canvases and kept for its
    // screen canvases; dropped when the frame's overlays are drawn.
    std::vector<Ui::UiDrawItem> uiItems;
    bool uiItemsKept = false;
    void Gather(Runtime& runtime);
    void GatherFrom(const Object& object, const RigidBatch* batch, bool underShadow);

    // Adds a part to its batch's group for its material, opening a group (or chunk) when needed.
    void AddToGroup(const RigidBatch& batch, const MeshRenderer& renderer, const glm::mat4& model);
    void DrawGroup(const Group& group, RenderStats& stats);
    // What the renderer derives from a mesh, kept while the mesh lives and is drawn: its bounding
    // sphere, and the coarse copy far parts draw. Redone when the mesh changes.
    struct MeshFacts {
        std::weak_ptr<Mesh> source;
        std::uint64_t version = 0;
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
        float cell = 0.0f;
        MeshPtr coarse;
        std::uint64_t lastUsedFrame = 0;   // of the entry
        std::uint64_t coarseUsedFrame = 0; // of the coarse copy
    };
    std::unordered_map<const Mesh*, MeshFacts> facts;
    MeshFacts& FactsOf(const MeshPtr& mesh);
    // The coarse copy of `mesh` for far parts, made once per mesh version and cell size.
    const MeshPtr& Coarse(const MeshPtr& mesh, float cell);
    // True when nothing of `mesh` at `model` can be in this frame's view. The test is loose by a
    // margin, so a batched part near an edge of a slowly moving view does not drop in and out of
    // its batch (each change rebuilds the batch's buffer).
    bool OutOfView(const MeshPtr& mesh, const glm::mat4& model);

    static int VariantOf(const Material& material) {
        return (material.lit ? 1 : 0) | (material.grain > 0.0f ? 2 : 0) |
               (material.lit && material.lightPerVertex ? 4 : 0);
    }
    bool BuildVariant(int index, std::string& error);
    // The program for `material`, in use with this frame's camera and light.
    detail::GlProgram* UseLit(const Material& material);
    void DrawMesh(const MeshPtr& mesh, const Material& material, const glm::mat4& model, RenderStats& stats);
    void DrawShadows(RenderStats& stats);
};

GlRenderer::GlRenderer() : impl(std::make_unique<Impl>()) {}

void GlRenderer::Impl::Gather(Runtime& runtime) {
    renderers.clear();
    blobShadows.clear();
    lines.clear();
    emitters.clear();
    SceneManager& scenes = runtime.Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.GetSceneAt(i).Roots()) {
            GatherFrom(*root, nullptr, false);
        }
    }
}

void GlRenderer::Impl::GatherFrom(const Object& object, const RigidBatch* batch, bool underShadow) {
    // Visited from an active parent, so the object's own flag says whether it is active.
    if (!object.ActiveSelf()) {
        return;
    }
    // The object's own batch and shadow come first: its renderers belong to them too.
    const std::size_t firstRenderer = renderers.size();
    bool ownBatch = false;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) {
            continue;
        }
        Component* component = c.get();
        if (auto* r = dynamic_cast<MeshRenderer*>(component)) {
            renderers.push_back({r, nullptr, false});
        } else if (auto* b = dynamic_cast<RigidBatch*>(component)) {
            if (!ownBatch) {
                batch = b;
                ownBatch = true;
            }
        } else if (auto* s = dynamic_cast<BlobShadow*>(component)) {
            blobShadows.push_back(s);
            underShadow = true;
        } else if (auto* l = dynamic_cast<LineRenderer*>(component)) {
            lines.push_back(l);
        } else if (auto* e = dynamic_cast<ParticleEmitter*>(component)) {
            emitters.push_back(e);
        }
    }
    for (std::size_t i = firstRenderer; i < renderers.size(); ++i) {
        renderers[i].batch = batch;
        renderers[i].underShadow = underShadow;
    }
    for (const auto& child : object.Children()) {
        GatherFrom(*child, batch, underShadow);
    }
}

GlRenderer::~GlRenderer() {
    if (impl && impl->emptyVao != 0) {
        glDeleteVertexArrays(1, &impl->emptyVao);
    }
}

bool GlRenderer::Impl::BuildVariant(int index, std::string& error) {
    LitVariant& v = lit[static_cast<std::size_t>(index)];
    if (!v.tried) {
        v.tried = true;
        const std::string defines = std::string("#define LIT ") + ((index & 1) ? "1" : "0") +
                                    "\n#define GRAIN " + ((index & 2) ? "1" : "0") +
                                    "\n#define VERTEX_LIGHT " + ((index & 4) ? "1" : "0") + "\n";
        if (!v.program.Build(detail::Shaders::kLitVertex, detail::Shaders::kLitFragment,
                             defines + "#define MAX_BONES " + std::to_string(maxBones) + "\n")) {
            error = "lit program: " + v.program.Error();
            if (index != 1) {
                Log::Error("Lit program variant " + std::to_string(index) +
                           " does not build, drawing with the "
                           "plain one: " +
                           v.program.Error());
            }
        }
    }
    return v.program.Ok();
}

detail::GlProgram* GlRenderer::Impl::UseLit(const Material& material) {
    std::string error;
    int index = VariantOf(material);
    if (!BuildVariant(index, error)) {
        index = 1; // built and checked by Init
    }
    LitVariant& v = lit[static_cast<std::size_t>(index)];
    if (current != &v.program) {
        v.program.Use();
        current = &v.program;
    }
    if (v.frameSet != frame) {
        v.frameSet = frame;
        detail::GlProgram& p = v.program;
        p.Set("uViewProj", viewProj);
        p.Set("uSunDirection", lighting.sunDirection);
        p.Set("uSunColour", lighting.sunColour);
        p.Set("uSkyAmbient", lighting.skyAmbient);
        p.Set("uGroundAmbient", lighting.groundAmbient);
        p.Set("uCameraPosition", eye);
        p.Set("uFogColour", fogColour);
        p.Set("uFog", fog);
        v.bonesSet = true; // not known yet in this program: set below
    }
    if (v.bonesSet) {
        v.program.Set("uBones[0]", glm::mat4(1.0f));
        v.bonesSet = false;
    }
    return current;
}

bool GlRenderer::Init(std::string& error) {
    // Room for the bones next to the lit program's other uniforms (some 20 vectors), 4 vectors each;
    // ES 3.0 promises 256 vectors, so at least 48 bones.
    GLint vectors = 0;
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_VECTORS, &vectors);
    impl->maxBones = std::clamp((static_cast<int>(vectors) - 48) / 4, 1, 64);
    // The plain lit program is the fall-back of the others: it must build here.
    if (!impl->BuildVariant(1, error)) {
        return false;
    }
    if (!impl->sky.Build(detail::Shaders::kSkyVertex, detail::Shaders::kSkyFragment)) {
        error = "sky program: " + impl->sky.Error();
        return false;
    }
    if (!impl->sprites.Init(error) || !impl->ui.Init(error)) {
        return false;
    }
    glGenVertexArrays(1, &impl->emptyVao);
    return true;
}

void GlRenderer::Impl::DrawMesh(const MeshPtr& mesh, const Material& material, const glm::mat4& model,
                                RenderStats& stats) {
    const detail::GlMesh* gl = meshes.Get(mesh, frame);
    if (!gl) {
        return;
    }
    detail::GlProgram& lit = *UseLit(material);
    lit.Set("uModel", model);
    lit.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    lit.Set("uColour", material.color);
    lit.Set("uUseFog", material.fog ? 1 : 0);
    lit.Set("uEmission", material.emission);
    lit.Set("uGrain", material.grain);
    // Mirrored transforms flip the winding the cull test relies on.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    glBindVertexArray(gl->vao);
    glDrawElements(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += gl->indexCount / 3;
}

void GlRenderer::Impl::AddToGroup(const RigidBatch& batch, const MeshRenderer& renderer,
                                  const glm::mat4& model) {
    Group* group = nullptr;
    int chunk = 0;
    for (std::size_t i = 0; i < groupCount; ++i) {
        Group& g = groups[i];
        if (g.batch == &batch && g.first->material == renderer.material) {
            if (static_cast<int>(g.meshes.size()) < maxBones) {
                group = &g;
                break;
            }
            chunk = std::max(chunk, g.chunk + 1);
        }
    }
    if (!group) {
        if (groupCount == groups.size()) {
            groups.emplace_back();
        }
        group = &groups[groupCount++];
        group->batch = &batch;
        group->first = &renderer;
        group->chunk = chunk;
        group->meshes.clear();
        group->bones.clear();
    }
    // Each part picks its detail by its own distance, so a far palm of the beach's batch is coarse
    // while the near net stays fine; the buffer is rebuilt when a part crosses the line.
    const float cell = batch.CellAt(glm::length(glm::vec3(model[3]) - eye), detailScale);
    group->meshes.push_back(cell > 0.0f ? Coarse(renderer.mesh, cell) : renderer.mesh);
    group->bones.push_back(model);
}

GlRenderer::Impl::MeshFacts& GlRenderer::Impl::FactsOf(const MeshPtr& mesh) {
    MeshFacts& f = facts[mesh.get()];
    if (f.source.lock() != mesh || f.version != mesh->Version()) {
        const Bounds b = mesh->ComputeBounds();
        f = MeshFacts{};
        f.source = mesh;
        f.version = mesh->Version();
        f.centre = b.Center();
        f.radius = glm::length(b.Size()) * 0.5f;
    }
    f.lastUsedFrame = frame;
    return f;
}

bool GlRenderer::Impl::OutOfView(const MeshPtr& mesh, const glm::mat4& model) {
    constexpr float kMarginMetres = 0.5f;
    const MeshFacts& f = FactsOf(mesh);
    const glm::mat3 m(model);
    const float scale = std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
    return frustum.SphereOutside(glm::vec3(model * glm::vec4(f.centre, 1.0f)),
                                 f.radius * scale + kMarginMetres);
}

const MeshPtr& GlRenderer::Impl::Coarse(const MeshPtr& mesh, float cell) {
    MeshFacts& f = FactsOf(mesh);
    if (f.cell != cell || !f.coarse) {
        f.cell = cell;
        f.coarse = std::make_shared<Mesh>(SimplifyByClustering(*mesh, cell));
    }
    f.coarseUsedFrame = frame;
    return f.coarse;
}

void GlRenderer::Impl::DrawGroup(const Group& group, RenderStats& stats) {
    const detail::GlBatch* gl =
        batches.Get(group.batch, group.first->material.get(), group.chunk, group.meshes, frame);
    if (!gl) {
        return;
    }
    const Material& material = *group.first->material;
    LitVariant& v = lit[static_cast<std::size_t>(VariantOf(material))];
    detail::GlProgram& program = *UseLit(material);
    program.Set("uModel", glm::mat4(1.0f));
    program.Set("uNormalMatrix", glm::mat3(1.0f));
    glUniformMatrix4fv(program.Location("uBones[0]"), static_cast<GLsizei>(group.bones.size()), GL_FALSE,
                       &group.bones[0][0][0]);
    if (&program == &v.program) {
        v.bonesSet = true;
    } else {
        lit[1].bonesSet = true; // drawn with the fall-back program
    }
    program.Set("uColour", material.color);
    program.Set("uUseFog", material.fog ? 1 : 0);
    program.Set("uEmission", material.emission);
    program.Set("uGrain", material.grain);
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW); // mirrored parts are drawn on their own
    }
    glBindVertexArray(gl->vao);
    glDrawElements(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += gl->indexCount / 3;
}

void GlRenderer::Impl::DrawShadows(RenderStats& stats) {
    // Every shadow is a flat square whose pixels shape the soft disc: all of them in one draw of two
    // triangles each, where a disc mesh per shadow took a draw and 160 triangles.
    sprites.Begin();
    auto draw = [&](glm::vec3 at, float ground, float radius, float opacity) {
        if (opacity <= 0.003f || radius <= 0.0f) {
            return;
        }
        // Warm brown reads better on sand than black.
        sprites.AddGroundQuad(glm::vec3(at.x, ground + 0.004f, at.z), radius,
                              glm::vec4(0.22f, 0.14f, 0.08f, opacity));
    };
    for (BlobShadow* s : blobShadows) {
        if (!s->enabled) {
            continue;
        }
        const glm::vec3 p = s->Owner().Position();
        const float h = p.y - s->groundHeight;
        draw(p, s->groundHeight, s->RadiusAt(h), s->OpacityAt(h));
    }
    // Renderers that ask for a shadow without configuring one get one sized to their bounds.
    for (const auto& [renderer, model] : shadowCasters) {
        const Bounds b = renderer->mesh->ComputeBounds();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(b.Center(), 1.0f));
        const glm::vec3 extent = glm::vec3(model * glm::vec4(b.Size() * 0.5f, 0.0f));
        BlobShadow fallback(std::max(std::abs(extent.x), std::abs(extent.z)) * 1.1f);
        const float bottom = centre.y - std::abs(extent.y);
        draw(centre, 0.0f, fallback.RadiusAt(bottom), fallback.OpacityAt(bottom));
    }
    if (!sprites.Empty()) {
        ++stats.drawCalls;
        stats.triangles += sprites.Flush(viewProj, 3, eye, fogColour, fog);
        current = nullptr;
    }
}

void GlRenderer::Render(Runtime& runtime, int width, int height) {
    RenderScene(runtime, width, height);
    RenderOverlays(runtime, width, height);
}

void GlRenderer::RenderScene(Runtime& runtime, int width, int height) {
    Impl& d = *impl;
    ++d.frame;
    d.uiItemsKept = false; // a new frame: its interface is walked afresh
    stats = RenderStats{};
    d.detailScale = RigidBatch::AngleScaleFor(height);
    // Asked per frame, not at start: the font search runs while the scenes are built.
    stats.textAvailable = d.ui.Text().Available();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    Camera* camera = Camera::Main(runtime);
    glm::vec4 clear = camera ? camera->backgroundColor : glm::vec4(0.05f, 0.07f, 0.1f, 1.0f);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        d.viewProj = camera->ViewProjectionMatrix();
        d.frustum = ViewFrustum::FromViewProjection(d.viewProj);
        d.eye = camera->Owner().Position();
        const CameraBackground* background = camera->Owner().GetComponent<CameraBackground>();
        d.fogColour = glm::vec3(clear);
        if (background && background->material) {
            const glm::vec4 top = background->material->GetColor("_TopColor", clear);
            const glm::vec4 bottom = background->material->GetColor("_BottomColor", clear);
            d.fogColour = glm::vec3(bottom);
            d.fog = {background->fogStart, background->fogEnd, std::clamp(background->fogMax, 0.0f, 1.0f)};
            d.skyTop = glm::vec3(top);
            d.skyBottom = glm::vec3(bottom);
            d.drawSky = true;
        } else {
            d.fog = {1e6f, 2e6f, 0.0f};
            d.drawSky = false;
        }

        d.opaque.clear();
        d.transparent.clear();
        d.groupCount = 0;
        d.shadowCasters.clear();
        const auto distanceTo = [&d](const glm::mat4& model) {
            const float distance = glm::length(glm::vec3(model[3]) - d.eye);
            return std::isfinite(distance) ? distance : 0.0f; // a broken transform must not break the sort
        };
        d.Gather(runtime);
        for (const Impl::Found& found : d.renderers) {
            MeshRenderer* r = found.renderer;
            if (!r->enabled || !r->mesh || !r->material) {
                continue;
            }
            ++stats.meshRenderers;
            if (r->mesh->indices.empty()) {
                continue;
            }
            const glm::mat4 model = r->Owner().LocalToWorld();
            if (r->castBlobShadow && !found.underShadow) {
                d.shadowCasters.emplace_back(r, model);
            }
            const float determinant = glm::determinant(glm::mat3(model));
            if (determinant == 0.0f) {
                continue; // scaled to nothing (a hidden dot or ring): there is nothing to see
            }
            if (d.OutOfView(r->mesh, model)) {
                ++stats.culled;
                continue;
            }
            const RigidBatch* batch = found.batch;
            if (batch && batch->enabled && determinant > 0.0f) {
                d.AddToGroup(*batch, *r, model);
                continue;
            }
            Impl::Draw draw{r, r->material.get(), model, distanceTo(model)};
            (r->material->transparent ? d.transparent : d.opaque).push_back(draw);
        }
        for (std::size_t i = 0; i < d.groupCount; ++i) {
            const Impl::Group& g = d.groups[i];
            const glm::mat4 root = g.batch->Owner().LocalToWorld();
            Impl::Draw draw{nullptr, g.first->material.get(), root, distanceTo(root), static_cast<int>(i)};
            (draw.material->transparent ? d.transparent : d.opaque).push_back(draw);
        }

        d.lighting = lighting;
        d.current = nullptr;
        // Nearest first, so what stands in front hides the pixels behind before they are shaded;
        // a material's queue goes before distance (the sand draws after all that stands on it).
        std::sort(d.opaque.begin(), d.opaque.end(), [](const Impl::Draw& a, const Impl::Draw& b) {
            if (a.material->renderQueue != b.material->renderQueue) {
                return a.material->renderQueue < b.material->renderQueue;
            }
            return a.distance < b.distance;
        });

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        const auto drawOne = [&d, this](const Impl::Draw& draw) {
            if (draw.renderer) {
                d.DrawMesh(draw.renderer->mesh, *draw.material, draw.model, stats);
            } else {
                d.DrawGroup(d.groups[static_cast<std::size_t>(draw.group)], stats);
            }
        };
        for (const Impl::Draw& draw : d.opaque) {
            drawOne(draw);
        }
        if (d.drawSky) {
            // After the opaque scene, at the far plane: only the pixels nothing covers pay for the sky.
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
            d.sky.Use();
            d.sky.Set("uInverseViewProj", glm::inverse(d.viewProj));
            d.sky.Set("uEye", d.eye);
            d.sky.Set("uTop", d.skyTop);
            d.sky.Set("uBottom", d.skyBottom);
            d.sky.Set("uSunDirection", lighting.sunDirection);
            d.sky.Set("uSunColour", lighting.sunColour);
            glBindVertexArray(d.emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++stats.drawCalls;
            d.current = nullptr;
        }
        // Nothing after this writes depth: the frame's depth is complete here.
        KeepDepth(*camera, width, height);

        // Everything from here blends over the opaque scene and leaves depth alone.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        d.DrawShadows(stats);
        glDisable(GL_POLYGON_OFFSET_FILL);

        std::stable_sort(d.transparent.begin(), d.transparent.end(),
                         [](const Impl::Draw& a, const Impl::Draw& b) {
                             if (a.material->renderQueue != b.material->renderQueue) {
                                 return a.material->renderQueue < b.material->renderQueue;
                             }
                             return a.distance > b.distance;
                         });
        for (const Impl::Draw& draw : d.transparent) {
            drawOne(draw);
        }

        glDisable(GL_CULL_FACE);
        d.sprites.Begin();
        for (LineRenderer* line : d.lines) {
            if (line->IsActiveAndEnabled()) {
                d.sprites.AddLine(*line, d.eye);
            }
        }
        stats.triangles += d.sprites.Flush(d.viewProj, 2, d.eye, d.fogColour, d.fog);
        const glm::vec3 right = camera->Owner().Right();
        const glm::vec3 up = camera->Owner().Up();
        for (ParticleEmitter* emitter : d.emitters) {
            for (const Particle& p : emitter->Particles()) {
                d.sprites.AddParticle(p, right, up);
            }
        }
        if (!d.sprites.Empty()) {
            ++stats.drawCalls;
        }
        stats.triangles += d.sprites.Flush(d.viewProj, 1, d.eye, d.fogColour, d.fog);
    }

    DrawCanvases(runtime, camera, width, height, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void GlRenderer::RenderOverlays(Runtime& runtime, int width, int height) {
    Impl& d = *impl;
    glViewport(0, 0, width, height);
    DrawCanvases(runtime, Camera::Main(runtime), width, height, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    if (d.frame % 120 == 0) {
        d.meshes.Collect(d.frame);
        d.batches.Collect(d.frame);
        constexpr std::uint64_t kIdleFrames = 300;
        std::erase_if(d.facts, [&d](const auto& entry) {
            return entry.second.source.expired() || d.frame - entry.second.lastUsedFrame > kIdleFrames;
        });
        for (auto& [mesh, f] : d.facts) {
            if (f.coarse && d.frame - f.coarseUsedFrame > kIdleFrames) {
                f.coarse.reset(); // the part has come near: its coarse copy goes
            }
        }
        d.ui.Text().Collect(d.frame);
        // Compiling a program on a software rasteriser takes megabytes of the compiler's working
        // memory, freed once it is built; the allocator keeps it (6 MB after the first screen) unless
        // asked. Asked only after new programs, as a trim takes half a millisecond or so.
        if (detail::GlProgram::LinkedCount() != d.linkedAtTrim) {
            d.linkedAtTrim = detail::GlProgram::LinkedCount();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        }
    }
}

void GlRenderer::DrawCanvases(Runtime& runtime, Camera* camera, int width, int height, bool worldSpace) {
    Impl& d = *impl;
    // Canvases, in the UI system's order: world-space ones inside the scene's depth, then overlays on top.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    // Canvases join the UI system when enabled, so without one there is nothing to draw.
    const Ui::UiSystem* uiSystem = runtime.Find<Ui::UiSystem>();
    if (!d.uiItemsKept) {
        d.uiItems = uiSystem ? uiSystem->DrawList() : std::vector<Ui::UiDrawItem>{};
    }
    d.uiItemsKept = worldSpace;
    if (worldSpace && !camera) {
        return;
    }
    // World-space canvases stand in the scene: its depth hides them where it is nearer.
    if (worldSpace) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    const glm::vec2 viewport(static_cast<float>(width), static_cast<float>(height));
    d.ui.Begin(worldSpace ? d.viewProj : pixels, viewport, d.frame, stats);
    for (const Ui::UiDrawItem& item : d.uiItems) {
        if (!item.canvas || (item.canvas->renderMode == Ui::RenderMode::WorldSpace) != worldSpace) {
            continue;
        }
        if (worldSpace) {
            // Screen pixels per canvas unit where the element is, so its text is sharp.
            const Ui::RectTransform* rect = item.graphic ? item.graphic->Rect() : nullptr;
            const float unitsAcross = rect ? rect->Size().x : 0.0f;
            const glm::vec3 a = camera->WorldToScreenPoint(item.worldCorners[0]);
            const glm::vec3 b = camera->WorldToScreenPoint(item.worldCorners[3]);
            const float ppu = a.z > 0.0f && b.z > 0.0f && unitsAcross > 0.0f
                                  ? glm::length(glm::vec2(b) - glm::vec2(a)) / unitsAcross
                                  : 1.0f;
            d.ui.Add(item, item.worldCorners, ppu);
        } else {
            const std::array<glm::vec3, 4> corners{
                glm::vec3(item.screenCorners[0], 0.0f), glm::vec3(item.screenCorners[1], 0.0f),
                glm::vec3(item.screenCorners[2], 0.0f), glm::vec3(item.screenCorners[3], 0.0f)};
            d.ui.Add(item, corners, item.pixelsPerUnit, viewport);
        }
    }
    d.ui.End();
}

} // namespace Engine
