// Known Contacts as the record book lays them out: the statements that
// leave a launched captain's save knowing two contacts at a zone, each with
// two known traits (their icons drawn beside their names and descriptions)
// and one trait not yet known. Header only.
#pragma once

#include <string>

inline std::string knownContactsWithTraitsSql(int zoneId) {
    const std::string zone = std::to_string(zoneId);
    std::string sql =
        "DELETE FROM GameContact; DELETE FROM GameContactTrait; INSERT INTO GameContact (contactId, createdTurn, "
        "factionId, faceId, displayName, influenceScore, influenceScoreMax, mapZoneId, contactRep, characterKnows, "
        "characterWanted, contactUsedTurn, missionGoalId, missionGoalType, storyContactId, isStarred, "
        "contactUsedTurnAlt) VALUES (22, 1, 6, 1, 'Elise Varn', 40, 55, " +
        zone + ", 5, 1, 0, 0, 0, 0, 0, 1, 0), (2, 1, 4, 2, 'Vessa Kord', 10, 10, " + zone +
        ", -8, 1, 0, 0, 0, 0, 0, 0, 0);";
    // Coalition Sympathiser and Relief Worker known, Generous not.
    for (const char* name : {"Elise Varn", "Vessa Kord"}) {
        const std::string contact = std::string("(SELECT _id FROM GameContact WHERE displayName = '") + name + "')";
        sql += " INSERT INTO GameContactTrait (gameContactId, traitId, characterKnows) VALUES (" + contact +
               ", 10, 1), (" + contact + ", 49, 1), (" + contact + ", 12, 0);";
    }
    return sql;
}
