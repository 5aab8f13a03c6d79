/*
 * Samples the picture's pixels on a grid and counts the distinct colours in a set, leaving alpha
 * out.
 */
#include "tests/support/run/PictureColours.h"

#include <cstddef>
#include <set>

#include "platform/base/CCImage.h"

int gridColourCount(engine::CCImage& image) {
    std::set<unsigned int> colours;
    const unsigned char* d = image.getData();
    for (int y = 0; y < image.getHeight(); y += 7) {
        for (int x = 0; x < image.getWidth(); x += 11) {
            const unsigned char* p = d + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
            // Red, green and blue share one number, so 255, 128, 0 is kept as 0xFF8000.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    return static_cast<int>(colours.size());
}
