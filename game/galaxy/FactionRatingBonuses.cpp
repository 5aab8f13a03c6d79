/*
 * Adds fixed amounts to a populated zone's ratings according to the faction that holds it, and
 * writes them straight back into the model. The entry point tests the population, then picks one
 * case by faction id; factions 5 and 10 have helpers because their changes depend on the zone type
 * or on the ratings already there. Sums are left unclamped, so the caller must bound them
 * afterwards. Calling it twice on a zone adds the bonuses twice.
 */
#include "game/galaxy/FactionRatingBonuses.h"

#include <algorithm>

#include "models/KVEMapZoneModel.h"

namespace {

void addEcon(KVEMapZoneModel* z, int n) {
    z->setEconRating(z->getEconRating() + n);
}
void addStarport(KVEMapZoneModel* z, int n) {
    z->setStarportRating(z->getStarportRating() + n);
}
void addMilitary(KVEMapZoneModel* z, int n) {
    z->setMilitaryRating(z->getMilitaryRating() + n);
}
void addGov(KVEMapZoneModel* z, int n) {
    z->setGovRating(z->getGovRating() + n);
}
void addSpice(KVEMapZoneModel* z, int n) {
    z->setSpiceRating(z->getSpiceRating() + n);
}
void addLaw(KVEMapZoneModel* z, int n) {
    z->setLawType(z->getLawType() + n);
}

// The core worlds' rulers keep at least a strong garrison and hard law.
void applyCoreBonuses(KVEMapZoneModel* z) {
    // The floor is applied before the step, so the result is at least one above it: a government
    // rating of 2 becomes 6, while 9 becomes 10.
    z->setGovRating(std::max(z->getGovRating(), 5) + 1);
    z->setStarportRating(std::max(z->getStarportRating(), 5) + 1);
    z->setMilitaryRating(std::max(z->getMilitaryRating(), 8) + 1);
    z->setLawType(std::max(z->getLawType(), 7) + 1);
}

void applyFactionFiveBonuses(KVEMapZoneModel* z) {
    const int type = z->getZoneType();
    // Zone types 3, 4 and 5 gain 8 economy and type 8 gains 4; other types gain none, but the
    // starport bonus below still applies.
    if (type == 3 || type == 4 || type == 5) {
        addEcon(z, 8);
    } else if (type == 8) {
        addEcon(z, 4);
    }
    addStarport(z, 2);
}

}  // namespace

void applyFactionRatingBonuses(KVEMapZoneModel* z) {
    if (z->getPopulationRating() < 1) {
        return;
    }
    switch (z->getFactionId()) {
    case 0:
        // This case sets a ceiling instead of adding: law 7 drops to 5, and law 3 stays 3.
        z->setLawType(std::min(z->getLawType(), 5));
        break;
    case 1:
        addEcon(z, 4);
        addGov(z, 2);
        break;
    case 2:
        addStarport(z, 2);
        addMilitary(z, 4);
        break;
    case 3:
        addSpice(z, 4);
        addGov(z, 2);
        break;
    case 4:
        addEcon(z, 3);
        addStarport(z, 3);
        break;
    case 5:
        applyFactionFiveBonuses(z);
        break;
    case 6:
        addMilitary(z, 4);
        addSpice(z, 4);
        break;
    case 7:
        addEcon(z, 5);
        addGov(z, 3);
        break;
    case 8:
        addMilitary(z, 2);
        addStarport(z, 4);
        break;
    case 9:
        addGov(z, 1);
        addStarport(z, 1);
        addEcon(z, 1);
        addMilitary(z, 1);
        addSpice(z, 4);
        addLaw(z, 1);
        break;
    case 10:
        applyCoreBonuses(z);
        break;
    default:
        break;
    }
}
