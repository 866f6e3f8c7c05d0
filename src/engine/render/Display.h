#pragma once

#include <SDL.h>

#include <memory>

namespace velkaro {

/// SDL's video system with one window and its graphics device: what the two kinds of window have in common.
class Display {
 public:
  enum class Kind { Desktop, Offscreen };

  /// The window starts hidden. Throws, with one line fit for the player, when it cannot be had.
  explicit Display(Kind kind);

  SDL_Window* GetWindow() const { return window.get(); }
  SDL_Renderer* Device() const { return device.get(); }

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device{nullptr, SDL_DestroyRenderer};
};

}  // namespace velkaro
