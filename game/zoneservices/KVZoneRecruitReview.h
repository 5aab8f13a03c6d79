// The content of the review popup that follows a recruit when "Review Each
// Recruit" is on: the new member's attributes, skills and known traits in
// three columns, the unknown traits counted, initiative, hit points and
// morale, and the warning of what dismissing costs where the recruit was
// found (a recruit of the spice hall's pool, or a contact's fee).
#pragma once

#include <string>

class KVEGameCharacterModel;
class KVELinearLayerColumns;
class KVRegionMap;
class KWGDataDb;
class KWGGameDb;
class KWGInterfaceBuilder;

class KVZoneRecruitReview {
public:
    // Where the recruit was found: the warning says what dismissing costs there.
    enum class Source { SpiceHall, Contact };

    static KVELinearLayerColumns* build(KWGInterfaceBuilder& builder, KWGDataDb& dataDb, KVEGameCharacterModel* member,
                                        float width, Source source);
    static const char* dismissWarning(Source source);
    // A skill's line: job alone without own points, else job and the sum;
    // "" when the member has neither.
    static std::string skillLine(int skillIndex, int own, int job);
    // The line about traits not yet known; "" when none.
    static std::string unknownTraitsLine(KVEGameCharacterModel* member, int unknown);
    // Sends a new recruit away: the analytics event, the captain's log line,
    // the recruit's better gear to the ship's stores, the character's rows
    // deleted and the ship's jobs rebuilt. Nothing is refunded or committed.
    // False when no crew member has the id.
    static bool dismiss(KVRegionMap& map, KWGGameDb& gameDb, KWGDataDb& dataDb, int characterId, int turn);
};
