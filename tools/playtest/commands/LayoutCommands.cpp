// Looking at the layout: texts that cannot be read, and pictures of a stretch of play.

#include "playtest/Command.h"
#include "playtest/LayoutCheck.h"

namespace velkaro {
namespace {

void CheckTexts(Driver&, Arguments&) { ThrowOnTextFaults(); }

/// `strip FILE.png COUNT SECONDS`: that many pictures, a fixed time apart, side by side at half size. Each frame is
/// held to the text check.
void Strip(Driver& game, Arguments& args) {
  const std::filesystem::path file = args.Word();
  const int count = std::clamp(args.Int(), 1, 24);
  const float gap = args.Number();
  std::vector<Pixels> frames;
  for (int i = 0; i < count; ++i) {
    if (i > 0) game.Wait(gap);
    frames.push_back(game.Capture().Halved());
    ThrowOnTextFaults();
  }
  Pixels strip(frames[0].width * count, frames[0].height);
  for (int i = 0; i < count; ++i) strip.Paste(frames[i], i * frames[0].width, 0);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  strip.Save(file);
}

const Command kCheckTexts{"check-texts", CheckTexts};
const Command kStrip{"strip", Strip};

}  // namespace
}  // namespace velkaro
