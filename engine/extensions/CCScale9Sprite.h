// An image cut into a 3 x 3 grid by cap insets so that it can take any size:
// corners keep their size, edges stretch along one axis and the centre along
// both. The nine pieces are sprites in one batch node. The game's frames,
// panels, text areas, menu bars and progress borders are these, made from
// sprite-frame names such as "ui_textarea_1.png".
#pragma once

#include "engine/CCNodeRGBA.h"

namespace engine {

class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;

namespace extension {

class CCScale9Sprite : public CCNodeRGBA {
public:
    // Creation; null when the frame is unknown. A zero rectangle stands for
    // the whole texture and zero insets for thirds.
    CCScale9Sprite();
    ~CCScale9Sprite() override;
    static CCScale9Sprite* createWithSpriteFrameName(const char* name);
    static CCScale9Sprite* createWithSpriteFrameNameAndInsets(const char* name, const CCRect& capInsets);
    bool init() override;
    virtual bool initWithBatchNodeRotated(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                          const CCRect& capInsets);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFileAndRect(const char* file, const CCRect& rect);
    virtual bool initWithInsetsAndFile(const CCRect& capInsets, const char* file);
    virtual bool initWithFileName(const char* file);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
    virtual bool initWithSpriteFrameNoInsets(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* name, const CCRect& capInsets);
    virtual bool initWithSpriteFrameNameNoInsets(const char* name);

    // Sizes. A size change places the pieces again at the next draw.
    void setContentSize(const CCSize& size) override;
    virtual CCSize getOriginalSize();
    virtual CCSize getPreferredSize();
    virtual void setPreferredSize(const CCSize& size);

    // Cap insets, as a rectangle (the centre cell) or as four distances.
    virtual CCRect getCapInsets();
    virtual void setCapInsets(const CCRect& capInsets);  // keeps the content size
    virtual float getInsetLeft();
    virtual void setInsetLeft(float inset);
    virtual float getInsetTop();
    virtual void setInsetTop(float inset);
    virtual float getInsetRight();
    virtual void setInsetRight(float inset);
    virtual float getInsetBottom();
    virtual void setInsetBottom(float inset);

    // Rebuilds the nine pieces from a batch's texture.
    virtual bool updateWithBatchNode(CCSpriteBatchNode* batch, const CCRect& rect, bool rotated,
                                     const CCRect& capInsets);
    virtual void setSpriteFrame(CCSpriteFrame* frame);

    // Drawing: places the pieces first when the size changed.
    void visit() override;
    // The art paints every pixel more than rim points inside its edges
    // opaquely (a panel's body inside its rounded rim), at any size no
    // smaller than its caps; while every piece shows at full opacity the
    // frame's signature is told so, and what lies under that part of it is
    // not drawn again for a change there. Negative (the default): nothing is
    // claimed.
    void setOpaqueInside(float rim) { m_opaqueRim = rim; }
    void addToFrameSignature(CCFrameSignature* signature) override;

    // Colour and opacity go to every piece (nothing happens without a batch).
    GLubyte getOpacity() override;
    void setOpacity(GLubyte opacity) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    const ccColor3B& getColor() override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    // Queries for tests and owners.
    CCSpriteBatchNode* getBatchNode() const { return m_scale9Image; }
    bool arePositionsDirty() const { return m_positionsAreDirty; }
    enum Piece { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, PieceCount };
    CCSprite* getPiece(Piece piece) const { return m_pieces[piece]; }

protected:
    void updatePositions();
    // Places the pieces when a size or inset change left them to place.
    void placePiecesIfDirty();
    void updateCapInset();

private:
    void releasePieces();
    // Applies f to every child of the batch that takes colour.
    template <class F>
    void forEachColouredPiece(F f);

    CCSize m_originalSize;   // size of the source rectangle
    CCSize m_preferredSize;  // last size asked for
    CCRect m_capInsets;      // insets as given
    float m_insetLeft;
    float m_insetTop;
    float m_insetRight;
    float m_insetBottom;
    bool m_spritesGenerated;           // pieces built at least once
    CCRect m_spriteRect;               // source rectangle in the texture, points
    bool m_spriteFrameRotated;         // source stored rotated in its sheet
    CCRect m_capInsetsInternal;        // insets in use
    bool m_positionsAreDirty;          // pieces need placing before the next draw
    CCSpriteBatchNode* m_scale9Image;  // retained; null = none
    CCSprite* m_pieces[PieceCount];    // one reference each; null = none
    bool m_opacityModifyRGB;
    float m_opaqueRim = -1;  // points of rim outside the opaque body; negative = none claimed
    GLubyte m_cOpacity;
    ccColor3B m_tColor;
};

}  // namespace extension
}  // namespace engine
