// The system pasteboard of the native bridge: the desktop's clipboard.
#pragma once

#include <string>

namespace platform {

class Pasteboard {
public:
    // "" when the clipboard holds no text.
    static std::string text();
    static void setText(const std::string& text);
};

}  // namespace platform
