// The web addresses behind the main menu's link buttons. They are build
// settings (CMake cache variables), so a build can point them elsewhere
// without touching code; the native bridge opens only http and https ones.
#pragma once

// Link ids of the main menu's buttons.
enum MainMenuLinkId {
    kLinkSocialShortMessages = 5,
    kLinkForum = 6,
    kLinkSocialPage = 7,
    kLinkCommunityChat = 8,
    kLinkWiki = 9,
    kLinkLoreBook = 10,
    kLinkStorePage = 13,
};

// The address of a link id; null for an id that is no link.
const char* mainMenuLinkAddress(int linkId);
