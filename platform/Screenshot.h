// Writes what the GL view shows to a PNG file: headless runs and end-to-end
// tests compare these pictures. The view captures the back buffer just before
// it swaps, so a screenshot is exactly the frame that was drawn.
#pragma once

#include <string>

namespace platform {

class Screenshot {
public:
    // Reads the current GL framebuffer (width x height pixels) and writes it
    // as an RGBA PNG, top row first. False when reading or writing fails.
    static bool captureFramebuffer(const std::string& path, int width, int height);
    // Writes RGBA rows (top row first) as a PNG, through a temporary file so
    // a reader never sees half a picture.
    static bool writePng(const std::string& path, const unsigned char* rgba, int width, int height);
    // Screenshots written and failed since the program started.
    static int writtenCount();
    static int failedCount();
};

}  // namespace platform
