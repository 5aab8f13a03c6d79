// Offered missions of the test's making for a seeded contact: a mission row
// with one segment and its steps at chosen zones, stored as the factory
// stores offers (accept state 1, the steps' visibility negated), and the
// zones a route test needs (the ship's own world, another world of the
// quadrant, a quadrant a number of jumps away).
#pragma once

#include <string>
#include <vector>

#include "ContactStage.h"

struct SeededOffer {
    std::string title = "Courier Run";
    int missionType = 5;
    int createdTurnsAgo = 0;
    int endInTurns = 200;
    std::vector<int> stepZones;
    int paymentPerStep = 1000;
    int requiresGuest = 0;
    int requiresRank = 0;
    int requiresEdict = 0;
};

class ContactOfferSeeds {
public:
    explicit ContactOfferSeeds(ContactStage& stage) : m_stage(stage) {}
    // The new mission's _id.
    int seedOffer(int contactId, const SeededOffer& offer);
    // A zone whose world is the ship's (own true; the ship moves to a world
    // when it stands at none) or another world of the current quadrant; -1
    // when there is none.
    int zoneInQuadrant(bool own);
    // A zone of a quadrant this many jumps away; -1 when there is none.
    int zoneAtJumps(int jumps);
    // Puts the ship at the zone's world.
    void moveShipTo(int zoneId);
    // The distance in AU from the ship to the zone's world.
    int distanceTo(int zoneId);

private:
    ContactStage& m_stage;
};
