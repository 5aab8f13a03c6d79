// What the rules of a crew fight's two result screens share: the faction a
// win or loss block plays for (a ground fight's enemies leave with the
// fight's records, KVFightEndRecords). It includes no engine node and no UI
// header, so it runs on a launched game without a stage.
#pragma once

class KWGGameDb;

class KVCrewResultRules {
public:
    // The faction a crew fight's story block plays for: the row's faction;
    // -1 the local one; below -1 that of the contact with that story id (the
    // local one when there is none).
    static int blockFaction(KWGGameDb* gameDb, int localFactionId, int combatFactionId);
};
