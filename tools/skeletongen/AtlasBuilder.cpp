/*
 * Turns named cairo drawings into atlas pages and the text that lists their regions. Adding a
 * picture only stores its drawing; the work happens on writing, which renders every picture to its
 * own surface, trims it, packs the trimmed rectangles and copies them onto pages. Rendering has to
 * come before packing, since shelves are laid out from trimmed sizes that rendering fills in.
 * Pixel positions count y downwards, while frames and the offsets written to the text count from
 * the bottom.
 */
#include "AtlasBuilder.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

namespace {

// Every width is tried on each write, and ties go to the earlier, narrower one.
constexpr int kPageWidths[] = {512, 1024, 2048};
// As a multiple of four, this limit cannot be overstepped when a page's height is rounded up.
constexpr int kMaxPageHeight = 4096;  // what every GLES 2 device we care for can sample
constexpr int kPadding = 2;           // keeps linear filtering from bleeding neighbours in

// A page is as tall as its shelves, in whole rows of four: the game's
// textures need not be powers of two (they are clamped and never
// mipmapped), and a page rounded up to one held twice the memory it used.
int pageHeightFor(int used) {
    // Integer division rounds up to the next multiple of four: 301 gives 304 / 4 * 4 = 304, while
    // 300 stays 300.
    return (used + 3) / 4 * 4;
}

// Page indices start at 0 but file names count from 1, so index 1 becomes "_2" and the first page
// has no number.
std::string pageFileName(const std::string& atlasName, int page) {
    return page == 0 ? atlasName + ".png" : atlasName + "_" + std::to_string(page + 1) + ".png";
}

}  // namespace

// Records the drawing on an unbounded surface without any transform, so the extents come back in
// the drawing's own coordinates. The smallest y cairo reports is therefore the bottom edge of a
// y-up frame.
Frame AtlasBuilder::inkFrame(const Draw& draw, double margin) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    draw(cr);
    cairo_destroy(cr);
    double left = 0, bottom = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording, &left, &bottom, &width, &height);
    cairo_surface_destroy(recording);
    return {left - margin, bottom - margin, width + 2 * margin, height + 2 * margin};
}

// The drawing runs later, during write, so anything it captures by reference must live until then.
// Pixel sizes round up so a fractional frame loses nothing: a width of 10.2 takes 11 pixels.
void AtlasBuilder::add(const std::string& name, const Frame& frame, Draw draw, bool keepFrame) {
    Picture picture;
    picture.name = name;
    picture.frame = frame;
    picture.draw = std::move(draw);
    picture.keepFrame = keepFrame;
    picture.width = int(std::ceil(frame.width));
    picture.height = int(std::ceil(frame.height));
    pictures.push_back(std::move(picture));
}

bool AtlasBuilder::has(const std::string& name) const {
    return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == name; });
}

std::vector<std::string> AtlasBuilder::names() const {
    std::vector<std::string> out;
    for (const Picture& p : pictures) out.push_back(p.name);
    return out;
}

// The page width that wastes least texture memory, fewest pages first.
std::vector<AtlasBuilder::PageSize> AtlasBuilder::pack(std::vector<Picture>& packed) const {
    // Stays empty if no width can hold every picture, which write reports as an error.
    std::vector<PageSize> best;
    std::vector<Picture> bestPacking;
    auto area = [](const std::vector<PageSize>& pages) {
        long total = 0;
        for (const PageSize& page : pages) total += long(page.width) * page.height;
        return total;
    };
    for (int width : kPageWidths) {
        // Each width packs its own copy, because packing overwrites page and position; the copies
        // share the rendered surfaces.
        std::vector<Picture> trial = packed;
        std::vector<PageSize> pages = packShelves(trial, width);
        if (pages.empty()) continue;
        // Least memory first, then the squarer page, which more devices can sample.
        auto longest = [](const std::vector<PageSize>& p) { return std::max(p.front().width, p.front().height); };
        // With equal page counts and areas the shape decides: 1024 x 1024 beats 512 x 2048, as its
        // longest side is 1024 instead of 2048.
        bool better = best.empty() || pages.size() < best.size() ||
                      (pages.size() == best.size() &&
                       (area(pages) < area(best) || (area(pages) == area(best) && longest(pages) < longest(best))));
        if (better) {
            best = pages;
            bestPacking = std::move(trial);
        }
    }
    packed = std::move(bestPacking);
    return best;
}

// Shelves, tallest pictures first, so the result depends on the pictures
// only; no pages when a picture is wider than the page.
std::vector<AtlasBuilder::PageSize> AtlasBuilder::packShelves(std::vector<Picture>& packed, int pageWidth) const {
    // Sorts indices rather than pictures, so the list keeps the order of adding, and so do the
    // region lines within a page. The stable sort keeps equal heights in that order too.
    std::vector<size_t> order(packed.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return packed[a].trimHeight > packed[b].trimHeight; });
    std::vector<PageSize> pages(1);
    int x = kPadding, y = kPadding, shelfHeight = 0;
    for (size_t index : order) {
        Picture& p = packed[index];
        // A picture needs padding on both sides, so 508 pixels is the widest that fits a 512 page.
        // Passing this test also guarantees that it fits on a fresh page below.
        if (p.trimWidth + 2 * kPadding > pageWidth || p.trimHeight + 2 * kPadding > kMaxPageHeight) return {};
        // The shelf is full, so the next one starts below its tallest picture: after a first shelf
        // 40 high, y goes from 2 to 2 + 40 + 2 = 44.
        if (x + p.trimWidth + kPadding > pageWidth) {
            x = kPadding;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        // Heights only fall along the order, so a picture that follows another on a shelf fits
        // below it too; a new page begins only where a new shelf would.
        if (y + p.trimHeight + kPadding > kMaxPageHeight) {
            pages.emplace_back();
            x = y = kPadding;
            shelfHeight = 0;
        }
        p.page = int(pages.size()) - 1;
        p.x = x;
        p.y = y;
        x += p.trimWidth + kPadding;
        shelfHeight = std::max(shelfHeight, p.trimHeight);
        pages.back().width = pageWidth;
        pages.back().height = std::max(pages.back().height, pageHeightFor(y + p.trimHeight + kPadding));
    }
    return pages;
}

// Draws the picture alone, its frame (y up, mirrored when asked) filling the
// surface, and trims it to the pixels it covers.
void AtlasBuilder::render(Picture& p) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t matrix;
    const Frame& f = p.frame;
    // Both matrices flip y so the frame's top edge lands on row 0. For a frame from -26 to 26, x =
    // -26 maps to column 0, or to 52 when mirrored.
    if (mirror)
        cairo_matrix_init(&matrix, -1, 0, 0, -1, f.left + f.width, f.bottom + f.height);
    else
        cairo_matrix_init(&matrix, 1, 0, 0, -1, -f.left, f.bottom + f.height);
    cairo_set_matrix(cr, &matrix);
    p.draw(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Starts as an inside-out box that the first covered pixel corrects; right still at -1
    // afterwards means nothing was drawn.
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < p.width; ++x) {
            // ARGB32 pixels are native-endian 32-bit values with alpha in the top byte, so the
            // shift works on either byte order. Even the faintest alpha counts as covered.
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) left = right = top = bottom = 0;  // an empty picture keeps one clear pixel
    // Comes after the empty case, so a blank picture that keeps its frame is still stored at full
    // size.
    if (p.keepFrame) {
        left = top = 0;
        right = p.width - 1;
        bottom = p.height - 1;
    }
    p.trimX = left;
    p.trimY = top;
    p.trimWidth = right - left + 1;
    p.trimHeight = bottom - top + 1;
    // Copies of the picture made while packing share this surface, and cairo frees it once the
    // last copy is gone.
    p.surface = std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy);
}

bool AtlasBuilder::write(const std::string& folder, const std::string& atlasName, const std::string& comment,
                         std::string* error) const {
    // Works on a copy, so the stored pictures stay unrendered and the same builder can write
    // again.
    std::vector<Picture> packed = pictures;
    for (Picture& p : packed) render(p);
    std::vector<PageSize> pages = pack(packed);
    if (pages.empty()) {
        *error = atlasName + ": a picture is larger than a page";
        return false;
    }
    std::ostringstream text;
    text << "# " << comment << "\n";
    for (size_t page = 0; page < pages.size(); ++page) {
        const std::string file = pageFileName(atlasName, int(page));
        text << "page " << pages[page].width << " " << pages[page].height << " " << file << "\n";
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pages[page].width, pages[page].height);
        cairo_t* cr = cairo_create(surface);
        for (const Picture& p : packed) {
            if (p.page != int(page)) continue;
            // Shifts the source so its first covered pixel lands at the packed place: with p.x =
            // 10 and trimX = 3 the surface starts at 7. The rectangle then keeps the trimmed-off
            // margin from being painted over neighbours.
            cairo_set_source_surface(cr, p.surface.get(), p.x - p.trimX, p.y - p.trimY);
            cairo_rectangle(cr, p.x, p.y, p.trimWidth, p.trimHeight);
            cairo_fill(cr);
            // Clear rows beneath the trimmed part: a height of 50 with trimY 5 and trimHeight 30
            // leaves 15.
            const int offsetY = p.height - (p.trimY + p.trimHeight);  // from the bottom left
            text << "region " << p.x << " " << p.y << " " << p.trimWidth << " " << p.trimHeight << " 0 " << p.trimX
                 << " " << offsetY << " " << p.width << " " << p.height << " " << p.name << "\n";
        }
        // A cairo context keeps its first error, so one check here, before it is destroyed, covers
        // all the copying above.
        cairo_status_t status = cairo_status(cr);
        cairo_destroy(cr);
        const std::string path = folder + "/" + file;
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            *error = "cannot write " + path + ": " + cairo_status_to_string(status);
            return false;
        }
    }
    const std::string atlasPath = folder + "/" + atlasName + ".txt";
    // Written after all the pages, so a page that fails leaves no new text naming it; pages
    // already saved stay on disk.
    std::ofstream out(atlasPath);
    out << text.str();
    if (!out) {
        *error = "cannot write " + atlasPath;
        return false;
    }
    return true;
}
