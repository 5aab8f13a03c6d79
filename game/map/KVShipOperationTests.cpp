/*
 * Resolves the event of a voyage step as an opposed dice test and writes the result into the
 * KVVoyageStep and its log entry. run() picks one of three families by event number: staffing
 * tests weigh the crew against the ship's components, officers' tests add the officers' skills,
 * and the storm first looks for talents that shield the ship. In the first two, a failed roll can
 * still be saved by a talent before the failure method works out the harm. Hull damage, wounds,
 * lost spirit, fuel and turns are only recorded in the step here, while spent talents and storm
 * rewards go to the game at once.
 */
#include "game/map/KVShipOperationTests.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVVoyageStep.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// The first five are entry types: one of them is set on the step's entry for each outcome, so the
// log can tell a passed, saved or failed test from a storm.
constexpr int kPassedKind = 22;
constexpr int kTalentSavedKind = 23;
constexpr int kFailedKind = 24;
constexpr int kStormEnduredKind = 30;
constexpr int kStormFailedKind = 32;
constexpr int kFailureSound = 35;
// Serves twice: it selects the talents that can shield from the storm, and it is the ref type of
// the storm's log entry.
constexpr int kStormTalentType = 20;
constexpr int kScientificIntelFaction = 50;

// The job a staffing test checks: its skill, talent type, and the ratings the
// components demand and the crew provides.
struct StaffedJob {
    int skill;
    int talentType;
    int demanded;
    int provided;
};

// Pairs what the components ask for with what the crew offers in the same skill, so both sides of
// a test come from one place. The default branch serves event 7, the only other number run() sends
// to the staffing tests.
StaffedJob staffedJob(int event, KVMapShipSprite* ship) {
    KVEShipComponentModel* parts = ship->getComponentSummary();
    KVEJobModel* crew = ship->getShipJobSkills();
    switch (event) {
    case 2:
        return {7, 2, parts->getSkPilot(), crew->getSkPilot()};
    case 3:
    case 4:
        return {8, 1, parts->getSkShipOps(), crew->getSkShipOps()};
    case 5:
    case 6:
        return {11, 3, parts->getSkElectronics(), crew->getSkElectronics()};
    default:
        return {12, 4, parts->getSkNavigation(), crew->getSkNavigation()};
    }
}

}  // namespace

int KVShipOperationTests::turn() {
    return map.getGameData()->getTurn();
}

int KVShipOperationTests::shipId() {
    return map.getShipSprite()->getShip()->getId();
}

// Event numbers outside these ranges, such as 14, leave the step untouched.
void KVShipOperationTests::run(int event, KVVoyageStep& step) {
    if (event >= 2 && event <= 7) {
        staffingTest(event, step);
    } else if (event >= 8 && event <= 13) {
        officersTest(event, step);
    } else if (event == 15) {
        storm(step);
    }
}

void KVShipOperationTests::writeDiceLine(KVEShipsLogModel* entry, int skill, const Dice& dice, bool medical) {
    // Both formats take the same six values in the same order, so one call serves them; a change
    // to one has to be made in the other too.
    const char* format = medical ? "Rolled %s %d (strong) + %d (standard from Medical Rating) versus %d (strong) + "
                                   "%d (standard)"
                                 : "Rolled %s %d (strong) + %d (standard) versus %d (strong) + %d (standard)";
    entry->setDetail(
        rowFormat(format, skillName(skill), dice.ourStrong, dice.ourStandard, dice.theirStrong, dice.theirStandard));
}

// Overwrites any earlier wound of the step instead of adding to it, so a path should call it once
// with its final figures. discourage() works the same way for spirit.
void KVShipOperationTests::wound(KVVoyageStep& step, int count, int amount) {
    step.woundFlag = true;
    step.woundCount = count;
    step.woundAmount = amount;
}

void KVShipOperationTests::discourage(KVVoyageStep& step, int count, int amount) {
    step.spiritFlag = true;
    step.spiritCount = count;
    step.spiritAmount = amount;
}

// Tries to turn a failed roll into a save with one ready talent of the given type. On true the
// entry is already filled in and the talent spent, and the caller skips the failure, so no harm is
// recorded; the step's experience mark is not set either.
bool KVShipOperationTests::talentSaves(int talentType, KVVoyageStep& step) {
    KVETalentModel* talent = map.getGameDb()->readTalentUsableRandom(turn(), talentType, shipId());
    // The database can answer "none" in two ways, as null or as a row with the id -1.
    if (talent == nullptr || talent->getId() == -1) {
        return false;
    }
    KVEShipsLogModel* entry = step.entry;
    entry->setEntryTypeId(kTalentSavedKind);
    entry->setCharacterId(talent->getGameCharacterId());
    const std::string job = map.getDataDb()->readJobConfigName(talent->getJobType(), true);
    entry->setSubtitle(rowFormat("%s Talent: %s", job.c_str(), talent->getTalentName().c_str()));
    entry->setIconName(talent->iconPath());
    // Marks the talent as used this turn, so it is spent only when it has really saved a test.
    map.getGameDb()->updateTalentUsedTurn(turn(), talent->getGameTalentId());
    return true;
}

// ---- Staffing tests (events 2 to 7)

void KVShipOperationTests::staffingTest(int event, KVVoyageStep& step) {
    const StaffedJob job = staffedJob(event, map.getShipSprite());
    const bool understaffed = job.demanded > job.provided;
    Dice dice{};
    // Strong dice cover the demand and any surplus becomes standard dice, so the two always add up
    // to what the crew provides. Demand 10 with 14 provided gives 10 strong and 4 standard; with 7
    // provided it gives 7 and 0.
    dice.ourStrong = understaffed ? job.provided : job.demanded;
    dice.ourStandard = understaffed ? 0 : job.provided - job.demanded;
    const int d = randomFrom1(6);
    // The draw shifts the opposing standard dice around the demand: with a demand of 10, a draw of
    // 6 gives 8 and a draw of 1 gives 13.
    dice.theirStandard = job.demanded - d + 4;
    // The cast cuts off the fraction: a danger of 1.5 and a demand of 5 give 7.
    dice.theirStrong = static_cast<int>(step.danger * job.demanded);
    step.entry->setSkillId(job.skill);
    step.entry->setUnderstaffed(understaffed);
    step.entry->setRefType(job.talentType);
    writeDiceLine(step.entry, job.skill, dice, false);
    if (opposedDiceTest(dice.ourStrong, dice.ourStandard, dice.theirStrong, dice.theirStandard)) {
        step.entry->setEntryTypeId(kPassedKind);
        step.experience = true;
        // Only a passed roll clears the turns of event 7; a talent's save leaves them as they
        // were.
        if (event == 7) {
            step.turns = 0;
        }
        return;
    }
    if (!talentSaves(job.talentType, step)) {
        staffingFailure(event, understaffed, dice, step);
    }
}

void KVShipOperationTests::staffingFailure(int event, bool understaffed, const Dice& dice, KVVoyageStep& step) {
    playEffect(kFailureSound, false);
    step.entry->setEntryTypeId(kFailedKind);
    // The harm is drawn against the opposing dice of the lost test, so a harder test also hurts
    // more when it fails.
    const int rT = randomFrom1(dice.theirStandard);
    const int rS = randomFrom1(dice.theirStrong);
    const bool opsEvent = event == 3 || event == 4;
    step.hullFlag = true;
    // Ship operations take double damage plus 4: draws of 3 and 5 give 20 there and 8 in the other
    // events.
    step.hullDamage = opsEvent ? 2 * (rS + rT) + 4 : rS + rT;
    const bool longHaul = event == 2 || event == 7;
    // The condition is the whole "longHaul && understaffed". Events 2 and 7 cost 2 extra fuel when
    // understaffed; every other failure here costs 1.
    step.extraFuel = longHaul && understaffed ? 2 : 1;
    step.extraTurns = longHaul ? 1 : 0;
    step.heavierWounds = event == 4 || event == 6;
    const int crew = step.crewCount;
    // Events 2 to 4 also test the engine. Its safety, with the ship's effects added, is drawn
    // against the step's level; a lower draw brings wounds and lost spirit together, while a tie
    // or better goes on to the single harm below.
    if (event <= 4) {
        KVEShipEngineModel* engine = map.getShipSprite()->getEngine();
        const int a =
            randomFrom1(engine->getSafetyRating() + map.getShipSprite()->getEffectTotals()->getEngineSafety());
        const int b = randomFrom1(step.minLevel);
        if (a < b) {
            // Both harms, the pilot's spirit first, ship operations' wounds first.
            if (event == 2) {
                // The count is drawn in a statement of its own because C++ does not fix the order
                // in which the arguments of one call are evaluated. Folding both draws into the
                // call would leave their order to the compiler.
                const int sc = randomFrom1(crew);
                discourage(step, sc, randomFrom1(dice.theirStrong));
                const int wc = randomFrom1(crew);
                wound(step, wc, randomFrom1(dice.theirStrong));
            } else {
                const int wc = randomFrom1(crew);
                wound(step, wc, randomFrom1(dice.theirStrong));
                const int sc = randomFrom1(crew);
                discourage(step, sc, randomFrom1(dice.theirStrong));
            }
            return;
        }
    }
    const bool coin = randomCoin();
    // One coin decides between the two harms, and event 2 reads it the other way round: the side
    // that means wounds elsewhere means lost spirit there.
    const bool wounds = event == 2 ? !coin : coin;
    const int count = randomFrom1(crew);
    const int amount = randomFrom1(dice.theirStrong);
    if (wounds) {
        wound(step, count, amount);
    } else {
        discourage(step, count, amount);
    }
}

// ---- Officers' tests (events 8 to 13)

void KVShipOperationTests::officersTest(int event, KVVoyageStep& step) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVEJobModel* officers = ship->getOfficerSkills();
    KVEJobModel* crew = ship->getShipJobSkills();
    const int h = map.hostilityLevel();
    const int level = step.minLevel + 1;
    Dice dice{};
    // The halving is in whole numbers: a minLevel of 3 and a hostility of 5 give 4 + 2 = 6.
    dice.theirStrong = level + h / 2;
    dice.theirStandard = static_cast<int>(step.danger * step.crewCount);
    int skill = 0;
    int talentType = 0;
    // The strong dice are officers plus crew in each case. The standard dice differ: the officers
    // again for events 8 and 9, the crew for 10 and 13, and three times the ship's Medical Rating
    // for 11 and 12.
    switch (event) {
    case 8:
        skill = 5;
        talentType = 5;
        dice.ourStrong = officers->getSkTactics() + crew->getSkTactics();
        dice.ourStandard = officers->getSkTactics();
        break;
    case 9: {
        skill = 10;
        talentType = 6;
        dice.ourStrong = officers->getSkRepair() + crew->getSkRepair();
        dice.ourStandard = officers->getSkRepair();
        const int compartments = ship->getCompartments() != nullptr ? ship->getCompartments()->count() : 0;
        // Repairs get harder with the size of the ship, so this case replaces both opposing
        // figures set above. The sum is cut to a whole number at the end: level 4, danger 0.5 and
        // 5 compartments give 6. A ship without a compartment list counts as having none.
        dice.theirStrong = static_cast<int>(level + step.danger * compartments);
        dice.theirStandard = h;
        break;
    }
    case 10:
        skill = 14;
        talentType = 7;
        dice.ourStrong = officers->getSkCommand() + crew->getSkCommand();
        dice.ourStandard = crew->getSkCommand();
        break;
    case 11:
    case 12:
        skill = 13;
        talentType = 8;
        dice.ourStrong = officers->getSkDoctor() + crew->getSkDoctor();
        dice.ourStandard = 3 * ship->getComponentSummary()->getMedicalRating();
        break;
    // Event 13, the last number run() sends here.
    default:
        skill = 16;
        talentType = 9;
        dice.ourStrong = officers->getSkIntimidate() + crew->getSkIntimidate();
        dice.ourStandard = crew->getSkIntimidate();
        break;
    }
    step.entry->setSkillId(skill);
    step.entry->setRefType(talentType);
    writeDiceLine(step.entry, skill, dice, event == 11 || event == 12);
    if (opposedDiceTest(dice.ourStrong, dice.ourStandard, dice.theirStrong, dice.theirStandard)) {
        step.entry->setEntryTypeId(kPassedKind);
        step.experience = true;
        return;
    }
    if (!talentSaves(talentType, step)) {
        officersFailure(event, dice, step);
    }
}

void KVShipOperationTests::officersFailure(int event, const Dice& dice, KVVoyageStep& step) {
    playEffect(kFailureSound, false);
    step.entry->setEntryTypeId(kFailedKind);
    const int rT = randomFrom1(dice.theirStandard);
    const int rS = randomFrom1(dice.theirStrong);
    const int crew = step.crewCount;
    // The two medical events leave the hull alone. They always wound, and a coin decides whether
    // spirit suffers as well.
    if (event == 11 || event == 12) {
        const int count = randomFrom1(crew);
        wound(step, count, randomFrom1(dice.theirStrong));
        step.heavierWounds = event == 11;
        if (randomCoin()) {
            const int spiritCount = randomFrom1(crew);
            discourage(step, spiritCount, randomFrom1(dice.theirStrong));
        }
        step.extraFuel = 1;
        return;
    }
    step.hullFlag = true;
    step.hullDamage = rS + rT;
    // Event 13 damages hull and spirit but never wounds and costs no extra fuel.
    if (event == 13) {
        const int count = randomFrom1(crew);
        discourage(step, count, randomFrom1(dice.theirStrong));
        return;
    }
    const bool wounds = randomCoin();
    const int count = randomFrom1(crew);
    const int amount = randomFrom1(dice.theirStrong);
    if (wounds) {
        wound(step, count, amount);
    } else {
        discourage(step, count, amount);
    }
    // Only events 8 to 10 get this far, and 8 costs no fuel.
    if (event == 9 || event == 10) {
        step.extraFuel = 1;
    }
}

// ---- The radiation storm (event 15)

void KVShipOperationTests::postStormTalent(const std::string& headline, KVETalentModel* talent) {
    const std::string job = map.getDataDb()->readJobConfigName(talent->getJobType(), false);
    map.postLogEvent(KVEShipsLogModel::createTalentEntry(turn(), headline, talent, job), true);
}

// Ready storm talents of the crew, in the order read: one may reward the
// crew, any shields the ship.
bool KVShipOperationTests::stormShielded() {
    KWGGameDb* game = map.getGameDb();
    engine::CCArray* talents = game->readTalentsUsableByAction(turn(), kStormTalentType, shipId());
    bool shielded = false;
    bool rewarded = false;
    // A null list counts as no talents and leaves the ship unshielded.
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int result = talent->getResultType();
        if (result == 40 && !rewarded) {
            KVEGameCharacterModel* owner = map.getShipSprite()->findCrewMember(talent->getGameCharacterId());
            KVEGameRecordModel* record = KVEGameRecordModel::create();
            record->setTurnCreated(turn());
            // The owner's command skill sets the size of the reward; an owner not found among the
            // ship's crew counts as 0.
            record->setRecordCount(halfPlusRandomHalf(owner != nullptr ? owner->getSkCommand() : 0));
            record->setPlanetId(game->readMapPlanetRandom()->getId());
            record->setFactionId(kScientificIntelFaction);
            game->insertGameRecord(record);
            game->updateTalentUsedTurn(turn(), talent->getGameTalentId());
            postStormTalent(rowFormat("Shielded from storm; gained +%d Scientific Intel", record->getRecordCount()),
                            talent);
            shielded = rewarded = true;
        } else if (result == 8 && !rewarded) {
            const int shared = halfPlusRandomHalf(24);
            // The log gives the amount this call returns, not the amount offered to it.
            const int gained = map.giveXpToRandomCrew(shared, 10);
            postStormTalent(rowFormat("Shielded from storm; gained +%d XP", gained), talent);
            game->updateTalentUsedTurn(turn(), talent->getGameTalentId());
            shielded = rewarded = true;
        } else if (result == 0 && !shielded) {
            postStormTalent("Shielded from storm", talent);
            game->updateTalentUsedTurn(turn(), talent->getGameTalentId());
            shielded = true;
        }
    }
    return shielded;
}

void KVShipOperationTests::storm(KVVoyageStep& step) {
    // A shielded ship skips the test altogether, so the step gets no harm and its entry is left as
    // it was.
    if (!stormShielded()) {
        stormTest(step);
    }
}

// Has two paths: a crew with more electronics than the components demand rolls its surplus, any
// other crew rolls a weaker test. Neither consults talentSaves() or sets the step's experience
// mark, and even an endured storm does some harm.
void KVShipOperationTests::stormTest(KVVoyageStep& step) {
    KVMapShipSprite* ship = map.getShipSprite();
    const int demanded = ship->getComponentSummary()->getSkElectronics();
    const int provided = ship->getShipJobSkills()->getSkElectronics();
    const int h = map.hostilityLevel();
    const int crew = step.crewCount;
    // An exact match counts as understaffed here, unlike in staffingTest(), which keeps this mark
    // in step with the branch below.
    step.entry->setUnderstaffed(demanded >= provided);
    step.entry->setSkillId(11);
    step.entry->setRefType(kStormTalentType);
    if (demanded < provided) {
        const float level = static_cast<float>(step.minLevel + 1);
        // The values are matched to Dice's fields by position, so reordering those fields would
        // mix up the sides. The sums are made in float and then cut: a minLevel of 3 and a
        // hostility of 5 give 10 strong (8 + 2.5) and 7 standard (7.5).
        const Dice dice{demanded, provided - demanded, static_cast<int>(level * 2.0f + static_cast<float>(h) / 2.0f),
                        static_cast<int>(static_cast<float>(h) * 1.5f)};
        if (opposedDiceTest(dice.ourStrong, dice.ourStandard, dice.theirStrong, dice.theirStandard)) {
            step.entry->setEntryTypeId(kStormEnduredKind);
            step.hullFlag = true;
            step.hullDamage = randomFrom1(5);
            step.hullDamage += randomFrom1(5);
            const int count = randomFrom1(5);
            wound(step, count, randomFrom1(15));
            return;
        }
        playEffect(kFailureSound, false);
        step.entry->setEntryTypeId(kStormFailedKind);
        const int rT = randomFrom1(dice.theirStandard);
        const int rS = randomFrom1(dice.theirStrong);
        step.hullFlag = true;
        step.hullDamage = rT + rS;
        const int count = randomFrom1(crew);
        wound(step, count, randomFrom1(dice.theirStrong));
        step.extraFuel = 1;
        step.spiritFlag = true;
        return;
    }
    const int theirStrong = step.minLevel + 1 + h / 2;
    int hull = 0;
    int woundCount = 0;
    int woundAmount = 0;
    // Without a surplus the crew has no strong dice and its whole rating rolls as standard. The
    // opposition is lighter in return: a minLevel of 3 and a hostility of 5 give 6 strong and 5
    // standard.
    if (opposedDiceTest(0, provided, theirStrong, h)) {
        step.entry->setEntryTypeId(kStormEnduredKind);
        // Being short of electronics costs fuel even when the storm is endured, and twice as much
        // when it is not.
        step.extraFuel = 1;
        hull = randomFrom1(5);
        hull += randomFrom1(5);
        woundCount = randomFrom1(5);
        woundAmount = randomFrom1(15);
    } else {
        playEffect(kFailureSound, false);
        step.entry->setEntryTypeId(kStormFailedKind);
        step.extraFuel = 2;
        hull = randomFrom1(h);
        hull += randomFrom1(theirStrong);
        woundCount = randomFrom1(crew);
        woundAmount = randomFrom1(theirStrong);
    }
    // The ship's radiation resistance absorbs part of the storm.
    const int radRes = ship->getEffectTotals()->getRadRes();
    // Hull and wounds are held in local variables up to here so that the resistance can come off
    // before the step sees them. A resistance of 20 is passed on as 20 for the hull and as 10 for
    // the wounds.
    hull -= halfPlusRandomHalf(radRes);
    woundAmount -= halfPlusRandomHalf(radRes / 2);
    // Resistance can bring either figure to 0 or below. The flag then stays unset, so no negative
    // harm reaches the step.
    if (hull > 0) {
        step.hullFlag = true;
        step.hullDamage = hull;
    }
    if (woundAmount > 0) {
        wound(step, woundCount, woundAmount);
    }
    step.spiritFlag = true;
}
