// Keeping a picture of the headless stage at any design size: the next
// frame is drawn into an off-screen picture of that size (the stage's own
// context is smaller than the desktop window), read back and written as a
// PNG file, so a screen's test leaves a screenshot to look at.
#pragma once

#include <functional>
#include <string>

namespace layoutcheck {
struct DrawnFrame;
}  // namespace layoutcheck

// Runs drawFrame (one frame of the stage) into a width x height picture and
// writes it to path, making its folders; false when it cannot.
bool writeStageScreenshot(const std::string& path, int width, int height, const std::function<void()>& drawFrame);

// The same, keeping the frame's picture as drawn in drawn (with what it was
// drawn from, for the layout check of the same moment to read).
bool writeStageScreenshot(const std::string& path, int width, int height, const std::function<void()>& drawFrame,
                          layoutcheck::DrawnFrame& drawn);
