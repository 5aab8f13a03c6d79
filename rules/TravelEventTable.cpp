/*
 * Builds the weights of a voyage step's event ids in three layers: a fixed set, the contact ids
 * derived from the ship and the galaxy, then the changes of the quadrant's rumor. The base contact
 * weights are worked out once and handed to the later steps, so a rumor scales those figures and
 * not what an earlier step gave the roller. The rumor step sets ids again that the steps before it
 * have set, such as 6 and 16, so the order of the three must stay.
 */
#include "rules/TravelEventTable.h"

#include <algorithm>

#include "models/KVEWeightedRoller.h"

// Base weights named after the id they mainly serve. w20 also feeds ids 21, 25 and 26, and patrol
// feeds id 28.
struct TravelEventTable::ContactWeights {
    int w16 = 0;
    int w17 = 0;
    int w18 = 0;
    int w19 = 0;
    int w20 = 0;
    int w22 = 0;
    int patrol = 0;
};

bool TravelEventTable::fill(KVEWeightedRoller* roller, const TravelEventSituation& s) {
    addFixedKinds(roller);
    // A cloak hides the ship from contacts, down to a floor; relics and
    // samples aboard draw raiders and xenoforms whatever it hides behind.
    const double f = s.cloakBonus == 0 ? 1.0 : std::max(0.35, 1.0 - s.cloakBonus / 100.0);
    // With a cloak bonus of 50 and 10 units aboard, f is 0.5 and c is 30, so w16 is 225, w17 is
    // 165, w19 is 120 and w22 is 60. Bonuses from 65 up all give the floor of 0.35.
    const int c = 3 * s.contrabandUnits;
    ContactWeights w;
    w.w16 = static_cast<int>(f * 450);
    w.w17 = static_cast<int>(c + f * 270);
    w.w18 = static_cast<int>(f * 360);
    w.w19 = static_cast<int>(c + f * 180);
    w.w20 = static_cast<int>(f * 180);
    // The cargo share is scaled by f here, while w17 and w19 add it in full.
    w.w22 = static_cast<int>(f * (c + 90));
    w.patrol = s.coalitionStands ? w.w19 / 2 : 0;
    addContacts(roller, s, w);
    return applyRumor(roller, s, w);
}

void TravelEventTable::addFixedKinds(KVEWeightedRoller* roller) {
    // Pairs of id and weight that no situation changes at this step. Rumor types 3 and 6 later
    // give some of them, such as 11, other weights.
    const int fixed[][2] = {{1, 2700}, {2, 1500},  {4, 1200}, {3, 1200}, {6, 1200}, {5, 800},   {7, 1500},  {8, 800},
                            {9, 1500}, {10, 1000}, {11, 800}, {12, 800}, {13, 800}, {14, 4000}, {24, 4000}, {23, 400}};
    for (const auto& kind : fixed) {
        roller->setWeight(kind[0], kind[1]);
    }
}

void TravelEventTable::addContacts(KVEWeightedRoller* roller, const TravelEventSituation& s, const ContactWeights& w) {
    roller->setWeight(16, w.w16);
    roller->setWeight(17, w.w17);
    roller->setWeight(18, w.w18);
    roller->setWeight(19, w.w19);
    roller->setWeight(20, w.w20);
    roller->setWeight(21, w.w20);
    // A standing of exactly -40 does not bring in id 25.
    if (s.factionRep < -40) {
        roller->setWeight(25, w.w20);
    }
    if (s.turn > 500) {
        roller->setWeight(22, w.w22);
    }
    // Ids 22 and 29 get half of w22 each, whatever the turn: a w22 of 90 gives 45 and 45.
    if (s.broodEraSeen) {
        roller->setWeight(29, w.w22 / 2);
        roller->setWeight(22, w.w22 / 2);
    }
    roller->setWeight(28, w.patrol);
}

bool TravelEventTable::applyRumor(KVEWeightedRoller* roller, const TravelEventSituation& s, const ContactWeights& w) {
    // Ids 15, 26 and 27 get a weight only here, under types 6, 4 and 7. Only types 4 and 5 return
    // true, which fill passes on to its caller.
    switch (s.rumorType) {
    case 1:
        roller->setWeight(21, 4 * w.w20);
        roller->setWeight(16, static_cast<int>(w.w16 * 0.75));
        roller->setWeight(17, static_cast<int>(w.w17 * 0.75));
        roller->setWeight(18, static_cast<int>(w.w18 * 0.75));
        roller->setWeight(19, static_cast<int>(w.w19 * 0.75));
        return false;
    case 2:
        roller->setWeight(17, 2 * w.w17);
        roller->setWeight(19, 2 * w.w19);
        roller->setWeight(21, w.w20 / 2);
        roller->setWeight(20, w.w20 / 2);
        roller->setWeight(28, 2 * w.patrol);
        return false;
    case 3:
        if (s.turn > 500) {
            roller->setWeight(22, 3 * w.w22);
        }
        roller->setWeight(20, w.w20 / 2);
        roller->setWeight(19, w.w19 / 2);
        roller->setWeight(11, 1200);
        roller->setWeight(6, 1600);
        return false;
    case 4:
        roller->setWeight(19, 2 * w.w19);
        roller->setWeight(26, w.w20);
        roller->setWeight(16, w.w16 / 2);
        roller->setWeight(20, w.w20 / 2);
        if (s.turn > 500) {
            roller->setWeight(22, w.w22 / 2);
        }
        return true;
    case 5:
        roller->setWeight(16, 2 * w.w16);
        roller->setWeight(19, 3 * w.w19);
        roller->setWeight(28, 2 * w.patrol);
        roller->setWeight(17, w.w17 / 2);
        roller->setWeight(20, 2 * w.w20);
        return true;
    case 6:
        // These scale with hostileIndex alone. At 1.0, id 15 gets 800 and id 11 gets 1600 in place
        // of its fixed 800.
        roller->setWeight(15, static_cast<int>(s.hostileIndex * 800));
        roller->setWeight(20, 400);
        roller->setWeight(11, static_cast<int>(s.hostileIndex * 1600));
        roller->setWeight(6, static_cast<int>(s.hostileIndex * 1600));
        roller->setWeight(4, static_cast<int>(s.hostileIndex * 1600));
        if (s.turn > 500) {
            roller->setWeight(22, static_cast<int>(w.w22 * 1.25));
        }
        return false;
    case 7:
        roller->setWeight(21, 0);
        roller->setWeight(27, w.w16);
        roller->setWeight(16, static_cast<int>(w.w16 * 0.8));
        roller->setWeight(19, w.w19 / 2);
        return false;
    case 8:
    case 9:
        applyXenoRumor(roller, s, w);
        return false;
    default:
        return false;
    }
}

// Moves the weight of id 22 to id 29, without looking at the turn or broodEraSeen. For a w22 of
// 90, id 29 gets 360 under type 8 and 135 under type 9.
void TravelEventTable::applyXenoRumor(KVEWeightedRoller* roller, const TravelEventSituation& s,
                                      const ContactWeights& w) {
    roller->setWeight(22, 0);
    roller->setWeight(29, s.rumorType == 8 ? 4 * w.w22 : static_cast<int>(w.w22 * 1.5));
    roller->setWeight(16, w.w16 / 2);
    roller->setWeight(17, w.w17 / 3);
    roller->setWeight(18, w.w18 / 2);
    roller->setWeight(19, w.w19 / 3);
    roller->setWeight(20, w.w20);
    roller->setWeight(21, w.w20);
}
