/*
 * Runs the desktop window: it turns SDL events into WindowEvents, presents changed frames and
 * paces the loop. State owns the display, the renderer and the timing, and the public methods work
 * through it. PollEvents settles text input first, then translates events, then passes the size on
 * to Screen. Hiding the window stops drawing and slows the waiting, and whatever makes the shown
 * picture stale invalidates the renderer so that the next Draw presents again.
 */
#include "engine/render/Window.h"

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace velkaro {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = WindowEvent::Kind;

constexpr Vec2 kSmallestSize{270, 480};
constexpr float kShareOfDesktop = 0.9f;
constexpr int kHiddenFrameRate = 10;

Vec2 FittingSize() {
  SDL_Rect desktop;
  // Without usable bounds the window falls back to 540 x 960.
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kSmallestSize * 2;
  // In steps of 9 x 16, so that the shape is exact.
  const Vec2 step{9, 16};
  // For a usable area of 1920 x 1040 the height decides: 1040 / 16 = 65 steps, 0.9 of that is
  // 58.5, and 58 whole steps give 522 x 928.
  return step * std::floor(kShareOfDesktop * std::min(desktop.w / step.x, desktop.h / step.y));
}

void SetIcon(SDL_Window* window, const Sprite::Data& sprite) {
  const Pixels page = Pixels::Load(sprite.page->file);
  Pixels icon(sprite.width, sprite.height);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      // The reference is to the copy in `icon`, so the loop below leaves the page alone. A
      // premultiplied 64 at alpha 128 becomes 127, and clear pixels are skipped because they would
      // divide by zero.
      Pixels::Rgba& pixel = icon.At(x, y) = page.At(sprite.x + x, sprite.y + y);
      // Desktops expect straight alpha.
      for (int c = 0; c < 3 && pixel[3] > 0; ++c) pixel[c] = pixel[c] * 255 / pixel[3];
    }
  }
  // The surface borrows the pixels of `icon`, which must outlive it. SDL makes its own copy for
  // the window, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

struct Window::State {
  /// From the desktop's points, which are several pixels each on a dense screen.
  Vec2 ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(display.GetWindow(), &width, &height);
    // A window 540 points wide with 1080 drawable pixels doubles both coordinates. The one ratio,
    // taken from the widths, serves both axes.
    return Vec2(x, y) * (PixelSize().x / std::max(width, 1));
  }

  Vec2 PixelSize() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(display.GetWindow(), &width, &height);
    return Vec2(width, height);
  }

  // SDL reports the first finger as the mouse, which is all that a one-pointer game needs of touch.
  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return WindowEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                           ToPixels(event.button.x, event.button.y)};
      case SDL_MOUSEMOTION:
        return WindowEvent{Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)};
      case SDL_MOUSEWHEEL:
        return WindowEvent{Kind::Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return TranslateKey(event.key);
      case SDL_TEXTINPUT:
        // The text is copied into the event's string, since SDL's buffer does not outlast the
        // polling.
        return WindowEvent{.kind = Kind::Text, .text = event.text.text};
      case SDL_TEXTEDITING:
        return WindowEvent{.kind = Kind::Compose, .text = event.edit.text};
      case SDL_WINDOWEVENT:
        return Translate(event.window);
      case SDL_QUIT:
        return WindowEvent{Kind::Quit};
      default:
        return std::nullopt;
    }
  }

  static std::optional<Input::Key> SteeringKey(SDL_Keycode code) {
    switch (code) {
      case SDLK_LEFT:
      case SDLK_a:
        return Input::Key::Left;
      case SDLK_RIGHT:
      case SDLK_d:
        return Input::Key::Right;
      case SDLK_UP:
      case SDLK_w:
        return Input::Key::Up;
      case SDLK_DOWN:
      case SDLK_s:
        return Input::Key::Down;
      default:
        return std::nullopt;
    }
  }

  // Gives a key one of two meanings, depending on whether text input is on. Typed letters
  // themselves arrive as SDL_TEXTINPUT, so in that mode they must not steer as well.
  static std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // While a field takes text, the letters are the player's words, and only the erase and paste keys are keys.
    if (SDL_IsTextInputActive()) {
      const SDL_Keycode key = event.keysym.sym;
      if (down && key == SDLK_BACKSPACE) return WindowEvent{Kind::Erase};
      // Repeats are let through for erasing and pasting, so holding the key goes on, but not for
      // Back below.
      if (down && key == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) return Paste();
      if (down && !event.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) return WindowEvent{Kind::Back};
      return std::nullopt;
    }
    // A held key gives a single KeyDown until it is released.
    if (event.repeat) return std::nullopt;
    if (const auto key = SteeringKey(event.keysym.sym)) {
      return WindowEvent{.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = *key};
    }
    if (down && (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK)) return WindowEvent{Kind::Back};
    return std::nullopt;
  }

  static std::optional<WindowEvent> Paste() {
    char* clipboard = SDL_GetClipboardText();
    std::string text = clipboard ? clipboard : "";
    // SDL allocated this text, so SDL must free it; `text` already has its own copy.
    SDL_free(clipboard);
    // A field holds one line.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
    // A clipboard with nothing but line breaks and tabs counts as empty and makes no event.
    if (text.empty()) return std::nullopt;
    return WindowEvent{.kind = Kind::Text, .text = std::move(text)};
  }

  /// Starts and stops the system's text input, with its on-screen keyboard, as fields take and leave the focus.
  void FollowTextFocus() {
    const std::optional<Rect> area = Input::Exists() ? Input::Get().TextInputArea() : std::nullopt;
    // Both switches are tested against SDL's current state, because this runs at every poll and
    // should act only on a change.
    if (area && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!area && SDL_IsTextInputActive()) SDL_StopTextInput();
    if (!area) return;
    int width = 1, height = 1;
    SDL_GetWindowSize(display.GetWindow(), &width, &height);
    // The reverse of ToPixels: the field's area is in window pixels, but SDL wants points. At 540
    // points for 1080 pixels the factor is 0.5.
    const float points = static_cast<float>(width) / std::max(PixelSize().x, 1.0f);
    SDL_Rect rect{static_cast<int>(area->min.x * points), static_cast<int>(area->min.y * points),
                  static_cast<int>(area->Width() * points), static_cast<int>(area->Height() * points)};
    SDL_SetTextInputRect(&rect);
  }

  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return SetHidden(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetHidden(false);
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        renderer.Invalidate();
        return WindowEvent{Kind::Resize};
      case SDL_WINDOWEVENT_EXPOSED:
        // The system may have lost the picture, so the next Draw must present even an unchanged
        // scene. The caller need not know.
        renderer.Invalidate();
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  std::optional<WindowEvent> SetHidden(bool hide) {
    // One change can reach here twice, as minimized and then hidden. Only the first changes the
    // flag and makes an event.
    if (std::exchange(hidden, hide) == hide) return std::nullopt;
    renderer.Invalidate();
    return WindowEvent{hide ? Kind::Minimize : Kind::Restore};
  }

  Display display{Display::Kind::Desktop};
  // Must stay below `display`: it is built from that device and has to be destroyed before it.
  Renderer renderer{display.Device(), Renderer::Loading::Ahead};
  std::optional<Texture> halfTarget;
  bool halfResolution = false;
  bool hidden = false;
  Clock::time_point lastFrame = Clock::now();
  // Starts from `lastFrame`, so it has to be declared after it.
  Clock::time_point frameDue = lastFrame;
};

Window::Window(const Options& options) : state(std::make_unique<State>()) {
  SDL_Window* window = state->display.GetWindow();
  const Vec2 size = options.size ? *options.size : FittingSize();
  SDL_SetWindowTitle(window, options.title.c_str());
  SDL_SetWindowMinimumSize(window, static_cast<int>(kSmallestSize.x), static_cast<int>(kSmallestSize.y));
  SDL_SetWindowSize(window, static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (options.icon) SetIcon(window, options.icon.Get());
  // Shown after the size, place and icon are set, so that the player does not see them change.
  SDL_ShowWindow(window);
  // SDL can start with text input on, which would make TranslateKey treat steering keys as typing.
  // FollowTextFocus turns it on when a field asks.
  SDL_StopTextInput();
}

// Defined here because destroying the pointer needs the complete State.
Window::~Window() = default;

Vec2 Window::PixelSize() const { return state->PixelSize(); }

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  state->FollowTextFocus();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (const auto translated = state->Translate(event)) events.push_back(*translated);
  }
  // Done after the queue is empty, so a Resize in the returned list finds Screen already at the
  // new size.
  if (Screen::Exists()) Screen::SetPixelSize(PixelSize());
  return events;
}

bool Window::IsHidden() const { return state->hidden; }

void Window::Draw() {
  if (state->hidden) return;
  // A frame like the last is not drawn again: the window still shows it.
  Renderer& renderer = state->renderer;
  if (state->halfResolution) {
    // Half of each side makes a quarter of the pixels. If the scenes have not changed, the target
    // is neither stretched nor presented.
    const Texture& target = renderer.EnsureTarget(state->halfTarget, PixelSize() / 2);
    if (!renderer.DrawChanged(&target)) return;
    renderer.Show(target);
  } else if (!renderer.DrawChanged(nullptr)) {
    return;
  }
  SDL_RenderPresent(state->display.Device());
}

int Window::DrawCalls() const { return state->renderer.DrawCalls(); }

void Window::Minimize() { SDL_MinimizeWindow(state->display.GetWindow()); }

void Window::ShowError(const std::string& title, const std::string& text) {
  // Needs no parent window, so it also works when the constructor has thrown.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void Window::SetHalfResolution(bool half) {
  // Unchanged scenes would otherwise stay on show at the old resolution.
  if (std::exchange(state->halfResolution, half) != half) state->renderer.Invalidate();
}

float Window::WaitForNextFrame(int framesPerSecond) {
  // At least 1, since the rate divides a second.
  const int rate = state->hidden ? kHiddenFrameRate : std::max(framesPerSecond, 1);
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
  state->frameDue = std::max(state->frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
  // At 50 frames a second, a frame due at 100 ms puts the next at 120 ms. If it is already 135 ms,
  // that becomes the due time and there is no sleep.
  std::this_thread::sleep_until(state->frameDue);
  const Clock::time_point now = Clock::now();
  // The first call measures from the creation of State.
  return std::chrono::duration<float>(now - std::exchange(state->lastFrame, now)).count();
}

}  // namespace velkaro
