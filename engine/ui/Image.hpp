#pragma once
// A sprite stretched over its rectangle, optionally only partly drawn (filled)
// for progress bars, loading circles and cooldown rings.

#include "engine/ui/Graphic.hpp"

#include <string>

namespace Engine::Ui {

enum class ImageType {
    Simple, // the whole sprite
    Filled, // only fillAmount of it, as fillMethod says
};

enum class FillMethod {
    Horizontal, // from the left edge (origin 0) or the right edge (origin 1)
    Vertical,   // from the bottom edge (origin 0) or the top edge (origin 1)
    Radial360,  // a sweep around the centre from the top, clockwise or not
};

class Image : public Graphic {
public:
    std::string sprite; // sprite name as the asset lookup knows it; empty draws a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;        // see FillMethod
    bool fillClockwise = true; // Radial360 only
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount; }
    // Clamped to [0, 1]; not-a-number reads as 0.
    void SetFillAmount(float value);
    // The fraction of the sprite to draw: fillAmount when Filled, else 1.
    float DrawnFraction() const { return type == ImageType::Filled ? fillAmount : 1.0f; }

private:
    float fillAmount = 1.0f;
};

} // namespace Engine::Ui
