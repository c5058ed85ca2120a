/*
 * Looks up the owner's RectTransform on each call, without caching it.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::Ui {

RectTransform* Graphic::Rect() const {
    return Owner().GetComponent<RectTransform>();
}

} // namespace Engine::Ui
