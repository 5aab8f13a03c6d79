/*
 * Parses a line-based text atlas into pages and regions. createFromFile reads the file and passes
 * its text to createFromText, which feeds the lines to parseLine and gives up at the first bad
 * one. Line order matters: a region belongs to the last page line before it, and its texture
 * coordinates are worked out from that page's size. Regions point at pages owned by the same
 * atlas, so they must not be used after it is gone.
 */
#include "platform/skeleton/spAtlas.h"

#include <fstream>
#include <sstream>

namespace spine {

namespace {

// The final slash stays, because joinPath puts folder and name together without adding one.
std::string atlasFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// folder + name with "dir/.." steps taken out, so that an atlas can name an
// image in a sibling folder and the texture cache sees one path per image.
std::string joinPath(const std::string& folder, const std::string& name) {
    // For "sprites/ui/" and "../ships/a.png", "ui" is pushed and then taken off again by "..",
    // which leaves "sprites/ships/a.png". A ".." with nothing before it to remove is kept.
    std::vector<std::string> parts;
    std::string joined = folder + name, part;
    std::istringstream steps(joined);
    bool absolute = !joined.empty() && joined[0] == '/';
    while (std::getline(steps, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else
            parts.push_back(part);
    }
    std::string path = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) path += (i ? "/" : "") + parts[i];
    return path;
}

// The rest of a line after the fields already read, without its leading
// blanks: names may hold spaces.
std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t start = rest.find_first_not_of(" \t");
    // Dropping a trailing carriage return gives the same names for files with Windows line ends.
    size_t end = rest.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : rest.substr(start, end - start + 1);
}

// The result is false in every case, so a caller can report and stop in one return statement;
// error may be null.
bool fail(std::string* error, int lineNumber, const std::string& what) {
    if (error) *error = "atlas line " + std::to_string(lineNumber) + ": " + what;
    return false;
}

}  // namespace

std::unique_ptr<spAtlas> spAtlas::createFromText(const std::string& text, const std::string& imageFolder,
                                                 std::string* error) {
    std::unique_ptr<spAtlas> atlas(new spAtlas());
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!atlas->parseLine(line, lineNumber, imageFolder, error)) return nullptr;
    }
    // Text that is empty or holds only comments passes the loop without an error and is caught
    // here.
    if (atlas->pages.empty()) {
        if (error) *error = "atlas has no page";
        return nullptr;
    }
    return atlas;
}

std::unique_ptr<spAtlas> spAtlas::createFromFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read atlas " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::unique_ptr<spAtlas> atlas = createFromText(text.str(), atlasFolderOf(path), error);
    // The parser's message knows only the line number, so the path is put in front of it here.
    if (!atlas && error) *error = path + ": " + *error;
    return atlas;
}

bool spAtlas::parseLine(const std::string& line, int lineNumber, const std::string& imageFolder, std::string* error) {
    std::istringstream in(line);
    std::string keyword;
    // Blank lines and # lines are accepted, but still count towards the line number in messages.
    if (!(in >> keyword) || keyword[0] == '#') return true;
    if (keyword == "page") {
        auto page = std::make_unique<spAtlasPage>();
        if (!(in >> page->width >> page->height) || page->width <= 0 || page->height <= 0)
            return fail(error, lineNumber, "page needs a positive width and height");
        page->name = restOfLine(in);
        if (page->name.empty()) return fail(error, lineNumber, "page needs an image name");
        page->imagePath = joinPath(imageFolder, page->name);
        pages.push_back(std::move(page));
        return true;
    }
    if (keyword != "region") return fail(error, lineNumber, "unknown keyword '" + keyword + "'");
    if (pages.empty()) return fail(error, lineNumber, "region before any page");
    auto region = std::make_unique<spAtlasRegion>();
    int rotate = 0;
    if (!(in >> region->x >> region->y >> region->width >> region->height >> rotate >> region->offsetX >>
          region->offsetY >> region->originalWidth >> region->originalHeight))
        return fail(error, lineNumber,
                    "region needs x y width height rotate offsetX offsetY originalWidth originalHeight");
    region->name = restOfLine(in);
    if (region->name.empty()) return fail(error, lineNumber, "region needs a name");
    const spAtlasPage& page = *pages.back();
    region->rotate = rotate != 0;
    // width and height describe the upright picture. One of 30 by 10 stored rotated covers 10 by
    // 30 pixels of the page, and the bounds and texture coordinates use that covered size.
    int coveredWidth = region->rotate ? region->height : region->width;
    int coveredHeight = region->rotate ? region->width : region->height;
    // The covered size is subtracted from the page size rather than added to x or y, so a huge x
    // or y in the file cannot overflow the sum.
    if (region->x < 0 || region->y < 0 || coveredWidth <= 0 || coveredHeight <= 0 ||
        region->x > page.width - coveredWidth || region->y > page.height - coveredHeight)
        return fail(error, lineNumber, "region '" + region->name + "' lies outside its page");
    if (region->originalWidth < region->width || region->originalHeight < region->height)
        return fail(error, lineNumber, "region '" + region->name + "' is larger than its original size");
    // The pointer stays valid while pages grows, since the vector holds pointers and the page
    // itself does not move.
    region->page = &page;
    // On a page 100 wide, x 20 with a covered width of 10 gives u 0.2 and u2 0.3.
    region->u = float(region->x) / float(page.width);
    region->v = float(region->y) / float(page.height);
    region->u2 = float(region->x + coveredWidth) / float(page.width);
    region->v2 = float(region->y + coveredHeight) / float(page.height);
    regions.push_back(std::move(region));
    return true;
}

// A linear search in file order, so the first of several regions with the same name wins; null
// when there is none.
const spAtlasRegion* spAtlas::findRegion(const std::string& name) const {
    for (const auto& region : regions)
        if (region->name == name) return region.get();
    return nullptr;
}

}  // namespace spine
