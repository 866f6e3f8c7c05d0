/*
 * Renders scenes into a texture and copies the pixels back to memory. The display, renderer and
 * target are created by the first capture or trace and are then reused by both.
 */
#include "engine/render/OffscreenWindow.h"

#include <stdexcept>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace velkaro {

// Member order matters: the renderer is built on the display's device, and destruction in reverse
// order releases the target and renderer before the display.
struct OffscreenWindow::State {
  Display display{Display::Kind::Offscreen};
  Renderer renderer{display.Device(), Renderer::Loading::OnDemand};
  std::optional<Texture> target;
};

OffscreenWindow::OffscreenWindow() = default;
OffscreenWindow::~OffscreenWindow() = default;

Pixels OffscreenWindow::Capture() {
  if (!state) state = std::make_unique<State>();
  const Texture& target = state->renderer.EnsureTarget(state->target, Screen::PixelSize());
  // The target still holds a frame that would come out the same.
  state->renderer.DrawChanged(&target);
  // Reading back takes the current target, which must be set here because `DrawChanged` may have
  // had nothing to draw.
  SDL_SetRenderTarget(state->display.Device(), target.Handle());

  Pixels pixels(static_cast<int>(target.Size().x), static_cast<int>(target.Size().y));
  // Bytes from one row to the next; the rows are packed without padding.
  const int pitch = pixels.width * static_cast<int>(sizeof(Pixels::Rgba));
  if (SDL_RenderReadPixels(state->display.Device(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pitch) != 0) {
    throw std::runtime_error(std::string("Cannot read the picture back: ") + SDL_GetError());
  }
  return pixels;
}

std::vector<DrawCall> OffscreenWindow::TraceDrawCalls() {
  if (!state) state = std::make_unique<State>();
  return state->renderer.DrawTraced(&state->renderer.EnsureTarget(state->target, Screen::PixelSize()));
}

// Asking for a count before the first picture gives 0 and does not create the device.
int OffscreenWindow::DrawCalls() const { return state ? state->renderer.DrawCalls() : 0; }

int64_t OffscreenWindow::FramesDrawn() const { return state ? state->renderer.FramesDrawn() : 0; }

}  // namespace velkaro
