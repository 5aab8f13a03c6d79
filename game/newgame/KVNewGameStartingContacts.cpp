/*
 * Fills a new galaxy with contacts and writes the captain's first ranks, scores and wars to the
 * save. The chosen contacts, faction envoys, resource zone contacts and free zone contacts are
 * made in turn; each placed one is inserted to obtain its id, noted in the shared seed and given
 * traits under that id. Linking draws from the contacts noted in the seed, so it has to run after
 * they are made. Ranks, scores and conflicts depend on the seed's captain and faction, not on the
 * contacts made. A galaxy without two possible opponents ends the conflict step with a launch
 * error.
 */
#include "game/newgame/KVNewGameStartingContacts.h"

#include <cmath>
#include <string>

#include "db/KWGGameDb.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameSeed.h"
#include "game/newgame/KVNewGameStorySetup.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEContactTraitModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/CharacterNames.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

// Draws of an opponent before the galaxy is judged to have too few factions.
const int kOpponentTries = 1000;

// The contact kind peculiar to each faction, by faction id: faction 3 has kind 44. Entry 0 is a
// filler, as the loop that reads the table starts at 1.
const int kFactionKinds[10] = {0, 63, 62, 44, 61, 60, 22, 59, 26, 31};

// Pairs of contact kind and weight. The four weights total 40, to which a faction's own kind can
// add 20 when the zone's faction is not barred.
const int kResourceKinds[][2] = {{1, 10}, {2, 10}, {4, 10}, {38, 10}};
// Kinds for zones with a law type above 3. Kinds 2, 3, 38, 68 and 90 carry half the usual weight.
const int kLawfulKinds[][2] = {{1, 10},  {2, 5},   {3, 5},   {4, 10},  {5, 10},  {6, 10},  {7, 10},  {8, 10},  {10, 10},
                               {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {18, 10}, {19, 10},
                               {20, 10}, {21, 10}, {23, 10}, {24, 10}, {25, 10}, {27, 10}, {28, 10}, {29, 10}, {30, 10},
                               {32, 10}, {34, 10}, {35, 10}, {36, 10}, {37, 10}, {38, 5},  {46, 10}, {45, 10}, {47, 10},
                               {48, 10}, {49, 10}, {51, 10}, {54, 10}, {58, 10}, {65, 10}, {66, 10}, {67, 10}, {68, 5},
                               {69, 10}, {70, 10}, {80, 10}, {81, 10}, {82, 10}, {83, 10}, {85, 10}, {86, 10}, {88, 10},
                               {89, 10}, {90, 5},  {91, 10}, {92, 10}};
// Kinds for zones with a law type of 3 or less. Kind 33 can come up here as an ordinary contact;
// without the representative flag it gets a random name like the others.
const int kLawlessKinds[][2] = {{2, 5},   {3, 5},   {5, 10},  {6, 10},  {7, 10},  {8, 10},  {10, 10}, {11, 10},
                                {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {19, 10}, {20, 10}, {21, 10},
                                {23, 10}, {24, 5},  {25, 5},  {30, 10}, {32, 10}, {33, 10}, {35, 10}, {36, 10},
                                {45, 10}, {47, 10}, {48, 10}, {51, 5},  {54, 10}, {65, 10}, {66, 10}};

// Draws one kind from a table plus the zone faction's own kind. The faction weights are applied
// after the table and set all nine faction kinds to 20 or 0, so they would override a table entry
// for the same kind; the tables here list none of them.
template <size_t N>
int rollKind(const int (&kinds)[N][2], int factionId, bool restricted) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const auto& entry : kinds) {
        roller->setWeight(entry[0], entry[1]);
    }
    KVNewGameStartingContacts::applyFactionContactWeights(roller, factionId, restricted);
    return roller->roll();
}

// The fixed envoys of factions 1 to 9, and whether each is a man.
const char* const kRepresentativeNames[10] = {"",
                                              "Ilsa Marrow",
                                              "Gaius Trent",
                                              "Noor Halden",
                                              "Halvard Vey",
                                              "Teva Orsini",
                                              "Lyssa Crane",
                                              "Hadrik Stone",
                                              "Oswin Kale",
                                              "Davor Rusk"};
const bool kRepresentativeMale[10] = {false, false, true, false, true, false, false, true, true, true};

}  // namespace

KVNewGameStartingContacts::KVNewGameStartingContacts(KVNewGameSeed& seed) : m_seed(seed) {}

// Scales the reputation and influence of the chosen contacts. Priorities 3 and 4, like any
// unlisted value, leave them unscaled.
float KVNewGameStartingContacts::influenceMultiplier(int priorityContacts) {
    switch (priorityContacts) {
    case 1:
        return 2.5f;
    case 2:
        return 1.5f;
    case 5:
        return 0.75f;
    default:
        return 1.0f;
    }
}

// Gives weight 20 to the kind of the given faction and 0 to the kinds of the other eight. The
// restricted form also bars factions 2, 3, 6, 8 and 9: faction 4 still brings in kind 61, while
// faction 3 leaves kind 44 at 0. A faction id outside 1 to 9 sets all nine to 0.
void KVNewGameStartingContacts::applyFactionContactWeights(KVEWeightedRoller* roller, int factionId, bool restricted) {
    for (int f = 1; f <= 9; ++f) {
        const bool barred = restricted && (f == 2 || f == 3 || f == 6 || f == 8 || f == 9);
        roller->setWeight(kFactionKinds[f], f == factionId && !barred ? 20 : 0);
    }
}

void KVNewGameStartingContacts::makeContacts() {
    makeChosenContacts();
    makeRepresentatives();
    makeResourceContacts();
    makeZoneContacts();
}

// Draws at most one trait from each of the four pools. The contact must already be inserted,
// because the trait is written under its id. A missing or empty pool is passed over.
void KVNewGameStartingContacts::writeContactTraits(KVEGameContactModel* contact, bool starting) {
    const int faction = contact->getFactionId();
    for (int pool = 0; pool < 4; ++pool) {
        engine::CCArray* traits = m_seed.traitPools[pool];
        if (traits == nullptr || traits->count() == 0) {
            continue;
        }
        auto* trait = static_cast<KVEContactTraitModel*>(traits->randomObject());
        if (pool == 0) {
            if (starting && faction == 10) {
                trait->setId(43);
            }
            // Contacts are not given a first-pool trait whose id equals their own faction. The
            // draw is not repeated, so such a contact simply has one trait fewer. Faction 11
            // counts for starting contacts only.
            const bool ownFaction = (faction >= 1 && faction <= 9) || (starting && faction == 11);
            if (ownFaction && trait->getId() == faction) {
                continue;
            }
        }
        // The flag is true for one of the three possible results of the roll.
        KVNewGameStorySetup::writeTrait(m_seed, contact->getId(), trait->getId(), randomBelow(3) == 2);
    }
}

// Places the contacts the captain picked. The first three go to zones of the home region as far as
// there are any; the others, and those three when the region offers none, are sought further away.
// These contacts know the captain from the start and have their reputation scaled by the contacts
// priority.
void KVNewGameStartingContacts::makeChosenContacts() {
    KWGGameDb& save = *m_seed.save;
    const int player = m_seed.factionId;
    const float m = influenceMultiplier(m_seed.captain->getPriorityContacts());
    engine::CCArray* nearHome = save.readMapZoneByNotTypeRandomInRegionStartingContact(9, m_seed.startRegionId, player);
    unsigned int cursor = 0;
    engine::CCArray* chosen = m_seed.captain->getContacts();
    for (unsigned int i = 0; i < chosen->count(); ++i) {
        auto* kind = static_cast<KVEContactModel*>(chosen->objectAtIndex(i));
        const bool male = randomCoin();
        KVEGameContactModel* c = KVEGameContactModel::create();
        c->setContactId(kind->getId());
        c->setCreatedTurn(1);
        const std::string first = randomFirstName(male ? 1 : 0);
        c->setDisplayName(first + " " + randomFamilyName(player));
        // The cast drops the fraction: multipliers 2.5, 1.5, 1 and 0.75 give 25, 15, 10 and 7.
        c->setContactRep(static_cast<int>(m * 10));
        c->setCharacterKnows(1);
        // The roll is added before scaling, so the priority magnifies it too: base 20, roll 10 and
        // multiplier 1.5 give 45.
        c->addInfluence(static_cast<int>(m * (kind->getBaseInfluence() + randomFrom1(15))));
        c->setMapZoneId(0);
        if (i < 3 && nearHome->count() > 0) {
            auto* zone = static_cast<KVEMapZoneModel*>(nearHome->objectAtIndex(cursor));
            // Wraps around when zones run short: with two zones, the first three contacts get
            // zones 0, 1 and 0. The count was checked above, so the remainder never divides by
            // zero.
            cursor = (cursor + 1) % nearHome->count();
            c->setMapZoneId(zone->getId());
            c->setFactionId(zone->getFactionId());
        }
        if (c->getMapZoneId() == 0) {
            KVEMapZoneModel* zone = nullptr;
            // Widens the search from 3 to 7 jumps and stops at the first zone found; a negative id
            // means none. The loop runs at least once, so zone is set when it is read below.
            for (int jumps = 3; jumps <= 7 && (zone == nullptr || zone->getId() < 0); ++jumps) {
                zone = save.readMapZoneRandomStartingContactExcludeFaction(m_seed.startQuadrantId, jumps,
                                                                           m_seed.rivalFactionId);
            }
            // The last resort looks at 8 jumps and no longer leaves out the rival faction.
            if (zone->getId() < 0) {
                zone = save.readMapZoneRandomStartingContact(m_seed.startQuadrantId, 8);
            }
            if (zone->getId() > 0) {
                c->setMapZoneId(zone->getId());
                c->setFactionId(zone->getFactionId());
            }
        }
        // Zones without a faction, and contacts without a zone, fall back to the captain's
        // faction.
        if (c->getFactionId() == 0) {
            c->setFactionId(player);
        }
        c->setFaceId(randomContactFaceId(male, 0, c->getContactId()));
        // A contact that found no zone is dropped here. For the others the insert comes first,
        // since the returned row id is what the traits refer to.
        if (c->getMapZoneId() > 0) {
            c->setId(static_cast<int>(save.insertGameContact(c)));
            m_seed.addMadeContact(c);
            writeContactTraits(c, true);
        }
    }
}

// Makes one contact for a given zone, unknown to the captain and with no reputation. Name, kind
// and faction depend on the zone's owner, and the representative flag turns kind 33 into a
// faction's fixed envoy.
void KVNewGameStartingContacts::createStartingContact(int kind, KVEMapZoneModel* zone, bool representative) {
    KWGGameDb& save = *m_seed.save;
    KVEGameContactModel* c = KVEGameContactModel::create();
    c->setContactId(kind);
    c->setCreatedTurn(1);
    bool male = randomCoin();
    const int zoneFaction = zone->getFactionId();
    if (kind == 33 && representative) {
        c->setStoryContactId(zoneFaction);
    }
    // The fixed name brings its own sex, which replaces the coin toss so that the face matches.
    // The range test also keeps both tables within their ten entries.
    if (kind == 33 && representative && zoneFaction >= 1 && zoneFaction <= 9) {
        c->setDisplayName(kRepresentativeNames[zoneFaction]);
        male = kRepresentativeMale[zoneFaction];
    } else {
        const std::string first = randomFirstName(male ? 1 : 0);
        c->setDisplayName(first + " " + randomFamilyName(zoneFaction));
    }
    c->setContactRep(0);
    c->setCharacterKnows(0);
    engine::CCArray* kinds = m_seed.contactKinds;
    // The kind is looked up by position, kind 1 at index 0, so the list must be ordered by id
    // without gaps. A kind beyond the list has base influence 0.
    const bool known = kind >= 1 && kind <= static_cast<int>(kinds->count());
    const int base = known ? static_cast<KVEContactModel*>(kinds->objectAtIndex(kind - 1))->getBaseInfluence() : 0;
    c->addInfluence(base + randomFrom1(base));
    c->setMapZoneId(zone->getId());
    if (zoneFaction != 0) {
        c->setFactionId(zoneFaction);
    } else {
        // Without a faction in the zone, kinds 33 and 5 are turned into kind 8. The influence
        // above was already taken from the original kind, while the face below is chosen for the
        // new one.
        if (kind == 33 || kind == 5) {
            c->setContactId(8);
        }
        // The planet's faction stands in for the missing zone faction, and the captain's own
        // faction for a planet that has none either.
        const int planetFaction = save.readMapPlanetById(zone->getPlanetId())->getFactionId();
        c->setFactionId(planetFaction != 0 ? planetFaction : m_seed.factionId);
    }
    c->setFaceId(randomContactFaceId(male, 0, c->getContactId()));
    c->setId(static_cast<int>(save.insertGameContact(c)));
    m_seed.addMadeContact(c);
    writeContactTraits(c, false);
}

// An envoy's seat is the zone whose story id equals the faction id. Faction 0 and factions of type
// 0 get no envoy.
void KVNewGameStartingContacts::makeRepresentatives() {
    KWGGameDb& save = *m_seed.save;
    for (unsigned int i = 0; i < m_seed.factions->count(); ++i) {
        auto* faction = static_cast<KVEMapFactionModel*>(m_seed.factions->objectAtIndex(i));
        if (faction->getId() == 0 || faction->getFactionType() == 0) {
            continue;
        }
        KVEMapZoneModel* zone = save.readMapZone(save.lookupMapZoneByStoryId(faction->getId()));
        if (zone->getId() < 0) {
            continue;  // a galaxy without the faction's seat has no envoy to place
        }
        createStartingContact(33, zone, true);
    }
}

// Zones of type 9 are left out, and a coin toss gives about half of the others a contact. The
// restricted roll keeps the kinds of the five barred factions away from resource zones.
void KVNewGameStartingContacts::makeResourceContacts() {
    engine::CCArray* zones = m_seed.save->readMapZonesWithResourcesForStartingContacts();
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getZoneType() == 9 || !randomCoin()) {
            continue;
        }
        const int kind = rollKind(kResourceKinds, zone->getFactionId(), true);
        createStartingContact(kind, zone, false);
    }
}

void KVNewGameStartingContacts::makeZoneContacts() {
    static const int kHighLawKinds[] = {28, 8, 46, 58, 49};
    engine::CCArray* zones = m_seed.freeZones;
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getZoneType() == 9 || !randomCoin()) {
            continue;
        }
        int kind;
        // Law types 4 to 7 always use the lawful table. Above 7, half the zones do too; the rest
        // get kind 38 with an economy rating of 12 or more, otherwise a pick of 1 to 5 from the
        // short list or kind 1 for 6 to 8. Law 9, economy 10 and pick 3 give kind 46.
        if (zone->getLawType() > 3) {
            if (zone->getLawType() > 7 && randomCoin()) {
                if (zone->getEconRating() >= 12) {
                    kind = 38;
                } else {
                    const int pick = randomFrom1(8);
                    kind = pick <= 5 ? kHighLawKinds[pick - 1] : 1;
                }
            } else {
                kind = rollKind(kLawfulKinds, zone->getFactionId(), false);
            }
        } else {
            kind = rollKind(kLawlessKinds, zone->getFactionId(), false);
        }
        createStartingContact(kind, zone, false);
    }
}

// The result may be the very contact that is being linked, or null when the faction has no
// contacts; linkTo filters out both.
KVEGameContactModel* KVNewGameStartingContacts::randomFrom(int factionId) {
    auto list = m_seed.factionLists.find(factionId);
    if (list == m_seed.factionLists.end() || list->second->count() == 0) {
        return nullptr;
    }
    return static_cast<KVEGameContactModel*>(list->second->randomObject());
}

KVEGameContactModel* KVNewGameStartingContacts::randomMade() {
    engine::CCArray* made = m_seed.madeContacts;
    return made->count() == 0 ? nullptr : static_cast<KVEGameContactModel*>(made->randomObject());
}

// Gives each contact up to two well-disposed links and one or two hostile ones, then adds random
// pairs. Scores run from 20 to 119 for the first link within the faction, from 0 to 99 for the
// second, and from -20 to -119 for the hostile ones.
void KVNewGameStartingContacts::linkContacts() {
    engine::CCArray* made = m_seed.madeContacts;
    // A missing partner or the contact itself is skipped without a new draw, so a contact can end
    // up with fewer links. The score is passed as a function and rolled only when a link is really
    // written.
    auto linkTo = [&](KVEGameContactModel* c, KVEGameContactModel* other, auto score) {
        if (other != nullptr && other != c) {
            KVNewGameStorySetup::link(m_seed, c->getId(), other->getId(), score(), 0);
        }
    };
    for (unsigned int i = 0; i < made->count(); ++i) {
        auto* c = static_cast<KVEGameContactModel*>(made->objectAtIndex(i));
        linkTo(c, randomFrom(c->getFactionId()), [] { return randomBelow(100) + 20; });
        const bool sameFaction = randomCoin();
        KVEGameContactModel* second = sameFaction ? randomFrom(c->getFactionId()) : randomMade();
        linkTo(c, second, [] { return randomBelow(100); });
        linkTo(c, randomMade(), [] { return -20 - randomBelow(100); });
        if (randomCoin()) {
            linkTo(c, randomMade(), [] { return -20 - randomBelow(100); });
        }
    }
    // Half as many extra links as contacts, rounded down: 7 contacts give 3 tries. Their scores
    // range from 100 down to -99.
    const unsigned int pairs = made->count() / 2;
    for (unsigned int i = 0; i < pairs; ++i) {
        KVEGameContactModel* a = randomMade();
        KVEGameContactModel* b = randomMade();
        linkTo(b, a, [] { return 100 - randomBelow(200); });
    }
}

// Every faction except 0 gets a rank row, with reputation 10 for the captain's own and 0 for the
// rest.
void KVNewGameStartingContacts::writeRanksAndScores() {
    KWGGameDb& save = *m_seed.save;
    engine::CCArray* factions = save.readMapFactions(0);
    for (unsigned int i = 0; i < factions->count(); ++i) {
        const int id = static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId();
        if (id == 0) {
            continue;
        }
        KVECharacterRankModel* rank = KVECharacterRankModel::create();
        rank->setFactionId(id);
        rank->setRep(id == m_seed.factionId ? 10 : 0);
        save.insertCharacterRank(rank);
    }
    // Adds to the stored score instead of replacing it, so the score row is read before it is
    // written back.
    auto raise = [&](int scoreType, int by) {
        KVEGameScoreModel* score = save.readGameScore(scoreType);
        score->setScoreValue(score->getScoreValue() + by);
        save.updateGameScore(score);
    };
    raise(10, static_cast<int>(m_seed.captain->getContacts()->count()));
    raise(6, 1);
}

// Draws until the id is positive and differs from the other opponent. Passing 0 excludes nobody,
// since ids of 0 or less are refused anyway. The limit on tries turns a search that cannot succeed
// into an error instead of an endless loop.
int KVNewGameStartingContacts::drawOpponent(int other) {
    for (int i = 0; i < kOpponentTries; ++i) {
        const int id = m_seed.save->readMapFactionRandom(m_seed.factionId)->getId();
        if (id > 0 && id != other) {
            return id;
        }
    }
    throw KVNewGameLaunchError("The galaxy holds too few factions for the starting wars.");
}

// Both opponents are drawn before the first conflict is inserted, so a failed draw leaves no
// conflict behind from this method.
void KVNewGameStartingContacts::writeConflicts() {
    const int first = drawOpponent(0);
    const int second = drawOpponent(first);
    int type = 1;
    for (int opponent : {first, second}) {
        KVEGameConflictModel* conflict = KVEGameConflictModel::create();
        conflict->setFactions(m_seed.factionId, opponent);
        conflict->setTurnStarted(35);
        conflict->setTurnEnding(750);
        conflict->setFactionScore(2);
        conflict->setFactionScore2(25);
        conflict->setConflictType(type);
        m_seed.save->insertGameConflict(conflict);
        // The first opponent's conflict is of type 1 and the second's of type 5; all their other
        // starting values are the same.
        type = 5;
    }
}
