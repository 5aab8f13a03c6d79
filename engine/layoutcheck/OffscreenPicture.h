// Drawing into a picture off the screen: a colour target of any size is
// made and bound as the framebuffer, the drawing runs into it, and its
// pixels are read back; the framebuffer bound before is bound again after.
#pragma once

#include <functional>
#include <vector>

// Runs draw into a width x height RGBA target and reads it into pixels
// (rows bottom up, 4 bytes a pixel); false, with pixels untouched, when no
// such target can be made.
bool drawOffscreenPicture(int width, int height, const std::function<void()>& draw, std::vector<unsigned char>& pixels);

// A width x height RGBA target kept for several drawings (the layout check's
// many pictures of one moment), made once instead of once a picture.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Runs draw into the target (what an earlier drawing left there stays
    // where this one draws nothing) and reads back the part whose
    // bottom-left pixel is (x, y) and which is partWidth x partHeight pixels
    // (inside the target): pixels holds that part alone, rows bottom up.
    // False, with pixels untouched, when the target cannot be drawn into.
    bool drawPart(int x, int y, int partWidth, int partHeight, const std::function<void()>& draw,
                  std::vector<unsigned char>& pixels);

private:
    unsigned int m_texture = 0;
    unsigned int m_framebuffer = 0;
    bool m_complete = false;
};
