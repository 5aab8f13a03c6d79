// The talents a generated member starts with: the job-driven roll of the
// crew-combat fighters and specialists, the whitelists of officers, craft
// pilots and extras, the random picks of the other hands and the ship-combat
// talents of an enemy captain. Every grant is a GameTalent row at once.
#pragma once

#include <vector>

class KWGGameDb;
namespace engine {
class CCArray;
}

class KVOpponentTalents {
public:
    // Grants up to count talents of the member's open talents, preferring
    // those its job and mode call for; never more than count.
    static void rollJobTalents(KWGGameDb* gameDb, int characterId, int jobType, int count, int mode);
    // Walks the member's open talents in order, granting those on the list
    // until count are granted.
    static void grantWhitelist(KWGGameDb* gameDb, int memberId, const std::vector<int>& talentTypes, int count);
    // Up to count random picks out of source (each pick counts); a pick of a
    // crew- or ship-combat talent is granted. skipPilotTalent: talent type 44
    // is dropped on randomBelow(100) < 51.
    static void grantRandomPicks(KWGGameDb* gameDb, int memberId, engine::CCArray* source, int count,
                                 bool skipPilotTalent);
    // An enemy captain's ship-combat talents, in order, up to count.
    static void grantCaptainTalents(KWGGameDb* gameDb, int captainId, int count);

private:
    static void grant(KWGGameDb* gameDb, int memberId, int talentType, int talentLevel);
};
