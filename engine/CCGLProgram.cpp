/*
 * Compiles and links a shader pair, finds the standard uniforms by name and sends uniform values,
 * skipping those the program already holds. Setters pass through updateUniformLocation, which
 * keeps a byte copy of the last value for each location and lets the GL call go ahead only on a
 * change. That record belongs to one program while glUniform calls write to whichever program is
 * current, so use must come before any setter.
 */
#include "engine/CCGLProgram.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCMatrixStack.h"
#include "engine/ccGLStateCache.h"
#include "platform/base/CCLog.h"

namespace engine {

// Values are kept as raw bytes, so one map serves ints, floats, vectors and matrices alike.
struct CCGLProgram::UniformValues {
    std::unordered_map<GLint, std::vector<unsigned char>> values;
};

namespace {

// Indexed by the kCCUniform constants, so both lists must keep the same order. CC_Texture0 is not
// among the declarations below; a shader that samples has to declare it itself.
const char* const kUniformNames[kCCUniform_MAX] = {
    "CC_PMatrix", "CC_MVMatrix", "CC_MVPMatrix", "CC_Time", "CC_SinTime", "CC_CosTime", "CC_Random01", "CC_Texture0",
};

// Every source sees the standard uniforms without declaring them.
const char* const kStandardUniforms =
    "uniform mat4 CC_PMatrix;\n"
    "uniform mat4 CC_MVMatrix;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\n"
    "uniform vec4 CC_SinTime;\n"
    "uniform vec4 CC_CosTime;\n"
    "uniform vec4 CC_Random01;\n"
    "//CC INCLUDES END\n\n";

std::string shaderInfoLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) {
        return std::string();
    }
    std::string log(static_cast<size_t>(length), '\0');
    glGetShaderInfoLog(shader, length, nullptr, &log[0]);
    // The reported length counts the closing zero, which is cut off here along with anything the
    // driver left unfilled.
    log.resize(std::strlen(log.c_str()));
    return log;
}

}  // namespace

CCGLProgram* CCGLProgram::create() {
    auto* program = new CCGLProgram();
    if (program->init()) {
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

CCGLProgram::CCGLProgram()
    : m_uProgram(0),
      m_uVertShader(0),
      m_uFragShader(0),
      m_uUniforms{},
      m_pHashForUniforms(new UniformValues()),
      m_bUsesTime(false) {}

// The shader names are nonzero only if link was not reached. The program is deleted through the
// state cache because use binds through it: GL may hand a deleted name out again, and the cache
// must not take the new program for the one already current.
CCGLProgram::~CCGLProgram() {
    if (m_uVertShader != 0) {
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader != 0) {
        glDeleteShader(m_uFragShader);
    }
    if (m_uProgram != 0) {
        ccGLDeleteProgram(m_uProgram);
    }
    delete m_pHashForUniforms;
}

bool CCGLProgram::init() {
    return true;
}

// On failure the program and any shader already compiled stay in the members, and the destructor
// frees them.
bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource) {
    m_uProgram = glCreateProgram();
    m_uVertShader = 0;
    m_uFragShader = 0;
    if (vertexSource != nullptr && !compileShader(&m_uVertShader, GL_VERTEX_SHADER, vertexSource)) {
        return false;
    }
    if (fragmentSource != nullptr && !compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fragmentSource)) {
        return false;
    }
    if (m_uVertShader != 0) {
        glAttachShader(m_uProgram, m_uVertShader);
    }
    if (m_uFragShader != 0) {
        glAttachShader(m_uProgram, m_uFragShader);
    }
    // Locations have meaning only within one program, so values recorded earlier say nothing about
    // the new one.
    m_pHashForUniforms->values.clear();
    return true;
}

// A shader that does not compile leaves the program unusable; the caller
// learns it from the result instead of the whole game stopping.
bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const GLchar* source) {
    if (source == nullptr) {
        return false;
    }
    // GL joins the three strings in this order. The precision line has to come first: fragment
    // shaders have no default float precision, and the uniform declarations after it use floats. A
    // source cannot bring its own #version line, as that would have to precede everything else.
    const GLchar* sources[] = {
        type == GL_VERTEX_SHADER ? "precision highp float;\n" : "precision mediump float;\n",
        kStandardUniforms,
        source,
    };
    *shader = glCreateShader(type);
    glShaderSource(*shader, 3, sources, nullptr);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE) {
        return true;
    }
    // The log belongs to the shader object, so it is read before the object is deleted. The name
    // is then zeroed so that the destructor does not delete it a second time.
    CCLog("%s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
          shaderInfoLog(*shader).c_str());
    glDeleteShader(*shader);
    *shader = 0;
    return false;
}

void CCGLProgram::addAttribute(const char* attributeName, GLuint index) {
    glBindAttribLocation(m_uProgram, index, attributeName);
}

bool CCGLProgram::link() {
    glLinkProgram(m_uProgram);
    // Shaders still attached are only marked for deletion here; GL keeps them until the program
    // itself goes.
    if (m_uVertShader != 0) {
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader != 0) {
        glDeleteShader(m_uFragShader);
    }
    m_uVertShader = 0;
    m_uFragShader = 0;
    return true;
}

void CCGLProgram::updateUniforms() {
    for (int i = 0; i < kCCUniform_MAX; ++i) {
        // The location is -1 also for a uniform that is declared but that the GLSL compiler
        // dropped as unused, so the standard declarations cost nothing in shaders that ignore
        // them.
        m_uUniforms[i] = glGetUniformLocation(m_uProgram, kUniformNames[i]);
    }
    m_bUsesTime = m_uUniforms[kCCUniformTime] != -1 || m_uUniforms[kCCUniformSinTime] != -1 ||
                  m_uUniforms[kCCUniformCosTime] != -1;
    // The sampler value goes to the current program, so this one has to be made current first.
    use();
    setUniformLocationWith1i(m_uUniforms[kCCUniformSampler], 0);
}

void CCGLProgram::use() {
    ccGLUseProgram(m_uProgram);
}

bool CCGLProgram::updateUniformLocation(GLint location, const void* data, unsigned int bytes) {
    if (location < 0) {
        return false;
    }
    const auto* begin = static_cast<const unsigned char*>(data);
    // A location seen for the first time gets an empty vector here, so any value with bytes
    // differs from it in size. Zero bytes match it and nothing is sent.
    std::vector<unsigned char>& stored = m_pHashForUniforms->values[location];
    // A first value, or one of another size, always counts as a change.
    if (stored.size() == bytes && (bytes == 0 || std::memcmp(stored.data(), begin, bytes) == 0)) {
        return false;
    }
    // The value is recorded before it is sent, so a caller that gets true must make the GL call;
    // otherwise the next equal value would be held back.
    stored.assign(begin, begin + bytes);
    return true;
}

void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
    if (updateUniformLocation(location, &i1, sizeof(i1))) {
        glUniform1i(location, i1);
    }
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
    if (updateUniformLocation(location, &f1, sizeof(f1))) {
        glUniform1f(location, f1);
    }
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    const GLfloat floats[4] = {f1, f2, f3, f4};
    if (updateUniformLocation(location, floats, sizeof(floats))) {
        glUniform4f(location, f1, f2, f3, f4);
    }
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays) {
    // The count is part of the comparison through the size: one vector is 16 bytes and two are 32,
    // so changing the count resends even when the first vector is the same.
    if (updateUniformLocation(location, floats, sizeof(GLfloat) * 4 * numberOfArrays)) {
        glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
    }
}

void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray,
                                                  unsigned int numberOfMatrices) {
    if (updateUniformLocation(location, matrixArray, sizeof(GLfloat) * 16 * numberOfMatrices)) {
        // OpenGL ES 2.0 accepts only GL_FALSE for transpose, so matrices must arrive in
        // column-major order.
        glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
    }
}

// Reads the tops of both matrix stacks at the moment of the call, so the node's transform must
// already be applied. Projection stands on the left of the product, so a vertex goes through the
// model-view matrix first. Matrices the shader lacks have location -1 and are dropped by the
// setter.
void CCGLProgram::setUniformsForBuiltins() {
    kmMat4 projection;
    kmMat4 modelView;
    kmMat4 modelViewProjection;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelView);
    kmMat4Multiply(&modelViewProjection, &projection, &modelView);

    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformPMatrix], projection.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVMatrix], modelView.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVPMatrix], modelViewProjection.mat, 1);

    if (m_bUsesTime) {
        CCDirector* director = CCDirector::sharedDirector();
        // Time is counted in frames, not read from a clock: 90 frames at an interval of 1/60 give
        // 1.5, and CC_Time becomes (0.15, 1.5, 3, 6).
        const float time = static_cast<float>(director->getTotalFrames() * director->getAnimationInterval());
        setUniformLocationWith4f(m_uUniforms[kCCUniformTime], time / 10.0f, time, time * 2, time * 4);
        setUniformLocationWith4f(m_uUniforms[kCCUniformSinTime], time / 8.0f, time / 4.0f, time / 2.0f, std::sin(time));
        setUniformLocationWith4f(m_uUniforms[kCCUniformCosTime], time / 8.0f, time / 4.0f, time / 2.0f, std::cos(time));
    }

    // The check also keeps programs without this uniform from advancing the rand sequence, which
    // the whole process shares.
    if (m_uUniforms[kCCUniformRandom01] != -1) {
        // rand() never reaches 2^31, so each value stays below 1. Drawn in
        // order x, y, z, w.
        const float scale = 1.0f / 2147483648.0f;
        float values[4];
        for (float& value : values) {
            value = static_cast<float>(std::rand()) * scale;
        }
        setUniformLocationWith4f(m_uUniforms[kCCUniformRandom01], values[0], values[1], values[2], values[3]);
    }
}

}  // namespace engine
