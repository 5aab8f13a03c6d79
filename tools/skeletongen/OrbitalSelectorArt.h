// The page of the orbit screen's turning stations (assets/skeletons/
// orbital_selectors.*): a working station's ring and spindle, a wreck's
// broken ring and burnt spindle, and the works round a station being built,
// rings of 128 x 128 in the top row and their cores of 64 x 64 below.
#pragma once

#include <string>

class OrbitalSelectorArt {
public:
    // Writes <folder>/orbital_selectors.png; false with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
