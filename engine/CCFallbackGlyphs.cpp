#include "engine/CCFallbackGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <set>

#include "engine/CCBMFontConfiguration.h"
#include "engine/CCTexture2D.h"
#include "platform/base/CCLog.h"
#include "platform/base/GlyphRaster.h"

namespace engine {

namespace {

CCFallbackGlyphs* sharedGlyphs = nullptr;

// The private-use ids that stand for characters beyond 16 bits.
constexpr unsigned int kFirstStandIn = 0xE000;
constexpr unsigned int kLastStandIn = 0xF8FF;
// Pixels kept clear between two drawn glyphs, so filtering never bleeds.
constexpr int kGap = 2;

// Splits the colon-separated list and drops empty parts, so "a::b" gives a and b. After the last
// part, end is the list's size and from moves one past it, which ends the loop.
std::vector<std::string> buildFacePaths() {
    std::vector<std::string> paths;
    const std::string list = KELVARI_FALLBACK_FACES;
    size_t from = 0;
    while (from <= list.size()) {
        const size_t end = std::min(list.find(':', from), list.size());
        if (end > from) paths.push_back(list.substr(from, end - from));
        from = end + 1;
    }
    return paths;
}

platform::GlyphRaster::Style styleOf(const ccBMFontFallback& room) {
    platform::GlyphRaster::Style style;
    style.outline = room.outline;
    style.shadow = room.shadow;
    style.top = {room.top[0], room.top[1], room.top[2], room.top[3]};
    style.bottom = {room.bottom[0], room.bottom[1], room.bottom[2], room.bottom[3]};
    style.ink = {room.ink[0], room.ink[1], room.ink[2], room.ink[3]};
    return style;
}

// The painted glyph as the page's texels: RGBA bytes, premultiplied when the
// page is.
std::vector<unsigned char> texelsOf(const std::vector<uint32_t>& argb, bool premultiplied) {
    std::vector<unsigned char> rgba(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        const unsigned a = argb[i] >> 24;
        unsigned c[3] = {(argb[i] >> 16) & 0xFF, (argb[i] >> 8) & 0xFF, argb[i] & 0xFF};
        for (int k = 0; k < 3; ++k) {
            // The painted colours come premultiplied, so a straight-alpha page needs them divided
            // by alpha, rounded to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
            // Fully clear pixels skip the division by zero, and the cap keeps the result within a
            // byte.
            if (!premultiplied && a > 0) c[k] = std::min(255u, (c[k] * 255 + a / 2) / a);
            rgba[i * 4 + k] = static_cast<unsigned char>(c[k]);
        }
        rgba[i * 4 + 3] = static_cast<unsigned char>(a);
    }
    return rgba;
}

}  // namespace

// Where the next glyph goes in a font's free room: shelves filled left to
// right, top to bottom.
struct CCFallbackGlyphs::Room {
    CCTexture2D* page = nullptr;     // retained; the texture the glyphs are drawn into; null = none yet
    int nextX = 0;                   // the current shelf's first free column
    int shelfY = 0;                  // the current shelf's top row
    int shelfHeight = 0;             // its tallest glyph so far
    std::set<unsigned int> refused;  // characters no face has or no room was left for
};

CCFallbackGlyphs* CCFallbackGlyphs::shared() {
    if (sharedGlyphs == nullptr) {
        sharedGlyphs = new CCFallbackGlyphs();
        // Only the paths are stored here; the files are opened by the first faceFor call.
        sharedGlyphs->m_facePaths = buildFacePaths();
    }
    return sharedGlyphs;
}

void CCFallbackGlyphs::purge() {
    delete sharedGlyphs;
    sharedGlyphs = nullptr;
}

CCFallbackGlyphs::~CCFallbackGlyphs() {
    for (auto& entry : m_rooms) {
        // Balances the retain in usePage.
        if (entry.second->page != nullptr) entry.second->page->release();
        delete entry.second;
    }
    closeFaces();
}

// Faces go before the library, since FT_Done_FreeType frees the faces it still holds and a later
// FT_Done_Face would touch freed memory. Clearing the flag lets the next faceFor open m_facePaths
// afresh.
void CCFallbackGlyphs::closeFaces() {
    for (FT_FaceRec_* face : m_faces) FT_Done_Face(face);
    m_faces.clear();
    if (m_pLibrary != nullptr) FT_Done_FreeType(m_pLibrary);
    m_pLibrary = nullptr;
    m_bFacesOpened = false;
}

void CCFallbackGlyphs::setFacePaths(const std::vector<std::string>& paths) {
    closeFaces();
    m_facePaths = paths;
    // A refused character may exist in the new faces, so each gets another try. Glyphs already
    // drawn stay as they are.
    for (auto& entry : m_rooms) entry.second->refused.clear();
}

bool CCFallbackGlyphs::isStandIn(unsigned int id) {
    return id >= kFirstStandIn && id <= kLastStandIn;
}

void CCFallbackGlyphs::usePage(CCBMFontConfiguration* font, CCTexture2D* page) {
    if (font == nullptr || page == nullptr || !font->getFallback().present) return;
    Room*& room = m_rooms[font];
    if (room == nullptr) room = new Room();
    // The same page again keeps its glyphs and its shelf position, so calling this repeatedly
    // costs only the lookup.
    if (room->page == page) return;
    // The added glyphs' rectangles point at texels drawn on the previous page, which the new page
    // does not hold.
    font->removeAddedGlyphs();
    page->retain();
    if (room->page != nullptr) room->page->release();
    *room = Room();
    // The fresh Room starts its shelves at the top left again and has refused nothing.
    room->page = page;
}

// Tests sharedGlyphs instead of calling shared(), so freeing a font never creates the object.
// Rooms are keyed by address: an entry left behind could be taken for that of a later font
// allocated at the same place.
void CCFallbackGlyphs::forget(const CCBMFontConfiguration* font) {
    if (sharedGlyphs == nullptr) return;
    auto& rooms = sharedGlyphs->m_rooms;
    auto found = rooms.find(font);
    if (found == rooms.end()) return;
    if (found->second->page != nullptr) found->second->page->release();
    delete found->second;
    rooms.erase(found);
}

FT_FaceRec_* CCFallbackGlyphs::faceFor(unsigned int codePoint) {
    if (!m_bFacesOpened) {
        // Set before the attempt, so a failed start of FreeType or an unreadable face is not
        // retried for each character, only after closeFaces.
        m_bFacesOpened = true;
        if (FT_Init_FreeType(&m_pLibrary) != 0) {
            m_pLibrary = nullptr;
            return nullptr;
        }
        for (const std::string& path : m_facePaths) {
            FT_Face face = nullptr;
            if (FT_New_Face(m_pLibrary, path.c_str(), 0, &face) == 0) {
                m_faces.push_back(face);
            } else {
                CCLog("fallback glyphs: the face %s cannot be opened", path.c_str());
            }
        }
    }
    for (FT_FaceRec_* face : m_faces) {
        // Index 0 is FreeType's answer for a character the face lacks. The first face in list
        // order that has it wins.
        if (FT_Get_Char_Index(face, codePoint) != 0) return face;
    }
    return nullptr;
}

unsigned int CCFallbackGlyphs::idFor(unsigned int codePoint) {
    if (codePoint <= 0xFFFF) return codePoint;
    auto found = m_standIns.find(codePoint);
    if (found != m_standIns.end()) return found->second;
    const unsigned int next = kFirstStandIn + static_cast<unsigned int>(m_standIns.size());
    if (next > kLastStandIn) return 0;
    m_standIns[codePoint] = next;
    return next;
}

unsigned int CCFallbackGlyphs::glyphFor(CCBMFontConfiguration* font, unsigned int codePoint) {
    auto found = font != nullptr ? m_rooms.find(font) : m_rooms.end();
    if (found == m_rooms.end() || found->second->page == nullptr) return 0;
    Room& room = *found->second;
    if (room.refused.count(codePoint) != 0) return 0;
    const unsigned int id = idFor(codePoint);
    // Already a glyph of this font, so nothing is drawn.
    if (id != 0 && font->fontDefForCharacter(id) != nullptr) return id;
    if (id == 0 || !draw(font, room, codePoint, id)) {
        room.refused.insert(codePoint);
        return 0;
    }
    return id;
}

bool CCFallbackGlyphs::draw(CCBMFontConfiguration* font, Room& room, unsigned int codePoint, unsigned int id) {
    const ccBMFontFallback& free = font->getFallback();
    FT_FaceRec_* face = faceFor(codePoint);
    // texelsOf produces four bytes per pixel, so only an RGBA8888 page can take them.
    if (face == nullptr || room.page->getPixelFormat() != kCCTexture2DPixelFormat_RGBA8888) return false;
    // Set for each glyph because fonts of different sizes share the faces. A width of 0 means the
    // same as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(free.size));
    const platform::GlyphRaster::Style style = styleOf(free);
    platform::GlyphRaster::Glyph glyph;
    if (!platform::GlyphRaster::render(face, codePoint, style, free.base, glyph)) return false;
    // Starts a new shelf when the glyph would cross the right edge. With width 100, nextX 90 and a
    // glyph 20 wide, 110 > 100, so a shelf 30 tall at row 0 is followed by one at row 32.
    if (room.nextX + glyph.w > free.width) {
        room.shelfY += room.shelfHeight + kGap;
        room.nextX = 0;
        room.shelfHeight = 0;
    }
    if (glyph.w > free.width || room.shelfY + glyph.h > free.height) {
        CCLog("fallback glyphs: no room left on %s for U+%04X", font->getAtlasName().c_str(), codePoint);
        return false;
    }
    ccBMFontDef def{};
    def.charID = id;
    def.rect = CCRect(static_cast<float>(free.x + room.nextX), static_cast<float>(free.y + room.shelfY),
                      static_cast<float>(glyph.w), static_cast<float>(glyph.h));
    def.xOffset = static_cast<short>(glyph.xoffset);
    def.yOffset = static_cast<short>(glyph.yoffset);
    def.xAdvance = static_cast<short>(glyph.xadvance);
    // A glyph without pixels, such as a space, takes no room on the shelf but is still added below
    // for its advance.
    if (glyph.w > 0 && glyph.h > 0) {
        std::vector<uint32_t> argb(static_cast<size_t>(glyph.w) * glyph.h);
        platform::GlyphRaster::paint(glyph, style, argb.data(), glyph.w);
        const std::vector<unsigned char> texels = texelsOf(argb, room.page->hasPremultipliedAlpha());
        room.page->updateRect(texels.data(), static_cast<unsigned int>(def.rect.origin.x),
                              static_cast<unsigned int>(def.rect.origin.y), static_cast<unsigned int>(glyph.w),
                              static_cast<unsigned int>(glyph.h));
        room.nextX += glyph.w + kGap;
        room.shelfHeight = std::max(room.shelfHeight, glyph.h);
    }
    font->addGlyph(def);
    return true;
}

}  // namespace engine
