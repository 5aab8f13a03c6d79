// The sprite sheets of the landing zone's card game and stash. The landing
// sheet holds the card faces and backs, the lower panels, the stash's tabs
// and buttons; the card sheet the pictures on the cards and their result
// icons, which the orbital operations share. The card game's screens load
// both on first use.
#pragma once

constexpr const char* kKVLandingSheet = "sheets/landing.plist";
constexpr const char* kKVCardSheet = "sheets/orbitops.plist";
