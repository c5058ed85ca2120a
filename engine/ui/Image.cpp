/*
 * Limits the fill fraction, testing for not-a-number first because std::clamp would let it
 * through.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

void Image::SetFillAmount(float value) {
    fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace Engine::Ui
