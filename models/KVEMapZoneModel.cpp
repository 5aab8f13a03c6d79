/*
 * Answers which services a landing zone offers and which picture its screen shows, from the row's
 * own ratings, ids and type plus a rumor or planet handed in by the caller. The services are plain
 * thresholds on the ratings, while one table of member pointers drives both clamping and summing.
 * Pictures follow from the zone id modulo a list length or a small number, so equal inputs give
 * the same picture and no choice has to be stored. The zone rumor is held by reference count from
 * setZoneRumor to the destructor, but the service checks judge only the rumor passed to them.
 */
#include "models/KVEMapZoneModel.h"

#include <algorithm>

#include "models/KVEMapPlanetModelBase.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVStoryIds.h"

namespace {

// The thirteen ratings, econRating first, as (getter, setter) pairs so that
// clamping and summing walk one list.
struct Rating {
    // Member pointers carry no object, so addRatings can read a pair's getter from another zone
    // and apply its setter to this one.
    int (KVEMapZoneModelBase::*get)() const;
    void (KVEMapZoneModelBase::*set)(int);
};

// The economy entry must stay first, because clampRatings recognises it by its address and gives
// it the higher limit; the order of the others is free. A rating missing here would be neither
// clamped nor summed.
const Rating kRatings[] = {
    {&KVEMapZoneModelBase::getEconRating, &KVEMapZoneModelBase::setEconRating},
    {&KVEMapZoneModelBase::getStarportRating, &KVEMapZoneModelBase::setStarportRating},
    {&KVEMapZoneModelBase::getMilitaryRating, &KVEMapZoneModelBase::setMilitaryRating},
    {&KVEMapZoneModelBase::getGovRating, &KVEMapZoneModelBase::setGovRating},
    {&KVEMapZoneModelBase::getSpiceRating, &KVEMapZoneModelBase::setSpiceRating},
    {&KVEMapZoneModelBase::getLawType, &KVEMapZoneModelBase::setLawType},
    {&KVEMapZoneModelBase::getTechType, &KVEMapZoneModelBase::setTechType},
    {&KVEMapZoneModelBase::getPopulationRating, &KVEMapZoneModelBase::setPopulationRating},
    {&KVEMapZoneModelBase::getExplorerRating, &KVEMapZoneModelBase::setExplorerRating},
    {&KVEMapZoneModelBase::getGatherRating, &KVEMapZoneModelBase::setGatherRating},
    {&KVEMapZoneModelBase::getCacheRating, &KVEMapZoneModelBase::setCacheRating},
    {&KVEMapZoneModelBase::getRichnessRating, &KVEMapZoneModelBase::setRichnessRating},
    {&KVEMapZoneModelBase::getDangerRating, &KVEMapZoneModelBase::setDangerRating},
};

// Both limits are inclusive and are applied by clampRatings, not by addRatings.
const int kMaxEconRating = 28;
const int kMaxOtherRating = 10;

// Also the wild picture for planet types outside 1 to 12.
const char* const kWildZonePicture = "planets/wild_zone.jpg";

// A picture list indexed by the zone id modulo its length. Zone ids are
// positive; a negative remainder keeps the default picture.
template <size_t N>
const char* pick(const char* const (&pictures)[N], int zoneId) {
    // The cast keeps the division signed; with a size_t divisor a negative id would first turn
    // into a huge positive number and the check below could never catch it.
    int index = zoneId % static_cast<int>(N);
    // With six pictures, id 14 gives index 2, -7 gives -1 and so the default, and -6 gives 0 and
    // so the first picture.
    return index >= 0 ? pictures[index] : kWildZonePicture;
}

// Requires a storyId from 1 to 9, which backgroundImagePath checks before calling; there is no
// range check here.
const char* storyZonePicture(int storyId) {
    static const char* const pictures[] = {
        "planets/prime_urban_4.jpg", "planets/prime_urban_military.jpg", "planets/prime_urban.jpg",
        "planets/prime_urban_3.jpg", "planets/prime_urban_2.jpg",        "planets/prime_urban_military.jpg",
        "planets/prime_urban_2.jpg", "planets/prime_urban_4.jpg",        "planets/prime_urban_citadel.jpg",
    };
    // Story ids count from 1 and the array from 0, so id 9 reads entry 8, the citadel.
    return pictures[storyId - 1];
}

// Adding, removing or moving an entry in one of these lists changes the picture of existing zones,
// since the list length is the divisor and the position is the remainder.
const char* wildPicture(int planetType, int zoneId) {
    static const char* const ice[] = {"planets/landed_ice_wild_1.jpg", "planets/landed_ice_wild_2.jpg",
                                      "planets/landed_ice_wild_3.jpg", "planets/landed_ice_wild_4.jpg",
                                      "planets/landed_ice_wild_5.jpg", "planets/landed_ice_wild_6.jpg"};
    static const char* const desert[] = {"planets/landed_desert_wild_2.jpg", "planets/landed_desert_wild.jpg",
                                         "planets/landed_desert_wild_3.jpg", "planets/landed_desert_wild_4.jpg",
                                         "planets/landed_desert_wild_5.jpg", "planets/landed_desert_wild_6.jpg"};
    // The position counts, not the number in the file name: zone 10 gives 10 % 5 = 0 and shows
    // landed_garden_wild_4.jpg.
    static const char* const garden[] = {"planets/landed_garden_wild_4.jpg", "planets/landed_garden_wild.jpg",
                                         "planets/landed_garden_wild_2.jpg", "planets/landed_garden_wild_3.jpg",
                                         "planets/landed_garden_wild_5.jpg"};
    static const char* const ocean[] = {"planets/landed_ocean_wild.jpg",   "planets/landed_ocean_wild_2.jpg",
                                        "planets/landed_ocean_wild_3.jpg", "planets/landed_ocean_wild_4.jpg",
                                        "planets/landed_ocean_wild_5.jpg", "planets/landed_ocean_wild_6.jpg"};
    static const char* const jungle[] = {"planets/landed_jungle_wild.jpg", "planets/landed_jungle_wild_2.jpg",
                                         "planets/landed_jungle_wild_4.jpg", "planets/landed_jungle_wild_3.jpg",
                                         "planets/landed_jungle_wild_5.jpg"};
    static const char* const radiation[] = {"planets/landed_radiation_wild_3.jpg", "planets/landed_radiation_wild.jpg",
                                            "planets/landed_radiation_wild_2.jpg",
                                            "planets/landed_radiation_wild_4.jpg",
                                            "planets/landed_radiation_wild_5.jpg"};
    static const char* const lava[] = {"planets/landed_lava_wild.jpg", "planets/landed_lava_wild_2.jpg",
                                       "planets/landed_lava_wild_3.jpg"};
    // Types 2 to 11 share a list in neighbouring pairs; only 1 and 12 have one to themselves.
    switch (planetType) {
    case 1:
        return pick(ice, zoneId);
    case 2:
    case 3:
        return pick(desert, zoneId);
    case 4:
    case 5:
        return pick(garden, zoneId);
    case 6:
    case 7:
        return pick(ocean, zoneId);
    case 8:
    case 9:
        return pick(jungle, zoneId);
    case 10:
    case 11:
        return pick(radiation, zoneId);
    case 12:
        return pick(lava, zoneId);
    default:
        return kWildZonePicture;
    }
}

// Most planet types have too few city pictures for a list, so they return a fixed file or test the
// remainder directly; only type 12 goes through pick.
const char* urbanPicture(int planetType, int zoneId) {
    static const char* const lava[] = {"planets/landed_lava_urban.jpg", "planets/prime_urban.jpg",
                                       "planets/landed_lava_urban_2.jpg"};
    switch (planetType) {
    case 1:
        return "planets/landed_ice_urban.jpg";
    case 2:
    case 3:
        return "planets/landed_desert_urban.jpg";
    case 4:
    case 5:
        // Tested before the even/odd split, so zone 8 (8 % 3 = 2) gets the big city although it is
        // even, while zone 6 gets landed_garden_urban.jpg and zone 7 landed_garden_urban_2.jpg.
        if (zoneId % 3 == 2) {
            return "planets/landed_big_urban.jpg";
        }
        return zoneId % 2 == 0 ? "planets/landed_garden_urban.jpg" : "planets/landed_garden_urban_2.jpg";
    case 6:
    case 7:
        // One zone id in three gets the second picture: 9 does, 10 and 11 do not.
        return zoneId % 3 == 0 ? "planets/landed_ocean_urban_2.jpg" : "planets/landed_ocean_urban.jpg";
    case 8:
    case 9:
        // Zone 5 shows the big city that garden planets also use; zones 6 and 7 show the jungle
        // one.
        return zoneId % 3 == 2 ? "planets/landed_big_urban.jpg" : "planets/landed_jungle_urban.jpg";
    case 10:
    case 11:
        return "planets/landed_radiation_urban.jpg";
    case 12:
        return pick(lava, zoneId);
    default:
        return "planets/urban.jpg";
    }
}

// Takes the zones left over once story, type and population have been ruled out, so its default is
// the last fallback of backgroundImagePath.
const char* outpostPicture(int planetType, int zoneId) {
    static const char* const ice[] = {"planets/landed_ice_outpost_1.jpg", "planets/landed_ice_outpost_2.jpg",
                                      "planets/landed_ice_outpost_3.jpg", "planets/landed_ice_outpost_4.jpg"};
    static const char* const desert[] = {"planets/landed_desert_outpost.jpg", "planets/landed_desert_outpost_2.jpg",
                                         "planets/landed_desert_outpost_3.jpg"};
    static const char* const garden[] = {"planets/landed_garden_outpost.jpg",   "planets/landed_garden_outpost_2.jpg",
                                         "planets/landed_garden_outpost_3.jpg", "planets/landed_garden_outpost_4.jpg",
                                         "planets/landed_garden_outpost_5.jpg", "planets/landed_garden_outpost_6.jpg"};
    static const char* const jungle[] = {"planets/landed_jungle_outpost.jpg", "planets/landed_jungle_outpost_2.jpg",
                                         "planets/landed_jungle_outpost_3.jpg"};
    static const char* const radiation[] = {"planets/landed_radiation_outpost.jpg",
                                            "planets/landed_radiation_outpost_2.jpg",
                                            "planets/landed_radiation_outpost_3.jpg"};
    static const char* const lava[] = {"planets/landed_lava_outpost.jpg", "planets/landed_lava_outpost_2.jpg",
                                       "planets/landed_lava_outpost_3.jpg"};
    switch (planetType) {
    case 1:
        return pick(ice, zoneId);
    case 2:
    case 3:
        return pick(desert, zoneId);
    case 4:
    case 5:
        return pick(garden, zoneId);
    case 6:
    case 7:
        // Even ids, 0 included, get the first picture and odd ids the second.
        return zoneId % 2 == 0 ? "planets/landed_ocean_outpost.jpg" : "planets/landed_ocean_outpost_2.jpg";
    case 8:
    case 9:
        return pick(jungle, zoneId);
    case 10:
    case 11:
        return pick(radiation, zoneId);
    case 12:
        return pick(lava, zoneId);
    default:
        return "planets/outpost.jpg";
    }
}

}  // namespace

// The row is autoreleased, so a caller that keeps it beyond the current pool must retain it.
KVEMapZoneModel* KVEMapZoneModel::create() {
    return createRow<KVEMapZoneModel>();
}

// Gives back the reference that setZoneRumor took; a zone that never had a rumor has nothing to
// release.
KVEMapZoneModel::~KVEMapZoneModel() {
    if (m_zoneRumor != nullptr) {
        m_zoneRumor->release();
    }
}

void KVEMapZoneModel::setZoneRumor(KVERumorZoneModel* rumor) {
    // Setting the same rumor again leaves its reference count alone; this also covers null on
    // null.
    if (rumor == m_zoneRumor) {
        return;
    }
    // The new rumor is retained before the old one is released, so it survives even if the old
    // rumor held the last other reference to it. Passing null just drops the old one.
    if (rumor != nullptr) {
        rumor->retain();
    }
    if (m_zoneRumor != nullptr) {
        m_zoneRumor->release();
    }
    m_zoneRumor = rumor;
}

// The rumor comes in as a reference, so the caller must supply a row even for a zone without one;
// m_zoneRumor is not read. Rumor types 8, 18 and 19 each bring recruits whatever the starport,
// otherwise it takes a rating of 3 or more.
bool KVEMapZoneModel::offersRecruits(const KVERumorZoneModelBase& rumor) const {
    int type = rumor.getRumorType();
    return type == 8 || type == 18 || type == 19 || getStarportRating() > 2;
}

// Rumor type 9 grants refuel, repair and upgrade alike. Without it the starport needs a rating of
// 2, 4 and 6 in turn, so a rating of 4 refuels and repairs but does not upgrade.
bool KVEMapZoneModel::offersRefuel(const KVERumorZoneModelBase& rumor) const {
    return rumor.getRumorType() == 9 || getStarportRating() > 1;
}

bool KVEMapZoneModel::offersRepair(const KVERumorZoneModelBase& rumor) const {
    return rumor.getRumorType() == 9 || getStarportRating() > 3;
}

bool KVEMapZoneModel::offersUpgrade(const KVERumorZoneModelBase& rumor) const {
    return rumor.getRumorType() == 9 || getStarportRating() > 5;
}

// Starts at a spice rating of 3.
bool KVEMapZoneModel::hasSpiceHall() const {
    return getSpiceRating() > 2;
}

// Starts at an economy rating of 10, on the scale that runs to 28 rather than 10.
bool KVEMapZoneModel::hasDoctor() const {
    return getEconRating() > 9;
}

// Faction id 0 means no ruling faction. A starport of 7 is enough under a faction, while an
// unruled zone needs 9, so ratings 7 and 8 sell ships only in ruled zones.
bool KVEMapZoneModel::sellsNewShips() const {
    // A zone without a ruling faction needs a bigger starport.
    return getFactionId() != 0 ? getStarportRating() > 6 : getStarportRating() > 8;
}

void KVEMapZoneModel::clampRatings() {
    // econRating runs to 28, the other twelve to 10; none below 0.
    for (const Rating& rating : kRatings) {
        // The address comparison works because the loop variable is a reference into kRatings; a
        // copy would never match, and the economy rating would be cut to 10.
        const int highest = &rating == &kRatings[0] ? kMaxEconRating : kMaxOtherRating;
        // An economy rating of 35 ends as 28, a military rating of 14 as 10, and a rating of -3 as
        // 0.
        const int value = (this->*rating.get)();
        (this->*rating.set)(std::max(std::min(value, highest), 0));
    }
}

// Adds only the thirteen ratings; ids, type, faction and rumor of this zone stay as they were.
// Sums may pass the usual limits, for example two economy ratings of 20 give 40. Returning this
// zone lets calls be chained.
KVEMapZoneModel* KVEMapZoneModel::addRatings(const KVEMapZoneModelBase& other) {
    for (const Rating& rating : kRatings) {
        (this->*rating.set)((this->*rating.get)() + (other.*rating.get)());
    }
    return this;
}

// This and the getters below convert without scaling or clamping, so a zone summed by addRatings
// reports its full totals.
float KVEMapZoneModel::getEconRatingValue() const {
    return static_cast<float>(getEconRating());
}

float KVEMapZoneModel::getMilitaryRatingValue() const {
    return static_cast<float>(getMilitaryRating());
}

float KVEMapZoneModel::getGovRatingValue() const {
    return static_cast<float>(getGovRating());
}

float KVEMapZoneModel::getLawTypeValue() const {
    return static_cast<float>(getLawType());
}

float KVEMapZoneModel::getPopulationRatingValue() const {
    return static_cast<float>(getPopulationRating());
}

float KVEMapZoneModel::getExplorerRatingValue() const {
    return static_cast<float>(getExplorerRating());
}

float KVEMapZoneModel::getRichnessRatingValue() const {
    return static_cast<float>(getRichnessRating());
}

float KVEMapZoneModel::getDangerRatingValue() const {
    return static_cast<float>(getDangerRating());
}

// The checks run from the most specific to the most general, and the first match wins. Moving the
// type or population tests up would take the fixed pictures away from story zones.
std::string KVEMapZoneModel::backgroundImagePath(const KVEMapPlanetModelBase& planet) const {
    const int storyId = getZoneStoryId();
    const int zoneId = getId();
    // Guards the array access in storyZonePicture, which relies on this range.
    if (storyId >= 1 && storyId <= 9) {
        return storyZonePicture(storyId);
    }
    if (storyId == KVStoryIds::kCoalitionHeadquartersZone) {
        return "planets/prime_urban_archive.jpg";
    }
    if (storyId == 13014) {
        return "planets/generic_2.jpg";
    }
    // Decided before the planet type is looked at, so zones of type 10 look the same above every
    // planet.
    if (getZoneType() == 10) {
        // This story id counts only within zone type 10; in another type the zone goes on to the
        // ordinary choices.
        if (storyId == 13023) {
            return "planets/landed_orbital_shipyard.jpg";
        }
        return zoneId % 2 == 0 ? "planets/landed_orbital.jpg" : "planets/landed_orbital_2.jpg";
    }
    // Comes before the population test, so a zone of type 9 keeps a wild picture even with a
    // population rating of 8.
    if (getZoneType() == 9) {
        return wildPicture(planet.getType(), zoneId);
    }
    // A rating of 7 is already urban, 6 still an outpost.
    if (getPopulationRating() >= 7) {
        return urbanPicture(planet.getType(), zoneId);
    }
    return outpostPicture(planet.getType(), zoneId);
}
