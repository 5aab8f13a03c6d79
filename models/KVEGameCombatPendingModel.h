// A pending combat with the rules of its encounter: moving the range (6 ends
// it in an escape), moving the captain's hostility, and working that
// hostility out from the player's standing, the local rumor and the
// factions' conflicts. The combat hub, encounter and combat screens use it.
#pragma once

#include "models/KVEGameCombatPendingModelBase.h"

class KVECharacterRankModelBase;
class KVEGameConflictModelBase;
class KVERumorQuadrantModelBase;

class KVEGameCombatPendingModel : public KVEGameCombatPendingModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameCombatPendingModel* create();
    ~KVEGameCombatPendingModel() override;

    // Changes: range kept to 1..6, hostility to -5..5.
    void changeRange(int delta);
    void changeHostility(int delta);

    // Queries: the encountered captain's hostility from the row's own value,
    // the player's standing with the enemy's and the quadrant's faction, the
    // quadrant rumor, the enemy and local conflicts and the captain's trait
    // code (169 for a lawful captain).
    int computeHostility(const KVECharacterRankModelBase& enemyStanding, const KVECharacterRankModelBase& localStanding,
                         const KVERumorQuadrantModelBase& quadrantRumor, const KVEGameConflictModelBase& enemyConflict,
                         const KVEGameConflictModelBase& localConflict, int traitCode) const;
};
