/*
 * Treats an SVG as plain text, pulls in the other pictures that it places and draws the result
 * through librsvg onto a cairo surface. The Picture constructor cuts the file into a Document,
 * reads its geometry and has a Linker turn the references into local definitions, then joins
 * everything into one self-contained SVG string. Render parses that string afresh on each call,
 * and SaveJpeg encodes what Render returns. Attributes are found by string search, not by an XML
 * parser, so they must be spelt the way the searches expect.
 */
#include "Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// A placed picture must look as it does alone, whatever stroke and fill surround the <use>.
constexpr std::string_view kInitialStyle =
    R"(fill="#000" fill-opacity="1" fill-rule="nonzero" stroke="none" stroke-width="1" stroke-opacity="1" )"
    R"(stroke-linecap="butt" stroke-linejoin="miter" stroke-dasharray="none" paint-order="normal")";

[[noreturn]] void Fail(const fs::path& file, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
}

// Resumes behind the inserted text, because `to` may contain `from`: ` id="` becomes `
// id="placed0-`, and searching from the same spot would find it again without end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

/// An SVG file cut into the attributes of its root element and what that element holds.
struct Document {
  explicit Document(const fs::path& file) : file(file) {
    std::ifstream stream(file);
    if (!stream) Fail(file, "cannot be read");
    std::string text(std::istreambuf_iterator<char>(stream), {});
    // Attributes are looked up with a space in front, so one that begins a new line needs this to
    // be found.
    std::ranges::replace(text, '\n', ' ');
    const size_t open = text.find("<svg");
    const size_t openEnd = text.find('>', open);
    const size_t close = text.rfind("</svg>");
    // Without "<svg" or its '>', openEnd is npos, which is greater than any position, so the
    // second test refuses those files too.
    if (close == std::string::npos || openEnd > close) Fail(file, "is not an <svg>...</svg> document");
    attributes = text.substr(open + 4, openEnd - open - 4);
    body = text.substr(openEnd + 1, close - openEnd - 1);
  }

  // Gives nothing when the attribute is absent, but throws when it holds fewer than N numbers.
  // Commas count as spaces, so `0,0 64,32` reads as four numbers, and whatever follows the Nth is
  // ignored.
  template <size_t N>
  std::optional<std::array<double, N>> Numbers(std::string_view attribute) const {
    const std::string start = fmt::format(" {}=", attribute);
    const size_t at = attributes.find(start);
    if (at == std::string::npos) return std::nullopt;
    std::string value = attributes.substr(at + start.size() + 1);
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::array<double, N> numbers{};
    for (double& number : numbers) stream >> number;
    if (!stream) Fail(file, fmt::format("{} needs {} numbers", attribute, N));
    return numbers;
  }

  // Width and height must be positive, since Render divides by both.
  Picture::Box ViewBox() const {
    const auto box = Numbers<4>("viewBox");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) Fail(file, "needs a viewBox");
    return {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
  }

  // Keeps the ids of placed pictures apart once they share one document: with the prefix
  // `placed0-`, `url(#a)` becomes `url(#placed0-a)`, and so does the id it points to. References
  // that start with @ do not match and are left for the Linker.
  void PrefixIds(std::string_view prefix) {
    for (std::string_view start : {" id=\"", " id='", "url(#", "href=\"#", "href='#"}) {
      ReplaceAll(attributes, start, fmt::format("{}{}", start, prefix));
      ReplaceAll(body, start, fmt::format("{}{}", start, prefix));
    }
  }

  fs::path file;
  std::string attributes;
  std::string body;
};

/// Turns references to other pictures into references to local definitions, which it collects.
class Linker {
 public:
  explicit Linker(fs::path artRoot) : artRoot(std::move(artRoot)) {}

  // Works depth first through Define. `linking` holds the files from the outermost to the current
  // one, so meeting a file that is already in it means a cycle.
  void Link(Document& document) {
    constexpr std::string_view kReference = "href=\"@";
    if (std::ranges::count(linking, document.file)) Fail(document.file, "places itself");
    linking.push_back(document.file);
    for (size_t at = 0; (at = document.body.find(kReference, at)) != std::string::npos;) {
      at += kReference.size();
      const std::string name = document.body.substr(at, document.body.find('"', at) - at);
      const fs::path file = artRoot / (name + ".svg");
      if (!fs::exists(file)) Fail(document.file, fmt::format("places @{}, which does not exist", name));
      // `at - 1` is the position of the @, so `@Atlas/Star` as a whole becomes `#placed0`.
      document.body.replace(at - 1, name.size() + 1, "#" + Define(file));
    }
    linking.pop_back();
  }

  std::string definitions;
  std::vector<fs::path> placed;

 private:
  // The id is the file's index in `placed`; for a new file the search ends at the size, which is
  // the index it is about to get. It has to be worked out before push_back, which may invalidate
  // `known`.
  std::string Define(const fs::path& file) {
    const auto known = std::ranges::find(placed, file);
    const std::string id = fmt::format("placed{}", known - placed.begin());
    // A finished picture is defined once and shared. One that is still being linked goes on
    // instead, so that Link below reports the cycle.
    if (known != placed.end() && !std::ranges::count(linking, file)) return id;
    placed.push_back(file);

    Document document(file);
    // Must come before Link, or the `#placedN` references that Link writes would get the prefix
    // too and point nowhere.
    document.PrefixIds(id + "-");
    Link(document);
    const Picture::Box box = document.ViewBox();
    // The clip cuts the picture at its view box. The outer group resets the inherited style, and
    // the inner one carries the root element's own attributes, which therefore win over the reset.
    definitions +=
        fmt::format(R"(<clipPath id="{0}.view"><rect x="{1}" y="{2}" width="{3}" height="{4}"/></clipPath>)"
                    R"svg(<g id="{0}" clip-path="url(#{0}.view)" {5}><g{6}>{7}</g></g>)svg",
                    id, box.x, box.y, box.width, box.height, kInitialStyle, document.attributes, document.body);
    return id;
  }

  fs::path artRoot;
  std::vector<fs::path> linking;
};

}  // namespace

Surface MakeSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Picture::Picture(const fs::path& file, const fs::path& artRoot) : file(file) {
  Document document(file);
  view = document.ViewBox();
  slice = document.Numbers<4>("data-slice").value_or(slice);
  if (const auto given = document.Numbers<1>("data-scale")) scale = given->front();
  if (slice[0] + slice[2] > view.width || slice[1] + slice[3] > view.height) Fail(file, "data-slice is too wide");

  Linker linker(artRoot);
  linker.Link(document);
  sources = {linker.placed.begin(), linker.placed.end()};
  sources.insert(file);
  svg = fmt::format("<svg{}><defs>{}</defs>{}</svg>", document.attributes, linker.definitions, document.body);
}

Surface Picture::Render(double pixelsPerUnit) const {
  // Sizes are rounded to whole pixels, at least one, and the drawing is then stretched to fill
  // them: 33.3 units at 2 pixels each give 67 pixels and a real scale of about 2.012.
  const int width = std::max(1, static_cast<int>(std::lround(view.width * pixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(view.height * pixelsPerUnit)));
  Surface surface = MakeSurface(width, height);

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  // A failure to parse and a failure to draw both end up in `error`, which is checked once the
  // context has been released.
  if (handle) {
    cairo_t* context = cairo_create(surface.get());
    cairo_scale(context, width / view.width, height / view.height);
    const RsvgRectangle viewport{0, 0, view.width, view.height};
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
  }
  if (error) Fail(file, error->message);
  cairo_surface_flush(surface.get());
  return surface;
}

void Picture::SaveJpeg(const std::filesystem::path& jpeg) const {
  const Surface surface = Render(scale);
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  cairo_surface_flush(surface.get());
  // Rows of four-byte pixels have no padding in cairo, so the whole image can be walked and handed
  // to stb as one run.
  unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  // Cairo keeps blue first.
  for (int i = 0; i < width * height; ++i) std::swap(pixels[4 * i], pixels[4 * i + 2]);
  if (!stbi_write_jpg(jpeg.c_str(), width, height, 4, pixels, 90)) {
    throw std::runtime_error("Cannot write " + jpeg.string());
  }
}

}  // namespace velkaro
