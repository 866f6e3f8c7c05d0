#include "engine/render/Graphic.h"

namespace velkaro {

Rect Graphic::InterfaceRect() const { return {}; }

}  // namespace velkaro
