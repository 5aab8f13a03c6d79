// A growable array of textured quads that share one texture, mirrored into a
// GL vertex buffer and drawn with one indexed draw call. Sprite batch nodes,
// atlas nodes (and through them atlas labels) and tile-map layers keep their
// quads in one. Where the driver offers vertex-array objects and buffer
// mapping they are used; elsewhere the attribute pointers are set at each
// draw and the quads are copied with glBufferSubData.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCObject.h"
#include "engine/CCQuadRuns.h"
#include "engine/ccTypes.h"

namespace engine {

class CCTexture2D;

class CCTextureAtlas : public CCObject {
public:
    // Creation: plain new, then initWithTexture; the owner releases it.
    CCTextureAtlas();
    ~CCTextureAtlas() override;
    // The texture may be null. False when memory for the quads cannot be had.
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    // Queries and the texture.
    virtual unsigned int getTotalQuads();
    virtual unsigned int getCapacity();
    virtual CCTexture2D* getTexture();
    virtual void setTexture(CCTexture2D* texture);  // retained
    // The quad array; marks the atlas dirty, since the caller may write to it.
    virtual ccV3F_C4B_T2F_Quad* getQuads();
    virtual void setQuads(ccV3F_C4B_T2F_Quad* quads);
    // The quads to read only: the atlas stays clean (a frame's signature
    // reads them every frame).
    const ccV3F_C4B_T2F_Quad* quadsToRead() const { return m_pQuads; }
    bool isDirty() const { return m_bDirty; }
    // Changes with every change to the quads.
    unsigned int quadsVersion() const { return m_uQuadsVersion; }
    // True when every corner of every quad in use is at full alpha; worked
    // out again only after the quads change.
    bool quadsAreOpaque();
    // True when every corner of every quad in use is opaque white; worked
    // out with quadsAreOpaque.
    bool quadsAreWhite();

    // Changing quads. The caller guarantees room (batch nodes grow the atlas
    // first); totalQuads never exceeds the capacity.
    void updateQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    void insertQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    void removeQuadAtIndex(unsigned int index);
    void removeAllQuads();
    // False (and an empty atlas) when memory cannot be had.
    bool resizeCapacity(unsigned int newCapacity);
    // For callers that wrote quads through getQuads.
    void increaseTotalQuadsWith(unsigned int amount);

    // Drawing, after the caller chose the program, uniforms and blending.
    void drawQuads();
    void drawNumberOfQuads(unsigned int n, unsigned int start);
    // Draws only the quads whose corners' box meets rect (the quads' own
    // space), in runs of neighbours in drawing order; a part of a frame
    // drawn through a scissor spares the rasteriser the rest. Far-scattered
    // quads are drawn whole in one call instead.
    void drawQuadsMeeting(const CCRect& rect);

private:
    void setupIndices();
    void makeBuffers();
    void setupVBOandVAO();
    void setupVBO();
    void mapBuffers();
    void uploadQuads(unsigned int count);
    void bindVertexAttributes();
    void quadsChanged();
    bool findRuns(const CCRect& rect, unsigned int total);
    void checkQuadColours();

    CCQuadRuns m_runs;                   // drawQuadsMeeting's
    CCQuadIndex m_quadIndex;             // built when a frame asks for several parts
    unsigned int m_uQuadsVersion = 1;    // counts changes to the quads
    unsigned int m_uIndexedVersion = 0;  // the version the index holds
    unsigned int m_uAskedVersion = 0;    // the version last walked
    unsigned int m_uOpaqueVersion = 0;   // the version m_bQuadsOpaque describes
    unsigned int m_uOpaqueTotal = 0;     // the quads in use it counted
    bool m_bQuadsOpaque = false;
    bool m_bQuadsWhite = false;
    GLushort* m_pIndices;          // 6 per quad of capacity; null = none
    GLuint m_uVAOname;             // vertex-array object; 0 = none (plain path)
    GLuint m_pBuffersVBO[2];       // vertex buffer, index buffer; 0 = not made yet
    bool m_bDirty;                 // quads changed since the last upload
    unsigned int m_uTotalQuads;    // quads in use
    unsigned int m_uCapacity;      // quads allocated
    CCTexture2D* m_pTexture;       // retained; null = none
    ccV3F_C4B_T2F_Quad* m_pQuads;  // capacity long; null = none
};

}  // namespace engine
