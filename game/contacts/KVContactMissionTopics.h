// What a contact is willing to discuss when the captain asks for new
// missions: the contact's limit of missions at once by Effective Rep, the
// story goal an era gives it, and the topics of its goal cards (one of its
// traits, a conflict of its faction, a rumored planet, a linked contact),
// picked by the turn so that they stay put for a while. Used by the mission
// offers screen's "Discuss New Missions" pane and its requests.
#pragma once

#include <string>

class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGameContactTraitModel;
class KVERumorPlanetModel;
class KWGGameDb;

class KVContactMissionTopics {
public:
    // The topics picked (autoreleased rows; null when a list was empty).
    struct Topics {
        KVEGameContactTraitModel* trait = nullptr;
        KVEGameConflictModel* conflict = nullptr;
        KVERumorPlanetModel* planetRumor = nullptr;
        KVEGameContactModel* linkedContact = nullptr;
    };

    // ---- Topics
    static Topics choose(KWGGameDb* gameDb, KVEGameContactModel* contact, int turn);
    // Whether a contact of this offerMission kind leaves out conflicts of
    // this type.
    static bool excludesConflictType(int offerMission, int conflictType);

    // ---- Limits
    // Missions of one contact at once, 1 to 5, and the Effective Rep that
    // allows one more (0 at the top).
    static int missionLimit(int effectiveRep);
    static int nextThreshold(int effectiveRep);
    static std::string currentMissionsText(int committed, int effectiveRep);
    // A request is turned down when more offers are listed than the limit.
    static bool tooManyOffers(int listedOffers, int limit) { return listedOffers > limit; }

    // ---- Story goals
    // The goal an era gives the contact, else the one its quadrant's rumor
    // gives a contact without a goal (KVStoryGoals::kRumorGoals); 0 for none.
    static int eraGoal(const KVEGameContactModel* contact, int era, int quadrantRumorType);
    // The same goal, set in memory only.
    static void giveEraGoal(KVEGameContactModel* contact, int era, int quadrantRumorType);
    static std::string storyGoalTitle(int goalId);
    static std::string storyGoalText(int goalId, int factionId);
};
