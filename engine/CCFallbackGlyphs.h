// The letters a player's names need that the baked bitmap fonts lack (CJK,
// emoji and other scripts): each is drawn on first use by FreeType from the
// system's fallback faces, coloured as its font colours its own letters, into
// the room the font leaves free on its page, and from then on is a glyph of
// that font like any other. The bitmap-font label asks it for every
// character its font lacks.
#pragma once

#include <map>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class CCBMFontConfiguration;
class CCTexture2D;

class CCFallbackGlyphs {
public:
    static CCFallbackGlyphs* shared();
    // Closes the faces and forgets every font's room.
    static void purge();

    // Creation: the faces to draw from, in order of preference (the build's
    // list by default). A face that cannot be opened is passed over.
    void setFacePaths(const std::vector<std::string>& paths);

    // Changes. Makes the font's drawn glyphs those of page, the texture its
    // labels draw from: when the page is not the one they were drawn into
    // (the texture cache let it go and loaded it again), they are forgotten,
    // to be drawn again on the next use.
    void usePage(CCBMFontConfiguration* font, CCTexture2D* page);
    // The glyph id a label places for the character: its code point when
    // that fits a label's 16-bit text, else a private-use id standing for
    // it; 0 when no face has the character, the font leaves no room for it
    // or its page cannot be written. Draws the glyph on first use.
    unsigned int glyphFor(CCBMFontConfiguration* font, unsigned int codePoint);
    // Forgets the font's room (its configuration is being freed); nothing
    // when no glyph was ever asked for.
    static void forget(const CCBMFontConfiguration* font);

    // Queries: whether id is one of the private-use ids glyphFor hands out.
    static bool isStandIn(unsigned int id);

private:
    struct Room;

    CCFallbackGlyphs() = default;
    ~CCFallbackGlyphs();
    FT_FaceRec_* faceFor(unsigned int codePoint);
    unsigned int idFor(unsigned int codePoint);
    bool draw(CCBMFontConfiguration* font, Room& room, unsigned int codePoint, unsigned int id);
    void closeFaces();

    std::vector<std::string> m_facePaths;                   // the faces to open, in order
    FT_LibraryRec_* m_pLibrary = nullptr;                   // null until the first face is needed
    std::vector<FT_FaceRec_*> m_faces;                      // the faces that opened
    bool m_bFacesOpened = false;                            // whether m_facePaths were tried
    std::map<const CCBMFontConfiguration*, Room*> m_rooms;  // each font's room; owned
    std::map<unsigned int, unsigned int> m_standIns;        // code point beyond 16 bits -> private-use id
};

}  // namespace engine
