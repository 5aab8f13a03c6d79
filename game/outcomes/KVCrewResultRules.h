// What the rules of a crew fight's two result screens share: the faction a
// win or loss block plays for, and the clean-up of a ground fight's enemies,
// who belong to no ship and would otherwise stay in the save after the
// fight's rows are gone. It includes no engine node and no UI header, so it
// runs on a launched game without a stage.
#pragma once

class KVEGameCombatPendingModel;
class KWGGameDb;

class KVCrewResultRules {
public:
    // The faction a crew fight's story block plays for: the row's faction;
    // -1 the local one; below -1 that of the contact with that story id (the
    // local one when there is none).
    static int blockFaction(KWGGameDb* gameDb, int localFactionId, int combatFactionId);

    // A ground fight's enemies (no ship holds them) leave the save with the
    // fight; a fight aboard a ship leaves them to that ship.
    static void removeGroundEnemies(KWGGameDb* gameDb, KVEGameCombatPendingModel* pending);
};
