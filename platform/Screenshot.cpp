/*
 * Reads the framebuffer, turns its rows over and saves them as a PNG. captureFramebuffer() does
 * the GL part and ends in writePng(), which can also be called alone with rows already top first.
 * Both report to the same pair of atomic counters, and a picture reaches its final path only by
 * renaming a finished temporary file.
 */
#include "platform/Screenshot.h"

#include "platform/base/CCLog.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {
std::atomic<int> gWritten{0};
std::atomic<int> gFailed{0};
std::atomic<unsigned> gTempSerial{0};

// Runs in parallel may shoot the same picture: each write goes through a
// temporary of its own, so only the last rename decides what stays.
std::string uniqueTempPath(const std::string& path) {
    // For "a.png" in process 812 the first name is "a.png.812-0.tmp". The process id separates
    // programs and the serial separates writes within one. Staying beside the target keeps the
    // rename on one file system.
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(gTempSerial++) + ".tmp";
}
}  // namespace

int Screenshot::writtenCount() {
    return gWritten;
}

int Screenshot::failedCount() {
    return gFailed;
}

bool Screenshot::captureFramebuffer(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        ++gFailed;
        return false;
    }
    size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(height));
    // Rows are packed without padding, as rowBytes assumes. The setting stays in the GL context
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        ++gFailed;
        engine::CCLog("screenshot: reading the framebuffer failed");
        return false;
    }
    // GL's rows run bottom to top; a picture file's run top to bottom.
    std::vector<unsigned char> flipped(pixels.size());
    // With height 3, output row 0 comes from GL row 2, row 1 from 1 and row 2 from 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&flipped[static_cast<size_t>(y) * rowBytes],
                    &pixels[static_cast<size_t>(height - 1 - y) * rowBytes], rowBytes);
    }
    return writePng(path, flipped.data(), width, height);
}

bool Screenshot::writePng(const std::string& path, const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const std::string temp = uniqueTempPath(path);
    bool ok = png_image_write_to_file(&image, temp.c_str(), 0, rgba, 0, nullptr) != 0;
    // The rename is tried only after a complete write, and replaces an earlier picture at that
    // path in one step.
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    ++(ok ? gWritten : gFailed);
    if (!ok) {
        // Either step may have failed, so a temporary file may be left to clear away.
        std::remove(temp.c_str());
        engine::CCLog("screenshot: cannot write %s", path.c_str());
    }
    return ok;
}

}  // namespace platform
