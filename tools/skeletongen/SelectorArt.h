// The page of the map selectors' skeleton (assets/skeletons/selectors.*):
// the waypoint mark, the ring under the moving ship and the mark of the
// current system, each one 64 x 64 region side by side.
#pragma once

#include <string>

class SelectorArt {
public:
    // Writes <folder>/selectors.png; false with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
