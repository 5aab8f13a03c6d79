// The GL state cache: free functions that remember the program in use, the
// textures bound per unit, the blend factors, the bound vertex-array object
// and the enabled vertex attributes, so that a draw step asking for state
// already in force costs no GL call. Every drawing node goes through it; the
// director's purge invalidates it.
#pragma once

#include <GLES2/gl2.h>

namespace engine {

// Enable flags of the three vertex attributes (locations 0, 1 and 2).
enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex =
        kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};

// Forgets every cached state (and frees the matrix stacks) without GL calls.
void ccGLInvalidateStateCache();

// Programs.
void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);

// Blending: GL_ONE with GL_ZERO switches blending off, any other pair on.
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);

// Textures.
void ccGLBindTexture2D(GLuint textureId);
void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId);
void ccGLDeleteTexture(GLuint textureId);

// Vertex-array objects and attributes. Enabling attributes first unbinds any
// bound vertex-array object, whose own attribute state would otherwise apply.
void ccGLBindVAO(GLuint vaoId);
void ccGLEnableVertexAttribs(unsigned int flags);

// Kept for the call sites of the draw steps; they have nothing to do here.
void ccGLEnable(int flags);
void ccSetProjectionMatrixDirty();

}  // namespace engine
