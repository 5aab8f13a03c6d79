// The frames of the sprite sheets whose property lists the texture cache's
// decoded files hand out (CCTextureCache::DecodedFiles), as read from those
// lists. Their source never changes a list it handed out, so a sheet loaded
// again after the frame cache's purge (a test's fresh director, every test)
// is not read again: only its frames are made anew, on the texture of the
// time. Each list read is held until the decoded files are replaced or taken
// away. The game installs no decoded files and keeps nothing here.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {

class CCDictionary;

// One frame as a sheet describes it, in pixels.
struct CCSheetFrame {
    std::string name;
    CCRect rect;
    bool rotated = false;
    CCPoint offset;
    CCSize originalSize;
    std::vector<std::string> aliases;  // format 3 only
};

// What a sheet's list says: no frames at all (no frames table, or a format
// that holds none), or its frames in the list's order up to the first that
// cannot be read, whose name is then kept.
struct CCSheetFramesRead {
    bool holdsFrames = false;
    std::vector<CCSheetFrame> frames;
    bool unreadable = false;
    std::string unreadableName;
};

class CCKeptSheetFrames {
public:
    // What was kept of the list, or null.
    static const CCSheetFramesRead* find(CCDictionary* sheet);
    // Keeps what was read of the list, which it holds until forgotten.
    static void keep(CCDictionary* sheet, CCSheetFramesRead read);
    // Lets go of every list kept.
    static void forget();
};

}  // namespace engine
