#include "engine/CCTextureAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/CCDirector.h"
#include "engine/CCGLExtensions.h"
#include "engine/CCGLProgram.h"
#include "engine/CCTexture2D.h"
#include "engine/ccGLStateCache.h"
#include "engine/ccMacros.h"

namespace engine {

namespace {

constexpr size_t kQuadBytes = sizeof(ccV3F_C4B_T2F_Quad);
constexpr size_t kIndexBytesPerQuad = 6 * sizeof(GLushort);
// Smaller batches are walked whole for every part of a frame.
constexpr unsigned int kQuadsWorthIndexing = 64;
constexpr GLsizei kAtlasVertexStride = sizeof(ccV3F_C4B_T2F);

static_assert(sizeof(ccV3F_C4B_T2F) == 24, "a vertex is 24 bytes");
static_assert(kQuadBytes == 96, "a quad is 96 bytes");

const void* atlasByteOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

CCTextureAtlas::CCTextureAtlas()
    : m_pIndices(nullptr),
      m_uVAOname(0),
      m_pBuffersVBO{0, 0},
      m_bDirty(false),
      m_uTotalQuads(0),
      m_uCapacity(0),
      m_pTexture(nullptr),
      m_pQuads(nullptr) {}

CCTextureAtlas::~CCTextureAtlas() {
    CC_SAFE_FREE(m_pQuads);
    CC_SAFE_FREE(m_pIndices);
    if (m_pBuffersVBO[0] != 0) {
        glDeleteBuffers(2, m_pBuffersVBO);
    }
    if (m_uVAOname != 0) {
        CCGLExtensions::deleteVertexArrays(1, &m_uVAOname);
    }
    ccGLBindVAO(0);
    CC_SAFE_RELEASE(m_pTexture);
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    m_uTotalQuads = 0;
    m_uCapacity = capacity;
    m_pTexture = texture;
    CC_SAFE_RETAIN(m_pTexture);

    m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(std::calloc(capacity, kQuadBytes));
    m_pIndices = static_cast<GLushort*>(std::calloc(capacity, kIndexBytesPerQuad));
    if ((m_pQuads == nullptr || m_pIndices == nullptr) && capacity > 0) {
        CC_SAFE_FREE(m_pQuads);
        CC_SAFE_FREE(m_pIndices);
        CC_SAFE_RELEASE_NULL(m_pTexture);
        return false;
    }
    setupIndices();
    quadsChanged();
    return true;
}

// The GPU's buffers are made at the first draw, with the capacity and
// indices of then: an atlas that is never drawn (a label made and dropped
// before a frame) makes none, and one resized before its first frame does
// not fill them twice.
void CCTextureAtlas::makeBuffers() {
    if (m_pBuffersVBO[0] != 0) {
        return;
    }
    if (CCGLExtensions::hasVertexArrayObjects()) {
        setupVBOandVAO();
    } else {
        setupVBO();
    }
}

// Two triangles per quad: top-left, bottom-left, top-right, then
// bottom-right, top-right, bottom-left.
void CCTextureAtlas::setupIndices() {
    for (unsigned int i = 0; i < m_uCapacity; ++i) {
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

void CCTextureAtlas::bindVertexAttributes() {
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, kAtlasVertexStride,
                          atlasByteOffset(offsetof(ccV3F_C4B_T2F, vertices)));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, kAtlasVertexStride,
                          atlasByteOffset(offsetof(ccV3F_C4B_T2F, colors)));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, kAtlasVertexStride,
                          atlasByteOffset(offsetof(ccV3F_C4B_T2F, texCoords)));
}

// The vertex-array object remembers the buffers and attribute layout, so a
// draw needs only to bind it.
void CCTextureAtlas::setupVBOandVAO() {
    CCGLExtensions::genVertexArrays(1, &m_uVAOname);
    ccGLBindVAO(m_uVAOname);
    glGenBuffers(2, m_pBuffersVBO);

    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_uCapacity * kQuadBytes), m_pQuads, GL_DYNAMIC_DRAW);
    bindVertexAttributes();
    glEnableVertexAttribArray(kCCVertexAttrib_Position);
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_uCapacity * kIndexBytesPerQuad), m_pIndices,
                 GL_STATIC_DRAW);

    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Without vertex-array objects: the same two buffers, laid out at each draw.
void CCTextureAtlas::setupVBO() {
    glGenBuffers(2, m_pBuffersVBO);
    mapBuffers();
}

void CCTextureAtlas::mapBuffers() {
    if (m_pBuffersVBO[0] == 0) {
        return;  // not made yet: the first draw makes them as they are then
    }
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_uCapacity * kQuadBytes), m_pQuads, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_uCapacity * kIndexBytesPerQuad), m_pIndices,
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Queries and the texture --------------------------------------------------------------

unsigned int CCTextureAtlas::getTotalQuads() {
    return m_uTotalQuads;
}

unsigned int CCTextureAtlas::getCapacity() {
    return m_uCapacity;
}

CCTexture2D* CCTextureAtlas::getTexture() {
    return m_pTexture;
}

void CCTextureAtlas::setTexture(CCTexture2D* texture) {
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
}

ccV3F_C4B_T2F_Quad* CCTextureAtlas::getQuads() {
    quadsChanged();
    return m_pQuads;
}

void CCTextureAtlas::setQuads(ccV3F_C4B_T2F_Quad* quads) {
    m_pQuads = quads;
    ++m_uQuadsVersion;
}

void CCTextureAtlas::quadsChanged() {
    m_bDirty = true;
    ++m_uQuadsVersion;
}

// Changing quads -----------------------------------------------------------------------
// An index outside the allocated quads would write past them; such calls
// change nothing.

void CCTextureAtlas::updateQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index) {
    if (index >= m_uCapacity) {
        return;
    }
    m_uTotalQuads = std::max(index + 1, m_uTotalQuads);
    m_pQuads[index] = *quad;
    quadsChanged();
}

void CCTextureAtlas::insertQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index) {
    if (m_uTotalQuads >= m_uCapacity || index > m_uTotalQuads) {
        return;
    }
    const unsigned int moved = m_uTotalQuads - index;
    ++m_uTotalQuads;
    if (moved > 0) {
        std::memmove(&m_pQuads[index + 1], &m_pQuads[index], moved * kQuadBytes);
    }
    m_pQuads[index] = *quad;
    quadsChanged();
}

void CCTextureAtlas::removeQuadAtIndex(unsigned int index) {
    if (index >= m_uTotalQuads) {
        return;
    }
    const unsigned int moved = m_uTotalQuads - index - 1;
    if (moved > 0) {
        std::memmove(&m_pQuads[index], &m_pQuads[index + 1], moved * kQuadBytes);
    }
    --m_uTotalQuads;
    quadsChanged();
}

void CCTextureAtlas::removeAllQuads() {
    m_uTotalQuads = 0;
    ++m_uQuadsVersion;
}

bool CCTextureAtlas::resizeCapacity(unsigned int newCapacity) {
    if (newCapacity == m_uCapacity) {
        return true;
    }
    const unsigned int oldCapacity = m_uCapacity;
    m_uTotalQuads = std::min(m_uTotalQuads, newCapacity);
    m_uCapacity = newCapacity;

    ccV3F_C4B_T2F_Quad* quads = nullptr;
    GLushort* indices = nullptr;
    if (newCapacity > 0) {
        quads = static_cast<ccV3F_C4B_T2F_Quad*>(std::realloc(m_pQuads, newCapacity * kQuadBytes));
        if (quads != nullptr) {
            m_pQuads = quads;
        }
        indices = static_cast<GLushort*>(std::realloc(m_pIndices, newCapacity * kIndexBytesPerQuad));
        if (indices != nullptr) {
            m_pIndices = indices;
        }
    }
    if (quads == nullptr || indices == nullptr) {
        CC_SAFE_FREE(m_pQuads);
        CC_SAFE_FREE(m_pIndices);
        m_uTotalQuads = 0;
        m_uCapacity = 0;
        mapBuffers();
        return newCapacity == 0;
    }
    if (newCapacity > oldCapacity) {
        std::memset(&m_pQuads[oldCapacity], 0, (newCapacity - oldCapacity) * kQuadBytes);
    }
    setupIndices();
    mapBuffers();
    quadsChanged();
    return true;
}

bool CCTextureAtlas::quadsAreOpaque() {
    checkQuadColours();
    return m_bQuadsOpaque;
}

bool CCTextureAtlas::quadsAreWhite() {
    checkQuadColours();
    return m_bQuadsWhite;
}

void CCTextureAtlas::checkQuadColours() {
    const unsigned int total = std::min(m_uTotalQuads, m_uCapacity);
    if (m_uOpaqueVersion == m_uQuadsVersion && m_uOpaqueTotal == total) {
        return;
    }
    m_uOpaqueVersion = m_uQuadsVersion;
    m_uOpaqueTotal = total;
    m_bQuadsOpaque = true;
    m_bQuadsWhite = true;
    for (unsigned int i = 0; i < total && m_bQuadsOpaque; ++i) {
        for (const ccV3F_C4B_T2F* corner : {&m_pQuads[i].bl, &m_pQuads[i].br, &m_pQuads[i].tl, &m_pQuads[i].tr}) {
            const ccColor4B& colour = corner->colors;
            m_bQuadsOpaque = m_bQuadsOpaque && colour.a == 255;
            m_bQuadsWhite = m_bQuadsWhite && ccc4IsOpaqueWhite(colour);
        }
    }
}

void CCTextureAtlas::increaseTotalQuadsWith(unsigned int amount) {
    m_uTotalQuads += amount;
}

// Drawing ------------------------------------------------------------------------------

void CCTextureAtlas::drawQuads() {
    drawNumberOfQuads(m_uTotalQuads, 0);
}

// Refreshes the GPU copy of quads 0 to count - 1: the buffer is orphaned and
// written through a mapping, so no copy of the whole capacity is made.
void CCTextureAtlas::uploadQuads(unsigned int count) {
    makeBuffers();
    const auto bytes = static_cast<GLsizeiptr>(count * kQuadBytes);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    void* mapped = CCGLExtensions::mapBufferWriteOnly(GL_ARRAY_BUFFER);
    if (mapped != nullptr) {
        std::memcpy(mapped, m_pQuads, static_cast<size_t>(bytes));
        CCGLExtensions::unmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m_pQuads);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::drawQuadsMeeting(const CCRect& rect) {
    const unsigned int total = std::min(m_uTotalQuads, m_uCapacity);
    if (!findRuns(rect, total)) {
        drawQuads();
        return;
    }
    if (m_bDirty && total > 0) {
        // Every run reads the buffer: bring all of it up to date at once.
        ccGLBindTexture2D(m_pTexture != nullptr ? m_pTexture->getName() : 0);
        uploadQuads(total);
        m_bDirty = false;
    }
    for (const CCQuadRuns::Run& run : m_runs.runs()) {
        drawNumberOfQuads(run.end - run.start, run.start);
    }
}

// A batch asked for several parts of one frame gets its quads indexed once:
// the first question after a change is answered by a walk over every quad,
// the second builds the index that answers the rest.
bool CCTextureAtlas::findRuns(const CCRect& rect, unsigned int total) {
    if (total < kQuadsWorthIndexing) {
        return m_runs.find(m_pQuads, total, rect);
    }
    if (m_uIndexedVersion != m_uQuadsVersion || m_quadIndex.total() != total) {
        if (m_uAskedVersion != m_uQuadsVersion) {
            m_uAskedVersion = m_uQuadsVersion;
            return m_runs.find(m_pQuads, total, rect);
        }
        m_quadIndex.rebuild(m_pQuads, total);
        m_uIndexedVersion = m_uQuadsVersion;
    }
    return m_runs.find(m_quadIndex, rect);
}

void CCTextureAtlas::drawNumberOfQuads(unsigned int n, unsigned int start) {
    // Quads past the capacity do not exist; drawing them would read past the array.
    if (start >= m_uCapacity) {
        return;
    }
    n = std::min(n, m_uCapacity - start);
    if (n == 0) {
        return;
    }
    ccGLBindTexture2D(m_pTexture != nullptr ? m_pTexture->getName() : 0);
    makeBuffers();
    if (m_bDirty) {
        uploadQuads(start + n);
        m_bDirty = false;
    }
    const void* firstIndex = atlasByteOffset(start * kIndexBytesPerQuad);
    if (m_uVAOname != 0) {
        ccGLBindVAO(m_uVAOname);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, firstIndex);
    } else {
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
        glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
        bindVertexAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, firstIndex);
        // Later draws from client memory need both bindings clear.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    CC_INCREMENT_GL_DRAWS(1);
}

}  // namespace engine
