// The arrival in a quadrant overrun by the roviru: the ship comes through the
// gate, meets a patrol, learns that a fleet commander leads the defence from
// a headquarters world and receives an objective to join him. While its
// script is built the scene also sets up the story arc in the save: the
// headquarters zone and the blocks waiting there, the fleet commander (and in
// one branch a further story contact) with traits, links and objective, and
// the flags of the branch taken.
#pragma once

#include "game/cinema/KVCinemaLocationTitle.h"

class KVEGameContactModel;
class KVEMapPlanetModel;
class KVEMapQuadrantModel;
class KVEMapZoneModel;
class KVRegionMapBase;

class KVCinema9000 : public KVCinemaLocationTitle {
public:
    static KVCinema9000* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

    // A story contact this scene may bring into the game.
    struct StoryContact;

protected:
    KVCinema9000();

private:
    bool hasState(int stateType);
    // Whether the save's flags bring this story contact.
    bool brings(const StoryContact& story);
    void setState(int stateType, int stateStatus);
    // The headquarters' follow-up blocks, scheduled once however often the
    // scene plays.
    void scheduleHeadquartersBlocks();
    void recordEarlierOutcomes();
    // Creates the story contact unless one already carries its story id.
    void ensureStoryContact(const StoryContact& story);
    void queueFirstArrivalLines(bool firstBranch);
    void queueSecondArrivalLines();
    // A line of the patrol captain, who speaks from his own picture.
    void queuePatrolLine(const std::string& text);

    KVEMapQuadrantModel* m_quadrant = nullptr;  // not retained; the pool holds it while the script is built
    KVEMapZoneModel* m_zone = nullptr;          // the headquarters
    KVEMapPlanetModel* m_planet = nullptr;      // the headquarters' world
};
