#include "engine/platform/sdl/detail/UiRenderer.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/detail/Shaders.hpp"
#include "engine/platform/sdl/detail/SpriteShape.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

UiRenderer::~UiRenderer() {
    if (vao != 0) {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
    }
}

GlProgram* UiRenderer::Select(int shape, int fill) {
    if (shape < 0 || shape >= kShapes || fill < -1 || fill > 2) {
        shape = 0;
        fill = -1;
    }
    const auto index = static_cast<std::size_t>(shape * 4 + fill + 1);
    if (!tried[index]) {
        tried[index] = true;
        auto built = std::make_unique<GlProgram>();
        const std::string defines =
            "#define SHAPE " + std::to_string(shape) + "\n#define FILL (" + std::to_string(fill) + ")\n";
        if (built->Build(Shaders::kUiVertex, Shaders::kUiFragment, defines)) {
            programs[index] = std::move(built);
        } else {
            Log::Error("UI program for shape " + std::to_string(shape) + ": " + built->Error());
        }
    }
    program = programs[index].get();
    if (program) {
        program->Use();
        program->Set("uMatrix", toClip);
        program->Set("uTexture", 0);
    }
    return program;
}

bool UiRenderer::Init(std::string& error) {
    // The plain rectangle is built now so a context that cannot run the UI says so at start.
    if (!Select(0, -1)) {
        error = "UI program does not build";
        return false;
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 5 * 6, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 5, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 5,
                          reinterpret_cast<void*>(sizeof(float) * 3));
    glBindVertexArray(0);
    std::string textError;
    if (!text.Init(textError)) {
        Log::Warning("Text disabled: " + textError);
    }
    return true;
}

bool UiRenderer::ScreenInsideRingHole(const std::array<glm::vec3, 4>& corners, glm::vec2 size,
                                      float thickness, glm::vec2 screen) {
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) {
        return false;
    }
    const glm::vec2 origin(corners[0]);
    const glm::vec2 across = glm::vec2(corners[3]) - origin;
    const glm::vec2 up = glm::vec2(corners[1]) - origin;
    const float det = across.x * up.y - across.y * up.x;
    const glm::vec2 hole = size * 0.5f - glm::vec2(thickness);
    if (std::abs(det) < 1e-6f || !(hole.x > 0.0f) || !(hole.y > 0.0f)) {
        return false;
    }
    // The hole is convex: holding the four corners of the screen, it holds all of it.
    for (glm::vec2 p : {glm::vec2(0.0f), glm::vec2(screen.x, 0.0f), screen, glm::vec2(0.0f, screen.y)}) {
        const glm::vec2 q = p - origin;
        const glm::vec2 uv((q.x * up.y - q.y * up.x) / det, (across.x * q.y - across.y * q.x) / det);
        const glm::vec2 local = (uv - 0.5f) * size;
        // A little margin for the shader's anti-aliased edge.
        if (glm::length(local / hole) > 0.995f) {
            return false;
        }
    }
    return true;
}

void UiRenderer::Draw(const Ui::UiDrawItem& item, const std::array<glm::vec3, 4>& corners,
                      const glm::mat4& toClip, float ppu, std::uint64_t frameNumber, RenderStats& frameStats,
                      glm::vec2 screen) {
    if (!item.graphic || item.color.a <= 0.001f) {
        return;
    }
    const Ui::RectTransform* rect = item.graphic->Rect();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;
    }
    if (const auto* image = dynamic_cast<const Ui::Image*>(item.graphic)) {
        // A full-screen iris (a ring far larger than the screen, its hole open) would shade and
        // discard every pixel of every frame for nothing.
        const SpriteShape shape = ShapeForSprite(image->sprite);
        if (shape.kind == ShapeKind::Ring && image->type != Ui::ImageType::Filled &&
            ScreenInsideRingHole(corners, size, shape.thickness, screen)) {
            return;
        }
    }
    pixelsPerUnit = std::clamp(ppu, 0.02f, 16.0f);
    frame = frameNumber;
    stats = &frameStats;
    this->toClip = toClip;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const Area area{corners[0], corners[3] - corners[0], corners[1] - corners[0]};
    if (const auto* image = dynamic_cast<const Ui::Image*>(item.graphic)) {
        DrawImage(*image, area, size, item.color);
    } else if (const auto* label = dynamic_cast<const Ui::Text*>(item.graphic)) {
        DrawText(*label, area, size, item.color);
    }
    glBindVertexArray(0);
}

void UiRenderer::Submit(const Area& area, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec2 tex0, glm::vec2 tex1) {
    const glm::vec2 uv[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    const glm::vec2 tx[4] = {{tex0.x, tex0.y}, {tex0.x, tex1.y}, {tex1.x, tex1.y}, {tex1.x, tex0.y}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    float data[30];
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 p = area.At(uv[order[i]]);
        data[i * 5 + 0] = p.x;
        data[i * 5 + 1] = p.y;
        data[i * 5 + 2] = p.z;
        data[i * 5 + 3] = tx[order[i]].x;
        data[i * 5 + 4] = tx[order[i]].y;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(data), data);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats->drawCalls;
    ++stats->uiDrawCalls;
    stats->triangles += 2;
}

void UiRenderer::DrawImage(const Ui::Image& image, const Area& area, glm::vec2 size, glm::vec4 colour) {
    const SpriteShape shape = ShapeForSprite(image.sprite);
    const int fillMethod = image.type == Ui::ImageType::Filled ? static_cast<int>(image.fillMethod) : -1;
    if (fillMethod >= 0 && image.FillAmount() <= 0.0f) {
        return;
    }

    if (shape.shadowAlpha > 0.0f && fillMethod < 0) {
        // Drop shadow: the same shape blurred, a little lower; the quad grows so the blur has room.
        const float pad = shape.shadowSoftness * 2.0f;
        const glm::vec2 grow = glm::vec2(pad) / size;
        const glm::vec2 drop(0.0f, -shape.shadowOffset / size.y);
        if (!Select(
                static_cast<int>(shape.kind == ShapeKind::Ellipse ? ShapeKind::Ellipse : ShapeKind::Rounded),
                -1)) {
            return;
        }
        program->Set("uThickness", shape.thickness);
        program->Set("uRadius", shape.radius);
        program->Set("uColour", glm::vec4(0.04f, 0.07f, 0.16f, shape.shadowAlpha * colour.a));
        program->Set("uSize", size + glm::vec2(pad * 2.0f));
        program->Set("uInset", pad);
        program->Set("uSoftness", shape.shadowSoftness);
        Submit(area, -grow + drop, glm::vec2(1.0f) + grow + drop, {0, 0}, {1, 1});
    }

    if (!Select(static_cast<int>(shape.kind), fillMethod)) {
        return;
    }
    program->Set("uThickness", shape.thickness);
    program->Set("uRadius", shape.radius);
    if (shape.kind == ShapeKind::Flag) {
        program->Set("uPattern", static_cast<int>(shape.flag.pattern));
        program->Set("uColA", shape.flag.colours[0]);
        program->Set("uColB", shape.flag.colours[1]);
        program->Set("uColC", shape.flag.colours[2]);
        program->Set("uEmblem", shape.flag.emblem);
        program->Set("uParam", shape.flag.param);
        program->Set("uStripes", shape.flag.stripes);
    } else if (shape.kind == ShapeKind::Icon) {
        program->Set("uPattern", shape.glyph);
    }
    program->Set("uColour", colour);
    program->Set("uSize", size);
    program->Set("uInset", 0.0f);
    program->Set("uSoftness", shape.softness);
    program->Set("uFillAmount", image.FillAmount());
    program->Set("uFillOrigin", image.fillOrigin);
    program->Set("uFillClockwise", image.fillClockwise ? 1 : 0);
    Submit(area, {0, 0}, {1, 1}, {0, 0}, {1, 1});
}

void UiRenderer::DrawText(const Ui::Text& label, const Area& area, glm::vec2 size, glm::vec4 colour) {
    if (label.text.empty() || !text.Available()) {
        return;
    }
    // DejaVu's line is about 1.16 of its point size; fontSize asks for the line height.
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * pixelsPerUnit / 1.16f));
    const int outline =
        label.outline ? std::max(1, static_cast<int>(std::lround(label.outlineWidth * pixelsPerUnit))) : 0;
    const int column = static_cast<int>(std::lround(Ui::AlignmentX(label.alignment) * 2.0f));
    const int wrap = label.wrap ? std::max(1, static_cast<int>(std::floor(size.x * pixelsPerUnit))) : 0;
    const bool bold = label.fontStyle == Ui::FontStyle::Bold;

    const TextImage& body = text.Get({label.text, pixelSize, bold, 0, wrap, column}, frame);
    if (body.texture == 0) {
        return;
    }
    // Lay the text out inside its rectangle by the alignment, in fractions of the rectangle.
    const glm::vec2 textSize = glm::vec2(body.width, body.height) / pixelsPerUnit / size;
    const glm::vec2 min((1.0f - textSize.x) * Ui::AlignmentX(label.alignment),
                        (1.0f - textSize.y) * Ui::AlignmentY(label.alignment));
    glActiveTexture(GL_TEXTURE0);
    if (!Select(4, -1)) {
        return;
    }
    program->Set("uSoftness", 0.0f);
    program->Set("uInset", 0.0f);
    if (outline > 0) {
        const TextImage& ring = text.Get({label.text, pixelSize, bold, outline, wrap, column}, frame);
        if (ring.texture != 0) {
            const glm::vec2 ringSize = glm::vec2(ring.width, ring.height) / pixelsPerUnit / size;
            const glm::vec2 ringMin = min + (textSize - ringSize) * 0.5f;
            glm::vec4 oc = label.outlineColor;
            oc.a *= colour.a;
            program->Set("uColour", oc);
            glBindTexture(GL_TEXTURE_2D, ring.texture);
            Submit(area, ringMin, ringMin + ringSize, {0, 1}, {1, 0}); // image rows run top down
        }
    }
    program->Set("uColour", colour);
    glBindTexture(GL_TEXTURE_2D, body.texture);
    Submit(area, min, min + textSize, {0, 1}, {1, 0});
    ++stats->textsDrawn;
}

} // namespace Engine::detail
