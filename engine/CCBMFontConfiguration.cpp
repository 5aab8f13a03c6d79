/*
 * Reads a bitmap font's text descriptor line by line into hash tables and answers glyph, kerning
 * and page-fit queries from them. loadFontConfiguration looks in the shared dictionary first; on a
 * miss it takes a configuration that is already decoded or creates one, whose parseFile splits the
 * text and passes the lines to parseLine. Descriptor glyphs and glyphs added at run time both go
 * through storeGlyph, which keeps the glyph table, the set of ids and the remembered page-fit
 * answer in step. The set must exist before a glyph is stored, so parsing comes before addGlyph.
 */
#include "engine/CCBMFontConfiguration.h"

#include <uthash.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/CCDictionary.h"
#include "engine/CCFallbackGlyphs.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/CCTextureCache.h"

namespace engine {

// uthash links the entries themselves and needs the key as a field, hence the copy of
// fontDef.charID. Entries are separate heap objects, so a pointer to fontDef stays good while the
// table grows.
struct CCBMFontConfiguration::GlyphEntry {
    unsigned int key;  // the character id
    ccBMFontDef fontDef;
    UT_hash_handle hh;
};

// Both ids are packed into one int, so a pair is found with a single integer lookup.
struct CCBMFontConfiguration::KerningEntry {
    int key;  // first x 65536 | second
    int amount;
    UT_hash_handle hh;
};

namespace {

CCDictionary* configurations = nullptr;  // descriptor name -> configuration; null until first use

bool startsWith(const std::string& line, const char* prefix) {
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

// The value text of "name=" in the line: from after the '=' to the next
// space or the end; empty when the field is missing.
std::string fieldValue(const std::string& line, const char* name) {
    const std::string key = std::string(name) + "=";
    // The first match in the line counts; the '=' in the key keeps "x" from matching "xoffset=" or
    // "xadvance=".
    const size_t start = line.find(key);
    if (start == std::string::npos) {
        return std::string();
    }
    const size_t from = start + key.size();
    // For "id" in "char id=65 x=10" the value runs from after the '=' to before the blank, giving
    // "65".
    const size_t end = line.find(' ', from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Decimal scans in the manner of sscanf's %d, %u and %hd: leading blanks
// skipped, the value left unchanged when no digits follow.
bool scanLong(const std::string& text, long& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    // strtol leaves end at begin when it converts nothing, which tells a missing number from a
    // real 0.
    if (end == begin) {
        return false;
    }
    out = value;
    return true;
}

// A missing field leaves out as it was, so callers set their default before scanning.
void scanInt(const std::string& text, int& out) {
    long value = 0;
    if (scanLong(text, value)) {
        out = static_cast<int>(value);
    }
}

void scanShort(const std::string& text, short& out) {
    long value = 0;
    if (scanLong(text, value)) {
        out = static_cast<short>(value);
    }
}

// strtoul covers the whole unsigned int range, which strtol could not do where long has 32 bits.
void scanUnsigned(const std::string& text, unsigned int& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const unsigned long value = std::strtoul(begin, &end, 10);
    if (end != begin) {
        out = static_cast<unsigned int>(value);
    }
}

void scanFloat(const std::string& text, float& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    if (end != begin) {
        out = value;
    }
}

// The first id goes into the upper 16 bits and the low 16 bits of the second below it: 65 and 86
// give 65 x 65536 + 86 = 4259926.
int kerningKey(unsigned int first, unsigned int second) {
    return static_cast<int>((first << 16) | (second & 0xffffu));
}

// The descriptor's configuration: the decoded files' when they have it,
// else read from the file.
CCBMFontConfiguration* readFontConfiguration(const char* fntFile) {
    // A configuration found here saves reading and parsing the file; otherwise control falls
    // through to create.
    if (CCTextureCache::DecodedFiles* decoded = CCTextureCache::decodedFiles()) {
        const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile);
        if (CCBMFontConfiguration* known = decoded->fontOfFile(fntFile, fullPath)) {
            return known;
        }
    }
    return CCBMFontConfiguration::create(fntFile);
}

}  // namespace

CCBMFontConfiguration::CCBMFontConfiguration()
    : m_pFontDefDictionary(nullptr),
      m_nCommonHeight(0),
      m_tPadding{0, 0, 0, 0},
      m_pKerningDictionary(nullptr),
      m_pCharacterSet(nullptr),
      m_checkedPage(-1.0f, -1.0f),
      m_checkedPageFits(false) {}

CCBMFontConfiguration::~CCBMFontConfiguration() {
    CCFallbackGlyphs::forget(this);
    purgeTables();
    delete m_pCharacterSet;
}

void CCBMFontConfiguration::purgeTables() {
    GlyphEntry* glyph = nullptr;
    GlyphEntry* nextGlyph = nullptr;
    // HASH_ITER fetches the next entry before the body runs, so the current one can be unlinked
    // and deleted. Unlinking the last entry sets the table pointer back to null.
    HASH_ITER(hh, m_pFontDefDictionary, glyph, nextGlyph) {
        HASH_DEL(m_pFontDefDictionary, glyph);
        delete glyph;
    }
    KerningEntry* pair = nullptr;
    KerningEntry* nextPair = nullptr;
    HASH_ITER(hh, m_pKerningDictionary, pair, nextPair) {
        HASH_DEL(m_pKerningDictionary, pair);
        delete pair;
    }
}

// On success the only reference passes to the autorelease pool, so a caller that keeps the
// configuration must retain it.
CCBMFontConfiguration* CCBMFontConfiguration::create(const char* fntFile) {
    auto* configuration = new CCBMFontConfiguration();
    if (configuration->initWithFNTfile(fntFile)) {
        configuration->autorelease();
        return configuration;
    }
    configuration->release();
    return nullptr;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* fntFile) {
    m_pCharacterSet = parseFile(fntFile);
    return m_pCharacterSet != nullptr;
}

// The returned set is the member itself and stays owned by the configuration, so callers must not
// delete it. Missing or empty contents give null before any table is touched, while a descriptor
// without char lines succeeds with an empty set.
std::set<unsigned int>* CCBMFontConfiguration::parseFile(const char* fntFile) {
    if (fntFile == nullptr) {
        return nullptr;
    }
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile);
    CCString* contents = CCString::createWithContentsOfFile(fullPath.c_str());
    if (contents == nullptr || contents->length() == 0) {
        return nullptr;
    }
    delete m_pCharacterSet;
    // The set has to be there before the loop, because storeGlyph inserts into it.
    m_pCharacterSet = new std::set<unsigned int>();
    const std::string text = contents->getCString();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops.
        if (end == std::string::npos) {
            end = text.size();
        }
        parseLine(text.substr(start, end - start), fntFile);
        start = end + 1;
    }
    return m_pCharacterSet;
}

// The first matching prefix wins, so the order matters: "chars count=95" also starts with "char"
// and, without its own earlier branch, would be stored as an empty glyph with id 0. Lines with
// other tags are ignored.
void CCBMFontConfiguration::parseLine(const std::string& line, const char* fntFile) {
    if (startsWith(line, "info face")) {
        parseInfoLine(line);
    } else if (startsWith(line, "common lineHeight")) {
        parseCommonLine(line);
    } else if (startsWith(line, "page id")) {
        parsePageLine(line, fntFile);
    } else if (startsWith(line, "chars c")) {
        // the count line
    } else if (startsWith(line, "char")) {
        parseCharLine(line);
    } else if (startsWith(line, "kerning first")) {
        parseKerningLine(line);
    } else if (startsWith(line, "fallback ")) {
        parseFallbackLine(line);
    }
}

void CCBMFontConfiguration::parseInfoLine(const std::string& line) {
    // "padding=top,right,bottom,left"
    const std::string value = fieldValue(line, "padding");
    // Starting from the present padding means that sides the line leaves out, or that follow an
    // unreadable number, keep their values.
    int parts[4] = {m_tPadding.top, m_tPadding.right, m_tPadding.bottom, m_tPadding.left};
    size_t from = 0;
    for (int i = 0; i < 4 && from <= value.size(); ++i) {
        const size_t comma = value.find(',', from);
        long number = 0;
        if (!scanLong(value.substr(from, comma == std::string::npos ? std::string::npos : comma - from), number)) {
            break;
        }
        parts[i] = static_cast<int>(number);
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    // The line starts with top but the struct with left: "1,2,3,4" becomes left 4, top 1, right 2,
    // bottom 3.
    m_tPadding = ccBMFontPadding{parts[3], parts[0], parts[1], parts[2]};
}

void CCBMFontConfiguration::parseCommonLine(const std::string& line) {
    scanInt(fieldValue(line, "lineHeight"), m_nCommonHeight);
}

void CCBMFontConfiguration::parsePageLine(const std::string& line, const char* fntFile) {
    const size_t open = line.find('"');
    // Both quotes must be found, else the name is empty. In page id=0 file="font.png" they stand
    // at 15 and 24, so 24 - 15 - 1 = 8 characters are taken.
    const size_t close = open == std::string::npos ? std::string::npos : line.find('"', open + 1);
    const std::string name = close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
    m_sAtlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(name.c_str(), fntFile);
}

void CCBMFontConfiguration::parseCharLine(const std::string& line) {
    // Fields absent from the line stay 0, and the glyph is stored all the same.
    ccBMFontDef def{0, CCRect(), 0, 0, 0};
    scanUnsigned(fieldValue(line, "id"), def.charID);
    scanFloat(fieldValue(line, "x"), def.rect.origin.x);
    scanFloat(fieldValue(line, "y"), def.rect.origin.y);
    scanFloat(fieldValue(line, "width"), def.rect.size.width);
    scanFloat(fieldValue(line, "height"), def.rect.size.height);
    scanShort(fieldValue(line, "xoffset"), def.xOffset);
    scanShort(fieldValue(line, "yoffset"), def.yOffset);
    scanShort(fieldValue(line, "xadvance"), def.xAdvance);

    storeGlyph(def);
}

void CCBMFontConfiguration::storeGlyph(const ccBMFontDef& def) {
    // A repeated id: the later definition wins.
    GlyphEntry* entry = nullptr;
    HASH_FIND(hh, m_pFontDefDictionary, &def.charID, sizeof(unsigned int), entry);
    if (entry == nullptr) {
        entry = new GlyphEntry();
        // HASH_ADD hashes the key field, so it must be filled in first.
        entry->key = def.charID;
        HASH_ADD(hh, m_pFontDefDictionary, key, sizeof(unsigned int), entry);
    }
    // Overwriting in place keeps pointers handed out by fontDefForCharacter valid; they then show
    // the new definition.
    entry->fontDef = def;
    m_pCharacterSet->insert(def.charID);
    // The new rectangle may reach outside the page, so the remembered answer no longer holds.
    m_checkedPage = CCSize(-1.0f, -1.0f);
}

void CCBMFontConfiguration::parseKerningLine(const std::string& line) {
    int first = 0;
    int second = 0;
    int amount = 0;
    scanInt(fieldValue(line, "first"), first);
    scanInt(fieldValue(line, "second"), second);
    scanInt(fieldValue(line, "amount"), amount);
    // The product is formed in unsigned arithmetic because a first id of 32768 or more would
    // overflow a signed int. The result must equal what kerningKey builds, or lookups miss the
    // pair.
    const int key = static_cast<int>(static_cast<unsigned int>(first) * 65536u | static_cast<unsigned int>(second));
    KerningEntry* entry = nullptr;
    HASH_FIND_INT(m_pKerningDictionary, &key, entry);
    if (entry == nullptr) {
        entry = new KerningEntry();
        entry->key = key;
        HASH_ADD_INT(m_pKerningDictionary, key, entry);
    }
    entry->amount = amount;
}

namespace {

// "top=r,g,b,a": the four channels; those not given stay as they were.
void scanChannels(const std::string& text, double* channels) {
    size_t from = 0;
    for (int i = 0; i < 4 && from <= text.size(); ++i) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string part = text.substr(from, comma - from);
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        // Values are clamped to 0 to 1, and an unreadable or non-finite one is skipped while the
        // scan goes on: "0.5,,2" sets the first channel to 0.5, leaves the second and sets the
        // third to 1.
        if (end != part.c_str() && std::isfinite(value)) channels[i] = std::min(1.0, std::max(0.0, value));
        from = comma + 1;
    }
}

}  // namespace

void CCBMFontConfiguration::parseFallbackLine(const std::string& line) {
    // Starts from the struct's defaults, so a line lacking width, height or size ends with 0 there
    // and fails the range test below.
    ccBMFontFallback room;
    scanInt(fieldValue(line, "x"), room.x);
    scanInt(fieldValue(line, "y"), room.y);
    scanInt(fieldValue(line, "width"), room.width);
    scanInt(fieldValue(line, "height"), room.height);
    scanInt(fieldValue(line, "size"), room.size);
    scanInt(fieldValue(line, "base"), room.base);
    scanInt(fieldValue(line, "outline"), room.outline);
    scanInt(fieldValue(line, "shadow"), room.shadow);
    scanChannels(fieldValue(line, "top"), room.top);
    scanChannels(fieldValue(line, "bottom"), room.bottom);
    scanChannels(fieldValue(line, "ink"), room.ink);
    // A room outside any page, a size FreeType cannot draw at or outlines
    // wider than a letter are a damaged line: the font draws no fallback.
    room.present = room.x >= 0 && room.y >= 0 && room.width > 0 && room.height > 0 && room.width <= 8192 &&
                   room.height <= 8192 && room.size > 0 && room.size <= 256 && room.outline >= 0 && room.outline <= 8 &&
                   room.shadow >= 0 && room.shadow <= 8;
    // The numbers are stored even when the test fails, so readers must look at present first. A
    // later fallback line replaces the earlier one whole.
    m_tFallback = room;
}

// The id is recorded so that removeAddedGlyphs can find it again. That method deletes by id, so
// only ids the descriptor lacks belong here.
void CCBMFontConfiguration::addGlyph(const ccBMFontDef& def) {
    storeGlyph(def);
    m_addedGlyphs.push_back(def.charID);
}

void CCBMFontConfiguration::removeAddedGlyphs() {
    for (unsigned int id : m_addedGlyphs) {
        GlyphEntry* entry = nullptr;
        HASH_FIND(hh, m_pFontDefDictionary, &id, sizeof(unsigned int), entry);
        // An id added twice is listed twice, and its entry is already gone the second time.
        if (entry != nullptr) {
            HASH_DEL(m_pFontDefDictionary, entry);
            delete entry;
        }
        if (m_pCharacterSet != nullptr) m_pCharacterSet->erase(id);
    }
    m_addedGlyphs.clear();
    m_checkedPage = CCSize(-1.0f, -1.0f);
}

// The pointer leads into the table and is valid until the glyph is removed or the configuration
// destroyed.
const ccBMFontDef* CCBMFontConfiguration::fontDefForCharacter(unsigned int charID) const {
    GlyphEntry* entry = nullptr;
    HASH_FIND(hh, m_pFontDefDictionary, &charID, sizeof(unsigned int), entry);
    return entry != nullptr ? &entry->fontDef : nullptr;
}

int CCBMFontConfiguration::kerningAmount(unsigned int first, unsigned int second) const {
    if (m_pKerningDictionary == nullptr) {
        return 0;
    }
    const int key = kerningKey(first, second);
    KerningEntry* entry = nullptr;
    HASH_FIND_INT(m_pKerningDictionary, &key, entry);
    return entry != nullptr ? entry->amount : 0;
}

// Every label of the font asks at its creation: the answer for the last
// page size asked is kept until a glyph is added.
bool CCBMFontConfiguration::glyphsFitPage(const CCSize& pagePixels) const {
    if (pagePixels.width != m_checkedPage.width || pagePixels.height != m_checkedPage.height) {
        m_checkedPageFits = glyphsInside(pagePixels);
        m_checkedPage = pagePixels;
    }
    return m_checkedPageFits;
}

bool CCBMFontConfiguration::glyphsInside(const CCSize& pagePixels) const {
    // Follows uthash's own links through the entries; an empty table skips the loop and fits any
    // page.
    for (GlyphEntry* entry = m_pFontDefDictionary; entry != nullptr; entry = static_cast<GlyphEntry*>(entry->hh.next)) {
        const CCRect& r = entry->fontDef.rect;
        // The finite tests are needed because strtof accepts "nan", and comparisons with NaN are
        // false and would let it pass. Touching the edge is allowed: on a page 512 wide, x 500
        // with width 12 fits and width 13 does not.
        if (!std::isfinite(r.origin.x) || !std::isfinite(r.origin.y) || !std::isfinite(r.size.width) ||
            !std::isfinite(r.size.height) || r.origin.x < 0 || r.origin.y < 0 || r.size.width < 0 ||
            r.size.height < 0 || r.origin.x + r.size.width > pagePixels.width ||
            r.origin.y + r.size.height > pagePixels.height) {
            return false;
        }
    }
    return true;
}

// The shared cache -------------------------------------------------------------------

CCBMFontConfiguration* loadFontConfiguration(const char* fntFile) {
    if (fntFile == nullptr) {
        return nullptr;
    }
    if (configurations == nullptr) {
        configurations = new CCDictionary();
    }
    auto* configuration = static_cast<CCBMFontConfiguration*>(configurations->objectForKey(fntFile));
    if (configuration == nullptr) {
        configuration = readFontConfiguration(fntFile);
        if (configuration != nullptr) {
            // The dictionary's retain keeps the configuration alive after the autorelease pool
            // drops its reference.
            configurations->setObject(configuration, fntFile);
        }
    }
    return configuration;
}

void purgeFontConfigurations() {
    if (configurations != nullptr) {
        configurations->removeAllObjects();
        configurations->release();
        // Back to null so that the next load builds a new dictionary instead of using the released
        // one.
        configurations = nullptr;
    }
}

}  // namespace engine
