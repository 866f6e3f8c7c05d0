/*
 * Lays pictures out in rows on one sheet, each under its file name, and writes the sheet as a PNG.
 * A first pass gives each picture a slot and finds the size of the sheet, since the surface must
 * be made before anything is drawn on it; the second pass draws the slots.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace velkaro {
namespace {

constexpr int kSheetWidth = 1440;
constexpr int kLargestSide = 680;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 16;
constexpr int kLetterWidth = 7;

struct Slot {
  const Picture* picture;
  double zoom;
  int x, y;
};

void DrawGuides(cairo_t* context, const Slot& slot) {
  const Picture::Box& view = slot.picture->view;
  cairo_set_source_rgba(context, 0.3, 1, 1, 0.5);
  cairo_set_line_width(context, 1);
  // Half a pixel out, so that the one-pixel line covers whole pixels just outside the picture.
  cairo_rectangle(context, slot.x - 0.5, slot.y - 0.5, view.width * slot.zoom + 1, view.height * slot.zoom + 1);
  cairo_stroke(context);
  cairo_set_source_rgb(context, 1, 0, 1);
  // Marks where the picture's own point 0, 0 falls, which may be outside its frame.
  cairo_rectangle(context, slot.x - view.x * slot.zoom - 2, slot.y - view.y * slot.zoom - 2, 4, 4);
  cairo_fill(context);
}

void Draw(cairo_t* context, const Slot& slot) {
  // The context keeps its own reference to the rendered surface, so the temporary may go at the
  // end of this line.
  cairo_set_source_surface(context, slot.picture->Render(slot.zoom).get(), slot.x, slot.y);
  cairo_paint(context);
  cairo_set_source_rgb(context, 0.72, 0.69, 0.87);
  cairo_move_to(context, slot.x, slot.y - 4);
  cairo_show_text(context, slot.picture->file.stem().c_str());
  cairo_new_path(context);
}

}  // namespace

void WriteContactSheet(std::span<const Picture> pictures, const SheetStyle& style, const std::filesystem::path& file) {
  std::vector<Slot> slots;
  int x = kGap, y = kGap + kCaptionHeight, right = kGap, bottom = y;
  for (const Picture& picture : pictures) {
    // Shrinks a large picture but never goes beyond the style's zoom: a side of 1000 gets at most
    // 0.68.
    const double zoom = std::min(style.zoom, kLargestSide / std::max(picture.view.width, picture.view.height));
    // A small picture still takes the estimated width of its caption, so that neighbouring names
    // do not run together.
    const int width = std::max(static_cast<int>(std::ceil(picture.view.width * zoom)),
                               static_cast<int>(picture.file.stem().string().size()) * kLetterWidth);
    if (x + width + kGap > kSheetWidth) {
      x = kGap;
      y = bottom + kCaptionHeight;
    }
    slots.push_back({&picture, zoom, x, y});
    x += width + kGap;
    right = std::max(right, x);
    bottom = std::max(bottom, y + static_cast<int>(std::ceil(picture.view.height * zoom)) + kGap);
  }

  const Surface sheet = MakeSurface(right, bottom);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(sheet.get()), cairo_destroy);
  cairo_set_source_rgb(context.get(), 0.23, 0.16, 0.42);
  cairo_paint(context.get());
  cairo_set_font_size(context.get(), 12);
  for (const Slot& slot : slots) {
    Draw(context.get(), slot);
    if (style.guides) DrawGuides(context.get(), slot);
  }
  if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

}  // namespace velkaro
