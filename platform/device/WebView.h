// The web view inside WebMenu. This desktop has no browser engine of its
// own, so a loaded address is shown by the player's browser through the
// desktop's opener, in a window outside the game.
#pragma once

#include <string>

namespace platform {

class WebView {
public:
    // Hands the address on; the last address asked for is kept.
    void loadUrl(const std::string& address);
    const std::string& lastUrl() const { return lastUrl_; }
    // Pages appear outside the application, so nothing stays on screen.
    bool showsPagesOutside() const { return true; }

private:
    std::string lastUrl_;  // empty = nothing loaded yet
};

}  // namespace platform
