// The drawable particle system: every live particle becomes one textured,
// coloured, rotated square, and all squares draw in one indexed call from a
// vertex buffer (in a part of the window, only the runs of squares that meet
// it). The squares are written and the buffer filled when they are next
// looked at (drawn, signed or read), from the particles as the last update
// left them, so frames that draw nothing pay only for moving the particles.
// The game creates all of its particle effects (from "peffs/" property
// lists) with CCParticleSystemQuad::create.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCParticleSystem.h"
#include "engine/CCQuadRuns.h"
#include "engine/ccTypes.h"

namespace engine {

class CCParticleSystemQuad : public CCParticleSystem {
public:
    CCParticleSystemQuad();
    ~CCParticleSystemQuad() override;

    // Creation: null when the property list cannot be read or is refused.
    static CCParticleSystemQuad* create(const char* plistFile);
    bool initWithTotalParticles(unsigned int numberOfParticles) override;

    // Drawing: one call for all live particles (a call a run of them inside
    // a part of the window); nothing without a texture.
    void draw() override;
    void addToFrameSignature(CCFrameSignature* signature) override;

    // Changes. Growing the cap reallocates and restarts emission.
    void setTotalParticles(unsigned int totalParticles) override;
    void setBatchNode(CCNode* batchNode) override;
    // The whole texture, or a rectangle of it (points), on every quad.
    void setTexture(CCTexture2D* texture) override;
    void setTextureWithRect(CCTexture2D* texture, const CCRect& rect);

    // Per-particle and per-frame hooks of the emitter.
    void updateQuadWithParticle(tCCParticle* particle, const CCPoint& newPosition) override;
    void particlesStepped(const CCPoint& emitterAt) override;
    void postStep() override;

    // The quads (getTotalParticles of them) as of the last update, for
    // inspection.
    const ccV3F_C4B_T2F_Quad* getQuads();

private:
    bool allocMemory();
    void initIndices();
    void setupBuffers();
    void deleteBuffers();
    void bindVertexAttributes();
    void drawQuadRange(unsigned int start, unsigned int count);
    void initTexCoordsWithRect(const CCRect& rect);
    // One particle's square: its colour and corners.
    void writeQuad(ccV3F_C4B_T2F_Quad& quad, const tCCParticle& particle, const CCPoint& at, bool premultiplied);
    // The squares of the particles the last update moved, when not yet
    // written; and the vertex buffer, when not yet filled since that update.
    void writeSteppedQuads();
    void fillBuffer();

    ccV3F_C4B_T2F_Quad* m_pQuads;  // malloc'd, one per particle slot; null = none
    GLushort* m_pIndices;          // malloc'd, six per quad; null = none
    GLuint m_uVAOname;             // vertex-array object; 0 = none (attributes set per draw)
    GLuint m_pBuffersVBO[2];       // vertices, indices; 0 = none
    CCQuadRuns m_runs;             // the runs meeting the part drawn
    // What the last update that moved the particles left to write: how many
    // it moved, where the emitter was, how they followed it and whether the
    // colours were premultiplied then.
    bool m_bQuadsToWrite;
    unsigned int m_uSteppedCount;
    CCPoint m_tSteppedEmitter;
    tCCPositionType m_eSteppedType;
    bool m_bSteppedPremultiplied;
    bool m_bBufferToFill;  // an update ran since the buffer was last filled
};

}  // namespace engine
