// Our ship on a small save: fitted out with her hull's components and
// crewed by four, the captain first, the disk's syncs deferred as the
// running game defers them; a beaten ship is fitted out alike. The ground
// both the won ship fights' and the crew fights' tables stand on. Header
// only.
#pragma once

#include <vector>

#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"

class SmallCrewedShip : public SmallResultSave {
protected:
    // Our hull, and the beaten ship's.
    static constexpr int kHull = 3;

    void SetUp() override {
        SmallResultSave::SetUp();
        ourShipId = addFittedShip(kHull, 0, "Kestrel");
        crew = addShipCrew(ourShipId, {"Wren Calder", "Ada Moss", "Bo Lund", "Cy Ferro"});
    }
    // A new beaten ship of the faction, the newest ship; her id.
    int addBeatenShip(int faction) {
        enemyShipId = addFittedShip(kHull, faction, "Grey Talon");
        return enemyShipId;
    }

    DeferredSyncs syncs;
    int ourShipId = 0;
    int enemyShipId = 0;
    std::vector<int> crew;  // our members' character ids, the captain first
    RecordedReports reports;
};
