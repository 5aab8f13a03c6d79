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

// The same, reading back only the part of the target whose bottom-left
// pixel is (x, y) and which is partWidth x partHeight pixels (inside the
// target): pixels holds that part alone, rows bottom up.
bool drawOffscreenPicturePart(int width, int height, int x, int y, int partWidth, int partHeight,
                              const std::function<void()>& draw, std::vector<unsigned char>& pixels);
