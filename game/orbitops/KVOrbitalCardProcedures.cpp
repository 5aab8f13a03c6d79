/*
 * Carries out the building blocks that orbital card results are put together from: intel, fights,
 * reputation, injuries, money, cargo and conflicts. The procedures keep no state of their own;
 * they reach the map, the save, the game data and the current draw through the screen, and report
 * to the player by adding result lines to it. Talents follow one path: read a usable one for this
 * turn and ship, take null or id -1 as none, apply it, then mark it used. Amounts that ship
 * components may raise are put on a result card, adjusted there and read back before they are paid
 * out.
 */
#include "game/orbitops/KVOrbitalCardProcedures.h"

#include <algorithm>
#include <map>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/opponents/KVOpponentShip.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

// A danger card's skill saves: skill and attribute of rows 1 to 9.
struct ProcSave {
    int skill;
    int attribute;
};
// The first index is the card code minus 10, for codes 10 to 15; the second is the die result
// minus 1. tableSkillSave() checks both before it indexes.
const ProcSave kProcSaveTables[6][9] = {
    {{11, 2}, {5, 6}, {12, 4}, {12, 4}, {8, 3}, {10, 4}, {7, 2}, {7, 2}, {7, 2}},
    {{7, 2}, {7, 2}, {12, 4}, {12, 4}, {12, 4}, {7, 2}, {8, 6}, {8, 6}, {8, 6}},
    {{14, 6}, {14, 6}, {12, 2}, {12, 2}, {11, 4}, {11, 4}, {7, 4}, {7, 4}, {7, 4}},
    {{12, 6}, {7, 2}, {7, 2}, {8, 3}, {8, 3}, {8, 3}, {11, 2}, {11, 2}, {11, 2}},
    {{12, 2}, {7, 6}, {7, 6}, {8, 2}, {8, 2}, {8, 2}, {11, 4}, {11, 4}, {11, 4}},
    {{10, 2}, {8, 2}, {8, 2}, {11, 2}, {11, 2}, {11, 2}, {9, 2}, {9, 2}, {9, 2}},
};

int procShipId(KVWorldOrbitOps& screen) {
    return screen.getOpsMap()->getShipSprite()->getShip()->getId();
}

constexpr const char* kProcItalic = kKVFontBodyItalics;
constexpr const char* kProcBody = kKVFontBody;
constexpr const char* kProcGold = kKVFontBodySmallGold;
constexpr const char* kProcRed = kKVFontBodyRed;
constexpr const char* kProcWarning = "icon_event_warning.png";
constexpr int kProcCrewCombatScore = 19;
// Compared with "greater than" when a member is judged full, so a member with four traits can
// still take a fifth and one with five cannot.
constexpr int kProcMostTraits = 4;
constexpr int kProcInnerFlameTrait = 198;
constexpr int kProcWarhawkTrait = 178;

int procTraitCount(KVWorldOrbitOps& screen, KVEGameCharacterModel* member) {
    return screen.getGameDb()->countGameCharacterTraits(member->getGameCharacterId());
}

// The victim of an accident that a ready talent turned from a death.
void procAccidentSaved(KVWorldOrbitOps& screen, KVEGameCharacterModel* victim, KVETalentModel* talent) {
    KVRegionMap* map = screen.getOpsMap();
    const std::string job = screen.getDataDb()->readJobConfigName(victim->getJobType(), false);
    KVMapShipSprite* ship = map->getShipSprite();
    const int turn = screen.getGameData()->getTurn();
    // The talent's owner may not be found among the crew. The name then stays empty and the doctor
    // skill counts as 0, but the rescue still goes ahead.
    KVEGameCharacterModel* saver = ship->findCrewMember(talent->getGameCharacterId());
    const std::string saverName = saver != nullptr ? saver->getDisplayName() : std::string();
    const int doctor = saver != nullptr ? saver->getSkillByKey("SKILLS_DOCTOR") : 0;
    KVEShipComponentModel* summary = ship->getComponentSummary();
    const int medical = summary != nullptr ? summary->getMedicalRating() : 0;
    // The damage is what remains of the victim's health after 20, the doctor skill and three times
    // the medical rating are taken off. With health 80, medical 5 and doctor 4 it is 80 - 15 - 4 -
    // 20 = 41. With health 30 the same ship gives -9, which becomes 1, so the call below never
    // gets a negative amount.
    int damage = victim->getHealth() - 3 * medical - doctor - 20;
    if (damage < 0) {
        damage = 1;
    }
    map->damageCrewHealth(victim->getGameCharacterId(), damage);
    const std::string name = victim->getDisplayName();
    screen.addResultLine(rowFormat("An onboard accident nearly turned fatal. Without the life-saving talents of %s, "
                                   "there would have been a death aboard our ship today during our %s run. ",
                                   saverName.c_str(), screen.opActionWord()),
                         "icon_event_good.png", kProcItalic);
    screen.addResultLine(rowFormat("%s's %s Talent saved %s %s's life.", saverName.c_str(),
                                   talent->getTalentName().c_str(), job.c_str(), name.c_str()),
                         talent->iconPath(), kProcRed);
    // Marks the talent with this turn once it has done its work, as the other talent uses here do.
    screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    KVOrbitalCardProcedures::writeCaptainsLog(
        screen, 15,
        rowFormat("%s's %s Talent saved %s from imminent death during orbital operations.", saverName.c_str(),
                  talent->getTalentName().c_str(), name.c_str()));
}

}  // namespace

// ---- Intel

KVEGameRecordModel* KVOrbitalCardProcedures::recordIntel(KVWorldOrbitOps& screen, int count,
                                                         KVEGameConflictModel* conflict, int& opposing) {
    // Builds the record but does not save it; storeIntel() does that and fills in the id. Without
    // a conflict the record belongs to the world's faction and opposing comes back as -1, so a
    // caller has to test it before using it as a faction.
    KVEMapPlanetModel* planet = screen.getOrbitDelegate()->getPlanet();
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(screen.getGameData()->getTurn());
    record->setRecordCount(count);
    record->setPlanetId(planet->getId());
    opposing = -1;
    // A conflict model with id -1 counts as no conflict, just like null.
    if (conflict == nullptr || conflict->getId() == -1) {
        record->setFactionId(planet->getFactionId());
        record->setConflictId(0);
        return record;
    }
    record->setConflictId(conflict->getId());
    // One coin toss settles both sides: the faction that wins it goes on the record and the other
    // goes to opposing, so the two always come from opposite sides of the conflict.
    const bool first = randomCoin();
    record->setFactionId(first ? conflict->getFactionId() : conflict->getFactionId2());
    opposing = first ? conflict->getFactionId2() : conflict->getFactionId();
    return record;
}

void KVOrbitalCardProcedures::storeIntel(KVWorldOrbitOps& screen, KVEGameRecordModel* record) {
    // The id exists only after the insert, so it is copied back here for callers that go on using
    // the record.
    record->setId(static_cast<int>(screen.getGameDb()->insertGameRecord(record)));
}

// ---- Ship fights

int KVOrbitalCardProcedures::createCombatShip(KVWorldOrbitOps& screen, int aiType, int factionId, int level,
                                              bool richCargo, int storyId) {
    std::string captainName;
    const int id = KVOpponentShip::createCombatShip(screen.getGameDb(), aiType, factionId, level, "", captainName,
                                                    richCargo ? 1 : 0, storyId);
    // Any id that is not positive is turned into -1, which gives startShipCombat() a single
    // failure value to test.
    return id > 0 ? id : -1;
}

void KVOrbitalCardProcedures::startShipCombat(KVWorldOrbitOps& screen, int aiType, int factionId, int hostility,
                                              int level, bool richCargo) {
    const int ship = createCombatShip(screen, aiType, factionId, level, richCargo);
    // With no opponent ship there is nothing to fight: no pending combat is made and the screen's
    // pending combat id stays as it was.
    if (ship == -1) {
        return;
    }
    screen.setPendingCombatId(screen.getOpsMap()->createPendingCombat(ship, hostility, aiType, -1, false));
}

void KVOrbitalCardProcedures::startShipCombat(KVWorldOrbitOps& screen, int aiType, int factionId, int hostility) {
    KVRegionMap* map = screen.getOpsMap();
    // Takes the level from the map's current encounter, and a rumor encounter gives the opponent
    // the rich cargo setting.
    const int level = map->getEncounterLevel();
    startShipCombat(screen, aiType, factionId, hostility, level, map->isRumorEncounter());
}

bool KVOrbitalCardProcedures::pickRichMerchant(KVWorldOrbitOps& screen) {
    const int turn = screen.getGameData()->getTurn();
    // The result tells the caller whether a talent picked the target. This method starts no fight,
    // so the caller has to pass the rich cargo choice on to the ship it creates. A true result has
    // already used up the talent for this turn.
    KVETalentModel* talent = screen.getGameDb()->readTalentUsableRandom(turn, 114, procShipId(screen));
    if (talent == nullptr || talent->getId() == -1) {
        return false;
    }
    KVEGameCharacterModel* member = screen.getOpsMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
    const std::string who = member != nullptr ? member->getDisplayName() : std::string();
    screen.addResultLine(rowFormat("%s's %s Talent has helped us pick the Merchant target most loaded with cargo.",
                                   who.c_str(), talent->getTalentName().c_str()),
                         "icon_prop_mission_package.png", kKVFontBodySmallGold);
    screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return true;
}

// ---- Reputation

int KVOrbitalCardProcedures::gainFactionRep(KVWorldOrbitOps& screen, int factionId, int n) {
    // Without a faction the amount comes back unchanged, before the Protector trait is applied,
    // and nothing is saved.
    if (factionId < 0) {
        engine::CCLog("orbital operations: no faction to gain standing with");
        return n;
    }
    // The trait can change the amount, so callers should show the returned value, as
    // joinConflict() does through gainLine(), and not the n they passed in.
    const int gain = screen.applyProtectorTrait(n);
    KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(factionId);
    // A missing standing is logged and the adjusted amount is still returned, so the return value
    // alone does not prove that reputation was added.
    if (rank == nullptr) {
        engine::CCLog("orbital operations: no standing with faction %d to raise", factionId);
        return gain;
    }
    // The live standing is raised first and then written to the save, so both hold the same value.
    rank->addReputation(gain);
    screen.getGameDb()->updateCharacterRank(rank);
    return gain;
}

void KVOrbitalCardProcedures::gainLine(KVWorldOrbitOps& screen, int factionId, int gain) {
    screen.addResultLine(rowFormat("We have gained %d Rep with %s.", gain, factionName(factionId)),
                         std::string("small_") + factionBannerImage(factionId), kKVFontBodySmallGold);
}

int KVOrbitalCardProcedures::bonusedRepGain(KVWorldOrbitOps& screen, int n) {
    KVOrbitalDraw* draw = screen.getDraw();
    // The fraction is dropped after each bonus, so the order and the separate steps matter. With n
    // = 5 and bonuses of 1.5, 1.1 and 1.5 the steps give 7, 7 and 10; multiplying everything at
    // once would give 12.
    const int a = static_cast<int>(draw->reputationTalentBonus * static_cast<float>(n));
    const int b = static_cast<int>(draw->reputationBonus * static_cast<float>(a));
    return static_cast<int>(draw->talentRewardBonus * static_cast<float>(b));
}

KVOrbitalClosingFlags KVOrbitalCardProcedures::reputationFlags() {
    // Starts from the default flags, where salvagePayout() starts from the ones the draw rolled,
    // so nothing from the draw carries over into these.
    KVOrbitalClosingFlags flags;
    flags.reputationTraitShown = true;
    flags.reputationTalentApplied = true;
    flags.crewXpAward = true;
    flags.creditTraitHidden = true;
    return flags;
}

void KVOrbitalCardProcedures::loseFactionRep(KVWorldOrbitOps& screen, int factionId, int amount) {
    // A negative faction id is caught before the lookup and ends like a missing standing: no loss
    // and no message. joinConflict() relies on this when it has no foe to name.
    KVECharacterRankModel* rank = factionId < 0 ? nullptr : screen.getOpsMap()->getCharacterRank(factionId);
    if (rank != nullptr) {
        screen.applyRepLoss(rank, amount, true);
    }
}

int KVOrbitalCardProcedures::randomFaction(KVWorldOrbitOps& screen) {
    KVEMapFactionModel* faction = screen.getGameDb()->readMapFactionRandomAny();
    // Falls back to faction 0 when no row is found or its id is negative, so the caller always
    // gets an id of 0 or more.
    return faction != nullptr && faction->getId() >= 0 ? faction->getId() : 0;
}

int KVOrbitalCardProcedures::rivalFaction(KVWorldOrbitOps& screen, int factionId) {
    // Hands the given faction to the query and has the same fallback to 0 as randomFaction(). A
    // caller that needs a real opponent has to allow for 0.
    KVEMapFactionModel* faction = screen.getGameDb()->readMapFactionRandom(factionId);
    return faction != nullptr && faction->getId() >= 0 ? faction->getId() : 0;
}

// ---- Dangers

bool KVOrbitalCardProcedures::tableSkillSave(KVWorldOrbitOps& screen, int code, int opposition) {
    // A result of 10, 11 or 12 fails without any skill being tested, so a quarter of the rolls on
    // an even die offer no save. Otherwise the result picks the entry: code 12 with a 5 reads row
    // 2, column 4, which is {11, 4}, and that skill and attribute are rolled against the
    // opposition.
    const int k = randomFrom1(12);
    if (k > 9 || code < 10 || code > 15) {
        return false;
    }
    const ProcSave& save = kProcSaveTables[code - 10][k - 1];
    return screen.rollSkillSave(save.skill, save.attribute, opposition);
}

bool KVOrbitalCardProcedures::tableSkillSave(KVWorldOrbitOps& screen, const KVOrbitalSkillSaveRow (&rows)[9],
                                             int opposition) {
    // The same twelve-sided roll as above, with the rows supplied by the caller. The parameter is
    // a reference to an array of exactly nine rows, so a table of another size does not compile.
    const int k = randomFrom1(12);
    if (k > 9) {
        return false;
    }
    return screen.rollSkillSave(rows[k - 1].skill, rows[k - 1].attribute, opposition);
}

int KVOrbitalCardProcedures::woundCrew(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    // Health is noted by character id and not by pointer, because a member may no longer be in the
    // crew after the wounding and has to be looked up again.
    std::map<int, int> healthBefore;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        healthBefore[member->getGameCharacterId()] = member->getHealth();
    }
    screen.getOpsMap()->woundRandomCrew(KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::CrewHurtCount),
                                        KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::CrewDamage), false);
    int hurt = 0;
    // Counts people and not blows: someone whose health falls from 40 to 25 adds one however many
    // hits that took, and someone still at 40 adds none. The result can therefore differ from the
    // CrewHurtCount on the card.
    for (const auto& [id, health] : healthBefore) {
        KVEGameCharacterModel* member = ship->findCrewMember(id);
        // A member gone from the crew died of it.
        if (member == nullptr || member->getHealth() < health) ++hurt;
    }
    return hurt;
}

void KVOrbitalCardProcedures::damageComponents(KVWorldOrbitOps& screen, int count, int percent) {
    // Each pass is a separate hit with the full percentage, so a count of 3 at 10 percent means
    // three calls of 10 and not one of 30. A count of zero or less does nothing.
    for (int i = 0; i < count; ++i) {
        screen.getOpsMap()->damageCompartment(percent);
    }
}

void KVOrbitalCardProcedures::fatalAccident(KVWorldOrbitOps& screen, KVEGameCharacterModel* victim,
                                            bool traitsAfterDeath) {
    KVRegionMap* map = screen.getOpsMap();
    const char* verb = screen.opActionWord();
    // Name, level, job and save chance are read before the fatality is resolved, so the lines
    // below describe the victim as they were before the accident.
    const std::string name = victim->getDisplayName();
    const int level = victim->getLevel();
    const std::string job = screen.getDataDb()->readJobConfigName(victim->getJobType(), false);
    const int deathSave = shownChance(map->crewTraitBonus(victim->getGameCharacterId()));
    // A result other than 0 means the victim died; 0 means the Death Save held.
    if (map->resolveCrewFatality(victim) != 0) {
        screen.addResultLine(rowFormat("Living and working in space is fraught with danger. An onboard accident "
                                       "claimed a life during our %s run.",
                                       verb),
                             kProcWarning, kProcItalic);
        screen.addResultLine(rowFormat("%s, a level %d %s, has died during an accident, failing a %d%% Death Save.",
                                       name.c_str(), level, job.c_str(), deathSave),
                             kProcWarning, kProcRed);
        // After a death the crew's traits are checked only if the caller asked for it, and with
        // false as the last argument. After a survival the check always runs, with true.
        if (traitsAfterDeath) {
            map->checkCrewTraits(nullptr, 49, false);
        }
        return;
    }
    map->checkCrewTraits(nullptr, 49, true);
    screen.addResultLine(
        rowFormat("%s, a level %d %s, nearly died in an accident while %s.", name.c_str(), level, job.c_str(), verb),
        kProcWarning, kProcRed);
    screen.addResultLine(rowFormat("%s's Death Save of %d%% prevented the imminent fatality.", name.c_str(), deathSave),
                         kProcWarning, kProcItalic);
}

void KVOrbitalCardProcedures::lossLine(KVWorldOrbitOps& screen, int factionId, int loss) {
    screen.addResultLine(rowFormat("We have lost %d Rep with %s.", loss, factionName(factionId)),
                         std::string("small_") + factionBannerImage(factionId), kProcGold);
}

int KVOrbitalCardProcedures::operatingFaction(KVWorldOrbitOps& screen) {
    // On a world of faction 0 the answer is always 11. On any other world it is the faction of the
    // orbit zone, which need not be the world's own.
    return screen.getOrbitDelegate()->getPlanet()->getFactionId() != 0 ? screen.getOrbitZone()->getFactionId() : 11;
}

// ---- Crew fights

int KVOrbitalCardProcedures::queueCrewCombat(KVWorldOrbitOps& screen, int partyKind, int factionId, int aiType,
                                             int resAltTypeId) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setCombatFactionId(factionId);
    pending->setAiType(aiType);
    // -1 means the caller has no alternative result type, and the model then keeps its default.
    if (resAltTypeId != -1) {
        pending->setResAltTypeId(resAltTypeId);
    }
    pending->setMissionStepId(0);
    pending->setCombatTurn(1);
    // The pending fight has to be inserted before the crew is made, because the party below
    // carries its id. Swapping the two steps would leave the opponents without a fight to belong
    // to.
    const int id = static_cast<int>(screen.getGameDb()->insertGameCombatPending(pending));
    screen.setPendingCombatId(id);
    // Party kind 5 fights at twice the encounter level.
    const int level = screen.getOpsMap()->getEncounterLevel();
    KVOpponentCrew::Party party;
    party.crewType = partyKind;
    party.factionId = factionId;
    // At encounter level 6 a party of kind 5 is created at 12 and the other kinds at 6.
    party.challengeLevel = partyKind == 5 ? 2 * level : level;
    party.combatPendingId = id;
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(screen.getDataDb(), screen.getGameDb(), party, leaderName, 0);
    return id;
}

void KVOrbitalCardProcedures::countCrewCombat(KVWorldOrbitOps& screen) {
    // Kept apart from queueCrewCombat() so that a fight can be queued without being counted.
    // startCrewCombat() does both, so a caller of that method must not count the fight again.
    raiseScore(screen, 19);
}

int KVOrbitalCardProcedures::startCrewCombat(KVWorldOrbitOps& screen, int partyKind, int factionId, int aiType,
                                             int resAltTypeId) {
    // The fight is queued first and counted second, and the id returned is that of the pending
    // fight.
    const int id = queueCrewCombat(screen, partyKind, factionId, aiType, resAltTypeId);
    countCrewCombat(screen);
    return id;
}

void KVOrbitalCardProcedures::xenoShipAlarm(KVWorldOrbitOps& screen) {
    KVRegionMap* map = screen.getOpsMap();
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    // A captain with trait 198 gets a text of their own and the crew is spared the trait check.
    // Without that trait, or without a captain, the check runs before the usual text. The sound
    // plays either way.
    if (captain != nullptr && captain->hasTrait(198)) {
        screen.addResultLine(
            "The Captain stalks the bridge as the sensors start to scramble. Battle klaxons begin to wail as the "
            "blurry shape of a xeno ship appears on the instruments. The hunted and the hunter.",
            "icon_prop_xeno.png", kKVFontBody);
    } else {
        map->checkCrewTraits(nullptr, 19, false);
        screen.addResultLine(
            "First, the sensors start to scramble. Sirens rise with the tensions on the bridge and then the blurry "
            "shape of a xeno ship appears on the instruments.",
            "icon_prop_xeno.png", kKVFontBody);
    }
    playEffect(55, false);
}

void KVOrbitalCardProcedures::raiseScore(KVWorldOrbitOps& screen, int scoreType) {
    KVEGameScoreModel* score = screen.getGameDb()->readGameScore(scoreType);
    // Raises the score by one per call. The new value is stored before the awards are checked, so
    // an award is judged on a score the save already holds.
    score->setScoreValue(score->getScoreValue() + 1);
    screen.getGameDb()->updateGameScore(score);
    screen.getOpsMap()->checkAwards(score);
}

void KVOrbitalCardProcedures::writeCaptainsLog(KVWorldOrbitOps& screen, int entryTypeId, const std::string& text) {
    KVERegionModel* region = screen.getOpsMap()->getCurrentRegion();
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    // An entry written while there is no current region is filed under region 0 and not dropped.
    entry->setRegionId(region != nullptr ? region->getId() : 0);
    entry->setEntryTypeId(entryTypeId);
    entry->setGameTurn(screen.getGameData()->getTurn());
    entry->setLogEntry(text);
    screen.getGameDb()->insertCaptainsLog(entry);
}

// ---- Money and tracks

void KVOrbitalCardProcedures::addMoney(KVWorldOrbitOps& screen, int amount) {
    KVXGameDataModel* gameData = screen.getGameData();
    gameData->addMoney(amount);
    // The new balance is written to the save at once, so callers need no save step of their own.
    screen.getGameDb()->updateGameDataPosition(gameData);
}

void KVOrbitalCardProcedures::coverTracksCheck(KVWorldOrbitOps& screen, const char* lossText, const char* passText) {
    // The zone's faction is the one that may notice, not the world's. passText must take one
    // string, the faction name; lossText must take a number and then the name.
    const int faction = screen.getOrbitZone()->getFactionId();
    if (screen.rollSkillSave(11, 4, screen.getDraw()->riskRating)) {
        // A null passText makes a successful check silent.
        if (passText != nullptr) {
            screen.addResultLine(rowFormat(passText, factionName(faction)), "icon_event_warning.png",
                                 kKVFontBodyItalics);
        }
        return;
    }
    KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(faction);
    const int loss = randomBelow(1) + 1;
    // With no standing, or one with faction 0, a failed check costs nothing and shows no line.
    if (rank == nullptr || rank->getFactionId() == 0) {
        return;
    }
    screen.addResultLine(rowFormat(lossText, loss, factionName(faction)), "icon_event_warning.png", kKVFontBodyItalics);
    // Passes false as the last argument, where loseFactionRep() passes true.
    screen.applyRepLoss(rank, loss, false);
}

void KVOrbitalCardProcedures::salvagePayout(KVWorldOrbitOps& screen, KVEExplorerResultModel* card, int credits,
                                            const char* payText, const char* lossText) {
    using Amount = KVOrbitalCardAmounts;
    // The credits go onto the card so that the component bonus can adjust them there. The amount
    // paid is then read back, so the money added and the sum shown are the same.
    Amount::set(card, Amount::CreditReward, credits);
    screen.applyComponentBonus(card);
    const int paid = Amount::get(card, Amount::CreditReward);
    addMoney(screen, paid);
    // Adds 5 to 8 turns, and below it 5 to 8 fuel, on top of what the card already carries.
    Amount::add(card, Amount::TurnsSpent, randomFrom1(4) + 4);
    Amount::add(card, Amount::FuelSpent, randomFrom1(4) + 4);
    // payText is filled with the action word, the sum as text and the zone's faction name, in that
    // order, so its placeholders have to be three strings.
    screen.addResultLine(rowFormat(payText, screen.opActionWord(), formatMoney(paid),
                                   factionName(screen.getOrbitZone()->getFactionId())),
                         "icon_event_good.png", kKVFontBodyItalics);
    coverTracksCheck(screen, lossText, "Covering our salvage operations well, we did not anger %s.");
    screen.applyJunkerTrait();
    KVOrbitalDraw* draw = screen.getDraw();
    // Keeps the flags the draw rolled and adds the two salvage ones, so that the closing report
    // knows these have been dealt with. Closing the draw is the last step, after the payout, the
    // tracks check and the Junker trait.
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.salvageRewardApplied = true;
    flags.salvageCargoApplied = true;
    draw->closeWithTalentReport(flags);
}

// ---- Stashes

int KVOrbitalCardProcedures::recordStash(KVWorldOrbitOps& screen, KVEMapZoneModel* zone, int baseUnits, int resource,
                                         const char* recordLine) {
    KVOrbitalDraw* draw = screen.getDraw();
    // Without a zone the stash has nowhere to be, so nothing is saved or shown and the caller gets
    // 0 units.
    if (zone == nullptr || zone->getId() == -1) {
        engine::CCLog("orbital operations: no zone to hide a stash of %d at", resource);
        return 0;
    }
    // Both bonuses are multiplied before the fraction is dropped: 7 base units with two bonuses of
    // 1.5 make 15.75 and so 15. Cutting after each step would give 10 and then 15, and other
    // numbers can differ.
    const int counted =
        static_cast<int>(draw->cargoDiscoveryBonus * (draw->cargoHaulBonus * static_cast<float>(baseUnits)));
    // A temporary card carries the count through the component bonus, so the amounts on the drawn
    // card are not overwritten. It takes over the drawn card's code, or 0 if there is none.
    KVEExplorerResultModel* batch = KVEExplorerResultModel::create();
    batch->setCardCode(draw->getDrawnCard() != nullptr ? draw->getDrawnCard()->getCardCode() : 0);
    KVOrbitalCardAmounts::set(batch, KVOrbitalCardAmounts::CargoCount, counted);
    screen.applyComponentBonus(batch);
    const int units = KVOrbitalCardAmounts::get(batch, KVOrbitalCardAmounts::CargoCount);
    KVEStashCargoModel* stash = KVEStashCargoModel::create();
    stash->setMapZoneId(zone->getId());
    stash->setCargoTypeId(resource);
    stash->setCargoFactionId(0);
    stash->setCargoCount(units);
    stash->setCargoCost(0);
    stash->setCreatedTurn(screen.getGameData()->getTurn());
    screen.getGameDb()->insertStashCargo(stash);
    // recordLine must take a number and then a string: the units after all bonuses and the name of
    // the resource.
    screen.addResultLine(rowFormat(recordLine, units, resourceName(resource)), resourceIcon(resource), kKVFontBody);
    return units;
}

// ---- Crew

void KVOrbitalCardProcedures::onboardAccident(KVWorldOrbitOps& screen) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVEGameCharacterModel* victim = ship->pickRandomCrew(true);
    const int turn = screen.getGameData()->getTurn();
    KVETalentModel* talent = screen.getGameDb()->readTalentUsableRandom(turn, 49, procShipId(screen));
    // With nobody to be hurt the method ends before a talent is marked used, so the talent is not
    // spent on an accident that did not happen.
    if (victim == nullptr) {
        engine::CCLog("orbital operations: nobody aboard to come to harm in an accident");
        return;
    }
    // A ready talent replaces the Death Save entirely: the victim is wounded and fatalAccident()
    // is not called.
    if (talent != nullptr && talent->getId() != -1) {
        procAccidentSaved(screen, victim, talent);
    } else {
        fatalAccident(screen, victim, false);
    }
}

KVOrbitalTraitOutcome KVOrbitalCardProcedures::afflictCrewTrait(KVWorldOrbitOps& screen, const int* table, int sides,
                                                                KVEGameCharacterModel*& member, int& trait) {
    screen.addResultLine("Orbital operations can be incredibly dangerous ... ", "icon_prop_battle.png", kProcRed);
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    // member and trait are outputs. Trait stays 0 when the result is Spared, and member may then
    // be null or someone with no room for more. On the other two results both are set.
    member = ship->pickRandomCrew(false);
    trait = 0;
    if (member == nullptr || procTraitCount(screen, member) > kProcMostTraits) {
        engine::CCDictElement* element = nullptr;
        KVEGameCharacterModel* roomy = nullptr;
        CCDICT_FOREACH(ship->getCrew(), element) {
            auto* other = dynamic_cast<KVEGameCharacterModel*>(element->getObject());
            // Only the first member with room is kept, in crew order, so this fallback is not a
            // second random pick. It runs when the random pick found nobody or someone already
            // full.
            if (roomy == nullptr && other != nullptr && procTraitCount(screen, other) <= kProcMostTraits) {
                roomy = other;
            }
        }
        if (roomy != nullptr) {
            member = roomy;
        }
    }
    if (member == nullptr || procTraitCount(screen, member) > kProcMostTraits) {
        return KVOrbitalTraitOutcome::Spared;
    }
    // The table needs at least as many entries as sides: a roll of 1 reads entry 0 and a roll of 6
    // reads entry 5.
    trait = table[randomFrom1(sides) - 1];
    // A trait the member already has is not added twice and no other is rolled in its place. The
    // caller learns of it through AlreadyBorne.
    if (screen.getGameDb()->countGameCharacterTraits(member->getGameCharacterId(), trait) != 0) {
        return KVOrbitalTraitOutcome::AlreadyBorne;
    }
    grantCrewTrait(screen, member, trait);
    return KVOrbitalTraitOutcome::Added;
}

void KVOrbitalCardProcedures::grantCrewTrait(KVWorldOrbitOps& screen, KVEGameCharacterModel* member, int trait) {
    KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
    row->setGameCharacterId(member->getGameCharacterId());
    row->setTraitId(trait);
    // The trait is stored as already known to the character.
    row->setCharacterKnows(1);
    screen.getGameDb()->insertGameCharacterTrait(row);
    // The insert changes the save alone, so the live member is refreshed afterwards to pick up the
    // new trait.
    reloadCrewTraits(screen, member);
}

void KVOrbitalCardProcedures::reloadCrewTraits(KVWorldOrbitOps& screen, KVEGameCharacterModel* member) {
    KWGGameDb* gameDb = screen.getGameDb();
    const int id = member->getGameCharacterId();
    // The fresh trait list is in place before the data models are loaded, and the effects are
    // added last. A null effect list is caught by the loop condition.
    member->setTraits(gameDb->readGameCharacterTraits(id));
    member->loadDataModels(*screen.getDataDb());
    engine::CCArray* effects = gameDb->readTraitEffects(id);
    for (unsigned i = 0; effects != nullptr && i < effects->count(); ++i) {
        member->addEffect(dynamic_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
}

// ---- Fuel

int KVOrbitalCardProcedures::drainShipFuel(KVWorldOrbitOps& screen) {
    KVEGameShipModel* ship = screen.getOpsMap()->getShipSprite()->getShip();
    const int fuel = std::max(ship->getFuel(), 0);
    // The draw is taken even for a dry tank; the loss is what the tank held.
    const int loss = std::min(halfPlusRandomHalf(fuel), fuel);
    // The loss never exceeds the fuel held, so the tank cannot fall below 0, and a negative
    // reading counts as empty. The new level is set on the ship model; this method writes nothing
    // to the save.
    ship->setFuel(fuel - loss);
    return loss;
}

// ---- Conflicts

int KVOrbitalCardProcedures::conflictTalentImpact(KVWorldOrbitOps& screen, int score, int allyFactionId) {
    const int turn = screen.getGameData()->getTurn();
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVETalentModel* talent = screen.getGameDb()->readTalentUsableRandom(turn, 88, procShipId(screen));
    // A talent with a result type other than 1 is passed over without being marked used.
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return 0;
    }
    KVECharacterRankModel* rank = allyFactionId < 0 ? nullptr : screen.getOpsMap()->getCharacterRank(allyFactionId);
    // The percentage is 10 plus the rank with the ally, or just 10 without a standing. A score of
    // 12 at rank 10 gives 12 * 20 / 100 = 2. Whole-number division would often end at 0, so at
    // least 1 is granted. The result is the extra alone, and the caller adds it to the score.
    const int percent = (rank != nullptr ? rank->getRank() : 0) + 10;
    const int extra = std::max(score * percent / 100, 1);
    KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
    const std::string who = owner != nullptr ? owner->getDisplayName() : std::string();
    screen.addResultLine(rowFormat("%s's %s Talent has increased our impact to the Conflict Score by %d%%.",
                                   who.c_str(), talent->getTalentName().c_str(), percent),
                         talent->iconPath(), kProcGold);
    screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return extra;
}

int KVOrbitalCardProcedures::warhawkImpact(KVWorldOrbitOps& screen, int extra) {
    KVEGameCharacterModel* captain = screen.getOpsMap()->getShipSprite()->getCaptain();
    if (captain == nullptr || !captain->hasTrait(kProcWarhawkTrait)) {
        return 0;
    }
    // The fraction of the scaled XP is dropped: a scale of 1.5 and a roll of 9 give 13.
    const int xp = static_cast<int>(screen.getGameData()->getXpScale() * static_cast<double>(halfPlusRandomHalf(12)));
    screen.getOpsMap()->giveCrewXp(captain->getGameCharacterId(), xp);
    // One or two points plus whatever the caller passes as extra. The line shows this same sum, so
    // the score has to be raised by exactly the returned value.
    const int plus = randomFrom1(2) + extra;
    screen.addResultLine(rowFormat("%s's Warhawk Trait has increased our impact to the Conflict Score by +%d and "
                                   "earned %d personal XP.",
                                   captain->getDisplayName().c_str(), plus, xp),
                         "icon_prop_captain.png", kProcGold);
    return plus;
}

bool KVOrbitalCardProcedures::joinConflict(KVWorldOrbitOps& screen) {
    KVOrbitalDraw* draw = screen.getDraw();
    const int world = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    KVEGameConflictModel* conflict = screen.getGameDb()->readGameConflictRandomByFaction(world);
    // Returns false before any line is shown or anything is changed, so the caller can still play
    // out another result.
    if (conflict == nullptr || conflict->getId() == -1) {
        return false;
    }
    const int base = halfPlusRandomHalf(screen.getOrbitZone()->getEconRating());
    int ally = -1;
    int foe = -1;
    // The player sides against the world's own faction: the ally is the other party to the
    // conflict and the world's faction is the foe. If the world's faction is neither party, both
    // stay -1.
    if (conflict->getFactionId() == world) {
        ally = conflict->getFactionId2();
        foe = conflict->getFactionId();
    } else if (conflict->getFactionId2() == world) {
        ally = conflict->getFactionId();
        foe = conflict->getFactionId2();
    }
    // The base is capped at 12 before the bonus is applied, so the score may still end above 12: a
    // base of 20 with a bonus of 1.5 gives 18.
    int score = static_cast<int>(draw->talentRewardBonus * static_cast<float>(std::min(base, 12)));
    // The talent's percentage is taken before the Warhawk points are added, so it does not grow
    // with them.
    score += conflictTalentImpact(screen, score, ally);
    // The Warhawk's part is the one or two points its line names.
    score += warhawkImpact(screen, 0);
    // The conflict is changed and saved only when there is an ally to credit.
    if (ally >= 0) {
        screen.getOpsMap()->addConflictScore(conflict, ally, score);
        screen.getGameDb()->updateGameConflict(conflict);
    }
    const char* war = conflictTypeName(conflict->getConflictType());
    screen.addResultLine(
        rowFormat("With our %s action, we have taken sides in the ongoing %s.", screen.opActionWord(), war),
        "icon_event_good.png", kProcItalic);
    screen.addResultLine(rowFormat("Our actions have added +%d Conflict Score for %s in their %s against %s.", score,
                                   factionName(ally), war, factionName(foe)),
                         "icon_event_good.png", kProcGold);
    // One roll serves both sides. With r = 5, a reputation bonus of 1.25 and a reward bonus of
    // 1.5, the ally's gain starts at 6 and becomes 9, before gainFactionRep() applies its trait.
    const int r = halfPlusRandomHalf(6);
    const int n = static_cast<int>(draw->talentRewardBonus *
                                   static_cast<float>(static_cast<int>(draw->reputationBonus * static_cast<float>(r))));
    const int gain = gainFactionRep(screen, ally, n);
    if (ally >= 0) {
        gainLine(screen, ally, gain);
    }
    // The foe's loss is three quarters of the bare roll, without bonuses: 5 gives 3. A roll of 1
    // would give 0 and is raised to 1.
    loseFactionRep(screen, foe, std::max(1, static_cast<int>(r * 0.75)));
    return true;
}

// ---- Goods

int KVOrbitalCardProcedures::freeHold(KVWorldOrbitOps& screen) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    // Without a component summary the hold counts as 0, and the result is negative when more is
    // aboard than the hold takes: a hold of 0 with 12 units aboard gives -12. Test for zero or
    // less, not just for 0.
    return (summary != nullptr ? summary->getHoldsCargo() : 0) - ship->getCargoTotal();
}

int KVOrbitalCardProcedures::lootCargoBatch(KVWorldOrbitOps& screen, int q, int (*pickType)(KVWorldOrbitOps&)) {
    // The batch is not compared with freeHold() here, so a limit on space is up to the caller.
    const int count = halfPlusRandomHalf(q);
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(procShipId(screen));
    cargo->setCargoFactionId(screen.getOrbitZone()->getFactionId());
    cargo->setCargoCost(0);
    cargo->setCargoCount(count);
    // The picker is called once per batch, and the saved row, the name and the icon all use its
    // answer.
    const int type = pickType(screen);
    cargo->setCargoTypeId(type);
    screen.getGameDb()->addShipCargo(cargo);
    screen.addResultLine(rowFormat("We have looted %d units of %s.", count, resourceName(type)), resourceIcon(type),
                         kProcBody);
    // The row above goes to the save; this keeps the live ship's count in step with it.
    ship->addCargoUnits(count);
    return count;
}

// ---- Scientific intel

int KVOrbitalCardProcedures::grantScientificIntel(KVWorldOrbitOps& screen, int count) {
    KVEExplorerResultModel* card = screen.getDraw()->getDrawnCard();
    // Unlike recordStash(), this puts the count on the drawn card itself and overwrites the
    // IntelRecords already there, so the card ends up showing the number after the component
    // bonus.
    KVOrbitalCardAmounts::set(card, KVOrbitalCardAmounts::IntelRecords, count);
    screen.applyComponentBonus(card);
    // No conflict is set on this record, whereas recordIntel() always sets one, 0 included.
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(screen.getGameData()->getTurn());
    record->setRecordCount(KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::IntelRecords));
    record->setPlanetId(screen.getOrbitDelegate()->getPlanet()->getId());
    record->setFactionId(50 + randomBelow(1));
    storeIntel(screen, record);
    // The study adds 1 to 4 turns to those already on the card. The value returned below is the
    // count after the bonus, not the one passed in.
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(4));
    return record->getRecordCount();
}
