// The loader of ETC-compressed texture files (".pkm"). No ETC decoder or
// driver support exists on this platform, so it never loads anything; the
// texture cache still routes such files here and gets no texture back.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCObject.h"

namespace engine {

class CCTextureETC : public CCObject {
public:
    // Creation: plain new, then initWithFile, which always fails here.
    CCTextureETC();
    bool initWithFile(const char* path);

    // Queries.
    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }

private:
    GLuint m_uName;          // GL texture; always 0 here
    unsigned int m_uWidth;   // 0 = nothing loaded
    unsigned int m_uHeight;  // 0 = nothing loaded
};

}  // namespace engine
