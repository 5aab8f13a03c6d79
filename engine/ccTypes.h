// Plain value types shared by everything that draws: colours in bytes and
// floats, vertices, texture coordinates, the interleaved vertex and quad that
// sprites, atlases, labels, particles and tile layers fill, and the blend
// function pair. Later drawing classes add their own small types here.
#pragma once

#include <GLES2/gl2.h>

namespace engine {

// Colours ---------------------------------------------------------------

// A colour of three bytes (0..255 per channel).
struct ccColor3B {
    GLubyte r;
    GLubyte g;
    GLubyte b;
};

inline ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) {
    return ccColor3B{r, g, b};
}
inline bool ccc3BEqual(const ccColor3B& a, const ccColor3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

extern const ccColor3B ccWHITE;
extern const ccColor3B ccYELLOW;
extern const ccColor3B ccBLUE;
extern const ccColor3B ccGREEN;
extern const ccColor3B ccRED;
extern const ccColor3B ccMAGENTA;
extern const ccColor3B ccBLACK;
extern const ccColor3B ccORANGE;
extern const ccColor3B ccGRAY;

// A colour of four bytes with alpha.
struct ccColor4B {
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;
};

inline ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    return ccColor4B{r, g, b, a};
}

// Opaque white: a vertex colour that leaves a texel as it is.
inline bool ccc4IsOpaqueWhite(const ccColor4B& c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

// A colour of four floats (0..1 per channel).
struct ccColor4F {
    GLfloat r;
    GLfloat g;
    GLfloat b;
    GLfloat a;
};

inline ccColor4F ccc4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    return ccColor4F{r, g, b, a};
}
inline ccColor4F ccc4FFromccc3B(ccColor3B c) {
    return ccColor4F{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
}
inline ccColor4F ccc4FFromccc4B(ccColor4B c) {
    return ccColor4F{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
inline bool ccc4FEqual(const ccColor4F& a, const ccColor4F& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Vertices and texture coordinates --------------------------------------

struct ccVertex2F {
    GLfloat x;
    GLfloat y;
};

inline ccVertex2F vertex2(float x, float y) {
    return ccVertex2F{x, y};
}

struct ccVertex3F {
    GLfloat x;
    GLfloat y;
    GLfloat z;
};

inline ccVertex3F vertex3(float x, float y, float z) {
    return ccVertex3F{x, y, z};
}

struct ccTex2F {
    GLfloat u;
    GLfloat v;
};

inline ccTex2F tex2(float u, float v) {
    return ccTex2F{u, v};
}

// Four 2-D corners of a rectangle (bottom left, bottom right, top left, top right).
struct ccQuad2 {
    ccVertex2F tl;
    ccVertex2F tr;
    ccVertex2F bl;
    ccVertex2F br;
};

struct ccQuad3 {
    ccVertex3F bl;
    ccVertex3F br;
    ccVertex3F tl;
    ccVertex3F tr;
};

// Interleaved vertices --------------------------------------------------

// 2-D position, byte colour, texture coordinates.
struct ccV2F_C4B_T2F {
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};

// 2-D position, float colour, texture coordinates.
struct ccV2F_C4F_T2F {
    ccVertex2F vertices;
    ccColor4F colors;
    ccTex2F texCoords;
};

// 3-D position, byte colour, texture coordinates: the vertex of every quad
// the engine batches.
struct ccV3F_C4B_T2F {
    ccVertex3F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};

struct ccV2F_C4B_T2F_Quad {
    ccV2F_C4B_T2F bl;
    ccV2F_C4B_T2F br;
    ccV2F_C4B_T2F tl;
    ccV2F_C4B_T2F tr;
};

// The four-vertex quad of sprites, atlases, labels, particles and tile layers.
struct ccV3F_C4B_T2F_Quad {
    ccV3F_C4B_T2F tl;
    ccV3F_C4B_T2F bl;
    ccV3F_C4B_T2F tr;
    ccV3F_C4B_T2F br;
};

struct ccV2F_C4F_T2F_Quad {
    ccV2F_C4F_T2F bl;
    ccV2F_C4F_T2F br;
    ccV2F_C4F_T2F tl;
    ccV2F_C4F_T2F tr;
};

// Texture filtering and wrapping as GL enumeration values.
struct ccTexParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
};

// Blending --------------------------------------------------------------

// Source and destination factors as GL enumeration values.
struct ccBlendFunc {
    GLenum src;
    GLenum dst;
};

}  // namespace engine
