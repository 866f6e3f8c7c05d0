// A window that presents empty frames at the game's rate, in the game's own way: what the desktop and the graphics
// driver cost by themselves. bench/window.sh measures the lobby against it.
#include <iostream>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  using namespace velkaro;
  constexpr int kFrameRate = 60;
  try {
    Engine engine;
    Window window({.title = "Empty", .size = Screen::ParseSize(argc > 1 ? argv[1] : "540x960")});
    // The background flickers by a shade, or the window would not draw a frame like the last one again.
    Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
    for (float seconds = 0;; seconds = window.WaitForNextFrame(kFrameRate)) {
      for (const WindowEvent& event : window.PollEvents()) {
        if (event.kind == WindowEvent::Kind::Quit) return 0;
      }
      engine.Tick(seconds);
      camera.background = Color::Hex(Time::Frame() % 2 ? 0x100c20 : 0x110c20);
      window.Draw();
    }
  } catch (const std::exception& failure) {
    std::cerr << "empty window: " << failure.what() << '\n';
    return 1;
  }
}
