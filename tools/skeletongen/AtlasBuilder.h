// The pictures of one skeleton atlas: skeletongen hands it named pictures,
// each with its frame and a cairo drawing, and it packs them onto pages and
// writes the page PNGs and the atlas text our skeleton reader takes
// (platform/skeleton/FORMAT.md). Several skeletons may share one builder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// A rectangle in a drawing's own points, y up.
struct Frame {
    double left = 0, bottom = 0, width = 0, height = 0;
    double centreX() const { return left + width / 2; }
    double centreY() const { return bottom + height / 2; }
};

class AtlasBuilder {
public:
    using Draw = std::function<void(cairo_t*)>;

    // Creation: with mirror set every picture is drawn flipped left to right,
    // matching a skeleton written mirrored.
    explicit AtlasBuilder(bool mirror) : mirror(mirror) {}

    // Changes: a picture of frame.width x frame.height pixels; draw paints it
    // in the frame's coordinates (one point a pixel, y up). Names are unique.
    // Pictures are trimmed to what they cover unless keepFrame is set: a
    // mesh spreads its uvs across the whole frame.
    void add(const std::string& name, const Frame& frame, Draw draw, bool keepFrame = false);

    // Queries.
    // The frame of all draw covers (in its own coordinates, y up), grown by
    // margin on every side: a picture drawn in it is cut nowhere.
    static Frame inkFrame(const Draw& draw, double margin);
    bool has(const std::string& name) const;
    std::vector<std::string> names() const;

    // Packs and writes <folder>/<atlasName>.txt with its pages
    // <atlasName>.png, <atlasName>_2.png, ...; false with a message on failure.
    bool write(const std::string& folder, const std::string& atlasName, const std::string& comment,
               std::string* error) const;

private:
    struct Picture {
        std::string name;
        Frame frame;
        Draw draw;
        bool keepFrame = false;                                   // stored untrimmed
        int width = 0, height = 0;                                // the whole frame, in pixels
        std::shared_ptr<cairo_surface_t> surface;                 // the drawn frame; null until rendered
        int trimX = 0, trimY = 0, trimWidth = 0, trimHeight = 0;  // the covered pixels, y down
        int page = 0, x = 0, y = 0;                               // where packing put the trimmed picture, y down
    };
    struct PageSize {
        int width = 0, height = 0;
    };
    std::vector<PageSize> pack(std::vector<Picture>& pictures) const;
    std::vector<PageSize> packShelves(std::vector<Picture>& pictures, int pageWidth) const;
    void render(Picture& picture) const;

    bool mirror;                    // flip every picture left to right
    std::vector<Picture> pictures;  // in the order added
};
