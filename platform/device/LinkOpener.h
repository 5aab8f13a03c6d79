// Opening a link on this desktop: the address goes to the desktop's opener
// (xdg-open, or $KELVARI_URL_OPENER), started directly and never through a
// shell, and only when it is an http or https address without spaces or
// control characters. The web view behind WebMenu uses it.
#pragma once

#include <string>

namespace platform {

class LinkOpener {
public:
    // Whether an address may be handed to the desktop's opener.
    static bool isWebAddress(const std::string& address);
    // Starts the opener for a web address; false when the address was
    // refused or the opener could not be started.
    static bool open(const std::string& address);
};

}  // namespace platform
