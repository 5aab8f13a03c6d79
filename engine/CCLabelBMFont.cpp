/*
 * Turns a UTF-8 string into positioned glyph sprites inside a sprite batch. Text passes through
 * conversion to UTF-16 and glyph substitution into setText, and updateLabel then lays out the
 * source unwrapped, measures those sprites to find line breaks, lays out again if breaks were
 * added, and shifts the lines for alignment. Sprites are tied to characters by tag, the index in
 * m_sString, and are hidden and reused instead of destroyed. m_bLaidOut records whether the
 * sprites match the source text, so scale and anchor changes can skip needless work. Colour and
 * opacity are stored on the label and pushed to the sprites.
 */
#include "engine/CCLabelBMFont.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "engine/CCArray.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCFallbackGlyphs.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/ccUTF8.h"
#include "platform/base/CCLog.h"

namespace engine {

namespace {

constexpr unsigned short kNewline = '\n';
constexpr unsigned short kReplacementCharacter = 0xFFFD;

// Multiplies two channels where 255 stands for one. The product is computed as int, at most 65025,
// so it cannot overflow, and the division rounds down: 200 under a parent of 128 gives 25600 / 255
// = 100.
GLubyte scaledChannel(GLubyte value, GLubyte parent) {
    return static_cast<GLubyte>(value * parent / 255);
}

// Where a glyph's box starts and ends horizontally, in the label's scaled units.
float leftOf(CCSprite* glyph, float scaleX) {
    // Glyph positions are in the label's own units while the wrap width is in scaled ones, so
    // edges are multiplied before they are compared. A centred glyph 20 wide at x 30 starts at 20,
    // which is 40 at scale 2.
    return (glyph->getPosition().x - glyph->getContentSize().width * glyph->getAnchorPoint().x) * scaleX;
}

float rightOf(CCSprite* glyph, float scaleX) {
    return (glyph->getPosition().x + glyph->getContentSize().width * glyph->getAnchorPoint().x) * scaleX;
}

void appendTo(std::vector<unsigned short>& to, const std::vector<unsigned short>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// A child's colour and opacity side: the glyphs are plain sprites, found by
// their exact type without a cross-cast; any other child is asked.
CCRGBAProtocol* rgbaOf(CCObject* child) {
    // typeid matches the exact class, so an object of a class derived from CCSprite goes through
    // the dynamic_cast as well. That cast gives null for a child without a colour side, which is
    // why the callers test the result. The child itself must not be null.
    if (typeid(*child) == typeid(CCSprite)) {
        return static_cast<CCSprite*>(child);
    }
    return dynamic_cast<CCRGBAProtocol*>(child);
}

// Ends a line: the word so far loses its trailing blanks and gets a newline.
void flushLine(std::vector<unsigned short>& lastWord, std::vector<unsigned short>& result) {
    // Trimming has to come before the newline is added, since it works from the end of the word.
    // The word is left empty, ready to collect the next line.
    trimTrailingWhitespace(lastWord);
    lastWord.push_back(kNewline);
    appendTo(result, lastWord);
    lastWord.clear();
}

}  // namespace

// Creation ---------------------------------------------------------------------

CCLabelBMFont::CCLabelBMFont()
    : m_eAlignment(kCCTextAlignmentCenter),
      m_fWidth(-1.0f),
      m_pConfiguration(nullptr),
      m_bLineBreakWithoutSpace(false),
      m_tImageOffset(CCPointZero),
      m_cDisplayedOpacity(255),
      m_cRealOpacity(255),
      m_tDisplayedColor(ccWHITE),
      m_tRealColor(ccWHITE),
      m_bCascadeColorEnabled(true),
      m_bCascadeOpacityEnabled(true),
      m_bIsOpacityModifyRGB(false),
      m_bLaidOut(false),
      m_fLaidOutScaleX(1.0f) {}

CCLabelBMFont::~CCLabelBMFont() {
    // Gives back the reference taken in initWithString. It is null for a label that never loaded a
    // font.
    if (m_pConfiguration != nullptr) {
        m_pConfiguration->release();
    }
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile) {
    return createWithAlignment(text, fntFile, -1.0f, kCCTextAlignmentLeft, CCPointZero);
}

CCLabelBMFont* CCLabelBMFont::createWithWidth(const char* text, const char* fntFile, float width) {
    return createWithAlignment(text, fntFile, width, kCCTextAlignmentLeft, CCPointZero);
}

CCLabelBMFont* CCLabelBMFont::createWithAlignment(const char* text, const char* fntFile, float width,
                                                  CCTextAlignment alignment, const CCPoint& imageOffset) {
    auto* label = new CCLabelBMFont();
    if (label->initWithString(text, fntFile, width, alignment, imageOffset)) {
        label->autorelease();
        return label;
    }
    // Drops the only reference, which destroys the label. A font configuration already retained by
    // the failed initialisation is released in the destructor.
    label->release();
    return nullptr;
}

bool CCLabelBMFont::init() {
    return initWithString(nullptr, nullptr, -1.0f, kCCTextAlignmentLeft, CCPointZero);
}

// Loads the font and its page, sets up the batch, resets the display state and lays out the text,
// in that order. A null or empty font name is accepted and gives a label without glyphs, while a
// named font that cannot be used makes it return false.
bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                   const CCPoint& imageOffset) {
    CCTexture2D* texture = nullptr;
    if (fntFile != nullptr && fntFile[0] != '\0') {
        CCBMFontConfiguration* configuration = loadFontConfiguration(fntFile);
        if (configuration == nullptr) {
            return false;
        }
        // The new configuration is retained before the old one is released, because both can be
        // the same object when a label is initialised again with the same font.
        configuration->retain();
        if (m_pConfiguration != nullptr) {
            m_pConfiguration->release();
        }
        m_pConfiguration = configuration;
        m_sFntFile = fntFile;
        texture = CCTextureCache::sharedTextureCache()->addImage(configuration->getAtlasName().c_str());
        if (texture == nullptr) {
            CCLog("bitmap font %s: page image %s cannot be loaded", fntFile, configuration->getAtlasName().c_str());
            return false;
        }
        // Glyph rectangles outside the page would sample beyond the image.
        if (!configuration->glyphsFitPage(texture->getContentSizeInPixels())) {
            CCLog("bitmap font %s: a glyph lies outside its page image", fntFile);
            return false;
        }
    } else {
        // Without a font the batch still needs a texture object, so it gets an empty one.
        texture = new CCTexture2D();
        texture->autorelease();
    }
    if (text == nullptr) {
        text = "";
    }
    // The byte length serves as the initial capacity. It is never less than the number of UTF-16
    // units: an ASCII letter is one byte and one unit, a three-byte character one unit, a
    // four-byte character two.
    if (!CCSpriteBatchNode::initWithTexture(texture, static_cast<unsigned int>(std::strlen(text)))) {
        return false;
    }
    m_fWidth = width;
    m_eAlignment = alignment;
    m_cDisplayedOpacity = m_cRealOpacity = 255;
    m_tDisplayedColor = m_tRealColor = ccWHITE;
    m_bCascadeOpacityEnabled = m_bCascadeColorEnabled = true;
    setContentSize(CCSizeZero);
    // Has to be known before the text is set below, because each new glyph copies this flag when
    // it is created.
    m_bIsOpacityModifyRGB = texture->hasPremultipliedAlpha();
    // Calls the node's version directly. The label's own override would go on to relayoutIfStale
    // and start a layout before the image offset and the text are in place.
    CCNode::setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_tImageOffset = imageOffset;
    // Comes last because the layout reads the width, alignment, image offset, colours and batch
    // texture set above.
    setStringRelayout(text, true);
    return true;
}

void CCLabelBMFont::purgeFontCache() {
    // Labels hold their own reference to their configuration, so one still in use outlives its
    // removal from the cache.
    purgeFontConfigurations();
}

// Node changes -------------------------------------------------------------------

void CCLabelBMFont::setScaleX(float scaleX) {
    // The base call goes first so that relayoutIfStale compares the new scale with the one the
    // last layout used.
    CCSpriteBatchNode::setScaleX(scaleX);
    relayoutIfStale();
}

void CCLabelBMFont::setScaleY(float scaleY) {
    // The vertical scale is no input of the layout, so this lays the text out again only when the
    // sprites are stale, as after setStringRelayout with relayout false.
    CCSpriteBatchNode::setScaleY(scaleY);
    relayoutIfStale();
}

void CCLabelBMFont::setScale(float scale) {
    CCSpriteBatchNode::setScale(scale);
    relayoutIfStale();
}

void CCLabelBMFont::setAnchorPoint(const CCPoint& anchorPoint) {
    // An unchanged anchor returns before the staleness check, so it never causes a layout.
    if (anchorPoint.equals(m_obAnchorPoint)) {
        return;
    }
    CCSpriteBatchNode::setAnchorPoint(anchorPoint);
    relayoutIfStale();
}

// The glyphs' places depend on the text, the width, the alignment, the
// break rule and, when wrapping, the horizontal scale; not on the anchor. A
// layout of the same inputs gives the same glyphs, so it is made again only
// when one of them changed since the last.
void CCLabelBMFont::relayoutIfStale() {
    if (!m_bLaidOut || (m_fWidth > 0 && getScaleX() != m_fLaidOutScaleX)) {
        updateLabel();
    }
}

// Text ---------------------------------------------------------------------------

void CCLabelBMFont::setString(const char* text) {
    setStringRelayout(text, true);
}

void CCLabelBMFont::setCString(const char* text) {
    setString(text);
}

// Returns the text as given, without inserted line breaks or substituted glyphs. The pointer
// refers to the label's own string, so it holds only until the next text is set with relayout or
// the label is destroyed.
const char* CCLabelBMFont::getString() {
    return m_sInitialStringUTF8.c_str();
}

// With relayout the text becomes the new source and is wrapped and aligned. Without it the text is
// only placed as plain lines, the stored source stays as it was, and the next updateLabel brings
// that source back. Null counts as empty.
void CCLabelBMFont::setStringRelayout(const char* text, bool relayout) {
    if (text == nullptr) {
        text = "";
    }
    if (relayout) {
        m_sInitialStringUTF8 = text;
    }
    int length = 0;
    unsigned short* converted = utf8ToUtf16(text, &length);
    Text units;
    // The converter hands over an array that is freed here. A null result leaves the units empty,
    // so the label shows nothing although getString still returns the given text.
    if (converted != nullptr) {
        units.assign(converted, converted + length);
        delete[] converted;
    }
    // Runs before the layout because it can shorten the text, and sprite tags are indices into the
    // shortened form.
    substituteMissingGlyphs(units);
    setText(units, relayout);
}

void CCLabelBMFont::substituteMissingGlyphs(Text& units) {
    // Reset before the early return, so a label without a font reports no missing glyphs instead
    // of an old count.
    m_nMissingGlyphs = 0;
    if (m_pConfiguration == nullptr) {
        return;
    }
    CCFallbackGlyphs* fallback = CCFallbackGlyphs::shared();
    fallback->usePage(m_pConfiguration, getTexture());
    // The mark is chosen once for the whole text. If the font has neither U+FFFD nor a question
    // mark, createGlyphs finds no definition for it and skips it.
    const unsigned short replacement =
        m_pConfiguration->fontDefForCharacter(kReplacementCharacter) != nullptr ? kReplacementCharacter : '?';
    // A character the font lacks is drawn from a fallback face; one mark
    // stands for each that no face draws. A character beyond the first plane
    // (an emoji) comes as two units and is drawn, or marked, once; a
    // private-use character of the text itself is always marked, since those
    // ids stand for the drawn characters beyond the first plane.
    Text marked;
    // The result never grows beyond the input: one unit gives one unit, and a surrogate pair
    // shrinks to one.
    marked.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const unsigned short unit = units[i];
        // A high surrogate counts as half of a pair only when a low one follows. A lone surrogate,
        // also at the very end of the text, is handled as a character of its own.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
        if (!pair && (unit == kNewline || unit < 32 ||
                      (!CCFallbackGlyphs::isStandIn(unit) && m_pConfiguration->fontDefForCharacter(unit) != nullptr))) {
            marked.push_back(unit);
            continue;
        }
        // Joins the pair to one code point. For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        const unsigned int codePoint =
            pair ? 0x10000u + ((static_cast<unsigned int>(unit) - 0xD800u) << 10) + (units[i + 1] - 0xDC00u) : unit;
        const unsigned int drawn =
            CCFallbackGlyphs::isStandIn(codePoint) ? 0 : fallback->glyphFor(m_pConfiguration, codePoint);
        if (drawn == 0) {
            CCMissingAsset::reportGlyph(m_sFntFile, unit);
        }
        // The text holds 16-bit units, so the id returned by the fallback has to fit in one. Zero
        // means no face drew the character.
        marked.push_back(drawn != 0 ? static_cast<unsigned short>(drawn) : replacement);
        m_nMissingGlyphs += drawn != 0 ? 0 : 1;
        // Steps over the low surrogate, which was used together with the high one.
        i += pair ? 1 : 0;
    }
    units.swap(marked);
}

void CCLabelBMFont::setStringUTF16(const unsigned short* text, bool relayout) {
    // The units go to setText as given, without the substitution done for UTF-8 text, so a unit
    // the font does not define takes no space in the layout.
    Text units;
    for (const unsigned short* p = text; p != nullptr && *p != 0; ++p) {
        units.push_back(*p);
    }
    setText(units, relayout);
}

// Works in two modes that call each other. With relayout it stores the source and runs
// updateLabel, which comes back here without relayout, once for the source and once more if
// wrapping changed it. Without relayout it rebuilds the sprites for exactly the given units.
void CCLabelBMFont::setText(const Text& text, bool relayout) {
    if (relayout) {
        // The layout sets the laid-out text from the source and places it.
        m_sInitialString = text;
        updateLabel();
        return;
    }
    m_sString = text;
    // The sprites no longer match the source layout from here on. updateLabel sets the flag again
    // once wrapping and alignment are done.
    m_bLaidOut = false;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        // Hides every sprite, and createGlyphs then shows the ones it needs. After "hello" is
        // replaced by "hi", the sprites tagged 2 to 4 stay hidden until a longer text uses them
        // again.
        static_cast<CCNode*>(item)->setVisible(false);
    }
    createGlyphs();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment) {
    m_eAlignment = alignment;
    // A full layout is needed because alignLines adds its shift to the present positions. Running
    // it on lines that were already moved would shift them from the wrong start.
    updateLabel();
}

void CCLabelBMFont::setWidth(float width) {
    m_fWidth = width;
    updateLabel();
}

void CCLabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    m_bLineBreakWithoutSpace = breakWithoutSpace;
    updateLabel();
}

// Builds a lookup from character index to sprite in one pass, so the layout steps need no search
// per character. It includes hidden sprites left from earlier, longer texts, so a non-null entry
// does not prove that the character at that index has a glyph.
std::vector<CCSprite*> CCLabelBMFont::glyphsByTag() {
    std::vector<CCSprite*> byTag;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        auto* sprite = static_cast<CCSprite*>(item);
        const int tag = sprite->getTag();
        // A negative tag would turn into a huge index when cast to size_t.
        if (tag < 0) {
            continue;
        }
        if (static_cast<size_t>(tag) >= byTag.size()) {
            byTag.resize(static_cast<size_t>(tag) + 1, nullptr);
        }
        // With duplicate tags the first child in the array wins.
        if (byTag[static_cast<size_t>(tag)] == nullptr) {
            byTag[static_cast<size_t>(tag)] = sprite;
        }
    }
    return byTag;
}

// Layout --------------------------------------------------------------------------

void CCLabelBMFont::createGlyphs() {
    const size_t n = m_sString.size();
    // The empty case must leave here, because the line count below steps back one from the end of
    // the text. The content size is cleared so that the previous text's size does not remain.
    if (n == 0 || m_pConfiguration == nullptr) {
        setContentSize(CCSizeZero);
        return;
    }
    const int lineHeight = m_pConfiguration->getCommonHeight();
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    // A newline in last place opens no line of its own: "a\nb" counts two lines, "ab\n" one.
    const int lines = 1 + static_cast<int>(std::count(m_sString.begin(), m_sString.end() - 1, kNewline));
    const int totalHeight = lineHeight * lines;

    std::vector<CCSprite*> byTag = glyphsByTag();
    int x = 0;
    // y is the bottom of the current line and grows upwards, so the first line starts highest.
    // With two lines of height 20 it begins at 20 and drops to 0 for the second.
    int y = totalHeight - lineHeight;
    // 0xFFFF is a Unicode noncharacter and stands for having no left neighbour before the first
    // glyph.
    unsigned int previous = 0xFFFF;
    int longestLine = 0;
    const ccBMFontDef* lastPlaced = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const unsigned short c = m_sString[i];
        if (c == kNewline) {
            x = 0;
            y -= lineHeight;
            continue;
        }
        const ccBMFontDef* def = m_pConfiguration->fontDefForCharacter(c);
        if (def == nullptr) {
            continue;  // a character the font lacks: no glyph, no advance
        }
        const int kerning = m_pConfiguration->kerningAmount(previous, c);
        // The font's rectangles are in pixels and the sprite takes points, hence the division by
        // the content scale. The image offset is added after it, so it is in points.
        CCRect rect(def->rect.origin.x / scale, def->rect.origin.y / scale, def->rect.size.width / scale,
                    def->rect.size.height / scale);
        rect.origin.x += m_tImageOffset.x;
        rect.origin.y += m_tImageOffset.y;

        // The index counts all characters, including newlines and those without a glyph, so tags
        // have gaps but always lead back to the character in m_sString.
        CCSprite* glyph = i < byTag.size() ? byTag[i] : nullptr;
        if (glyph != nullptr) {
            glyph->setVisible(true);
        } else {
            glyph = new CCSprite();
            glyph->initWithTextureRect(getTexture(), rect);
            addChild(glyph, static_cast<int>(i), static_cast<int>(i));
            // The child list holds its own reference, so the one from new is given up here.
            glyph->release();
            // A new sprite has to be given the label's present look. Reused sprites already have
            // it, since colour and opacity changes go to hidden children too.
            glyph->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
            glyph->updateDisplayedColor(m_tDisplayedColor);
            glyph->updateDisplayedOpacity(m_cDisplayedOpacity);
        }
        // Needed for reused sprites, which may still show another character's rectangle, and
        // repeated for new ones.
        glyph->setTextureRectRotated(rect, false, rect.size);

        // The horizontal centre of the glyph in pixels. With the pen at 10, an offset of 2, a
        // width of 16 and a kerning of -1 it is 19, which becomes 9.5 points at a content scale of
        // 2.
        const float px = static_cast<float>(x) + def->xOffset + def->rect.size.width * 0.5f + kerning;
        // yOffset runs down from the top of the line. The rectangle's height is already in points,
        // so it is turned back into pixels here: line height 40, offset 6 and height 20 pixels
        // give 34 - 10 = 24 above the line's bottom.
        const float py =
            static_cast<float>(y) + static_cast<float>(lineHeight - def->yOffset) - rect.size.height * 0.5f * scale;
        glyph->setPosition(CCPoint(px / scale, py / scale));

        x += def->xAdvance + kerning;
        longestLine = std::max(longestLine, x);
        previous = c;
        lastPlaced = def;
    }
    float width = static_cast<float>(longestLine);
    // A last glyph wider than its advance would stick out of the content size. For a single line
    // of 100 ending in a glyph with advance 10 and width 14, the width becomes 104.
    if (lastPlaced != nullptr && lastPlaced->xAdvance < lastPlaced->rect.size.width) {
        width = static_cast<float>(longestLine - lastPlaced->xAdvance) + lastPlaced->rect.size.width;
    }
    setContentSize(CCSize(width / scale, static_cast<float>(totalHeight) / scale));
}

void CCLabelBMFont::updateLabel() {
    // Always starts from the source text, so line breaks from an earlier width or scale do not
    // pile up. The plain placement also provides the glyph positions that wrappedText measures.
    setText(m_sInitialString, false);
    if (m_fWidth > 0) {
        // Text that needs no break stands as it was just placed.
        Text wrapped = wrappedText();
        if (wrapped != m_sString) {
            setText(wrapped, false);
        }
    }
    // Alignment follows the last setText, because createGlyphs places every line from x 0 and
    // would undo the shifts.
    if (m_eAlignment != kCCTextAlignmentLeft) {
        alignLines();
    }
    // Set only now, since each setText above clears the flag.
    m_bLaidOut = true;
    m_fLaidOutScaleX = getScaleX();
}

// Breaks the laid-out source text into lines no wider than the width. A word
// that crosses the width moves whole to the next line; with
// lineBreakWithoutSpace the line breaks before the first character that
// crosses it instead. Characters the font lacks ride along with their word
// (blank ones still end it), and every newline of the source is kept.
CCLabelBMFont::Text CCLabelBMFont::wrappedText() {
    const Text& text = m_sString;
    // All measuring uses the sprites of the unwrapped layout, and nothing moves during the loop. A
    // line's width is therefore the distance from the glyph that opened it, not from zero.
    const std::vector<CCSprite*> byTag = glyphsByTag();
    const float scaleX = getScaleX();
    Text lastWord;
    Text result;
    float startOfWord = -1;
    float startOfLine = -1;
    bool wordStarted = false;
    bool lineStarted = false;
    bool afterNewline = false;  // the first glyph after a newline does not open the line
    size_t i = 0;
    while (i < text.size()) {
        const unsigned short c = text[i];
        if (c == kNewline) {
            flushLine(lastWord, result);
            startOfWord = startOfLine = -1;
            lineStarted = false;
            afterNewline = true;
            ++i;
            continue;
        }
        // The definition check rejects hidden sprites left at this index by an earlier text. The
        // size check must come first: without a font there are no sprites, and the null
        // configuration is then never used.
        CCSprite* glyph = i < byTag.size() && m_pConfiguration->fontDefForCharacter(c) != nullptr ? byTag[i] : nullptr;
        // Taken before the flags change below, as it asks whether this glyph is the one that opens
        // the line.
        const bool opensLine = !afterNewline && !lineStarted && !wordStarted;
        if (glyph != nullptr && !afterNewline) {
            if (!wordStarted) {
                startOfWord = leftOf(glyph, scaleX);
            }
            if (!lineStarted) {
                startOfLine = startOfWord;
            }
            lineStarted = true;
        } else if (glyph != nullptr) {
            afterNewline = false;
            lineStarted = false;
        }

        // A blank is never measured, so it cannot force a break itself. It closes the word and
        // moves it to the result; the line's start is kept, so the next word is still measured
        // from there.
        if (isUnicodeSpace(c)) {
            lastWord.push_back(c);
            appendTo(result, lastWord);
            lastWord.clear();
            ++i;
            startOfWord = -1;
            wordStarted = false;
        } else if (glyph == nullptr || rightOf(glyph, scaleX) - startOfLine <= m_fWidth ||
                   (m_bLineBreakWithoutSpace && opensLine)) {
            // A glyph that opens its line stays on it even when it alone is
            // wider than the width: breaking before it again would never end.
            lastWord.push_back(c);
            ++i;
            if (glyph != nullptr) {
                wordStarted = lineStarted;
            }
        } else if (m_bLineBreakWithoutSpace) {
            // The index is not advanced, so the same character is looked at again as the opener of
            // the next line. With glyphs 20 wide and a width of 50, the third ends at 60 and
            // breaks; measured again from its own start at 40, it takes 20 and fits.
            flushLine(lastWord, result);
            wordStarted = lineStarted = false;
            startOfWord = startOfLine = -1;
        } else {
            // The crossing word stays in lastWord and the break goes before it. For "aa bb" with
            // glyphs 20 wide and a width of 70, the first b ends at 80, the result "aa " becomes
            // "aa" plus a newline, and "bb" follows.
            lastWord.push_back(c);
            // Nothing but spaces stands before the word, so a break would only make an empty line.
            // A single word wider than the width thus stays whole and runs over.
            if (findLastNotChar(result, ' ') == -1) {
                result.clear();
            } else {
                trimTrailingWhitespace(result);
                if (!result.empty()) {
                    result.push_back(kNewline);
                }
            }
            ++i;
            // startOfWord is kept, so the next glyph of this word measures the new line from the
            // word's first glyph.
            startOfLine = -1;
            wordStarted = lineStarted;
            lineStarted = false;
        }
    }
    // The last word has no blank or newline after it to move it over.
    appendTo(result, lastWord);
    return result;
}

// Moves each line right so that it is centred in, or flush with the right of,
// the label's width. A line is measured to its last character that has a glyph.
void CCLabelBMFont::alignLines() {
    const std::vector<CCSprite*> byTag = glyphsByTag();
    const float contentWidth = getContentSize().width;
    size_t lineStart = 0;
    // Runs one step past the end so that the last line, which has no newline after it, is handled
    // too.
    for (size_t i = 0; i <= m_sString.size(); ++i) {
        if (i < m_sString.size() && m_sString[i] != kNewline) {
            continue;
        }
        CCSprite* last = nullptr;
        for (size_t k = i; k > lineStart && last == nullptr; --k) {
            // k is unsigned and counts down to lineStart, so the character looked at is k - 1. The
            // definition check passes over hidden sprites from earlier texts.
            if (k - 1 < byTag.size() && m_pConfiguration->fontDefForCharacter(m_sString[k - 1]) != nullptr) {
                last = byTag[k - 1];
            }
        }
        if (last != nullptr) {
            // The position is the glyph's centre, so half its width leads to the line's right
            // edge. With a content width of 100 and a line of 60, centring shifts by 20 and right
            // alignment by 40.
            const float lineWidth = last->getPosition().x + last->getContentSize().width / 2.0f;
            float shift = 0;
            if (m_eAlignment == kCCTextAlignmentCenter) {
                shift = contentWidth / 2.0f - lineWidth / 2.0f;
            } else if (m_eAlignment == kCCTextAlignmentRight) {
                shift = contentWidth - lineWidth;
            }
            // Hidden sprites in the range are shifted too; createGlyphs gives them a new position
            // when they are shown again.
            for (size_t k = lineStart; shift != 0 && k < i && k < byTag.size(); ++k) {
                if (byTag[k] != nullptr) {
                    byTag[k]->setPosition(byTag[k]->getPosition() + CCPoint(shift, 0.0f));
                }
            }
        }
        lineStart = i + 1;
    }
}

// Colour and opacity ---------------------------------------------------------------

bool CCLabelBMFont::isOpacityModifyRGB() {
    return m_bIsOpacityModifyRGB;
}

void CCLabelBMFont::setOpacityModifyRGB(bool modify) {
    // Stored as well as pushed, because glyphs created later read it from here.
    m_bIsOpacityModifyRGB = modify;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        if (auto* child = rgbaOf(item)) {
            child->setOpacityModifyRGB(modify);
        }
    }
}

GLubyte CCLabelBMFont::getOpacity() {
    return m_cRealOpacity;
}

GLubyte CCLabelBMFont::getDisplayedOpacity() {
    return m_cDisplayedOpacity;
}

void CCLabelBMFont::setOpacity(GLubyte opacity) {
    m_cDisplayedOpacity = m_cRealOpacity = opacity;
    if (!m_bCascadeOpacityEnabled) {
        return;
    }
    GLubyte parentOpacity = 255;
    // The cast gives null for a missing parent as well as for one without an opacity side, and the
    // label then counts as being under full opacity.
    auto* parent = dynamic_cast<CCRGBAProtocol*>(m_pParent);
    if (parent != nullptr && parent->isCascadeOpacityEnabled()) {
        parentOpacity = parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

void CCLabelBMFont::updateDisplayedOpacity(GLubyte parentOpacity) {
    // Computed from the opacity as set, not from the displayed one, so repeated calls from a
    // parent do not darken the label step by step.
    m_cDisplayedOpacity = scaledChannel(m_cRealOpacity, parentOpacity);
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        if (auto* child = rgbaOf(item)) {
            child->updateDisplayedOpacity(m_cDisplayedOpacity);
        }
    }
}

bool CCLabelBMFont::isCascadeOpacityEnabled() {
    return false;
}

void CCLabelBMFont::setCascadeOpacityEnabled(bool enabled) {
    // Only stores the choice; the displayed opacity stays as it is until the next setOpacity or
    // update from the parent.
    m_bCascadeOpacityEnabled = enabled;
}

const ccColor3B& CCLabelBMFont::getColor() {
    return m_tRealColor;
}

const ccColor3B& CCLabelBMFont::getDisplayedColor() {
    return m_tDisplayedColor;
}

void CCLabelBMFont::setColor(const ccColor3B& color) {
    m_tDisplayedColor = m_tRealColor = color;
    if (!m_bCascadeColorEnabled) {
        return;
    }
    ccColor3B parentColor = ccWHITE;
    auto* parent = dynamic_cast<CCRGBAProtocol*>(m_pParent);
    if (parent != nullptr && parent->isCascadeColorEnabled()) {
        // The parent's colour is copied, and white, the neutral factor, remains when there is none
        // to take in.
        parentColor = parent->getDisplayedColor();
    }
    updateDisplayedColor(parentColor);
}

void CCLabelBMFont::updateDisplayedColor(const ccColor3B& parentColor) {
    // Each channel is scaled separately from the colour as set, so a red of 200 under a parent red
    // of 128 shows as 100, and a later white parent brings 200 back.
    m_tDisplayedColor.r = scaledChannel(m_tRealColor.r, parentColor.r);
    m_tDisplayedColor.g = scaledChannel(m_tRealColor.g, parentColor.g);
    m_tDisplayedColor.b = scaledChannel(m_tRealColor.b, parentColor.b);
    CCObject* item = nullptr;
    CCARRAY_FOREACH(m_pChildren, item) {
        if (auto* child = rgbaOf(item)) {
            child->updateDisplayedColor(m_tDisplayedColor);
        }
    }
}

bool CCLabelBMFont::isCascadeColorEnabled() {
    return false;
}

void CCLabelBMFont::setCascadeColorEnabled(bool enabled) {
    m_bCascadeColorEnabled = enabled;
}

}  // namespace engine
