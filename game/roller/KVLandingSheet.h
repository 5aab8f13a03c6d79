// The sprite sheet of the landing zone's card game and stash: the card
// faces and backs, the lower panels, the stash's tabs and buttons. Their
// screens load it on first use.
#pragma once

constexpr const char* kKVLandingSheet = "sheets/landing.plist";
