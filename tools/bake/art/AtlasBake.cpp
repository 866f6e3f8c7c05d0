/*
 * Renders the pictures of each atlas, packs them into pages and writes the pages as PNG files,
 * with a manifest for each atlas. ReadPageHosts gives the map of lent pictures, by which
 * BakeAtlases decides whose pages a picture goes on. Each round of packing takes what the last
 * page left over, until nothing waits. Hosts are told apart by address, so both functions must be
 * given the same AtlasSource objects, alive and unmoved between the calls.
 */
#include "AtlasBake.h"

#include <fmt/format.h>
#include <fmt/os.h>
#include <png.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// The engine halves a page twice. Sprites sit on a grid of this many pixels, with a border of one cell that repeats
// their edge, so that no reduction mixes neighbours and tiles meet without a seam.
constexpr int kCell = 4;
// With its reductions below it, the largest page fills a texture of 4096 x 4096.
constexpr int kMaxColumns = 4096 / kCell;
// A full page of 2720 rows and its half of 1360 come to 4080 of 4096, and the quarter, 1024 by
// 680, has room beside the half.
constexpr int kMaxRows = 2720 / kCell;

struct Entry {
  const Picture* picture;
  /// The atlas that names it.
  const AtlasSource* owner;
  Surface pixels;

  int Width() const { return cairo_image_surface_get_width(pixels.get()); }
  int Height() const { return cairo_image_surface_get_height(pixels.get()); }
};

/// Rectangles are measured in cells, and their ids index the entries.
struct Page {
  std::vector<stbrp_rect> placed;
  std::vector<stbrp_rect> leftOver;
  int columns = 0;
  int rows = 0;
};

// Rounds up to whole cells and adds one for the border on each side: 10 pixels need 3 cells, so 5
// with the border.
int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

Page Pack(std::vector<stbrp_rect> rects, int columns) {
  stbrp_context context;
  // With a node for each column, stb_rect_pack works at full precision; with fewer it may have to
  // round widths up.
  std::vector<stbrp_node> nodes(columns);
  stbrp_init_target(&context, columns, kMaxRows, nodes.data(), columns);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Page page;
  for (const stbrp_rect& rect : rects) {
    (rect.was_packed ? page.placed : page.leftOver).push_back(rect);
    if (!rect.was_packed) continue;
    page.columns = std::max(page.columns, rect.x + rect.w);
    page.rows = std::max(page.rows, rect.y + rect.h);
  }
  return page;
}

/// The smallest page that holds everything, or else the largest there is.
Page PackTightly(const std::vector<stbrp_rect>& rects) {
  constexpr int kStep = 32;
  Page best = Pack(rects, kMaxColumns);
  // Narrower pages are tried down to 32 cells. One counts only if nothing is left over, and on
  // equal area the narrower wins. If none qualifies, the full-width result stands, with its
  // leftovers if it has some.
  for (int columns = kMaxColumns - kStep; columns > 0; columns -= kStep) {
    Page page = Pack(rects, columns);
    if (page.leftOver.empty() && page.columns * page.rows <= best.columns * best.rows) best = std::move(page);
  }
  return best;
}

void CopyWithBorder(const Entry& entry, const stbrp_rect& cells, std::vector<uint32_t>& page, int pageWidth) {
  const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(entry.pixels.get()));
  const int width = entry.Width();
  const int height = entry.Height();
  // The clamp repeats the edge pixels into the border and the rounding. For a sprite 10 wide in 5
  // cells, x from 0 to 3 reads column 0, 4 to 13 reads 0 to 9, and 14 to 19 reads 9.
  for (int y = 0; y < cells.h * kCell; ++y) {
    const uint32_t* from = source + std::clamp(y - kCell, 0, height - 1) * width;
    uint32_t* to = &page[(cells.y * kCell + y) * pageWidth + cells.x * kCell];
    for (int x = 0; x < cells.w * kCell; ++x) to[x] = from[std::clamp(x - kCell, 0, width - 1)];
  }
}

void WritePage(const Page& page, const std::vector<Entry>& entries, const fs::path& file) {
  // Cairo's 32-bit pixels lie in memory as blue, green, red, alpha on a little-endian machine, so
  // they can be written without reordering.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(page.columns * kCell),
                  .height = static_cast<png_uint_32>(page.rows * kCell),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // Starts out as zeros, so cells that no sprite covers stay transparent.
  std::vector<uint32_t> pixels(size_t{image.width} * image.height);
  for (const stbrp_rect& rect : page.placed) CopyWithBorder(entries[rect.id], rect, pixels, page.columns * kCell);
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
  }
}

std::string SpriteLine(const Entry& entry, const stbrp_rect& cells, const fs::path& folder) {
  const Picture& picture = *entry.picture;
  const Picture::Box& view = picture.view;
  // Named from the owner's folder even on another atlas's page. The position after the name skips
  // the border cell: cell 3 gives pixel 16.
  const std::string name = picture.file.lexically_relative(folder).replace_extension().generic_string();
  return fmt::format("sprite \"{}\"  {} {} {} {}  {} {} {} {}  {}\n", name, (cells.x + 1) * kCell,
                     (cells.y + 1) * kCell, entry.Width(), entry.Height(), view.x, view.y, view.width, view.height,
                     fmt::join(picture.slice, " "));
}

void WriteDependencies(std::span<const AtlasSource> atlases, const fs::path& dependencies) {
  auto file = fmt::output_file(dependencies.string());
  const auto write = [&](const fs::path& path) {
    // Make splits names at spaces, so each space gets a backslash before it.
    for (char letter : path.string()) file.print("{}{}", letter == ' ' ? "\\" : "", letter);
  };
  write(atlases.front().manifest);
  file.print(":");
  for (const AtlasSource& atlas : atlases) {
    for (const Picture& picture : atlas.pictures) {
      for (const fs::path& source : picture.sources) {
        file.print(" ");
        write(source);
      }
    }
  }
  file.print("\n");
}

/// The pictures that go on the pages of `host`, its own and those lent to it.
std::vector<Entry> RenderPicturesFor(const AtlasSource& host, std::span<const AtlasSource> atlases,
                                     const PageHosts& hosts) {
  std::vector<Entry> entries;
  for (const AtlasSource& atlas : atlases) {
    for (const Picture& picture : atlas.pictures) {
      const auto lent = hosts.find(picture.file);
      if ((lent == hosts.end() ? &atlas : lent->second) != &host) continue;
      entries.push_back(Entry{&picture, &atlas, picture.Render(picture.scale)});
    }
  }
  return entries;
}

}  // namespace

PageHosts ReadPageHosts(const fs::path& list, std::span<const AtlasSource> atlases, const fs::path& artRoot) {
  const auto atlasOf = [&](const fs::path& folder) -> const AtlasSource& {
    const auto found = std::ranges::find(atlases, folder, &AtlasSource::folder);
    if (found == atlases.end()) {
      throw std::runtime_error(fmt::format("{}: {} is not baked with it", list.string(), folder.string()));
    }
    return *found;
  };
  std::ifstream stream(list);
  if (!stream) throw std::runtime_error("Cannot read " + list.string());
  PageHosts hosts;
  for (std::string line; std::getline(stream, line);) {
    // Without a # find gives npos, and substr then keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (!(words >> word)) continue;
    const AtlasSource& host = atlasOf(artRoot / word);
    while (words >> word) {
      const fs::path file = artRoot / (word + ".svg");
      // The first part of the path names the owner: for Item/Item_Coin_A that is Item.
      const AtlasSource& owner = atlasOf(artRoot / fs::path(word).begin()->string());
      if (!std::ranges::count(owner.pictures, file, &Picture::file)) {
        throw std::runtime_error(fmt::format("{}: there is no picture {}", list.string(), word));
      }
      hosts[file] = &host;
    }
  }
  return hosts;
}

void BakeAtlases(std::span<const AtlasSource> atlases, const PageHosts& hosts, const fs::path& dependencies) {
  std::map<const AtlasSource*, std::string> indexes;
  for (const AtlasSource& host : atlases) {
    const std::vector<Entry> entries = RenderPicturesFor(host, atlases, hosts);
    std::vector<stbrp_rect> waiting;
    for (const Entry& entry : entries) {
      waiting.push_back(
          {.id = static_cast<int>(waiting.size()), .w = CellsFor(entry.Width()), .h = CellsFor(entry.Height())});
      // Must stop here: a picture that fits no page would be left over each time, and the loop
      // below would never end. The limit leaves 4088 by 2712 pixels for the picture itself.
      if (waiting.back().w > kMaxColumns || waiting.back().h > kMaxRows) {
        throw std::runtime_error(entry.picture->file.string() + ": too large for a page; give it data-scale=\"1\"");
      }
    }

    fs::create_directories(host.manifest.parent_path());
    for (int number = 0; !waiting.empty(); ++number) {
      const Page page = PackTightly(waiting);
      const fs::path file = fs::path(host.manifest).replace_extension(fmt::format("{}.png", number));
      WritePage(page, entries, file);
      // Each atlas that has sprites on the page lists it before them.
      std::set<const AtlasSource*> listed;
      for (const stbrp_rect& rect : page.placed) {
        const Entry& entry = entries[rect.id];
        if (listed.insert(entry.owner).second) {
          indexes[entry.owner] += fmt::format("page \"{}\"\n", file.filename().string());
        }
        indexes[entry.owner] += SpriteLine(entry, rect, entry.owner->folder);
      }
      waiting = page.leftOver;
    }
  }
  WriteDependencies(atlases, dependencies);
  // Written after the pages of all hosts, since a picture lent to a later host adds to its owner's
  // index only then. An atlas without sprites still gets a manifest, an empty one.
  for (const AtlasSource& atlas : atlases) fmt::output_file(atlas.manifest.string()).print("{}", indexes[&atlas]);
}

}  // namespace velkaro
