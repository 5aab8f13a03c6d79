/*
 * Turns the live particle records into textured quads and draws them with one vertex buffer and
 * one index buffer. An update writes no quads through its closing hooks: particlesStepped notes
 * how the moved particles are to be placed, and postStep marks the vertex buffer as out of date.
 * The quads are written when something first needs them, and uploaded by the first fillBuffer
 * after that update. Changes to the texture coordinates or the cap call fillBuffer first, so the
 * buffer still shows the last update's state. Quads, indices and both buffers are sized by the
 * particle cap and must be rebuilt together when it grows.
 */
#include "engine/CCParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/CCFrameSignature.h"
#include "engine/CCDirector.h"
#include "engine/CCGLExtensions.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/CCTexture2D.h"
#include "engine/ccGLStateCache.h"
#include "engine/ccMacros.h"

namespace engine {

namespace {

constexpr GLsizei kQuadVertexStride = sizeof(ccV3F_C4B_T2F);

// While a buffer is bound to GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER, GL reads its pointer
// arguments as byte offsets into that buffer.
const void* quadByteOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Truncates and does not clamp: 0.5 gives 127, while 2.0 gives 510, which wraps to 254 in a byte.
GLubyte channelByte(float value) {
    return static_cast<GLubyte>(static_cast<int>(value * 255));
}

// Writes x and y only, the two floats the position attribute reads.
void setCorner(ccV3F_C4B_T2F& vertex, float x, float y) {
    vertex.vertices.x = x;
    vertex.vertices.y = y;
}

}  // namespace

// No memory or GL object exists until initWithTotalParticles. The null and zero values let the
// destructor run after a failed init.
CCParticleSystemQuad::CCParticleSystemQuad()
    : m_pQuads(nullptr),
      m_pIndices(nullptr),
      m_uVAOname(0),
      m_pBuffersVBO{0, 0},
      m_bQuadsToWrite(false),
      m_uSteppedCount(0),
      m_eSteppedType(kCCPositionTypeFree),
      m_bSteppedPremultiplied(false),
      m_bBufferToFill(false) {}

CCParticleSystemQuad::~CCParticleSystemQuad() {
    free(m_pQuads);
    free(m_pIndices);
    deleteBuffers();
    ccGLBindVAO(0);
}

// The caller gets an autoreleased system, or null when the file can't be loaded. A failed one was
// never autoreleased, so it is deleted directly.
CCParticleSystemQuad* CCParticleSystemQuad::create(const char* plistFile) {
    CCParticleSystemQuad* system = new CCParticleSystemQuad();
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

// The order matters: the base class sets the cap that allocMemory sizes by, and the indices must
// be filled before setupBuffers uploads them.
bool CCParticleSystemQuad::initWithTotalParticles(unsigned int numberOfParticles) {
    if (!CCParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocMemory()) return false;
    initIndices();
    setupBuffers();
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

bool CCParticleSystemQuad::allocMemory() {
    free(m_pQuads);
    free(m_pIndices);
    // At least one slot, because calloc may return null for zero bytes and that would be taken for
    // a failure.
    size_t slots = m_uTotalParticles != 0 ? m_uTotalParticles : 1;
    // A pending write was counted for the old array and could run past the new one.
    m_bQuadsToWrite = false;
    m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(calloc(slots, sizeof(ccV3F_C4B_T2F_Quad)));
    m_pIndices = static_cast<GLushort*>(calloc(slots * 6, sizeof(GLushort)));
    // Either both arrays exist or neither does.
    if (m_pQuads == nullptr || m_pIndices == nullptr) {
        CC_SAFE_FREE(m_pQuads);
        CC_SAFE_FREE(m_pIndices);
        return false;
    }
    return true;
}

// Quad i owns vertices 4i to 4i+3 and is drawn as two triangles sharing an edge: quad 2 gives 8,
// 9, 10 and 11, 10, 9. Indices are 16 bits wide, so 16384 quads use up the whole range, ending at
// 65535.
void CCParticleSystemQuad::initIndices() {
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        const auto first = static_cast<GLushort>(i * 4);
        GLushort* quad = m_pIndices + i * 6;
        quad[0] = first;
        quad[1] = static_cast<GLushort>(first + 1);
        quad[2] = static_cast<GLushort>(first + 2);
        quad[3] = static_cast<GLushort>(first + 3);
        quad[4] = static_cast<GLushort>(first + 2);
        quad[5] = static_cast<GLushort>(first + 1);
    }
}

// The offsets apply to whichever buffer is bound to GL_ARRAY_BUFFER at the call, so the caller
// binds the vertex buffer first. Colour bytes are normalised: the shader sees 255 as 1.0.
void CCParticleSystemQuad::bindVertexAttributes() {
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, kQuadVertexStride,
                          quadByteOffset(offsetof(ccV3F_C4B_T2F, vertices)));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, kQuadVertexStride,
                          quadByteOffset(offsetof(ccV3F_C4B_T2F, colors)));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, kQuadVertexStride,
                          quadByteOffset(offsetof(ccV3F_C4B_T2F, texCoords)));
}

// Names go back to zero, so a repeated call does nothing and drawQuadRange can take a zero
// m_uVAOname to mean there is no vertex-array object.
void CCParticleSystemQuad::deleteBuffers() {
    if (m_pBuffersVBO[0] != 0 || m_pBuffersVBO[1] != 0) glDeleteBuffers(2, m_pBuffersVBO);
    m_pBuffersVBO[0] = m_pBuffersVBO[1] = 0;
    if (m_uVAOname != 0) CCGLExtensions::deleteVertexArrays(1, &m_uVAOname);
    m_uVAOname = 0;
}

// Without vertex-array objects the same buffers are laid out at each draw.
void CCParticleSystemQuad::setupBuffers() {
    deleteBuffers();
    if (CCGLExtensions::hasVertexArrayObjects()) {
        CCGLExtensions::genVertexArrays(1, &m_uVAOname);
        ccGLBindVAO(m_uVAOname);
    } else {
        ccGLBindVAO(0);
    }
    glGenBuffers(2, m_pBuffersVBO);
    // The glBufferData below uploads the whole quad array, so no fill is owed.
    m_bBufferToFill = false;
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(ccV3F_C4B_T2F_Quad) * m_uTotalParticles), m_pQuads,
                 GL_DYNAMIC_DRAW);
    if (m_uVAOname != 0) {
        bindVertexAttributes();
        glEnableVertexAttribArray(kCCVertexAttrib_Position);
        glEnableVertexAttribArray(kCCVertexAttrib_Color);
        glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
    }
    // The element buffer binding is part of the vertex-array object, so it is made while that
    // object is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(GLushort) * m_uTotalParticles * 6), m_pIndices,
                 GL_STATIC_DRAW);
    // Unbound before the element buffer; the other way round, the vertex-array object would record
    // element buffer 0 and lose its indices.
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Texture ------------------------------------------------------------------------

void CCParticleSystemQuad::setTexture(CCTexture2D* texture) {
    CCRect rect;
    if (texture != nullptr) rect.size = texture->getContentSize();
    setTextureWithRect(texture, rect);
}

void CCParticleSystemQuad::setTextureWithRect(CCTexture2D* texture, const CCRect& rect) {
    // The base setter runs only when the GL name changes, so choosing another rect of the same
    // texture leaves the blend function as it is. The coordinates are computed again either way.
    if (m_pTexture == nullptr || texture == nullptr || texture->getName() != m_pTexture->getName()) {
        CCParticleSystem::setTexture(texture);
    }
    initTexCoordsWithRect(rect);
}

// Half-texel insets keep neighbouring images of a sheet from bleeding in.
void CCParticleSystemQuad::initTexCoordsWithRect(const CCRect& pointRect) {
    // The rect comes in points and the texture size in pixels, hence the scale. For a rect 32 wide
    // at x 0 in a 64 pixel texture at scale 1, left is 1/128 and right is 1/128 + 62/128 = 63/128:
    // the centres of texels 0 and 31.
    float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    CCRect rect(pointRect.origin.x * scale, pointRect.origin.y * scale, pointRect.size.width * scale,
                pointRect.size.height * scale);
    float wide = pointRect.size.width;
    float high = pointRect.size.height;
    if (m_pTexture != nullptr) {
        wide = static_cast<float>(m_pTexture->getPixelsWide());
        high = static_cast<float>(m_pTexture->getPixelsHigh());
    }
    float left = (rect.origin.x * 2 + 1) / (wide * 2);
    float right = left + (rect.size.width * 2 - 2) / (wide * 2);
    float top = (rect.origin.y * 2 + 1) / (high * 2);
    float bottom = top + (rect.size.height * 2 - 2) / (high * 2);
    // The buffer filled since the last update holds the coordinates before.
    fillBuffer();
    // Set for the whole cap at once, since writeQuad never touches texture coordinates. They reach
    // the buffer with the first fill after the next update.
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        ccV3F_C4B_T2F_Quad& quad = m_pQuads[i];
        quad.tl.texCoords = tex2(left, top);
        quad.bl.texCoords = tex2(left, bottom);
        quad.tr.texCoords = tex2(right, top);
        quad.br.texCoords = tex2(right, bottom);
    }
}

// Per frame ----------------------------------------------------------------------

void CCParticleSystemQuad::updateQuadWithParticle(tCCParticle* particle, const CCPoint& newPosition) {
    // Once every record has been processed the index equals the allocated count, one past the last
    // quad.
    if (m_uParticleIdx >= m_uAllocatedParticles) return;
    writeQuad(m_pQuads[m_uParticleIdx], *particle, newPosition, m_bOpacityModifyRGB);
}

void CCParticleSystemQuad::writeQuad(ccV3F_C4B_T2F_Quad& quad, const tCCParticle& particle, const CCPoint& at,
                                     bool premultiplied) {
    const ccColor4F& c = particle.color;
    // Premultiplying happens on the floats, before truncation: red 1.0 at alpha 0.5 is stored as
    // 127, 127.
    ccColor4B color =
        premultiplied ? ccc4(channelByte(c.r * c.a), channelByte(c.g * c.a), channelByte(c.b * c.a), channelByte(c.a))
                      : ccc4(channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a));
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;

    float h = particle.size / 2;
    float x = at.x;
    float y = at.y;
    if (particle.rotation == 0) {
        setCorner(quad.tl, x - h, y + h);
        setCorner(quad.bl, x - h, y - h);
        setCorner(quad.tr, x + h, y + h);
        setCorner(quad.br, x + h, y - h);
        return;
    }
    // Particle rotation is clockwise in degrees, while cosf and sinf turn counter-clockwise, hence
    // the minus. At 90 degrees cr is 0 and sr is -1, so with h = 8 the top left corner (-8, 8)
    // moves to (8, 8), the top right.
    float radians = -particle.rotation * 0.017453292f;
    float cr = cosf(radians);
    float sr = sinf(radians);
    auto turned = [&](ccV3F_C4B_T2F& vertex, float cx, float cy) {
        setCorner(vertex, cx * cr - cy * sr + x, cx * sr + cy * cr + y);
    };
    turned(quad.tl, -h, h);
    turned(quad.bl, -h, -h);
    turned(quad.tr, h, h);
    turned(quad.br, h, -h);
}

// Position type and premultiplication are copied so that a setter called between the update and
// the draw doesn't change quads already due. A later update replaces the note, so several updates
// before a draw cost one write.
void CCParticleSystemQuad::particlesStepped(const CCPoint& emitterAt) {
    m_bQuadsToWrite = true;
    m_uSteppedCount = std::min(m_uParticleIdx, m_uAllocatedParticles);
    m_tSteppedEmitter = emitterAt;
    m_eSteppedType = m_ePositionType;
    m_bSteppedPremultiplied = m_bOpacityModifyRGB;
}

void CCParticleSystemQuad::postStep() {
    m_bBufferToFill = true;
}

// Reads the particle records at the time of the call, so it must run before they are cleared or
// replaced. Repeated calls cost nothing until the next step.
void CCParticleSystemQuad::writeSteppedQuads() {
    if (!m_bQuadsToWrite) return;
    m_bQuadsToWrite = false;
    for (unsigned int i = 0; i < m_uSteppedCount; ++i) {
        const tCCParticle& particle = m_pParticles[i];
        writeQuad(m_pQuads[i], particle, drawnPosition(particle, m_tSteppedEmitter, m_eSteppedType),
                  m_bSteppedPremultiplied);
    }
}

void CCParticleSystemQuad::fillBuffer() {
    if (!m_bBufferToFill) return;
    m_bBufferToFill = false;
    writeSteppedQuads();
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    // Uploads up to the cap, not just the live particles.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(ccV3F_C4B_T2F_Quad) * m_uTotalParticles),
                    m_pQuads);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The pointer holds until the quad array is reallocated, as when setTotalParticles grows it.
const ccV3F_C4B_T2F_Quad* CCParticleSystemQuad::getQuads() {
    writeSteppedQuads();
    return m_pQuads;
}

// The quads drawn, each a piece of its own: scattered particles damage
// their own squares, not the rectangle around them all.
void CCParticleSystemQuad::addToFrameSignature(CCFrameSignature* signature) {
    if (m_pTexture == nullptr || m_pShaderProgram == nullptr || m_uParticleIdx == 0) {
        return;
    }
    writeSteppedQuads();
    signature->addValue(m_pTexture->getName());
    signature->addValue(m_pShaderProgram);
    signature->addValue(m_tBlendFunc);
    signature->addValue(m_uParticleIdx);
    // The raw vertex bytes go into the signature, so the pending quads had to be written above.
    signature->add(m_pQuads, sizeof(ccV3F_C4B_T2F_Quad) * m_uParticleIdx);
    for (unsigned int i = 0; i < m_uParticleIdx; ++i) {
        signature->paintsPiece(CCQuadRuns::boundsOf(m_pQuads[i]));
    }
}

void CCParticleSystemQuad::draw() {
    if (m_pTexture == nullptr || m_pShaderProgram == nullptr) return;
    fillBuffer();
    // Does nothing if fillBuffer has just written the quads. The search for runs below reads
    // m_pQuads itself, not the buffer, and needs it current.
    writeSteppedQuads();
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBindTexture2D(m_pTexture->getName());
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    if (const CCRect* part = CCNode::drawingPart()) {
        // A point around the part: squares that partly cover its pixels count.
        const CCRect local = CCRectApplyAffineTransform(*part, worldToNodeTransform());
        const CCRect around(local.origin.x - 1, local.origin.y - 1, local.size.width + 2, local.size.height + 2);
        // When find returns false, the full range is drawn instead.
        if (m_runs.find(m_pQuads, m_uParticleIdx, around)) {
            for (const CCQuadRuns::Run& run : m_runs.runs()) {
                drawQuadRange(run.start, run.end - run.start);
            }
            return;
        }
    }
    drawQuadRange(0, m_uParticleIdx);
}

// Takes quads and converts them to indices: start 3 begins at byte 3 * 6 * 2 = 36 of the index
// buffer.
void CCParticleSystemQuad::drawQuadRange(unsigned int start, unsigned int count) {
    const auto indices = static_cast<GLsizei>(count * 6);
    const void* first = reinterpret_cast<const void*>(start * 6 * sizeof(GLushort));
    if (m_uVAOname != 0) {
        ccGLBindVAO(m_uVAOname);
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, first);
        ccGLBindVAO(0);
    } else {
        // No object holds the layout here, so each draw enables the attributes and binds the
        // vertex buffer before setting the pointers.
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
        glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
        bindVertexAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, first);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    CC_INCREMENT_GL_DRAWS(1);
}

// Changes --------------------------------------------------------------------------

void CCParticleSystemQuad::setTotalParticles(unsigned int totalParticles) {
    // The buffer as the last update left it, before the cap changes its size.
    fillBuffer();
    // The arrays and indices already cover this many, so only the cap changes.
    if (totalParticles <= m_uAllocatedParticles) {
        m_uTotalParticles = totalParticles;
        resetEmitter();
        return;
    }
    // A successful realloc invalidates the old pointer, so each result is stored at once. If any
    // of the three fails, the counts stay as they were, and arrays that did grow still fit the old
    // cap.
    auto* particles = static_cast<tCCParticle*>(realloc(m_pParticles, sizeof(tCCParticle) * totalParticles));
    if (particles != nullptr) m_pParticles = particles;
    auto* quads = static_cast<ccV3F_C4B_T2F_Quad*>(realloc(m_pQuads, sizeof(ccV3F_C4B_T2F_Quad) * totalParticles));
    if (quads != nullptr) m_pQuads = quads;
    auto* indices = static_cast<GLushort*>(realloc(m_pIndices, sizeof(GLushort) * 6 * totalParticles));
    if (indices != nullptr) m_pIndices = indices;
    if (particles == nullptr || quads == nullptr || indices == nullptr) return;

    std::fill_n(m_pParticles, totalParticles, tCCParticle{});
    // Zeroed quads have all corners at one point, so a draw before the next update paints nothing.
    memset(m_pQuads, 0, sizeof(ccV3F_C4B_T2F_Quad) * totalParticles);
    memset(m_pIndices, 0, sizeof(GLushort) * 6 * totalParticles);
    // Set before the two calls below, which take their sizes from m_uTotalParticles.
    m_uAllocatedParticles = m_uTotalParticles = totalParticles;
    initIndices();
    setupBuffers();
    // The zeroed quads lost their texture coordinates.
    if (m_pTexture != nullptr) {
        CCRect rect;
        rect.size = m_pTexture->getContentSize();
        initTexCoordsWithRect(rect);
    }
    resetEmitter();
}

void CCParticleSystemQuad::setBatchNode(CCNode* batchNode) {
    CCParticleSystem::setBatchNode(batchNode);
}

}  // namespace engine
