/*
 * Carries out the random events of a region map visit: learning rumors, introducing contacts,
 * firing crew talents, recruiting, applying trait events and building character figures. Each
 * event reads rows through the databases adopted from the map, draws random numbers, writes the
 * result back and then tells the map, which posts log entries, checks awards and changes crew.
 * adoptGameState has to run before the other steps, since they use its databases and map without
 * null checks. The report builder and the skeleton hook are shared by all instances, and while
 * either is null the step that needs it is skipped.
 */
#include "rules/activity/KVMapGameActivity.h"

#include <algorithm>
#include <array>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVETraitModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/NativeInterface.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"
#include "models/GameRandom.h"
#include "rules/GameValues.h"
#include "models/KVEWeightedRoller.h"
#include "rules/PortraitParts.h"
#include "rules/RecruitTraits.h"
#include "rules/RumorTexts.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

// Shared by every activity and held as a plain pointer, so the builder must outlive its use here.
// While it is null, rumors and contacts are still marked known in the database, but no list items
// or ship's log entries are made for them.
KVActivityReports* g_reports = nullptr;
KVMapGameActivity::CreatureSkeletonHook g_skeletonHook = nullptr;

// Talent action and result types, score counters and log kinds used here.
const int kActionRecruit = 13;
// Decides when a talent acts during recruiting: 3 and 4 fire before the recruit is created, while
// 2 works on the recruit's attributes and traits. Arrival talents act only on 3 and 4.
const int kResultPromising = 2;
const int kResultRumor = 3;
const int kResultContact = 4;
const int kScoreRecruits = 4;
const int kScoreContacts = 10;
const int kLogRecruit = 8;
const int kLogIntroduction = 13;
// The trait a recruit shows openly; the one that can spread sickness.
const int kOpenTrait = 50;
// Matched against the trait id in applyTraitEvent. The code in the next constant is a separate
// number, handed to checkCrewTraits.
const int kContagionTrait = 180;
const int kContagionCode = 99;
const int kOutbreakRumorType = 15;
// Contacts of this faction are never introduced at random.
const int kExcludedIntroFaction = 9;
const int kAttributeCap = 30;

// Numbering starts at 1 so that a value doubles as an index into Attributes and as the result of
// randomFrom1(6). Slot 0 of the array stays unused. Adding or reordering values affects the random
// boosts in applyLevelBonus.
enum Attribute { Strength = 1, Quickness, Fortitude, Wisdom, Charisma, Resilience };

// Bonus and random draws of the job's attributes at a level: primary,
// secondary and random boosts.
struct LevelBonus {
    int primary;
    int secondary;
    int boosts;
};

// The bands are tested in rising order, so the first upper limit that holds decides. Level 7 gives
// {2, 2, 0}, level 8 gives {3, 2, 0}, and levels above 25 share the last row. Zero and negative
// levels count as level 1.
LevelBonus levelBonus(int level) {
    if (level <= 1) return {0, 0, 0};
    if (level <= 4) return {1, 1, 0};
    if (level <= 7) return {2, 2, 0};
    if (level <= 11) return {3, 2, 0};
    if (level <= 17) return {3, 2, 1};
    if (level <= 21) return {3, 3, 2};
    if (level <= 25) return {4, 3, 2};
    return {4, 3, 3};
}

// The first of the pair receives the primary bonus and the second the secondary, so the order
// matters: jobs 5 and 8 name the same two attributes but favour different ones. A job without a
// case gets the default pair instead of failing.
std::pair<Attribute, Attribute> jobAttributes(int jobId) {
    switch (jobId) {
    case 1:
        return {Fortitude, Resilience};
    case 2:
    case 6:
    case 10:
    case 11:
    case 16:
    case 17:
    case 22:
    case 24:
    case 33:
    case 36:
        return {Quickness, Resilience};
    case 3:
    case 14:
    case 32:
        return {Quickness, Charisma};
    case 4:
    case 35:
    case 38:
        return {Fortitude, Quickness};
    case 5:
    case 15:
        return {Fortitude, Strength};
    case 8:
    case 25:
        return {Strength, Fortitude};
    case 12:
    case 13:
    case 23:
    case 27:
        return {Charisma, Wisdom};
    case 18:
    case 19:
        return {Wisdom, Fortitude};
    case 20:
        return {Resilience, Fortitude};
    case 26:
        return {Wisdom, Charisma};
    case 28:
    case 30:
    case 34:
        return {Resilience, Charisma};
    case 29:
    case 31:
    case 39:
        return {Resilience, Quickness};
    default:
        return {Quickness, Fortitude};
    }
}

// A recruit's six attributes, indexed by Attribute.
using Attributes = std::array<int, 7>;

// 10 plus a bonus draw and a draw against the place's rating, at most 30;
// the bonus is drawn first.
int rollAttribute(int bonusRange, int base) {
    // The draws sit in separate statements to fix their order, because C++ leaves the evaluation
    // order of operands in a sum open. Draws of 3 and 4 give 17, while 12 and 15 would give 37 and
    // are cut to 30.
    const int bonus = randomFrom1(bonusRange);
    const int rating = randomFrom1(base);
    return std::min(kAttributeCap, 10 + bonus + rating);
}

Attributes rollAttributes(int bonusRange, KVEMapPlanetModel* world, KVEMapZoneModel* zone) {
    Attributes values{};
    // Strength and Fortitude follow the harsher of the two ratings. With a military rating of 4
    // and a danger of 6 the base is 6, and Resilience below uses 2 * 6 = 12.
    const int hardship = std::max(zone->getMilitaryRating(), world->getDanger());
    values[Quickness] = rollAttribute(bonusRange, zone->getPopulationRating());
    values[Strength] = rollAttribute(bonusRange, hardship);
    values[Fortitude] = rollAttribute(bonusRange, hardship);
    values[Wisdom] = rollAttribute(bonusRange, zone->getGovRating() + zone->getLawType());
    values[Charisma] = rollAttribute(bonusRange, zone->getEconRating());
    values[Resilience] = rollAttribute(bonusRange, 2 * world->getDanger());
    return values;
}

void applyLevelBonus(Attributes& values, int level, int jobId, bool factionMatch) {
    // Works on a copy of the table row, so a matching faction can raise each part by one. Level 12
    // with a match goes from {3, 2, 1} to {4, 3, 2}.
    LevelBonus bonus = levelBonus(level);
    if (factionMatch) {
        ++bonus.primary;
        ++bonus.secondary;
        ++bonus.boosts;
    }
    // Only an unmatched recruit of level 1 or lower stops here. A match at level 1 has already
    // become {1, 1, 1} and goes on to receive its bonuses.
    if (bonus.primary == 0) {
        return;
    }
    const std::pair<Attribute, Attribute> attributes = jobAttributes(jobId);
    values[attributes.first] = std::min(kAttributeCap, values[attributes.first] + bonus.primary);
    values[attributes.second] = std::min(kAttributeCap, values[attributes.second] + bonus.secondary);
    for (int i = 0; i < bonus.boosts; ++i) {
        // Boosts are drawn independently, so one attribute can be hit more than once.
        int& value = values[randomFrom1(6)];
        // Lowering the value to 28 before adding 2 keeps the cap: 27 becomes 29, while 29 becomes
        // 28 and then 30.
        value = std::min(value, kAttributeCap - 2) + 2;
    }
}

void storeAttributes(KVEGameCharacterModel* member, const Attributes& values) {
    member->setAttQuickness(values[Quickness]);
    member->setAttStrength(values[Strength]);
    member->setAttFortitude(values[Fortitude]);
    member->setAttWisdom(values[Wisdom]);
    member->setAttCharisma(values[Charisma]);
    member->setAttResilience(values[Resilience]);
}

// Factions that recruit as Independents.
int recruitFaction(int factionId) {
    if (factionId == 10 || factionId == 12 || isXenoFaction(factionId)) {
        return 0;
    }
    return factionId;
}

// A template because the zone, planet and quadrant rumors are separate types; it needs only their
// getRumorType and getTurnStarted. refId receives the rumor type, not a row id, and callers
// compare it with -1 to see whether anything was learned.
template <class Rumor>
void fillRumor(KVActivityReports::Rumor& learned, int kind, Rumor* rumor) {
    learned.kind = kind;
    learned.refId = rumor->getRumorType();
    learned.turnStarted = rumor->getTurnStarted();
}

}  // namespace

// ---- Wiring and state

void KVMapGameActivity::setReports(KVActivityReports* reports) {
    g_reports = reports;
}

void KVMapGameActivity::setCreatureSkeletonHook(CreatureSkeletonHook hook) {
    g_skeletonHook = hook;
}

KWGGameDb* KVMapGameActivity::getGameDb() {
    return m_game.gameDb;
}
KVXCoreDb* KVMapGameActivity::getCoreDb() {
    return m_game.coreDb;
}
KWGDataDb* KVMapGameActivity::getDataDb() {
    return m_game.dataDb;
}
KVECoreDataModel* KVMapGameActivity::getCoreData() {
    return m_game.coreData;
}
KVXGameDataModel* KVMapGameActivity::getGameData() {
    return m_game.gameData;
}
KVRegionMapBase* KVMapGameActivity::getRegionMap() {
    return m_regionMap;
}

void KVMapGameActivity::adoptGameState(KVRegionMapBase* regionMap) {
    // A null map gives a default-constructed context and leaves m_regionMap null, which lets a
    // caller drop the adopted state.
    adoptGameState(regionMap != nullptr ? regionMap->gameContext() : KVGameContext(), regionMap);
}

void KVMapGameActivity::adoptGameState(const KVGameContext& game, KVRegionMapBase* regionMap) {
    m_game = game;
    m_regionMap = regionMap;
}

void KVMapGameActivity::setMapTile(const engine::CCPoint& tile) {
    // The casts cut fractions toward zero, so a tile of (3.9, 2.2) is stored as column 3, row 2.
    m_tileY = static_cast<int>(tile.y);
    m_tileX = static_cast<int>(tile.x);
}

int KVMapGameActivity::currentTurn() {
    return m_game.gameData->getTurn();
}

int KVMapGameActivity::playerShipId() {
    // Needs an adopted map whose ship sprite already has its ship; no link in this chain is
    // checked.
    return m_regionMap->getShipSprite()->getShip()->getId();
}

void KVMapGameActivity::countScore(int scoreType) {
    // The new value is stored before checkAwards sees the same model, so a counter that stood at 9
    // is judged as 10.
    KVEGameScoreModel* score = m_game.gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    m_game.gameDb->updateGameScore(score);
    m_regionMap->checkAwards(score);
}

void KVMapGameActivity::writeCaptainsLog(int entryType, const std::string& text) {
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    // The entry takes its turn and region from the current state, so it has to be written while
    // the map still shows the region where the event took place.
    entry->setGameTurn(currentTurn());
    entry->setLogEntry(text);
    entry->setEntryTypeId(entryType);
    entry->setRegionId(m_regionMap->getCurrentRegion()->getId());
    m_game.gameDb->insertCaptainsLog(entry);
}

// ---- Rumors and contacts

KVEGenericTableItem* KVMapGameActivity::learnRandomRumor() {
    // The rumor is marked known even when no report builder is set; the null result then means
    // only that there is no item to show. When nothing was left to learn, the builder still
    // receives the rumor with its default values.
    const KVActivityReports::Rumor rumor = learnRumor(false);
    return g_reports != nullptr ? g_reports->rumorItem(rumor) : nullptr;
}

KVEGenericTableItem* KVMapGameActivity::learnSystemRumor() {
    const KVActivityReports::Rumor rumor = learnRumor(true);
    return g_reports != nullptr ? g_reports->rumorItem(rumor) : nullptr;
}

KVActivityReports::Rumor KVMapGameActivity::learnRumor(bool systemOnly) {
    KVActivityReports::Rumor learned;
    // Kinds are 1 for a zone, 2 for a system and 3 for a quadrant. A system-only request keeps
    // this 2 and skips the roll.
    int kind = 2;
    if (!systemOnly) {
        const int quadrants = m_game.gameDb->countRumorQuadrantUnknown();
        const int systems = m_game.gameDb->countRumorPlanetUnknown();
        const int zones = m_game.gameDb->countRumorZoneUnknown();
        // Only kinds that still have unknown rumors get a weight, all of them equal. With unknown
        // zones and quadrants but no unknown systems, the roll is between 1 and 3. The check below
        // returns before rolling when no kind has a weight.
        KVEWeightedRoller* roller = KVEWeightedRoller::create();
        if (quadrants > 0) roller->setWeight(3, 100);
        if (systems > 0) roller->setWeight(2, 100);
        if (zones > 0) roller->setWeight(1, 100);
        if (quadrants <= 0 && systems <= 0 && zones <= 0) {
            return learned;
        }
        kind = roller->roll();
    } else if (m_game.gameDb->countRumorPlanetUnknownOrbital() <= 0) {
        // Returns the untouched rumor, whose refId fillRumor has not set; reportRumorByTalent
        // reads that as nothing learned.
        return learned;
    }

    if (kind == 1) {
        KVERumorZoneModel* rumor = m_game.gameDb->readRumorZoneRandom();
        // The count and this read are separate queries, so an empty answer is still handled,
        // either as null or as a row with id -1. It has to come before the update, which would
        // otherwise use the id of a missing zone.
        if (rumor == nullptr || rumor->getId() == -1) return learned;
        rumor->setCharacterKnows(1);
        m_game.gameDb->updateRumorZoneToKnown(rumor->getMapZoneId());
        fillRumor(learned, kind, rumor);
        // The name pointer points into nameText, so title and corner text must both be built
        // inside this block.
        const std::string nameText = rumor->getName();  // the getter answers a copy
        const char* name = nameText.c_str();
        learned.title = rowFormat("%s at %s", zoneRumorName(rumor->getRumorType()), name);
        learned.text = "Learned a Zone Rumor";
        learned.cornerText = zoneRumorText(rumor->getRumorType(), name);
    } else if (kind == 2) {
        KVERumorPlanetModel* rumor =
            systemOnly ? m_game.gameDb->readRumorPlanetOrbitalRandom() : m_game.gameDb->readRumorPlanetRandom();
        if (rumor == nullptr || rumor->getId() == -1) return learned;
        rumor->setCharacterKnows(1);
        m_game.gameDb->updateRumorPlanetToKnown(rumor->getMapPlanetId());
        fillRumor(learned, kind, rumor);
        const std::string nameText = rumor->getName();  // the getter answers a copy
        const char* name = nameText.c_str();
        learned.title = systemRumorTitle(rumor->getRumorType(), name);
        learned.text = "Learned a System Rumor";
        learned.cornerText = systemRumorText(rumor->getRumorType(), name);
    } else {
        KVERumorQuadrantModel* rumor = m_game.gameDb->readRumorQuadrantRandom();
        if (rumor == nullptr || rumor->getId() == -1) return learned;
        rumor->setCharacterKnows(1);
        m_game.gameDb->updateRumorQuadrantToKnown(rumor->getRegionId());
        fillRumor(learned, kind, rumor);
        const std::string nameText = rumor->getName();  // the getter answers a copy
        const char* name = nameText.c_str();
        learned.title = rowFormat("%s in %s", quadrantRumorName(rumor->getRumorType()), name);
        learned.text = "Learned a Quadrant Rumor";
        learned.cornerText = quadrantRumorText(rumor->getRumorType(), name);
    }
    return learned;
}

KVEGameContactModel* KVMapGameActivity::introduceContact(int factionId, int zoneId, bool wildZone) {
    KVEGameContactModel* contact = nullptr;
    // A zone of -1 means the search goes by faction, and a faction of -1 then means one picked at
    // random. When a zone is given, factionId is ignored, and with wildZone set the zone id only
    // serves to select this branch.
    if (zoneId == -1) {
        if (factionId == -1) {
            engine::CCArray* factions = m_game.gameDb->readMapFactions(kExcludedIntroFaction);
            auto* faction = static_cast<KVEMapFactionModel*>(factions->randomObject());
            // An empty faction list yields no object, and factionId then stays -1 in the query
            // below.
            if (faction != nullptr) {
                factionId = faction->getId();
            }
        }
        contact = m_game.gameDb->readGameContactRandomByFaction(factionId, 0);
    } else {
        contact = wildZone ? m_game.gameDb->readGameContactRandomFromWildZone()
                           : m_game.gameDb->readGameContactRandomByZone(zoneId);
    }
    if (contact == nullptr || contact->getId() == -1) {
        return nullptr;
    }

    // The contact becomes known before anything is reported, so callers must not call this merely
    // to look one up: each success also raises a score and writes a captain's log entry.
    contact->setCharacterKnows(1);
    m_game.gameDb->updateGameContact(contact);
    // The place is resolved step by step, from the contact's zone to its planet and from there to
    // the quadrant of that planet's region. The names are filled in after the update and must be
    // set before the log text below and the talent report read them.
    KVEMapZoneModel* zone = m_game.gameDb->readMapZone(contact->getMapZoneId());
    KVEMapPlanetModel* world = m_game.gameDb->readMapPlanetById(zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = m_game.gameDb->readMapQuadrantByRegion(world->getRegionId());
    contact->setZoneName(zone->getName());
    contact->setPlanetName(world->getName());
    contact->setQuadName(quadrant->getName());

    countScore(kScoreContacts);
    writeCaptainsLog(kLogIntroduction,
                     rowFormat("We have made an introduction to %s of %s, who resides on %s, holding %d Influence and "
                               "%d Personal Rep.",
                               contact->fullName().c_str(), factionShortName(contact->getFactionId()),
                               contact->getZoneName().c_str(), contact->getInfluenceScore(), contact->getContactRep()));
    m_regionMap->refreshMapMarks();
    return contact;
}

// ---- Talents

bool KVMapGameActivity::reportRumorByTalent(KVETalentModel* talent) {
    const KVActivityReports::Rumor rumor = learnRumor(false);
    // False tells the caller that the talent did nothing, so its turn of use is not recorded. Once
    // a rumor is learned the result is true, even without a report builder.
    if (rumor.refId == -1) {
        return false;
    }
    if (g_reports != nullptr) {
        // The talent's holder may not be among the crew that the sprite finds; the entry then
        // carries -1 as its character.
        KVEGameCharacterModel* holder = m_regionMap->getShipSprite()->findCrewMember(talent->getGameCharacterId());
        KVEShipsLogModel* entry = g_reports->rumorEntry(
            currentTurn(), g_reports->rumorItem(rumor), holder != nullptr ? holder->getGameCharacterId() : -1,
            talent->iconPath(), rowFormat("Learned Rumor by Talent: %s", talent->getTalentName().c_str()));
        m_regionMap->postLogEvent(entry, true);
    }
    return true;
}

void KVMapGameActivity::postTalentEntry(const std::string& title, KVETalentModel* talent, const std::string& detail) {
    // Callers still count the talent as used when the entry is dropped here.
    if (g_reports == nullptr) {
        return;
    }
    const std::string jobName = m_game.dataDb->readJobConfigName(talent->getJobType(), false);
    KVEShipsLogModel* entry =
        g_reports->talentEntry(currentTurn(), title, talent, jobName, detail, talent->getGameCharacterId());
    m_regionMap->postLogEvent(entry, true);
}

bool KVMapGameActivity::reportContactByTalent(KVETalentModel* talent, int factionId) {
    KVEGameContactModel* contact = introduceContact(factionId, -1, false);
    if (contact == nullptr) {
        return false;
    }
    postTalentEntry(
        rowFormat("Learned of %s %s", factionShortName(contact->getFactionId()), contact->title().c_str()), talent,
        rowFormat("%s %s resides on %s in the %s.", contact->title().c_str(), contact->getDisplayName().c_str(),
                  contact->getZoneName().c_str(), contact->getQuadName().c_str()));
    return true;
}

int KVMapGameActivity::applyArrivalTalents(int actionType, int factionId) {
    // Fires at most one talent per call, a random one among those usable this turn for the action
    // on the player's ship.
    const int turn = currentTurn();
    KVETalentModel* talent = m_game.gameDb->readTalentUsableRandom(turn, actionType, playerShipId());
    if (talent == nullptr || talent->getId() == -1) {
        return -1;
    }
    bool used = false;
    if (talent->getResultType() == kResultContact) {
        KVEGameContactModel* contact = introduceContact(factionId, -1, false);
        if (contact != nullptr) {
            postTalentEntry(rowFormat("Gained new Contact: %s, a %s %s.", contact->getDisplayName().c_str(),
                                      factionName(contact->getFactionId()), contact->title().c_str()),
                            talent, "");
            used = true;
        }
    } else if (talent->getResultType() == kResultRumor) {
        used = reportRumorByTalent(talent);
    }
    // The turn of use is recorded only when a rumor or contact was really found, so a talent that
    // came up empty is not marked as spent.
    if (used) {
        m_game.gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    // Experience is granted even when the talent found nothing, and the result type is returned in
    // that case too. Only a missing talent returns -1, so a caller cannot tell success from the
    // return value.
    const int xp = randomFrom1(5);
    m_regionMap->giveCrewXp(talent->getGameCharacterId(), xp);
    return talent->getResultType();
}

// ---- Recruiting

int KVMapGameActivity::recruitCrewMember(int jobId, int level, int factionId, bool asOfficer, KVEMapPlanetModel* world,
                                         KVEMapZoneModel* zone, bool useTalents) {
    const int turn = currentTurn();
    KVMapShipSpriteBase* ship = m_regionMap->getShipSprite();
    // With an economy rating of 4 and a danger of 3, an officer is paid 4 + 30 = 34 and a crew
    // member 4 - 3 + 15 = 16.
    const int payRate = asOfficer ? zone->getEconRating() + 30 : zone->getEconRating() - world->getDanger() + 15;
    const int crewKind = asOfficer ? 2 : 3;
    // Mapped before its first use, so the contact search, the family name, the stored faction and
    // the job's faction match all see the same value. A recruit from faction 10 counts as faction
    // 0 in each of them.
    factionId = recruitFaction(factionId);
    NativeInterface().logEvent("qo_event_recruit_crew");

    // A ready recruiting talent may find a rumor or a contact on the way.
    KVETalentModel* talent = m_game.gameDb->readTalentUsableRandom(turn, kActionRecruit, ship->getShip()->getId());
    // The talent is read even when talents are switched off, but talentResult is then -1 and
    // talentUsed stays false, so the possibly null pointer is not touched later.
    const bool talentReady = useTalents && talent != nullptr && talent->getId() != -1;
    const int talentResult = talentReady ? talent->getResultType() : -1;
    bool talentUsed = false;
    if (talentResult == kResultRumor) {
        talentUsed = reportRumorByTalent(talent);
    } else if (talentResult == kResultContact) {
        talentUsed = reportContactByTalent(talent, factionId);
    }

    countScore(kScoreRecruits);

    KVEJobConfigModel* job = m_game.dataDb->readJobConfig(jobId);
    int status = 1;
    if (job->getOption1() == 1 || job->getOption1() == 3 || job->getOption1() == 4) {
        status = 2;
        // Has to come before the character row, the level row and the attribute bonus, which all
        // use the raised level. A level 4 recruit in such a job becomes level 5 and gets bonuses
        // of {2, 2, 0} instead of {1, 1, 0}.
        ++level;
    }
    // Creates the character's own row first, because the crew record and the traits below refer to
    // its id.
    const int characterId = m_game.gameDb->insertRecruitCharacter(*m_game.dataDb, level, crewKind, status);
    KVECharacterLevelModel* levelRow = m_game.dataDb->readCharacterLevel(level, crewKind);

    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setGameCharacterId(characterId);
    const bool male = randomCoin();
    member->setCrewSkinId(randomOutfitId(jobId, male, -1));
    member->setFaceId(randomHeadId(jobId, male, ship->getCaptain()->getFaceId()));
    member->setSkinAccessoryId(0);
    member->setHomeMapZoneId(zone->getId());
    member->setStoryCharacterId(0);
    member->setCreatedTurn(turn);
    const std::string firstName = randomFirstName(male ? 1 : 0);
    const std::string familyName = randomFamilyName(factionId);
    member->setDisplayName(rowFormat("%s %s", firstName.c_str(), familyName.c_str()));
    member->setFactionId(factionId);
    member->setGameShipId(ship->getShip()->getId());

    int talentBonus = 0;
    if (!talentUsed && talentResult == kResultPromising) {
        // A first draw of 3 gives 5; with a population rating of 6 the second draw ranges over 6 /
        // 2 = 3, and a 2 brings the total to 7. It widens the range of the bonus draw for each
        // attribute, an officer adding 2 more, and is not itself added to them.
        talentBonus = randomFrom1(4) + 2;
        talentBonus += randomFrom1(zone->getPopulationRating() / 2);
        postTalentEntry("Promising recruit with highest Attributes", talent, "");
        talentUsed = true;
    }
    Attributes attributes = rollAttributes(asOfficer ? talentBonus + 2 : talentBonus, world, zone);
    applyLevelBonus(attributes, level, jobId, factionId == job->getOption2());
    storeAttributes(member, attributes);

    member->setJobType(jobId);
    m_game.gameDb->rollCrewJobType(member);
    member->setCrewTypeId(crewKind);
    member->setPayRate(payRate);
    member->setPayTurn(turn);
    const int rowId = static_cast<int>(m_game.gameDb->insertGameCharacter(member));

    KVEGameJobModel* gameJob = KVEGameJobModel::create();
    gameJob->setGameCharacterId(rowId);
    gameJob->setJobType(jobId);
    // Officers start at job level 1, whatever the level row says.
    gameJob->setJobLevel(asOfficer ? 1 : levelRow->getJob());
    gameJob->setExperience(0);
    m_game.gameDb->insertGameJob(gameJob);

    const std::array<int, 3> traits = rollRecruitTraits(*zone, false, jobId);
    // Searched before the loop because the open trait may come last in the array. If it is
    // present, the talent reveals no other trait.
    const bool openTrait = std::find(traits.begin(), traits.end(), kOpenTrait) != traits.end();
    bool noticed = false;
    for (int traitId : traits) {
        int knows = 0;
        if (traitId == kOpenTrait) {
            knows = 1;
        } else if (!openTrait && !noticed && talentResult == kResultPromising) {
            // Only the first trait is revealed by the talent; noticed keeps the later ones hidden.
            knows = 1;
            noticed = true;
            postTalentEntry(rowFormat("Noticed new recruit has %s Trait",
                                      m_game.dataDb->readTrait(traitId)->getTraitName().c_str()),
                            talent, "");
            talentUsed = true;
        }
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(characterId);
        trait->setTraitId(traitId);
        trait->setCharacterKnows(knows);
        trait->setOptionId(0);
        m_game.gameDb->insertGameCharacterTrait(trait);
    }

    // Read back after the job and trait rows are stored, so that the model is built from saved
    // data before completeRecruit finishes it. The ship's jobs are rebuilt only once the recruit
    // is in the crew map.
    KVEGameCharacterModel* recruit = m_game.gameDb->readGameCharacter(characterId);
    m_game.gameDb->completeRecruit(recruit, *m_game.dataDb, jobId, -1);
    ship->getCrew()->setObjectForIntKey(recruit, characterId);
    m_regionMap->rebuildShipJobs();

    // One update covers the talent, even if it both raised the attributes and revealed a trait.
    if (talentUsed) {
        m_game.gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    writeCaptainsLog(kLogRecruit,
                     rowFormat("Recruited %s %s (level %d %s) in %s.", roleName(crewKind),
                               recruit->getDisplayName().c_str(), recruit->getLevel(),
                               m_game.dataDb->readJobConfigName(jobId, false).c_str(), zone->getName().c_str()));
    return characterId;
}

// ---- Trait events

int KVMapGameActivity::applyCrewTraitEvents(int actionType) {
    // The list is read once before any event runs, so an event that deletes a trait row does not
    // disturb the loop. The return value is always -1 and carries no result.
    engine::CCArray* traits = m_game.gameDb->readGameCharacterTraitsByAction(actionType, playerShipId());
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        applyTraitEvent(trait->getTraitId(), trait->getId(), trait->getGameCharacterId());
    }
    return -1;
}

void KVMapGameActivity::applyTraitEvent(int traitId, int traitRowId, int characterId) {
    // Trait ids without a case do nothing, so the caller can pass every trait it reads. Each
    // amount is a draw plus a fixed minimum: in case 24 a draw of 2 gives a gain of 5.
    switch (traitId) {
    case 23: {
        const int gain = randomBelow(5) + 5;
        m_regionMap->raiseCrewSpirit(characterId, gain, false);
        break;
    }
    case 24: {
        const int gain = randomBelow(3) + 3;
        m_regionMap->raiseCrewSpirit(characterId, gain, false);
        break;
    }
    case 28: {
        const int damage = randomBelow(3) + 3;
        m_regionMap->damageCrewHealth(characterId, damage);
        break;
    }
    case 29: {
        // Health and spirit get their own draws, so the two losses can differ.
        const int damage = randomBelow(7) + 3;
        m_regionMap->damageCrewHealth(characterId, damage);
        const int loss = randomBelow(7) + 3;
        m_regionMap->loseCrewSpirit(characterId, loss);
        break;
    }
    case 30: {
        const int loss = randomBelow(4) + 1;
        m_regionMap->loseCrewSpirit(characterId, loss);
        break;
    }
    case 33: {
        const int damage = randomBelow(7) + 3;
        m_regionMap->damageCrewHealth(characterId, damage);
        break;
    }
    case kContagionTrait:
        // The two tests use separate draws. A first draw of 3 or less starts an outbreak;
        // otherwise a second draw of 7 or less runs the trait check, and when that check returns
        // true the member loses this trait row.
        if (randomBelow(100) <= 3) {
            spreadOutbreak();
        } else if (randomBelow(100) <= 7) {
            KVEGameCharacterModel* member = m_regionMap->getShipSprite()->findCrewMember(characterId);
            if (m_regionMap->checkCrewTraits(member, kContagionCode, 0)) {
                m_game.gameDb->deleteGameCharacterTrait(traitRowId);
                // The database row is already gone, but the member in memory still holds the old
                // traits and effects until it is reloaded.
                reloadMember(member);
            }
        }
        break;
    default:
        break;
    }
}

void KVMapGameActivity::reloadMember(KVEGameCharacterModel* member) {
    if (member == nullptr) {
        return;
    }
    // Traits come first so that the models and effects are rebuilt from the new list. The trait
    // effects are then added on top of the rebuilt ones, so this order has to stay.
    member->setTraits(m_game.gameDb->readGameCharacterTraits(member->getGameCharacterId()));
    member->loadDataModels(*m_game.dataDb);
    member->rebuildEffects(*m_game.dataDb);
    engine::CCArray* effects = m_game.gameDb->readTraitEffects(member->getId());
    for (unsigned int i = 0; i < effects->count(); ++i) {
        member->addEffect(dynamic_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
}

// A sick crew brings plague to the zone: the zone's rumor, unless it has
// one, and its prices are rebuilt.
void KVMapGameActivity::spreadOutbreak() {
    KVEMapZoneModel* zone = m_game.gameDb->readMapZone(m_regionMap->getLandedZoneId());
    KVERumorZoneModel* rumor = m_game.gameDb->readRumorZone(zone->getId());
    // A rumor of whatever type blocks the outbreak, and the zone's prices are then left alone as
    // well.
    if (rumor != nullptr && rumor->getId() != -1) {
        return;
    }
    const int turn = currentTurn();
    KVERumorZoneModel* outbreak = KVERumorZoneModel::create();
    outbreak->setMapZoneId(zone->getId());
    outbreak->setRumorType(kOutbreakRumorType);
    outbreak->setTurnStarted(turn);
    // On turn 1000, draws of 120 and 300 give 1420, and the fixed 250 moves the end to turn 1670.
    // An outbreak therefore lasts more than 250 turns.
    int ending = turn + randomFrom1(200);
    ending += randomFrom1(500);
    outbreak->setTurnEnding(ending + 250);
    outbreak->setCharacterKnows(1);
    m_game.gameDb->insertRumorZone(outbreak);
    m_game.gameDb->deleteGameZoneEconByMapZone(zone->getId());
}

// ---- Figures

engine::CCNode* KVMapGameActivity::createCharacterSprite(KVEGameCharacterModel* member, KVSpineManager* spineManager) {
    // Without the hook no figure can be built, so callers must be ready for a null node.
    if (g_skeletonHook == nullptr) {
        return nullptr;
    }
    KVEWeaponModel* first = member->getWeapon1();
    KVEWeaponModel* second = member->getWeapon2();
    int skin = member->getCrewSkinId();
    const int jobType = member->getJobType();
    // For these job types the job number itself serves as the skin and overrides the member's
    // stored one; 2005 and 2014 are both included.
    if ((jobType >= 2005 && jobType <= 2014) || (jobType >= 1011 && jobType <= 1013)) {
        skin = jobType;
    }
    // When a weapon model is not loaded, the id stored on the member is passed with an empty image
    // path. The weapon type comes from the first weapon alone and is 0 without it, even if a
    // second one is present.
    return g_skeletonHook(spineManager, member->getCharacterId(), skin, member->getFaceId(),
                          member->getSkinAccessoryId(), first != nullptr ? first->getId() : member->getWeapon1Id(),
                          second != nullptr ? second->getId() : member->getWeapon2Id(),
                          first != nullptr ? first->getPngPath() : std::string(),
                          second != nullptr ? second->getPngPath() : std::string(),
                          first != nullptr ? first->getWeaponType() : 0);
}
