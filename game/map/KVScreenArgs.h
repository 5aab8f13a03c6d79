// What a screen of the registry is made from: the handles of the running
// game and the one or two numbers that say which screen of its kind (a
// world, a quadrant, a compartment, a pending combat; where it was opened
// from). Members a screen does not take stay null or -1.
#pragma once

namespace engine {
class CCNode;
}  // namespace engine

class KVECharacterRankModel;
class KVEGameContactModel;
class KVRegionMap;
class KVZoneDelegate;

struct KVScreenArgs {
    KVRegionMap* regionMap = nullptr;        // the running game; null outside one
    KVZoneDelegate* zoneDelegate = nullptr;  // the zone hub when opened from a zone; null elsewhere
    int id = -1;                             // the world, quadrant, compartment... the screen shows; -1 none
    int mode = -1;                           // where it is opened from, or which list; -1 none
    engine::CCNode* caller = nullptr;        // the screen asking: overlays go on it, toasts too; null = running scene
    KVECharacterRankModel* rank = nullptr;   // the standing a story block is played with; null none
    KVEGameContactModel* contact = nullptr;  // the contact a story block is played for; null none
    bool now = false;                        // a pushed or replacing screen is in charge at the next frame, unfaded
    float fadeSeconds = -1;                  // a pushed or replacing screen's fade; below 0 the game's usual
};
