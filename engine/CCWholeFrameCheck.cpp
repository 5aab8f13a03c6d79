/*
 * Checks partially drawn or kept frames against a whole redraw by reading the framebuffer twice.
 * The first read fixes the size and fills one buffer, the second reuses that size and fills the
 * other, so readAsDrawn must come before compareWithWhole for each frame. Only frames that differ
 * leave a record, and faultyFrames and report work from those records alone.
 */
#include "engine/CCWholeFrameCheck.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

void readPixels(int width, int height, std::vector<unsigned char>* pixels) {
    pixels->resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The alignment stays at 1 after this call. Rows carry no padding, so a channel lies at byte
    // (y * width + x) * 4 + channel.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
}

}  // namespace

void CCWholeFrameCheck::readAsDrawn(int width, int height) {
    m_width = width;
    m_height = height;
    readPixels(width, height, &m_asDrawn);
}

void CCWholeFrameCheck::compareWithWhole(unsigned int frame, bool kept) {
    readPixels(m_width, m_height, &m_whole);
    ++m_checked;
    if (kept) {
        ++m_kept;
    }
    if (m_whole == m_asDrawn) {
        return;
    }
    Difference difference;
    difference.frame = frame;
    difference.kept = kept;
    for (size_t pixel = 0; pixel * 4 < m_whole.size(); ++pixel) {
        int largest = 0;
        for (size_t channel = 0; channel < 4; ++channel) {
            // The bytes widen to int before subtracting, so 3 against 250 gives 247 and does not
            // wrap.
            const int step = std::abs(m_whole[pixel * 4 + channel] - m_asDrawn[pixel * 4 + channel]);
            largest = step > largest ? step : largest;
        }
        if (largest == 0) {
            continue;
        }
        ++difference.pixels;
        difference.largestStep = largest > difference.largestStep ? largest : difference.largestStep;
        if (largest <= kRoundingSteps) {
            ++difference.roundingPixels;
        } else if (difference.firstX < 0) {
            // Rows are read bottom first, so firstY counts upward: at width 800, pixel 1605 is (5,
            // 2).
            difference.firstX = static_cast<int>(pixel % static_cast<size_t>(m_width));
            difference.firstY = static_cast<int>(pixel / static_cast<size_t>(m_width));
        }
    }
    if (difference.pixels > 0) {
        m_differences.push_back(difference);
    }
}

unsigned int CCWholeFrameCheck::faultyFrames() const {
    unsigned int faulty = 0;
    for (const Difference& difference : m_differences) {
        // One pixel beyond rounding is enough: 10 differing with 9 rounded counts the frame.
        faulty += difference.pixels > difference.roundingPixels ? 1 : 0;
    }
    return faulty;
}

std::string CCWholeFrameCheck::report() const {
    std::string lines;
    char line[200];
    for (const Difference& difference : m_differences) {
        std::snprintf(line, sizeof(line),
                      "frame %u (%s): %zu pixels differ, %zu of them by at most %d steps, largest step %d, "
                      "first beyond at (%d, %d)\n",
                      difference.frame, difference.kept ? "kept" : "drawn in parts", difference.pixels,
                      difference.roundingPixels, kRoundingSteps, difference.largestStep, difference.firstX,
                      difference.firstY);
        lines += line;
    }
    return lines;
}

}  // namespace engine
