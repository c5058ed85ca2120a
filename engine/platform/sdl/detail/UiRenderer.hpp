#pragma once
// Draws the UI system's draw list: images as procedural shapes (see
// SpriteShape) with their fill, text through the TextCache. Items arrive in
// draw order with their final colour (group alpha applied); overlay items are
// placed by their screen corners, world-space items by their world corners.

#include "engine/platform/sdl/GlRenderer.hpp"
#include "engine/platform/sdl/detail/GlProgram.hpp"
#include "engine/platform/sdl/detail/TextCache.hpp"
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
    // `toClip` maps the item's corners (pixels or metres) to clip space;
    // `pixelsPerUnit` is how many screen pixels one canvas unit covers.
    // `screen` (pixels) is given for overlay items, whose corners are pixels:
    // a ring whose hole holds the whole screen then draws nothing and is skipped.
    void Draw(const Ui::UiDrawItem& item, const std::array<glm::vec3, 4>& corners, const glm::mat4& toClip,
              float pixelsPerUnit, std::uint64_t frame, RenderStats& stats,
              glm::vec2 screen = glm::vec2(0.0f));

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
    };
    void DrawImage(const Ui::Image& image, const Area& area, glm::vec2 size, glm::vec4 colour);
    void DrawText(const Ui::Text& label, const Area& area, glm::vec2 size, glm::vec4 colour);
    // Draws the part of `area` between `uvMin` and `uvMax`, with texture coordinates `tex0`..`tex1`.
    void Submit(const Area& area, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec2 tex0, glm::vec2 tex1);

    // The program drawing `shape` (ShapeKind, 4 text) with `fill` (-1 none, 0..2 the fill
    // methods), built on first use and in use when it returns; null if it does not build.
    GlProgram* Select(int shape, int fill);

    static constexpr int kShapes = 9;
    std::array<std::unique_ptr<GlProgram>, kShapes * 4> programs;
    std::array<bool, kShapes * 4> tried{};
    GlProgram* program = nullptr; // the selected one
    glm::mat4 toClip{1.0f};
    GLuint vao = 0;
    GLuint vbo = 0;
    TextCache text;
    float pixelsPerUnit = 1.0f;
    std::uint64_t frame = 0;
    RenderStats* stats = nullptr;
};

} // namespace Engine::detail
