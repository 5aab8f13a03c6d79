// The process-wide store of the engine's built-in shader programs, compiled
// once on first use and handed out by key ("ShaderPositionTextureColor",
// "ShaderPosition_uColor", ...). Sprites, layers, labels, particles, tile
// layers and the drawing primitives take their programs from it; the
// director's purge drops it.
#pragma once

#include <string>

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;
class CCGLProgram;

class CCShaderCache : public CCObject {
public:
    // The single cache, made with every built-in program on first use.
    static CCShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();
    CCShaderCache();
    ~CCShaderCache() override;
    bool init();

    // Queries: null for an unknown key.
    CCGLProgram* programForKey(const char* key);
    // The program that paints what `program` paints when every vertex colour
    // is opaque white: the plain textured one for the textured-and-coloured
    // one (the rasteriser then skips a multiply by one for every pixel),
    // `program` itself otherwise.
    CCGLProgram* programForWhiteVertices(CCGLProgram* program);

    // Building the built-ins: all nine in order, or one by its row number
    // (0 to 8; a larger number does nothing).
    void loadDefaultShaders();
    void loadDefaultShader(CCGLProgram* program, int type);

private:
    CCDictionary* m_pPrograms;    // retained: key -> retained program
    std::string m_sLastKey;       // the key programForKey last found
    CCGLProgram* m_pLastProgram;  // its program (held by m_pPrograms); null = none kept
};

}  // namespace engine
