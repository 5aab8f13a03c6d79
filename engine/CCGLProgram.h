// One OpenGL ES 2.0 program of a vertex and a fragment shader. Every drawing
// node holds one: it is made current before the node's draw call and its
// standard uniforms (projection, model-view and combined matrices, time,
// random values, the texture sampler) are set from the matrix stacks and the
// director's clock. Unchanged uniform values cost no GL call. The shader
// cache owns the built-in programs; the game builds its grayscale one.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCObject.h"

namespace engine {

// Vertex attribute locations every program binds.
enum {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
    kCCVertexAttrib_MAX = 3,
};

// The standard uniforms, in the order their locations are kept.
enum {
    kCCUniformPMatrix = 0,
    kCCUniformMVMatrix,
    kCCUniformMVPMatrix,
    kCCUniformTime,
    kCCUniformSinTime,
    kCCUniformCosTime,
    kCCUniformRandom01,
    kCCUniformSampler,
    kCCUniform_MAX,
};

// Keys of the built-in programs in the shader cache.
constexpr const char* kCCShader_PositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* kCCShader_PositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
constexpr const char* kCCShader_PositionColor = "ShaderPositionColor";
constexpr const char* kCCShader_PositionTexture = "ShaderPositionTexture";
constexpr const char* kCCShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
constexpr const char* kCCShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
constexpr const char* kCCShader_Position_uColor = "ShaderPosition_uColor";
constexpr const char* kCCShader_PositionLengthTexureColor = "ShaderPositionLengthTextureColor";
constexpr const char* kCCShader_ControlSwitch = "Shader_ControlSwitch";

// Attribute names the built-in sources use.
constexpr const char* kCCAttributeNamePosition = "a_position";
constexpr const char* kCCAttributeNameColor = "a_color";
constexpr const char* kCCAttributeNameTexCoord = "a_texCoord";

class CCGLProgram : public CCObject {
public:
    // Creation: create() gives an empty program; compile, bind attributes,
    // link and find the uniforms, in that order, before drawing with it.
    static CCGLProgram* create();
    CCGLProgram();
    ~CCGLProgram() override;
    virtual bool init();
    // False when a given source does not compile (the GL's log goes to the
    // engine log); a null source is simply left out.
    bool initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource);
    // Effective only before link.
    void addAttribute(const char* attributeName, GLuint index);
    // Links and frees the shader objects; the link status is not examined.
    bool link();
    // Finds the standard uniforms and points the sampler at texture unit 0.
    void updateUniforms();

    // Queries.
    GLuint getProgram() const { return m_uProgram; }
    // Location of a standard uniform (kCCUniform...), -1 when absent.
    GLint getUniformLocation(int uniform) const { return m_uUniforms[uniform]; }
    bool usesTime() const { return m_bUsesTime; }

    // Drawing: make current, then set uniforms; each setter reaches the GL
    // only when the value differs from the last one sent to that location.
    void use();
    void setUniformsForBuiltins();
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray, unsigned int numberOfMatrices);
    // True when data differs from the value last recorded for location (and
    // records it); false for location -1.
    bool updateUniformLocation(GLint location, const void* data, unsigned int bytes);

private:
    bool compileShader(GLuint* shader, GLenum type, const GLchar* source);

    GLuint m_uProgram;                  // GL program; 0 = none
    GLuint m_uVertShader;               // until link; 0 = none
    GLuint m_uFragShader;               // until link; 0 = none
    GLint m_uUniforms[kCCUniform_MAX];  // standard uniform locations; -1 = absent
    struct UniformValues;
    UniformValues* m_pHashForUniforms;  // owned: location -> last value sent
    bool m_bUsesTime;                   // any of the three time uniforms exists
};

}  // namespace engine
