#pragma once
// The menus' building blocks, in canvas units of the 1080 × 1920 layout: plain
// elements, labels, rounded cards, the two button styles and panel roots.

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace Vond::Content::MenuKit {

inline const glm::vec4 kPrimary = Engine::Rgb(0xFFB627);   // yellow-orange
inline const glm::vec4 kSecondary = Engine::Rgb(0x2EC4B6); // teal
inline const glm::vec4 kInk = Engine::Rgb(0x1A2540);       // dark text on light buttons
inline const glm::vec4 kCard = Engine::Rgb(0x16204A);      // opaque: nothing behind a card shows through
inline const glm::vec4 kGold = Engine::Rgb(0xFFD23F);
inline const glm::vec4 kWhite{1.0f};
inline const glm::vec4 kOutline = Engine::Rgb(0x0F1A33);

enum class ButtonStyle { Primary, Secondary, Round };

Engine::Object& Element(Engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size);
Engine::Object& Stretch(Engine::Object& parent, const char* name);
Engine::Ui::Text& Label(Engine::Object& parent, const char* name, const std::string& text, float fontSize,
                        glm::vec2 position, glm::vec2 size, glm::vec4 colour = kWhite);
// A rounded card with a soft shadow, taking no touches.
Engine::Object& Card(Engine::Object& parent, const char* name, glm::vec2 position, glm::vec2 size);
// A tappable button with its caption, punching on tap; `onClick` runs on a real click.
Engine::Ui::Button& MakeButton(Engine::Object& parent, const char* name, const std::string& caption,
                               glm::vec2 position, glm::vec2 size, ButtonStyle style,
                               std::function<void()> onClick);
// An overlay canvas object under `parent`, drawn and hit in `sortOrder`.
Engine::Object& MakeCanvas(Engine::Object& parent, const char* name, int sortOrder);
// A full-screen panel root, inactive and transparent until its panel appears.
Engine::Object& PanelRoot(Engine::Object& canvas, const char* name);
// A full-screen dark backdrop that takes every touch under a modal panel.
void Backdrop(Engine::Object& panel, float alpha = 0.62f);
// The coin: a gold disc with a lighter rim and a shine.
Engine::Object& Coin(Engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                     float size);

// The settings gear: eight rounded teeth round a disc with a hole in `holeColour`, `size` across.
Engine::Object& Gear(Engine::Object& parent, const char* name, float size, glm::vec4 colour,
                     glm::vec4 holeColour);
// A dark rounded pill behind a counter, as the main menu's coins sit on.
Engine::Object& Pill(Engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size);

} // namespace Vond::Content::MenuKit
