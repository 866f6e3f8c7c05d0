// Stands in for the desktop's message box in the window tests. Preloaded ahead of SDL, it appends the box's title and
// text as one line to the file that VELKARO_MESSAGE_BOXES names, and returns at once as if the player had dismissed it.

#include <cstdio>
#include <cstdlib>

extern "C" int SDL_ShowSimpleMessageBox(unsigned /*flags*/, const char* title, const char* message, void* /*window*/) {
  const char* path = std::getenv("VELKARO_MESSAGE_BOXES");
  if (!path) return -1;
  FILE* file = std::fopen(path, "a");
  if (!file) return -1;
  std::fprintf(file, "%s: %s\n", title, message);
  return std::fclose(file) == 0 ? 0 : -1;
}
