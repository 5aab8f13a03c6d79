// The arrival in a quadrant overrun by the roviru: the ship comes through the
// gate, meets a patrol, learns that a fleet commander leads the defence from
// a headquarters world and receives an objective to join him. Before its
// script is built the scene's story rule (KVCinemaStories::quadrantArrival)
// sets up the story arc in the save: the headquarters zone and the blocks
// waiting there, the fleet commander (and in one branch a further story
// contact) with traits, links and objective, and the flags of the branch
// taken; the lines tell of it.
#pragma once

#include "game/cinema/KVCinemaLocationTitle.h"
#include "game/world/KVCinemaStories.h"

class KVEMapPlanetModel;
class KVEMapQuadrantModel;
class KVEMapZoneModel;
class KVRegionMapBase;

class KVCinema9000 : public KVCinemaLocationTitle {
public:
    static KVCinema9000* create(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story, as it is built.
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::quadrantArrival;

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema9000();

private:
    void queueFirstArrivalLines(bool firstBranch);
    void queueSecondArrivalLines();
    // A line of the patrol captain, who speaks from his own picture.
    void queuePatrolLine(const std::string& text);

    KVEMapQuadrantModel* m_quadrant = nullptr;  // not retained; the pool holds it while the script is built
    KVEMapZoneModel* m_zone = nullptr;          // the headquarters
    KVEMapPlanetModel* m_planet = nullptr;      // the headquarters' world
};
