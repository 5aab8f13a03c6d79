// A node that draws a number of textured quads from one texture atlas whose
// texture is a grid of equally sized items, such as the characters of a
// fixed-width font. It holds the atlas, the item size and grid, the colour,
// opacity and blending; its subclass (the atlas label, used by the game and
// by the director's statistics) fills the quads.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCNodeRGBA.h"
#include "engine/CCTextureProtocol.h"

namespace engine {

class CCTexture2D;
class CCTextureAtlas;

class CCAtlasNode : public CCNodeRGBA, public CCTextureProtocol {
public:
    // Creation.
    CCAtlasNode();
    ~CCAtlasNode() override;
    static CCAtlasNode* create(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                               unsigned int itemsToRender);
    virtual bool initWithTexture(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                 unsigned int itemsToRender);

    // Drawing: one draw call for the first quads-to-draw quads.
    void draw() override;
    void addToFrameSignature(CCFrameSignature* signature) override;

    // Colour and opacity; with opacity-modifies-colour the colour is
    // premultiplied by the displayed opacity before it is applied.
    void setOpacity(GLubyte opacity) override;
    const ccColor3B& getColor() override;
    void setColor(const ccColor3B& color) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    // Atlas and quads.
    virtual CCTextureAtlas* getTextureAtlas();
    virtual void setTextureAtlas(CCTextureAtlas* textureAtlas);  // retained
    ccBlendFunc getBlendFunc() override;
    void setBlendFunc(ccBlendFunc blendFunc) override;
    virtual unsigned int getQuadsToDraw();
    virtual void setQuadsToDraw(unsigned int quadsToDraw);
    // Fills the quads; the subclass provides it.
    virtual void updateAtlasValues();
    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;

    // The grid from the texture's pixel size instead of its point size.
    void setIgnoreContentScaleFactor(bool ignore) { m_bIgnoreContentScaleFactor = ignore; }

    // Queries of the grid.
    unsigned int getItemsPerRow() const { return m_uItemsPerRow; }
    unsigned int getItemsPerColumn() const { return m_uItemsPerColumn; }
    unsigned int getItemWidth() const { return m_uItemWidth; }
    unsigned int getItemHeight() const { return m_uItemHeight; }

protected:
    void calculateMaxItems();
    void updateBlendFunc();
    void updateOpacityModifyRGB();

    unsigned int m_uItemsPerRow;       // items across the texture
    unsigned int m_uItemsPerColumn;    // items down the texture
    unsigned int m_uItemWidth;         // points
    unsigned int m_uItemHeight;        // points
    ccColor3B m_tColorUnmodified;      // colour as last set, before opacity
    CCTextureAtlas* m_pTextureAtlas;   // retained; null = none
    bool m_bIsOpacityModifyRGB;        // colour premultiplied by opacity
    ccBlendFunc m_tBlendFunc;          // source and destination factors
    unsigned int m_uQuadsToDraw;       // quads drawn from the atlas
    GLint m_nUniformColor;             // location of "u_color"
    bool m_bIgnoreContentScaleFactor;  // grid from pixels instead of points
};

}  // namespace engine
