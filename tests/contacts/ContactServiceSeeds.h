// The rows the contact services sell from, of the test's making, in the
// launched captain's save: rumors of the town zone and its planet (every
// other rumor made known first), contacts linked to a contact and unknown to
// the captain, crew and captain traits, the quadrant's rare resource; and the
// game continued from what was committed, as a player who quit finds it.
#pragma once

#include <memory>

#include "ContactStage.h"

class ContactServiceSeeds {
public:
    explicit ContactServiceSeeds(ContactStage& stage) : m_stage(stage) {}

    // ---- Rumors: their _id
    void knowEveryRumor();
    int seedPlanetRumor(int rumorType, int turnEnding);
    int seedZoneRumor(int rumorType, int turnEnding);
    int townPlanetId();

    // ---- Contacts: a contact of the type, linked from `from` with the score
    // and not met yet; its _id.
    int seedLinkedContact(int from, int linkScore, int contactRep);

    // ---- Traits: a known trait of the captain (the row's _id), also on the
    // captain's model.
    int giveCaptainTrait(int traitId);

    // ---- Goods: the current quadrant's rare resource; -1 none.
    int rareResource();

    // ---- A second controller on the committed save.
    std::unique_ptr<CrewServicesRegionMap> continueGame();

private:
    ContactStage& m_stage;
};
