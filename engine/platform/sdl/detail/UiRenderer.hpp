#pragma once
// Draws the UI system's draw list: images as procedural shapes (see
// SpriteShape) with their fill, text from the TextCache's atlas. Items arrive
// in draw order with their final colour (group alpha applied); overlay items
// are placed by their screen corners, world-space items by their world corners.
// A pass gathers its items' quads into a UiBatcher, with every value of an
// item in its vertices, and draws each batch in one call at End.

#include "engine/platform/sdl/GlRenderer.hpp"
#include "engine/platform/sdl/detail/GlProgram.hpp"
#include "engine/platform/sdl/detail/TextCache.hpp"
#include "engine/platform/sdl/detail/UiBatcher.hpp"
#include "engine/ui/UiDrawItem.hpp"

#include <array>
#include <glm/glm.hpp>
#include <memory>

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace Engine::detail {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init(std::string& error);
    // Starts a pass whose items' corners (pixels or metres) `toClip` maps to clip space, on a
    // `viewport` of that many pixels.
    void Begin(const glm::mat4& toClip, glm::vec2 viewport, std::uint64_t frame, RenderStats& stats);
    // `pixelsPerUnit` is how many screen pixels one canvas unit covers. `screen` (pixels) is given
    // for overlay items, whose corners are pixels: a ring whose hole holds the whole screen then
    // draws nothing and is skipped.
    void Add(const Ui::UiDrawItem& item, const std::array<glm::vec3, 4>& corners, float pixelsPerUnit,
             glm::vec2 screen = glm::vec2(0.0f));
    // Draws what the pass gathered, with blending and depth as the caller set them.
    void End();

    // True when every point of the screen rectangle (0,0)-(screen) lies inside the
    // hole of a ring of `thickness` units drawn over `corners` (pixels: bottom-left,
    // top-left, top-right, bottom-right) for an element `size` units across.
    static bool ScreenInsideRingHole(const std::array<glm::vec3, 4>& corners, glm::vec2 size, float thickness,
                                     glm::vec2 screen);
    TextCache& Text() { return text; }

private:
    // A parallelogram given by the item's corners; u, v in 0..1 across its rectangle.
    struct Area {
        glm::vec3 origin;
        glm::vec3 across; // bottom-left to bottom-right
        glm::vec3 up;     // bottom-left to top-left
        glm::vec3 At(glm::vec2 uv) const { return origin + across * uv.x + up * uv.y; }
        // The corners of the part between `uvMin` and `uvMax`, in the order a queued quad takes them.
        std::array<glm::vec3, 4> Corners(glm::vec2 uvMin, glm::vec2 uvMax) const {
            return {At(uvMin), At({uvMin.x, uvMax.y}), At(uvMax), At({uvMax.x, uvMin.y})};
        }
    };
    void AddImage(const Ui::Image& image, const Area& area, glm::vec2 size, glm::vec4 colour);
    void AddText(const Ui::Text& label, const Area& area, glm::vec2 size, glm::vec4 colour);
    // Where the quad with these corners falls on the screen, in clip space and a pixel larger: the
    // default bounds (everything) when it crosses the eye's plane or does not project; false when it
    // lies wholly off the screen.
    bool OnScreen(const std::array<glm::vec3, 4>& corners, UiBounds& bounds) const;
    // Whether a label could put no pixel on the screen, wherever its text falls; checked before its
    // text is drawn into the atlas (a slid-aside tab holds dozens of labels).
    bool TextOffScreen(const Ui::Text& label, const Area& area, glm::vec2 size, int pixelSize,
                       int outline) const;
    // Queues the part of `area` between `uvMin` and `uvMax` for `program`, its corners taking texture
    // coordinates `tex0`..`tex1` and the rest of their values from `values`; false (nothing queued)
    // when it lies wholly off the screen.
    bool Queue(int program, GLuint texture, const Area& area, glm::vec2 uvMin, glm::vec2 uvMax,
               glm::vec2 tex0, glm::vec2 tex1, const UiVertex& values);
    // Draws and forgets the batches gathered so far.
    void Flush();

    // The index of the program drawing `shape` (ShapeKind, 4 text) with `fill` (-1 none, 0..2 the fill
    // methods), built on first use; -1 if it does not build.
    int Program(int shape, int fill);

    static constexpr int kShapes = 9;
    std::array<std::unique_ptr<GlProgram>, kShapes * 4> programs;
    std::array<bool, kShapes * 4> tried{};
    std::array<std::uint64_t, kShapes * 4> matrixPass{}; // the pass whose matrix each program holds
    std::uint64_t pass = 0;
    glm::mat4 toClip{1.0f};
    glm::vec2 pixelInClip{0.0f}; // one pixel in normalised device coordinates
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    std::size_t vertexCapacity = 0; // bytes
    std::size_t quadCapacity = 0;   // quads the index buffer holds
    UiBatcher batcher;
    std::vector<UiVertex> staging;
    TextCache text;
    float pixelsPerUnit = 1.0f;
    std::uint64_t frame = 0;
    RenderStats* stats = nullptr;
};

} // namespace Engine::detail
