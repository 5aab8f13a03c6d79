/*
 * Prices, pays and logs the crew's wages at a landing zone, and grants the levels that come with
 * the pay. evaluate marks the members aboard as due or not and lists those to pay in a record;
 * perform works from those flags and that list, so it has to follow evaluate. For each member it
 * pays, perform may reveal a trait and may run levelUp, which calls raisePay and raiseSkills;
 * logPayment closes the round. Member objects and save rows are changed side by side at each step,
 * while the captain's credits are only read here.
 */
#include "game/zone/KVZoneWagesService.h"

#include <algorithm>
#include <string>
#include <utility>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"

using engine::CCString;

namespace {

constexpr int kWagesKind = 5;
// The trait query, the talent query and checkCrewTraits all receive this one action number, so
// they have to change together.
constexpr int kWagesAction = 21;
constexpr int kWagesPeriod = 40;
// One more than the period: a member last paid on turn 100 is not owed on turn 140 but is on turn
// 141. Whoever is owed has therefore earned at least 41/40 of the pay rate.
constexpr int kWagesOwedAfter = 41;
// Compared with game character ids in the effects map, whereas evaluate and levelUp tell the
// captain by crew type.
constexpr int kWagesCaptainId = 1;
// A marker that picks a branch in raisePay, not an amount added to a rate. It must stay different
// from the raises readTraitEffects takes from traits.
constexpr int kWagesCaptainRaise = -3;
constexpr int kWagesLogKind = 38;
// Also the kind of the payment entry when members were left unpaid, and of the skill gains logged
// by raiseSkills.
constexpr int kWagesLevelLogKind = 9;
constexpr int kWagesTraitKind = 16;
constexpr int kWagesBadTraitKind = 17;
constexpr int kWagesCaptainsLogType = 8;

// The format must hold exactly one conversion for an int. The text is copied into a std::string,
// so it does not depend on the life of the autoreleased CCString.
std::string wagesText(const char* format, int value) {
    return CCString::createWithFormat(format, value)->getCString();
}

// A skill that a trait of the action type may raise at a level-up.
struct WagesSkillBonus {
    int actionType;
    // Pointers to members let the single loop in raiseSkills read and write whichever skill the
    // row names.
    int (KVEGameCharacterModel::*get)() const;
    void (KVEGameCharacterModel::*set)(int);
    // The highest value that may still rise, not the highest that can be reached: with 11 here, a
    // skill of 11 becomes 12 and a skill of 12 stays.
    int cap;
    // Used as a printf format with the member's display name, so it needs exactly one %s.
    const char* title;
};

// raiseSkills scans this table for each trait that passes its roll; a trait whose action type has
// no row here raises nothing.
const WagesSkillBonus kWagesSkillBonuses[] = {
    {2, &KVEGameCharacterModel::getSkPilot, &KVEGameCharacterModel::setSkPilot, 11, "%s gained +1 Pilot Skill Bonus"},
    {3, &KVEGameCharacterModel::getSkElectronics, &KVEGameCharacterModel::setSkElectronics, 11,
     "%s gained +1 Electronics Skill Bonus"},
    {4, &KVEGameCharacterModel::getSkNavigation, &KVEGameCharacterModel::setSkNavigation, 11,
     "%s gained +1 Navigation Skill Bonus"},
    {5, &KVEGameCharacterModel::getSkTactics, &KVEGameCharacterModel::setSkTactics, 11,
     "%s gained +1 Tactics Skill Bonus"},
    {6, &KVEGameCharacterModel::getSkRepair, &KVEGameCharacterModel::setSkRepair, 11,
     "%s gained +1 Repair Skill Bonus"},
    {7, &KVEGameCharacterModel::getSkCommand, &KVEGameCharacterModel::setSkCommand, 11,
     "%s gained +1 Command Skill Bonus"},
    {8, &KVEGameCharacterModel::getSkDoctor, &KVEGameCharacterModel::setSkDoctor, 11,
     "%s gained +1 Doctor Skill Bonus"},
    {9, &KVEGameCharacterModel::getSkIntimidate, &KVEGameCharacterModel::setSkIntimidate, 11,
     "%s gained +1 Intimidate Skill Bonus"},
    {24, &KVEGameCharacterModel::getSkNegotiate, &KVEGameCharacterModel::setSkNegotiate, 11,
     "%s gained +1 Negotiate Skill Bonus"},
    {25, &KVEGameCharacterModel::getSkStealth, &KVEGameCharacterModel::setSkStealth, 11,
     "%s gained +1 Stealth Skill Bonus"},
    {26, &KVEGameCharacterModel::getSkExplorer, &KVEGameCharacterModel::setSkExplorer, 11,
     "%s gained +1 Explore Skill Bonus"},
    {98, &KVEGameCharacterModel::getSkEvasion, &KVEGameCharacterModel::setSkEvasion, 7,
     "%s gained +1 Evasion Skill Bonus"},
    {115, &KVEGameCharacterModel::getSkGunnery, &KVEGameCharacterModel::setSkGunnery, 11,
     "%s gained +1 Gunnery Skill Bonus"},
};

}  // namespace

// The zone and the map are kept as references and must outlive the service. The test must hold a
// callable, because evaluate calls it without checking and an empty std::function throws.
KVZoneWagesService::KVZoneWagesService(KVZoneDelegate& zoneDelegate, KVRegionMap& regionMap,
                                       std::function<bool()> subScreenOpenTest)
    : zone(zoneDelegate), map(regionMap), subScreenOpen(std::move(subScreenOpenTest)) {}

int KVZoneWagesService::currentTurn() const {
    return map.getGameData()->getTurn();
}

// evaluate and perform share this test. Setting the pay turn to the current turn makes it false at
// once, which keeps a member from being paid twice in one turn.
bool KVZoneWagesService::isOwed(const KVEGameCharacterModel& member, int turn) {
    return turn - member.getPayTurn() >= kWagesOwedAfter;
}

// The fraction is cut off, not rounded. Last paid on turn 100, now turn 150, rate 30: 50 / 40 =
// 1.25 periods, times 30 is 37.5, so the wage is 37.
int KVZoneWagesService::wageOf(const KVEGameCharacterModel& member, int turn) {
    const float periods = static_cast<float>(turn - member.getPayTurn()) / static_cast<float>(kWagesPeriod);
    return static_cast<int>(periods * static_cast<float>(member.getPayRate()));
}

// The level is looked up by experience and crew type. Once levelUp has stored the reached level on
// the member this answers null, so the same experience does not raise pay or skills again.
KVECharacterLevelModel* KVZoneWagesService::pendingLevel(KVEGameCharacterModel* member) const {
    KVECharacterLevelModel* level =
        map.getDataDb()->readCharacterLevelForXp(member->getExperience(), member->getCrewTypeId());
    return level != nullptr && level->getLevel() != member->getLevel() ? level : nullptr;
}

// Besides building the record this rewrites the due flag of every member aboard, and perform later
// refuses anyone whose flag is off.
KVEZoneCrewResultModel* KVZoneWagesService::evaluate() {
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setServiceKind(kWagesKind);
    const int turn = currentTurn();
    engine::CCArray* crew = record->getItems();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map.getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (!isOwed(*member, turn)) {
            // Clears a flag left by an earlier evaluation, for instance when the member has been
            // paid since.
            member->setPayDue(false);
            continue;
        }
        member->setPayDue(true);
        if (pendingLevel(member) != nullptr) {
            // Members with a level to gain go near the front, behind whoever was listed first. If
            // A, B and C all have one and come in that order, the list becomes A, then A B, then A
            // C B.
            crew->insertObject(member, crew->count() == 0 ? 0 : 1);
        } else if (member->getCrewTypeId() != KVCrewTypeCaptain) {
            // A captain without a level to gain is marked due but not listed, so he counts neither
            // in the crew number nor in the cost.
            crew->addObject(member);
        }
    }
    int cost = 0;
    int count = 0;
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        if (member->getPayDue() && isOwed(*member, turn)) {
            // Each wage is truncated before it is added, as perform does when it pays, so both
            // reach the same total: 37.5 and 30.75 make 37 + 30 = 67, not 68.
            cost += wageOf(*member, turn);
            ++count;
        }
    }
    record->setCrewCount(count);
    record->setCost(cost);
    record->setStatus(zone.wagesStatus());
    const int money = map.getGameData()->getMoney();
    const int rumor = zone.zoneRumorType();
    // Equals the crew count stored above, since each listed member was marked due and found owed
    // in this same call.
    const int listed = static_cast<int>(crew->count());
    // The shutdown comes before the tests on cost, so it holds whatever is owed. It zeroes the
    // cost but leaves the list and the due flags as they are.
    if (rumor == 7 || rumor == 20) {
        record->setEnabled(false);
        record->setCost(0);
        record->setIcon("icon_landed_wages_notok.png");
        record->setSummary("Spice Hall shut down.");
        record->setText(rumor == 7 ? "Civil unrest and rioting have shut down the Spice Hall."
                                   : "Anti-Coalition violence and riots have shut down the Spice Hall.");
    } else if (cost == 0) {
        record->setEnabled(false);
        record->setIcon("icon_landed_wages_ok.png");
        record->setSummary("All crew wages paid.");
        record->setText("All crew wages have been paid in full until the next pay period.");
    } else if (cost > money) {
        // The total decides for the whole list: the record is disabled even when the credits would
        // cover some of the members.
        record->setEnabled(false);
        record->setIcon("icon_landed_wages_notok.png");
        record->setSummary(CCString::createWithFormat("Cannot afford %s in wages.", formatMoney(cost))->getCString());
        record->setText(
            CCString::createWithFormat("Not enough credits to pay %d crew, in total %s.", listed, formatMoney(cost))
                ->getCString());
    } else {
        record->setEnabled(true);
        record->setIcon("icon_landed_wages.png");
        record->setSummary(
            CCString::createWithFormat("Pay %d crew their wages, in total %s.", listed, formatMoney(cost))
                ->getCString());
        record->setText("Crew expect to be paid on the regular, as often as once every 4 weeks.");
    }
    // Only an enabled record takes the tab icon, so the icons for a shutdown, for settled wages or
    // for too few credits are not overwritten.
    if (record->isEnabled() && subScreenOpen()) record->setIcon("icon_landed_wages_tab.png");
    record->setTitle("Pay Wages");
    record->setDuration(1);
    return record;
}

// Keyed by game character id. A character without an entry gets the zero defaults of TraitEffects
// in perform.
std::map<int, KVZoneWagesService::TraitEffects> KVZoneWagesService::readTraitEffects() const {
    std::map<int, TraitEffects> effects;
    engine::CCArray* traits =
        map.getGameDb()->readGameCharacterTraitsByAction(kWagesAction, map.getShipSprite()->getShip()->getId());
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // The pair is raise, then morale. Both are codes: raise picks a branch in raisePay, and
        // morale is compared in perform, not added to anyone's spirit.
        TraitEffects effect;
        switch (trait->getTraitId()) {
        case 4:
            effect = {2, 0};
            break;
        case 7:
            effect = {2, -1};
            break;
        case 89:
            effect = {3, 1};
            break;
        case 110:
            effect = {2, -2};
            break;
        default:
            break;
        }
        // With several such traits on one character, the row read last replaces the earlier
        // effect.
        effects[trait->getGameCharacterId()] = effect;
    }
    // Set after the loop so that it overrides a raise from the captain's own traits. Only raise is
    // written; a morale code already stored stays, and a missing entry is created.
    effects[kWagesCaptainId].raise = kWagesCaptainRaise;
    return effects;
}

// Adjusts the morale gain and the penalty for the whole payment, so it has to run before the first
// member is handled.
bool KVZoneWagesService::applyTalents(KVEZoneCrewResultModel* record, int& baseMorale, int& penalty) {
    KVMapShipSprite* ship = map.getShipSprite();
    const int turn = currentTurn();
    engine::CCArray* talents =
        map.getGameDb()->readTalentsUsableRandomOrder(turn, kWagesAction, ship->getShip()->getId());
    KVEGameCharacterModel* captain = ship->getCaptain();
    // Drawn once per payment: a charisma of 35 holds on a draw of 34 and fails on 35. Without a
    // captain the threshold is 0.
    bool charisma = randomBelow(100) < (captain != nullptr ? captain->getAttCharisma() : 0);
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getId() == -1) continue;
        if (talent->getResultType() == 1) {
            const int bonus = 2 + randomBelow(3);
            zone.addHudEvent(KVEShipsLogModel::createTalentEntry(
                turn, wagesText("Extra +%d Morale bonus while paying salaries.", bonus), talent,
                map.getDataDb()->readJobConfigName(talent->getJobType(), false)));
            map.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
            // The talent also softens the loss for unpaid members: 14 becomes 9, and the least
            // possible value, 10, becomes 5.
            penalty = std::max(penalty, 10) - 5;
            baseMorale += bonus;
            // One morale talent ends the walk, so those behind it in the random order are neither
            // tried nor marked as used.
            break;
        }
        if (talent->getResultType() != 2 || charisma) continue;
        KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
        if (owner == nullptr) continue;
        // A skill of 40 gives a threshold of 70, so a draw of 69 succeeds and 70 does not. A
        // failed draw moves on to the next talent.
        if (randomFrom1(100) < owner->getSkillByKey(talent->getSkillType()) + 30) {
            // The talent is only noted here. revealTrait marks it as used, and only once a member
            // with a hidden trait turns up, so a payment that reveals nothing does not spend it.
            record->setTalent(talent);
            charisma = true;
            break;
        }
    }
    return charisma;
}

// Takes the first trait not yet known. When the member has none it returns with charisma still
// true, and the chance passes to the next member paid.
void KVZoneWagesService::revealTrait(KVEZoneCrewResultModel* record, KVEGameCharacterModel* member, bool& charisma) {
    engine::CCArray* traits = member->getTraits();
    KVEGameCharacterTraitModel* hidden = nullptr;
    for (unsigned int i = 0; traits != nullptr && i < traits->count() && hidden == nullptr; ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait != nullptr && trait->getId() != -1 && trait->getCharacterKnows() == 0) hidden = trait;
    }
    if (hidden == nullptr) return;
    hidden->setCharacterKnows(1);
    map.getGameDb()->updateGameCharacterTrait(hidden);
    const int turn = currentTurn();
    const std::string title = CCString::createWithFormat("Learned %s has %s Trait", member->getDisplayName().c_str(),
                                                         hidden->getTraitName().c_str())
                                  ->getCString();
    // With a talent on the record, the entry credits it and its use is written; otherwise the
    // captain's own charisma is credited.
    auto* talent = dynamic_cast<KVETalentModel*>(record->getTalent());
    KVEShipsLogModel* entry = nullptr;
    if (talent != nullptr && talent->getId() != -1) {
        map.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
        entry = KVEShipsLogModel::createTalentEntry(turn, title, talent,
                                                    map.getDataDb()->readJobConfigName(talent->getJobType(), false));
    } else {
        entry = KVEShipsLogModel::createEntry(turn, title,
                                              hidden->getTraitScore() < 0 ? kWagesBadTraitKind : kWagesTraitKind, "");
        entry->setDetail("Capt's Charisma");
    }
    zone.addHudEvent(entry);
    // Rereads the traits after the update above, so the member carries the saved state. It comes
    // last because hidden points into the old list.
    member->setTraits(map.getGameDb()->readGameCharacterTraits(member->getGameCharacterId()));
    // Limits the payment to one revealed trait.
    charisma = false;
}

void KVZoneWagesService::perform(KVEZoneCrewResultModel* record) {
    const std::map<int, TraitEffects> effects = readTraitEffects();
    const KVEMapZoneModel* zoneRow = zone.getZone();
    // A draw of 0 leaves the morale gain at 5, any other draw makes it 6.
    int baseMorale = 5 + (randomBelow(zoneRow->getEconRating()) != 0 ? 1 : 0);
    // A draw of 4 gives a penalty of 12; a draw of 9 would give 7 and is lifted to 10.
    int penalty = std::max(16 - randomBelow(zoneRow->getPopulationRating()), 10);
    bool charisma = applyTalents(record, baseMorale, penalty);
    const int turn = currentTurn();
    // The credits are charged after the payment; never promise more wages
    // than the captain holds.
    int credits = map.getGameData()->getMoney();
    int paid = 0;
    int paidCount = 0;
    int levelUps = 0;
    int unpaid = 0;
    // Members are drawn from a copy, so the record keeps its full list. The random order decides
    // who goes without when the credits run short.
    engine::CCArray* queue = engine::CCArray::create();
    for (unsigned int i = 0; i < record->getItems()->count(); ++i)
        queue->addObject(record->getItems()->objectAtIndex(i));
    while (queue->count() > 0) {
        engine::CCObject* object = queue->randomObject();
        auto* member = dynamic_cast<KVEGameCharacterModel*>(object);
        queue->removeObject(object, true);
        if (member == nullptr || !isOwed(*member, turn)) continue;
        const auto found = effects.find(member->getGameCharacterId());
        const TraitEffects effect = found != effects.end() ? found->second : TraitEffects{};
        // Reckoned before the pay turn and the pay rate change below; after setPayTurn it would
        // come out as 0.
        const int wage = wageOf(*member, turn);
        if (!member->getPayDue() || credits <= wage) {
            // Owed and left unpaid: the crew takes it badly.
            map.checkCrewTraits(member, kWagesAction, 0);
            // The morale code -1 triples the loss: a penalty of 12 becomes 36.
            map.loseCrewSpirit(member->getGameCharacterId(), effect.morale == -1 ? penalty * 3 : penalty);
            ++unpaid;
            continue;
        }
        int morale = baseMorale;
        if (effect.morale == -2 && member->getCrewTypeId() == KVCrewTypeCrew) {
            // This can turn the gain into a loss: a base of 5 and a draw of 8 pass -3 on.
            morale = baseMorale - randomBelow(10);
        } else if (effect.morale == 1) {
            morale = baseMorale + randomBelow(5);
        }
        member->setPayTurn(turn);
        map.getGameDb()->updateCharacterPayTurn(member->getId(), turn);
        map.raiseCrewSpirit(member->getGameCharacterId(), morale, false);
        // Runs before levelUp, so raiseSkills sees the reread traits.
        if (charisma) revealTrait(record, member, charisma);
        paid += wage;
        // Keeps a running balance, since the game's own money is not touched here. With 100
        // credits and wages of 60, 30 and 20 drawn in that order, 40 and then 10 remain, and the
        // third member goes unpaid.
        credits -= wage;
        ++paidCount;
        // Only members paid in this round get here, so an unpaid one keeps its old level until a
        // later payment.
        if (KVECharacterLevelModel* level = pendingLevel(member)) {
            levelUp(member, level, effect.raise);
            ++levelUps;
        }
    }
    // Replaces the estimate from evaluate with the sum really paid, which may be lower.
    record->setCost(paid);
    record->setEnabled(true);
    logPayment(paid, paidCount, levelUps, unpaid);
}

// Writes one entry for the whole round. Unpaid members take over the title, while the detail still
// tells what was paid and how many gained a level.
void KVZoneWagesService::logPayment(int paid, int paidCount, int levelUps, int unpaid) {
    const std::string money = formatMoney(paid);
    std::string title = wagesText("Issued wages to %d crew in the spice hall", paidCount);
    int kind = levelUps >= 1 ? kWagesLevelLogKind : kWagesLogKind;
    if (unpaid >= 1) {
        title = wagesText(levelUps >= 1 ? "%d crew were left unpaid and are displeased "
                                        : "%d crew were left unpaid and are displeased",
                          unpaid);
        kind = kWagesLevelLogKind;
    }
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(currentTurn(), title, kind, "");
    if (levelUps >= 1) {
        entry->setDetail(CCString::createWithFormat("Paid %s, leveled %d crew", money.c_str(), levelUps)->getCString());
        playSfx18();
    } else {
        entry->setDetail(CCString::createWithFormat("Paid %s", money.c_str())->getCString());
    }
    zone.addHudEvent(entry);
    if (levelUps >= 1 && unpaid < 1) playSfx18();
}

// Goes straight to the reached level: a member moving from 3 to 6 gets one pay change and one
// round of skill rolls, not three. Some save calls take getId() and others getGameCharacterId();
// the two are not interchangeable.
void KVZoneWagesService::levelUp(KVEGameCharacterModel* member, KVECharacterLevelModel* level, int raiseEffect) {
    KWGGameDb* gameDb = map.getGameDb();
    KWGDataDb* dataDb = map.getDataDb();
    map.checkCrewTraits(member, kWagesAction, 1);
    const int reached = level->getLevel();
    // Only landing exactly on one of these levels is logged; a jump from 19 to 21 writes nothing.
    if (reached == 20 || reached == 30 || reached == 40) {
        KVECaptainsLogModel* log = KVECaptainsLogModel::create();
        log->setGameTurn(currentTurn());
        log->setEntryTypeId(kWagesCaptainsLogType);
        log->setRegionId(map.getCurrentRegion() != nullptr ? map.getCurrentRegion()->getId() : -1);
        log->setLogEntry(CCString::createWithFormat("%s %s has reached level %d as a %s while in %s.",
                                                    roleName(member->getCrewTypeId()), member->getDisplayName().c_str(),
                                                    reached,
                                                    dataDb->readJobConfigName(member->getJobType(), false).c_str(),
                                                    zone.getZone()->getName().c_str())
                             ->getCString());
        gameDb->insertCaptainsLog(log);
    }
    member->setLevel(reached);
    member->setCurrentLevel(level);
    gameDb->updateCharacterLevel(member->getGameCharacterId(), reached);
    member->setNextLevel(dataDb->readCharacterLevel(reached + 1, member->getCrewTypeId()));
    raisePay(member, raiseEffect);
    raiseSkills(member);
    if (member->getCrewTypeId() == KVCrewTypeCaptain) {
        KVECoreDataModel* summary = map.getCoreData();
        if (summary != nullptr) {
            summary->setLevel(reached);
            map.getCoreDb()->updateCoreData(summary);
        }
    } else if (member->getCrewTypeId() == KVCrewTypeCrew) {
        // Brings the job levels up to what the new level grants: with 8 granted and 6 held, the
        // job row read below gains 2. A gap of 0 or less changes nothing.
        const int gap = level->getJob() - gameDb->sumGameJobLevels(member->getId());
        if (gap >= 1) {
            KVEGameJobModel* job = gameDb->readGameJob(member->getId());
            if (job != nullptr && job->getId() != -1) {
                job->setJobLevel(job->getJobLevel() + gap);
                gameDb->updateGameJob(job);
            }
        }
    }
    // Both totals are read back after the job update, so the member shows the levels just added.
    member->setTalentCount(gameDb->countGameTalents(member->getId()));
    member->setJobLevelTotal(gameDb->sumGameJobLevels(member->getId()));
}

// raiseEffect selects a rule: 2 and 3 are added as they are, 0 gives an even chance of 1 more, and
// the captain's marker sets the rate to 0.
void KVZoneWagesService::raisePay(KVEGameCharacterModel* member, int raiseEffect) {
    int rate = member->getPayRate();
    switch (raiseEffect) {
    case 2:
    case 3:
        rate += raiseEffect;
        break;
    case -2:
        if (randomBelow(100) <= 19) rate += 1;
        break;
    case 0:
        if (randomCoin()) rate += 1;
        break;
    case kWagesCaptainRaise:
        // The captain draws no wage from here on, in the save as aboard.
        rate = 0;
        break;
    default:
        rate += 1;
        break;
    }
    // Skips the save when the roll gave no raise or the captain's rate was 0 already.
    if (rate == member->getPayRate()) return;
    member->setPayRate(rate);
    // The pay rate lives on the GameCharacter row, keyed by its own id.
    map.getGameDb()->updateCharacterPayRate(member->getId(), rate);
}

// Each trait rolls for itself, so a member can gain several skills at one level-up.
void KVZoneWagesService::raiseSkills(KVEGameCharacterModel* member) {
    engine::CCArray* traits = member->getTraits();
    bool rose = false;
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait == nullptr) break;
        // Only a draw of 19 or less lets the trait raise its skill.
        if (randomFrom1(100) > 19) continue;
        for (const WagesSkillBonus& bonus : kWagesSkillBonuses) {
            if (bonus.actionType != trait->getActionType() || (member->*bonus.get)() > bonus.cap) continue;
            (member->*bonus.set)((member->*bonus.get)() + 1);
            rose = true;
            zone.addHudEvent(KVEShipsLogModel::createTraitEntry(
                currentTurn(), CCString::createWithFormat(bonus.title, member->getDisplayName().c_str())->getCString(),
                trait, kWagesLevelLogKind));
        }
    }
    // One write after the loop saves all the gains together, and none is made when no skill rose.
    if (rose) map.getGameDb()->updateGameCharacterSkills(member);
}
