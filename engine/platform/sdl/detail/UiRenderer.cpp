#include "engine/platform/sdl/detail/UiRenderer.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/detail/Shaders.hpp"
#include "engine/platform/sdl/detail/SpriteShape.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::detail {

UiRenderer::~UiRenderer() {
    if (vao != 0) {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
}

int UiRenderer::Program(int shape, int fill) {
    if (shape < 0 || shape >= kShapes || fill < -1 || fill > 2) {
        shape = 0;
        fill = -1;
    }
    // Rounded rectangles, ellipses and rings share one program, the kind in the vertices: they
    // follow one another in most screens (a button's shadow, its face, a badge), and their
    // distances cost a few operations a pixel more together than apart.
    if (shape == static_cast<int>(ShapeKind::Ellipse) || shape == static_cast<int>(ShapeKind::Ring)) {
        shape = static_cast<int>(ShapeKind::Rounded);
    }
    const int index = shape * 4 + fill + 1;
    const auto i = static_cast<std::size_t>(index);
    if (!tried[i]) {
        tried[i] = true;
        auto built = std::make_unique<GlProgram>();
        const std::string defines =
            "#define SHAPE " + std::to_string(shape) + "\n#define FILL (" + std::to_string(fill) + ")\n";
        if (built->Build(Shaders::kUiVertex, Shaders::kUiFragment, defines)) {
            built->Use();
            built->Set("uTexture", 0);
            programs[i] = std::move(built);
        } else {
            Log::Error("UI program for shape " + std::to_string(shape) + ": " + built->Error());
        }
    }
    return programs[i] ? index : -1;
}

bool UiRenderer::Init(std::string& error) {
    // The plain rectangle is built now so a context that cannot run the UI says so at start.
    if (Program(0, -1) < 0) {
        error = "UI program does not build";
        return false;
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    const auto attribute = [stride](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, colour));
    attribute(3, 4, offsetof(UiVertex, shape));
    attribute(4, 4, offsetof(UiVertex, edge));
    attribute(5, 4, offsetof(UiVertex, fill));
    for (GLuint k = 0; k < 5; ++k) {
        attribute(6 + k, 4, offsetof(UiVertex, flag) + k * sizeof(glm::vec4));
    }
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

void UiRenderer::Begin(const glm::mat4& matrix, glm::vec2 viewport, std::uint64_t frameNumber,
                       RenderStats& frameStats) {
    toClip = matrix;
    pixelInClip = 2.0f / glm::max(viewport, glm::vec2(1.0f));
    frame = frameNumber;
    stats = &frameStats;
    ++pass;
    batcher.Clear();
}

void UiRenderer::Add(const Ui::UiDrawItem& item, const std::array<glm::vec3, 4>& corners, float ppu,
                     glm::vec2 screen) {
    if (!item.graphic || item.color.a <= 0.001f) {
        return;
    }
    const Ui::RectTransform* rect = item.graphic->Rect();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;
    }
    pixelsPerUnit = std::clamp(ppu, 0.02f, 16.0f);
    const Area area{corners[0], corners[3] - corners[0], corners[1] - corners[0]};
    if (const auto* image = dynamic_cast<const Ui::Image*>(item.graphic)) {
        // A full-screen iris (a ring far larger than the screen, its hole open) would shade and
        // discard every pixel of every frame for nothing.
        const SpriteShape shape = ShapeForSprite(image->sprite);
        if (shape.kind == ShapeKind::Ring && image->type != Ui::ImageType::Filled &&
            ScreenInsideRingHole(corners, size, shape.thickness, screen)) {
            return;
        }
        AddImage(*image, area, size, item.color);
    } else if (const auto* label = dynamic_cast<const Ui::Text*>(item.graphic)) {
        AddText(*label, area, size, item.color);
    }
}

bool UiRenderer::OnScreen(const std::array<glm::vec3, 4>& corners, UiBounds& bounds) const {
    bounds = UiBounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec3& corner : corners) {
        const glm::vec4 clip = toClip * glm::vec4(corner, 1.0f);
        if (!(clip.w > 1e-6f)) {
            bounds = UiBounds{}; // crosses the eye's plane: its pixels could be anywhere
            return true;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        bounds.min = glm::min(bounds.min, ndc);
        bounds.max = glm::max(bounds.max, ndc);
    }
    if (!std::isfinite(bounds.min.x + bounds.min.y + bounds.max.x + bounds.max.y)) {
        bounds = UiBounds{};
        return true;
    }
    if (bounds.max.x < -1.0f || bounds.min.x > 1.0f || bounds.max.y < -1.0f || bounds.min.y > 1.0f) {
        return false;
    }
    // A pixel's margin: quads that only touch must not be taken for apart.
    bounds.min -= pixelInClip;
    bounds.max += pixelInClip;
    return true;
}

bool UiRenderer::TextOffScreen(const Ui::Text& label, const Area& area, glm::vec2 size, int pixelSize,
                               int outline) const {
    // The text is not laid out yet, so take the most room it could need: no glyph of the font is
    // wider than 1.5 times its size (DejaVu's widest are under 1.3), so no line is wider than all
    // of them in a row (nor is a wrapped one, however it treats a word longer than its width), and no
    // label has more lines than characters, each under 1.25 times the size. Placed as AddText
    // places it, by the alignment, with the outline round it.
    const float glyphs = static_cast<float>(label.text.size()); // bytes: at least the characters
    const float pixels = static_cast<float>(pixelSize);
    glm::vec2 most = glyphs * pixels * glm::vec2(1.5f, 1.25f);
    most = (most + 2.0f * static_cast<float>(outline + 1)) / pixelsPerUnit / size;
    const glm::vec2 min((1.0f - most.x) * Ui::AlignmentX(label.alignment),
                        (1.0f - most.y) * Ui::AlignmentY(label.alignment));
    UiBounds bounds;
    return !OnScreen(area.Corners(min, min + most), bounds);
}

bool UiRenderer::Queue(int program, GLuint texture, const Area& area, glm::vec2 uvMin, glm::vec2 uvMax,
                       glm::vec2 tex0, glm::vec2 tex1, const UiVertex& values) {
    const std::array<glm::vec3, 4> corners = area.Corners(uvMin, uvMax);
    UiBounds bounds;
    if (!OnScreen(corners, bounds)) {
        return false; // off the screen (a tab slid aside): nothing of it would be drawn
    }
    const glm::vec2 tx[4] = {{tex0.x, tex0.y}, {tex0.x, tex1.y}, {tex1.x, tex1.y}, {tex1.x, tex0.y}};
    std::array<UiVertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        quad[static_cast<std::size_t>(i)] = values;
        UiVertex& v = quad[static_cast<std::size_t>(i)];
        v.position = corners[static_cast<std::size_t>(i)];
        v.uv = tx[i];
    }
    batcher.Add(program, texture, quad, bounds);
    return true;
}

void UiRenderer::Flush() {
    if (batcher.Count() == 0) {
        return;
    }
    staging.clear();
    for (std::size_t i = 0; i < batcher.Count(); ++i) {
        const auto& v = batcher.At(i).vertices;
        staging.insert(staging.end(), v.begin(), v.end());
    }
    const std::size_t quads = staging.size() / 4;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const std::size_t bytes = staging.size() * sizeof(UiVertex);
    if (bytes > vertexCapacity) {
        vertexCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging.data());
    if (quads > quadCapacity) {
        quadCapacity = std::max<std::size_t>(quads * 2, 256);
        std::vector<GLuint> indices;
        indices.reserve(quadCapacity * 6);
        for (GLuint q = 0; q < quadCapacity; ++q) {
            for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
                indices.push_back(q * 4 + corner);
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glActiveTexture(GL_TEXTURE0);
    int inUse = -1;
    GLuint bound = 0;
    std::size_t first = 0; // quads before this batch
    for (std::size_t i = 0; i < batcher.Count(); ++i) {
        const UiBatcher::Batch& batch = batcher.At(i);
        const std::size_t n = batch.vertices.size() / 4;
        GlProgram& program = *programs[static_cast<std::size_t>(batch.program)];
        if (batch.program != inUse) {
            program.Use();
            inUse = batch.program;
            std::uint64_t& held = matrixPass[static_cast<std::size_t>(batch.program)];
            if (held != pass) {
                program.Set("uMatrix", toClip);
                held = pass;
            }
        }
        if (batch.texture != 0 && batch.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            bound = batch.texture;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * 6 * sizeof(GLuint)));
        first += n;
        ++stats->drawCalls;
        ++stats->uiDrawCalls;
        stats->triangles += static_cast<int>(n * 2);
    }
    glBindVertexArray(0);
    batcher.Clear();
}

void UiRenderer::End() {
    Flush();
}

void UiRenderer::AddImage(const Ui::Image& image, const Area& area, glm::vec2 size, glm::vec4 colour) {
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
        const ShapeKind kind = shape.kind == ShapeKind::Ellipse ? ShapeKind::Ellipse : ShapeKind::Rounded;
        const int shadow = Program(static_cast<int>(kind), -1);
        if (shadow < 0) {
            return;
        }
        UiVertex v{};
        v.colour = glm::vec4(0.04f, 0.07f, 0.16f, shape.shadowAlpha * colour.a);
        v.shape = glm::vec4(size + glm::vec2(pad * 2.0f), shape.radius, shape.thickness);
        v.edge = glm::vec4(shape.shadowSoftness, pad, static_cast<float>(kind), 0.0f);
        Queue(shadow, 0, area, -grow + drop, glm::vec2(1.0f) + grow + drop, {0, 0}, {1, 1}, v);
    }

    const int program = Program(static_cast<int>(shape.kind), fillMethod);
    if (program < 0) {
        return;
    }
    UiVertex v{};
    v.colour = colour;
    v.shape = glm::vec4(size, shape.radius, shape.thickness);
    float pattern = 0.0f;
    if (shape.kind == ShapeKind::Flag) {
        pattern = static_cast<float>(shape.flag.pattern);
        for (int k = 0; k < 3; ++k) {
            v.flag[k] = shape.flag.colours[k];
        }
        v.flag[3] = shape.flag.emblem;
        v.flag[4] = shape.flag.param;
    } else if (shape.kind == ShapeKind::Icon) {
        pattern = static_cast<float>(shape.glyph);
    } else {
        pattern = static_cast<float>(shape.kind); // the outlines' program draws all three
    }
    v.edge = glm::vec4(shape.softness, 0.0f, pattern, static_cast<float>(shape.flag.stripes));
    v.fill = glm::vec4(image.FillAmount(), static_cast<float>(image.fillOrigin),
                       image.fillClockwise ? 1.0f : 0.0f, 0.0f);
    Queue(program, 0, area, {0, 0}, {1, 1}, {0, 0}, {1, 1}, v);
}

void UiRenderer::AddText(const Ui::Text& label, const Area& area, glm::vec2 size, glm::vec4 colour) {
    if (label.text.empty() || !text.Available()) {
        return;
    }
    const int program = Program(4, -1);
    if (program < 0) {
        return;
    }
    // DejaVu's line is about 1.16 of its point size; fontSize asks for the line height.
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * pixelsPerUnit / 1.16f));
    const int outline =
        label.outline ? std::max(1, static_cast<int>(std::lround(label.outlineWidth * pixelsPerUnit))) : 0;
    const int column = static_cast<int>(std::lround(Ui::AlignmentX(label.alignment) * 2.0f));
    const int wrap = label.wrap ? std::max(1, static_cast<int>(std::floor(size.x * pixelsPerUnit))) : 0;
    const bool bold = label.fontStyle == Ui::FontStyle::Bold;

    if (TextOffScreen(label, area, size, pixelSize, outline)) {
        return;
    }
    ++stats->textsLookedUp;
    // A label that fills the atlas empties it: what is queued so far draws first, while the pages
    // still hold its images.
    const auto flush = [this] { Flush(); };
    TextImage body = text.Get({label.text, pixelSize, bold, 0, wrap, column}, frame, flush);
    TextImage ring;
    if (outline > 0) {
        const std::uint64_t generation = text.Generation();
        ring = text.Get({label.text, pixelSize, bold, outline, wrap, column}, frame, flush);
        if (text.Generation() != generation) {
            // The outline emptied the atlas, the body's image with it.
            const std::uint64_t again = text.Generation();
            body = text.Get({label.text, pixelSize, bold, 0, wrap, column}, frame, flush);
            if (text.Generation() != again) {
                Log::Error("Text atlas: a label and its outline do not fit in it together: \"" + label.text +
                           "\"");
                return;
            }
        }
    }
    if (body.texture == 0) {
        return;
    }
    // Lay the text out inside its rectangle by the alignment, in fractions of the rectangle.
    const glm::vec2 textSize = glm::vec2(body.width, body.height) / pixelsPerUnit / size;
    const glm::vec2 min((1.0f - textSize.x) * Ui::AlignmentX(label.alignment),
                        (1.0f - textSize.y) * Ui::AlignmentY(label.alignment));
    UiVertex v{};
    if (ring.texture != 0) {
        const glm::vec2 ringSize = glm::vec2(ring.width, ring.height) / pixelsPerUnit / size;
        const glm::vec2 ringMin = min + (textSize - ringSize) * 0.5f;
        v.colour = label.outlineColor;
        v.colour.a *= colour.a;
        // Image rows run top down: the quad's bottom-left takes the image's bottom-left.
        Queue(program, ring.texture, area, ringMin, ringMin + ringSize, {ring.u0, ring.v1},
              {ring.u1, ring.v0}, v);
    }
    v.colour = colour;
    if (Queue(program, body.texture, area, min, min + textSize, {body.u0, body.v1}, {body.u1, body.v0}, v)) {
        ++stats->textsDrawn;
    }
}

} // namespace Engine::detail
