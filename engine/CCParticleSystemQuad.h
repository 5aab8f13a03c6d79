// The drawable particle system: every live particle becomes one textured,
// coloured, rotated square, and all squares draw in one indexed call from a
// vertex buffer refreshed every frame (in a part of the window, only the
// runs of squares that meet it). The game creates all of its particle
// effects (from "peffs/" property lists) with CCParticleSystemQuad::create.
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
    void postStep() override;

    // The quads (getTotalParticles of them), for inspection.
    const ccV3F_C4B_T2F_Quad* getQuads() const { return m_pQuads; }

private:
    bool allocMemory();
    void initIndices();
    void setupBuffers();
    void deleteBuffers();
    void bindVertexAttributes();
    void drawQuadRange(unsigned int start, unsigned int count);
    void initTexCoordsWithRect(const CCRect& rect);

    ccV3F_C4B_T2F_Quad* m_pQuads;  // malloc'd, one per particle slot; null = none
    GLushort* m_pIndices;          // malloc'd, six per quad; null = none
    GLuint m_uVAOname;             // vertex-array object; 0 = none (attributes set per draw)
    GLuint m_pBuffersVBO[2];       // vertices, indices; 0 = none
    CCQuadRuns m_runs;             // the runs meeting the part drawn
};

}  // namespace engine
