// A texture atlas of skeletal animations: the pages (images) and the named
// regions cut from them. The skeleton reader binds region and mesh
// attachments to its regions; the skeleton manager looks regions up by name
// to re-skin characters and craft; the skeleton node draws from its pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spine {

// One image of the atlas.
struct spAtlasPage {
    std::string name;       // image file name as written in the atlas
    std::string imagePath;  // the name joined to the atlas file's folder ("a/../" removed)
    int width = 0;          // in pixels
    int height = 0;
};

// One picture on a page. x, y, width, height are in page pixels with y down;
// a rotated region is stored turned 90 degrees clockwise, so it covers
// height x width pixels of its page.
struct spAtlasRegion {
    std::string name;
    const spAtlasPage* page = nullptr;
    int x = 0, y = 0;
    int width = 0, height = 0;  // the trimmed picture, unrotated
    bool rotate = false;
    int offsetX = 0, offsetY = 0;  // trimmed picture inside the original, from its bottom left
    int originalWidth = 0, originalHeight = 0;
    float u = 0, v = 0, u2 = 0, v2 = 0;  // texture coordinates of the covered page rectangle
};

class spAtlas {
public:
    // Creation: reads the atlas text; null with a message in *error on
    // malformed text or an unreadable file. imageFolder prefixes page names.
    static std::unique_ptr<spAtlas> createFromText(const std::string& text, const std::string& imageFolder,
                                                   std::string* error);
    static std::unique_ptr<spAtlas> createFromFile(const std::string& path, std::string* error);

    // Queries.
    const spAtlasRegion* findRegion(const std::string& name) const;  // null when absent
    const std::vector<std::unique_ptr<spAtlasPage>>& getPages() const { return pages; }
    const std::vector<std::unique_ptr<spAtlasRegion>>& getRegions() const { return regions; }

private:
    bool parseLine(const std::string& line, int lineNumber, const std::string& imageFolder, std::string* error);

    std::vector<std::unique_ptr<spAtlasPage>> pages;      // in file order
    std::vector<std::unique_ptr<spAtlasRegion>> regions;  // in file order; each on the page before it
};

}  // namespace spine
