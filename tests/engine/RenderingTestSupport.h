// Support for tests of the rendering classes on the headless director: an
// off-screen render target of known size whose pixels are read back, a
// pixel-space projection, a draw of a texture over a rectangle, a temporary
// folder for image and PVR files, and a tiny PNG writer for fixtures.
#pragma once

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "engine/CCDrawingPrimitives.h"
#include "engine/CCGLProgram.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCShaderCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/ccGLStateCache.h"
#include "tests/support/TempFolder.h"

namespace enginetest {

using Bytes = std::vector<unsigned char>;

struct Rgba8 {
    int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba8& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// An RGBA framebuffer of width x height pixels, current while it lives, with
// a projection in which one unit is one pixel (origin bottom left).
class RenderTarget {
public:
    RenderTarget(int width, int height) : width_(width), height_(height) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        // The texture was bound behind the state cache's back.
        engine::ccGLInvalidateStateCache();
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        engine::kmGLMatrixMode(engine::KM_GL_PROJECTION);
        engine::kmGLLoadIdentity();
        engine::kmMat4 ortho;
        engine::kmMat4OrthographicProjection(&ortho, 0, static_cast<float>(width), 0, static_cast<float>(height), -1,
                                             1);
        engine::kmGLMultMatrix(&ortho);
        engine::kmGLMatrixMode(engine::KM_GL_MODELVIEW);
        engine::kmGLLoadIdentity();
        clear(0, 0, 0, 0);
    }
    ~RenderTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        engine::ccGLInvalidateStateCache();
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

    void clear(float r, float g, float b, float a) {
        glClearColor(r, g, b, a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Rgba8 pixel(int x, int y) const {
        unsigned char p[4] = {0, 0, 0, 0};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return Rgba8{p[0], p[1], p[2], p[3]};
    }

    // Every pixel, RGBA, bottom row first.
    std::vector<unsigned char> allPixels() const {
        std::vector<unsigned char> all(static_cast<size_t>(width_ * height_ * 4));
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        return all;
    }

    // Pixels whose colour is not the clear colour (0, 0, 0, 0).
    int paintedPixels() const {
        const std::vector<unsigned char> all = allPixels();
        int painted = 0;
        for (size_t i = 0; i < all.size(); i += 4) {
            painted += (all[i] | all[i + 1] | all[i + 2] | all[i + 3]) != 0;
        }
        return painted;
    }

private:
    int width_;
    int height_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

// The GL program in use, and a built-in one's, to tell which one a draw took.
inline GLuint currentProgram() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return static_cast<GLuint>(program);
}
inline GLuint builtInProgram(const char* key) {
    return engine::CCShaderCache::sharedShaderCache()->programForKey(key)->getProgram();
}

inline bool near(const Rgba8& actual, const Rgba8& expected, int tolerance = 1) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

// Draws the whole texture over (x0, y0)-(x1, y1) with its own program and
// blending off, as a textured node's draw step does.
inline void drawTexture(engine::CCTexture2D* texture, float x0, float y0, float x1, float y1) {
    engine::CCGLProgram* program = texture->getShaderProgram();
    program->use();
    program->setUniformsForBuiltins();
    engine::ccGLBlendFunc(GL_ONE, GL_ZERO);
    engine::ccGLBindTexture2D(texture->getName());
    engine::ccGLEnableVertexAttribs(engine::kCCVertexAttribFlag_Position | engine::kCCVertexAttribFlag_TexCoords);
    const GLfloat vertices[] = {x0, y0, x1, y0, x0, y1, x1, y1};
    const GLfloat s = texture->getMaxS();
    const GLfloat t = texture->getMaxT();
    const GLfloat coordinates[] = {0, 0, s, 0, 0, t, s, t};
    glVertexAttribPointer(engine::kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(engine::kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Image, font and map files are written to the shared temporary folder.
using ::TempFolder;

// A PNG of 8-bit RGBA pixels (rows top to bottom), unfiltered.
inline Bytes encodePng(int width, int height, const Bytes& rgba) {
    auto put32 = [](Bytes& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
    };
    auto chunk = [&put32](Bytes& out, const char* type, const Bytes& data) {
        put32(out, static_cast<uint32_t>(data.size()));
        Bytes body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    };
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(png, "IHDR", header);
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * width * 4, rgba.begin() + (y + 1) * width * 4);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", Bytes());
    return png;
}

// The headless director plus the shared rendering caches, all dropped after
// each test so that no texture or program outlives it.
class RenderingTest : public DirectorTest {
protected:
    // Every test here reads the window's pixels.
    void SetUp() override {
        DirectorTest::SetUp();
        setWindowLookedAt(true);
    }
    void TearDown() override {
        DirectorTest::TearDown();
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::ccDrawFree();
        engine::CCShaderCache::purgeSharedShaderCache();
        engine::ccGLInvalidateStateCache();
    }

    // The window's pixels, RGBA rows bottom first.
    Bytes readWindow(int width, int height) const {
        Bytes pixels(static_cast<size_t>(width * height * 4));
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The window after the frames so far (kept, or drawn in their damage
    // only), then after one whole frame of the same scene: both must be the
    // same picture. Leaves unchanged frames skipped, as before.
    void expectSameAsWholeFrame(int width, int height) {
        const Bytes kept = readWindow(width, height);
        director->setSkipsUnchangedFrames(false);
        frame();
        EXPECT_TRUE(readWindow(width, height) == kept) << "the window differs from a whole frame";
        director->setSkipsUnchangedFrames(true);
    }
};

}  // namespace enginetest
