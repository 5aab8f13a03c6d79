/*
 * Maps a link id to an address fixed at compile time; ids outside the enum, such as 11 and 12,
 * give null, so callers must check the result.
 */
#include "app/MainMenuLinks.h"

const char* mainMenuLinkAddress(int linkId) {
    switch (linkId) {
    case kLinkSocialShortMessages:
        return KELVARI_LINK_SOCIAL;
    case kLinkForum:
        return KELVARI_LINK_FORUM;
    case kLinkSocialPage:
        return KELVARI_LINK_SOCIAL_PAGE;
    case kLinkCommunityChat:
        return KELVARI_LINK_CHAT;
    case kLinkWiki:
        return KELVARI_LINK_WIKI;
    case kLinkLoreBook:
        return KELVARI_LINK_LORE_BOOK;
    case kLinkStorePage:
        return KELVARI_LINK_STORE;
    default:
        return nullptr;
    }
}
