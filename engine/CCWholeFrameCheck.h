// A check for tests and tools: each frame the director draws only in its
// damaged parts, or keeps as the last one, is read back and compared pixel by
// pixel with the same moment drawn whole (the director draws it whole right
// after, before the frame is presented, so the surface then holds the whole
// frame). A pixel whose channels differ by at most kRoundingSteps is counted
// apart as rounding: where a part's scissor edge crosses a quad, Mesa's
// rasteriser fills the blocks it cuts on another path than whole ones and
// may round a filtered or blended pixel a step or two apart (measured: one
// step of one channel on a few pixels of the maps, the fights and the
// atlas; single pixels of the voyage by up to two steps in three channels).
// Any larger difference is a fault of the frame's plan (a change missing
// from the signature, a part drawn wrong).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class CCWholeFrameCheck {
public:
    static constexpr int kRoundingSteps = 2;

    // One checked frame that differed from its whole frame.
    struct Difference {
        unsigned int frame = 0;        // the director's frame number
        bool kept = false;             // left on screen (else drawn in parts)
        size_t pixels = 0;             // pixels that differ at all
        size_t roundingPixels = 0;     // of those, within kRoundingSteps in every channel
        int largestStep = 0;           // the largest difference of a channel
        int firstX = -1, firstY = -1;  // the first pixel differing by more, -1 when none
    };

    // The director's side: the frame as drawn is read from the bound
    // framebuffer, then the same moment drawn whole is compared with it.
    void readAsDrawn(int width, int height);
    void compareWithWhole(unsigned int frame, bool kept);

    // What was found.
    unsigned int checkedFrames() const { return m_checked; }
    unsigned int keptFrames() const { return m_kept; }
    const std::vector<Difference>& differences() const { return m_differences; }
    // Frames that differ by more than rounding somewhere.
    unsigned int faultyFrames() const;
    // One line a differing frame, for a test's message or a tool's output.
    std::string report() const;

private:
    std::vector<unsigned char> m_asDrawn;
    std::vector<unsigned char> m_whole;
    int m_width = 0;
    int m_height = 0;
    unsigned int m_checked = 0;
    unsigned int m_kept = 0;
    std::vector<Difference> m_differences;
};

}  // namespace engine
