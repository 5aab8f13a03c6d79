// A text drawn with a bitmap font: one glyph sprite per visible character,
// all drawn in one batch from the font's page image. It lays the text out in
// lines with kerning, wraps it to a width at word boundaries (or anywhere, on
// request), aligns the lines left, centred or right, and pushes its colour
// and opacity down to the glyphs. Nearly every text of the game's screens,
// hovers and dialogs is one.
#pragma once

#include <string>
#include <vector>

#include "engine/CCLabelProtocol.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSpriteBatchNode.h"

namespace engine {

class CCBMFontConfiguration;
class CCSprite;

enum CCTextAlignment {
    kCCTextAlignmentLeft = 0,
    kCCTextAlignmentCenter = 1,
    kCCTextAlignmentRight = 2,
};

class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol, public CCRGBAProtocol {
public:
    // Creation: null when the font cannot be loaded, its page image is
    // missing or a glyph lies outside the page. A width of 0 or less never
    // wraps.
    CCLabelBMFont();
    ~CCLabelBMFont() override;
    static CCLabelBMFont* create(const char* text, const char* fntFile);
    static CCLabelBMFont* createWithWidth(const char* text, const char* fntFile, float width);
    static CCLabelBMFont* createWithAlignment(const char* text, const char* fntFile, float width,
                                              CCTextAlignment alignment, const CCPoint& imageOffset);
    bool init() override;
    bool initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                        const CCPoint& imageOffset);
    // Empties the shared font cache (the director's purge).
    static void purgeFontCache();

    // Node changes that re-lay the text (the wrap width is in scaled units).
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setScale(float scale) override;
    using CCNode::setScale;
    void setAnchorPoint(const CCPoint& anchorPoint) override;

    // Text. getString is the last text set with relayout, whatever wrapping
    // made of it; invalid UTF-8 shows as an empty label.
    void setString(const char* text) override;
    virtual void setStringRelayout(const char* text, bool relayout);
    const char* getString() override;
    virtual void setCString(const char* text);
    // Reset, optional wrap, optional alignment.
    virtual void updateLabel();
    virtual void setAlignment(CCTextAlignment alignment);
    virtual void setWidth(float width);
    virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);
    // Zero-terminated UTF-16; null counts as empty.
    virtual void setStringUTF16(const unsigned short* text, bool relayout);
    const char* getFontFile() const { return m_sFntFile.c_str(); }
    // How many characters of the text no face could draw, each shown as the
    // replacement glyph.
    int getMissingGlyphs() const { return m_nMissingGlyphs; }

    // Colour and opacity, pushed down to the glyphs by the label itself.
    bool isOpacityModifyRGB() override;
    void setOpacityModifyRGB(bool modify) override;
    GLubyte getOpacity() override;
    GLubyte getDisplayedOpacity() override;
    void setOpacity(GLubyte opacity) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    bool isCascadeOpacityEnabled() override;
    void setCascadeOpacityEnabled(bool enabled) override;
    const ccColor3B& getColor() override;
    const ccColor3B& getDisplayedColor() override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    bool isCascadeColorEnabled() override;
    void setCascadeColorEnabled(bool enabled) override;

private:
    using Text = std::vector<unsigned short>;

    void setText(const Text& text, bool relayout);
    // Lays the text out again when its glyphs are not the layout of the
    // label's present text, width and scale.
    void relayoutIfStale();
    // A character the font lacks is drawn from a fallback face
    // (CCFallbackGlyphs); one no face has shows as the replacement glyph
    // (U+FFFD, or "?" when the font lacks that too), never as a gap.
    void substituteMissingGlyphs(Text& units);
    void createGlyphs();
    Text wrappedText();
    void alignLines();
    // Glyph sprites by tag (the index of their character); null where none.
    std::vector<CCSprite*> glyphsByTag();

    Text m_sString;                           // the text as laid out (after wrapping)
    int m_nMissingGlyphs = 0;                 // characters of the text shown as the replacement glyph
    std::string m_sFntFile;                   // descriptor name as given; empty = none
    Text m_sInitialString;                    // the source text as last set
    std::string m_sInitialStringUTF8;         // the same in UTF-8
    CCTextAlignment m_eAlignment;             // how lines sit in the label's width
    float m_fWidth;                           // wrap width in points; <= 0 = none
    CCBMFontConfiguration* m_pConfiguration;  // retained; null = no font
    bool m_bLineBreakWithoutSpace;            // wrap inside words
    CCPoint m_tImageOffset;                   // added to every glyph rectangle's origin
    GLubyte m_cDisplayedOpacity;              // after the parent's cascade
    GLubyte m_cRealOpacity;                   // as set
    ccColor3B m_tDisplayedColor;              // after the parent's cascade
    ccColor3B m_tRealColor;                   // as set
    bool m_bCascadeColorEnabled;              // setColor takes the parent's colour in
    bool m_bCascadeOpacityEnabled;            // setOpacity takes the parent's opacity in
    bool m_bIsOpacityModifyRGB;               // glyph colours premultiplied by opacity
    bool m_bLaidOut;                          // the glyphs are the layout of the present inputs
    float m_fLaidOutScaleX;                   // the horizontal scale the last layout wrapped at
};

}  // namespace engine
