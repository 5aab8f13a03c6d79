// A bitmap font read from its ".fnt" descriptor (the text form of the BMFont
// format): the glyph rectangles, offsets and advances, the kerning pairs, the
// line height and the path of its one page image. Configurations are cached
// by descriptor name, so every label of one font shares one; the bitmap-font
// label is the only user.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

// One glyph of a font; the rectangle is in pixels of the page image.
struct ccBMFontDef {
    unsigned int charID;
    CCRect rect;
    short xOffset;
    short yOffset;
    short xAdvance;
};

// The info line's padding; stored, not used by layout.
struct ccBMFontPadding {
    int left;
    int top;
    int right;
    int bottom;
};

// The "fallback" line of the game's fonts: the room the page leaves free
// (pixels of the page image) for the letters drawn at run time from other
// faces, the size and baseline to draw them at, and how the font colours its
// letters (outline and shadow in pixels; fill top, fill bottom and ink as
// red, green, blue, alpha from 0 to 1). present is false for a font without.
struct ccBMFontFallback {
    bool present = false;
    int x = 0, y = 0, width = 0, height = 0;
    int size = 0, base = 0, outline = 0, shadow = 0;
    double top[4] = {1, 1, 1, 1};
    double bottom[4] = {1, 1, 1, 1};
    double ink[4] = {0, 0, 0, 1};
};

class CCBMFontConfiguration : public CCObject {
public:
    // Creation: null when the descriptor cannot be read.
    CCBMFontConfiguration();
    ~CCBMFontConfiguration() override;
    static CCBMFontConfiguration* create(const char* fntFile);
    bool initWithFNTfile(const char* fntFile);
    // Reads the descriptor: the set of glyph ids, or null when unreadable.
    std::set<unsigned int>* parseFile(const char* fntFile);

    // Queries. fontDefForCharacter is null for a character the font lacks;
    // kerningAmount is 0 for a pair without kerning.
    const ccBMFontDef* fontDefForCharacter(unsigned int charID) const;
    int kerningAmount(unsigned int first, unsigned int second) const;
    std::set<unsigned int>* getCharacterSet() const { return m_pCharacterSet; }
    int getCommonHeight() const { return m_nCommonHeight; }
    const ccBMFontPadding& getPadding() const { return m_tPadding; }
    const std::string& getAtlasName() const { return m_sAtlasName; }
    // Whether every glyph lies inside a page image of that many pixels.
    bool glyphsFitPage(const CCSize& pagePixels) const;
    const ccBMFontFallback& getFallback() const { return m_tFallback; }

    // Changes: a glyph drawn at run time into the fallback room, and
    // forgetting every glyph so added (the descriptor's own stay).
    void addGlyph(const ccBMFontDef& def);
    void removeAddedGlyphs();

private:
    struct GlyphEntry;
    struct KerningEntry;

    void parseLine(const std::string& line, const char* fntFile);
    void parseInfoLine(const std::string& line);
    void parseCommonLine(const std::string& line);
    void parsePageLine(const std::string& line, const char* fntFile);
    void parseCharLine(const std::string& line);
    void parseKerningLine(const std::string& line);
    void parseFallbackLine(const std::string& line);
    void storeGlyph(const ccBMFontDef& def);
    void purgeTables();
    bool glyphsInside(const CCSize& pagePixels) const;

    GlyphEntry* m_pFontDefDictionary;  // uthash table by character id; null = empty
    int m_nCommonHeight;               // line height in pixels
    ccBMFontPadding m_tPadding;
    std::string m_sAtlasName;                 // page image path; empty = none
    KerningEntry* m_pKerningDictionary;       // uthash table by pair key; null = empty
    std::set<unsigned int>* m_pCharacterSet;  // owned; null until parsed
    mutable CCSize m_checkedPage;             // the page size glyphsFitPage last checked; -1 x -1 = none
    mutable bool m_checkedPageFits;           // its answer
    ccBMFontFallback m_tFallback;             // the room for glyphs drawn at run time
    std::vector<unsigned int> m_addedGlyphs;  // the ids addGlyph stored, in order
};

// The shared configuration of a descriptor, loaded on first use; null when it
// cannot be read (a failed load is not cached).
CCBMFontConfiguration* loadFontConfiguration(const char* fntFile);
// Forgets every cached configuration; labels keep the ones they hold.
void purgeFontConfigurations();

}  // namespace engine
