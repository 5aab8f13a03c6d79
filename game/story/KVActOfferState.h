// The captain's state as a screen reads it when a button that offers a
// captain's act is pressed: the orbit (KVWorldOrbit) and the zone hub
// (KVZone) fill the fields they know from the save and ask the act's
// offer (KVStoryActOffers) through it; a field a screen does not fill is
// one its offers' guards do not ask.
#pragma once

#include "game/story/KVActOfferPort.h"

class KWGGameDb;

struct KVActOfferState : public KVActOfferPort {
    int crew = 0;
    int lowSpirit = 0;
    bool worldCondition = false;
    bool asked = false;
    bool known = false;
    bool wild = false;
    int runs = 0;
    int rumorType = 0;
    // The save whose story flags an offer's needs are tested in; none is
    // set where it is not given.
    KWGGameDb* save = nullptr;

    int crewAboard() override { return crew; }
    int crewInLowSpirit() override { return lowSpirit; }
    bool worldConditionRead() override { return worldCondition; }
    bool operationAsked() override { return asked; }
    bool zoneKnown() override { return known; }
    bool zoneWild() override { return wild; }
    int explorerRuns() override { return runs; }
    int zoneRumorType() override { return rumorType; }
    bool flagSet(int flag) override;
};
