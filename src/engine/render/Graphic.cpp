/*
 * Looks up a graphic's layout box on its node at each call.
 */
#include "engine/render/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace velkaro {

Rect Graphic::InterfaceRect() const { return node.GetRect() ? node.GetRect()->LocalRect() : Rect{}; }

}  // namespace velkaro
