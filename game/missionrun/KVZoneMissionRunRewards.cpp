// What a resolved step gives and takes: the failure of the mission (its
// items seized, money and Rep lost, the mission deleted or a retry kept),
// and on success the stages that belong to the step's rewards: the crew
// trait check, the mission items of the segment's type (package, prisoner,
// passenger) and the payment with the traits that change it.
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace {

const char* const kRewardsGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kRewardsRedFont = "fonts/font_body_red.fnt";
const char* const kRewardsItalicFont = "fonts/kvx_font_body_italics.fnt";
constexpr int kRewardsFailedScore = 9;
// Failing a segment of this type keeps the mission and its items for another try.
constexpr int kRewardsRetrySegment = 10;
constexpr int kRewardsCabinType = 13;
constexpr int kRewardsBrokenDamage = 60;
constexpr int kRewardsScrupulous = 199;
constexpr int kRewardsRelentless = 164;
// Looked at only when the Relentless branch has not been taken.
constexpr int kRewardsHonorable = 188;
constexpr int kRewardsTraitAction = 11;

// Places of the working cabins and cells that hold a kind of guest
// (prisoners with cells, guests with cabins; faction -1 any).
int rewardsPlaces(KWGGameDb* gameDb, int shipId, bool prisoners, int factionId) {
    // Adds up the capacity of the matching rooms, not their number: two fitting cabins with values
    // of 2 and 3 give 5 places. Without a match the result is 0.
    engine::CCArray* rooms = gameDb->readShipComponentsForExplorer(shipId, kRewardsBrokenDamage, kRewardsCabinType);
    int places = 0;
    for (unsigned int i = 0; i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipComponentModel*>(rooms->objectAtIndex(i));
        const int holds = prisoners ? room->getHoldsPrisoner() : room->getHoldsGuest();
        // A room counts if it is a real row, holds this kind of guest and, unless factionId is -1,
        // belongs to the given faction.
        if (room->getId() != -1 && holds >= 1 && (factionId == -1 || room->getFactionId() == factionId)) {
            places += room->getSkExplorer();
        }
    }
    return places;
}

}  // namespace

// ---- The failure of the mission

void KVZoneMissionRun::failMission() {
    // The money, Rep and time of the failure apply to a retry too. What a retry spares the player
    // is the failure score, the loss of the mission items and the deletion of the mission.
    KWGGameDb* gameDb = getGameDb();
    KVXGameDataModel* data = getGameData();
    // The money change is applied as it stands. No step payment and no paymentFactor come into a
    // failure.
    data->addMoney(outcome.moneyDelta);
    const bool retry = missionSegment->getSegmentTypeId() == kRewardsRetrySegment;
    if (!retry) {
        raiseScore(kRewardsFailedScore);
        takeMissionItems();
    }
    // Passing true appends the note to the Rep line and also lets a positive change reach the
    // contacts.
    changeAgainstRep("Some local Faction operatives have taken disapproving notice of our activities.", true);
    passTime();
    addElapsedTimeLine();
    if (retry) {
        addResultLine(
            "While we have failed in our attempt at this mission, all is not lost. If we can regroup and "
            "try again, we still may succeed.",
            "icon_prop_fail.png", kRewardsItalicFont);
        const int action = missionStep->getMissionActionId();
        // Steps with action 15 or 16 are put back to 7 or 8 and saved, so the next attempt starts
        // from that action. Other actions stay as they are.
        if (action == 15 || action == 16) {
            missionStep->setMissionActionId(action == 15 ? 7 : 8);
            gameDb->updateGameMissionStep(missionStep);
        }
    } else {
        // Step, segment and mission rows go in that order, from the innermost outwards. The ids
        // come from the objects still held in memory, which outlive their rows.
        gameDb->deleteGameMissionStep(mission->getId(), missionSegment->getId());
        gameDb->deleteGameMissionSegment(missionSegment->getId());
        gameDb->deleteGameMission(mission->getId());
    }
    regionMap->refreshMapMarks();
    // If the loss block has been queued, the panel and the commit are not done here.
    if (!resultDeferred) {
        showEndPanel();
        regionMap->commitGame();
    }
    regionMap->refreshMapMarks();
}

// Removes every item of the mission, whatever its type. It runs before the mission is deleted,
// while failMission still has the mission's id to look them up by.
void KVZoneMissionRun::takeMissionItems() {
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* items = gameDb->readGameMissionItemsByMission(mission->getId());
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<KVEGameMissionItemModel*>(items->objectAtIndex(i));
        // The type picks the wording: 1 for a package, 2 for a passenger, 3 for a prisoner. An
        // item of another type gets no line but is still deleted.
        const char* line = item->getItemType() == 1   ? "The %s we have been carrying has been taken from us."
                           : item->getItemType() == 2 ? "Our passenger, %s, has been seized."
                           : item->getItemType() == 3 ? "Our prisoner, %s, has been seized."
                                                      : nullptr;
        if (line != nullptr) {
            addResultLine(rowFormat(line, item->getItemName().c_str()), "", kRewardsItalicFont);
        }
        gameDb->deleteGameMissionItem(item->getId());
    }
}

// The against-faction's Rep change, the zone's contacts of that faction and
// the Rep line (the failure's note is appended to it; the success's stands
// alone before it).
void KVZoneMissionRun::changeAgainstRep(const std::string& note, bool withNote) {
    // Used by the failure with withNote true. The flag decides which changes reach the contacts
    // and how their reaction is told: as a tail to the Rep line, or as a line of its own ahead of
    // it.
    KWGGameDb* gameDb = getGameDb();
    const int against = missionStep->getAgainstFactionId();
    // A step for and against the same faction changes nothing here. The zero also keeps the
    // contacts and the lines below from reacting.
    if (missionStep->getForFactionId() == against) {
        outcome.againstFactionRepChange = 0;
    } else {
        // The zone's own faction is changed through the rank this screen holds, so that object
        // does not fall behind the saved row.
        KVECharacterRankModel* rank =
            zone->getFactionId() == against ? zoneFactionRank : regionMap->getCharacterRank(against);
        rank->addReputation(outcome.againstFactionRepChange);
        gameDb->updateCharacterRank(rank);
    }
    const int change = outcome.againstFactionRepChange;
    bool noticed = false;
    // With the note, gains and losses both reach the contacts. Without it, only a loss does.
    if (withNote ? change != 0 : change < 0) {
        engine::CCArray* contacts = gameDb->readGameContactsByZone(zone->getId());
        for (unsigned int i = 0; i < contacts->count(); ++i) {
            auto* local = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
            if (local->getFactionId() == against) {
                // Each contact of that faction in the zone takes the full change, not a share of
                // it: at -4, a contact at 10 goes to 6.
                local->setContactRep(local->getContactRep() + change);
                gameDb->updateGameContact(local);
                // Stays false when the zone has no contact of the faction, and then no reaction is
                // reported in either form.
                noticed = true;
            }
        }
    }
    if (!withNote && noticed) {
        addResultLine(rowFormat("Some local %s Contacts and power players have taken disapproving notice of our "
                                "activities.",
                                factionName(against)),
                      "icon_prop_rep_bad.png", kRewardsRedFont);
    }
    // No Rep line for faction 0 or a Xeno faction, although the rank and the contacts above have
    // already been changed.
    if (against == 0 || isXenoFaction(against)) {
        return;
    }
    // Kept in a local string because the lines below pass its character pointer to the formatter.
    const std::string tail = withNote && noticed ? note : std::string();
    if (change > 0) {
        addResultLine(rowFormat("We gained %d Rep with %s. %s", change, factionName(against), tail.c_str()),
                      "icon_prop_rep.png", kRewardsItalicFont);
    } else if (change < 0) {
        addResultLine(rowFormat("We lost %d Rep with %s. %s", -change, factionName(against), tail.c_str()),
                      "icon_prop_rep_bad.png", kRewardsRedFont);
    }
}

// ---- The rewards of a successful step

void KVZoneMissionRun::applySegmentType() {
    // The types come in pairs, one that takes an item aboard and one that lets it go: 2 and 3 for
    // the package, 4 and 5 for the prisoner, 6 and 7 for the passenger. Segment types are not item
    // types: segment 4 adds item type 3, and segment 6 adds item type 2. Other segments change no
    // items.
    switch (missionSegment->getSegmentTypeId()) {
    case 2: {
        int legal = 11;
        // Mission types up to 1000 draw the value, so a draw of 0 gives 4 and a draw of 3 gives 7.
        // Higher types keep 11.
        if (mission->getMissionType() <= 1000) {
            legal = randomBelow(4) + 4;
        }
        addMissionItem(
            1, rowFormat("The %s is thoroughly sealed with coded markings.", missionSegment->getSegmentDesc().c_str()),
            legal);
        addResultLine(rowFormat("The %s has been added to our cargo.", missionSegment->getSegmentDesc().c_str()),
                      "icon_prop_mission_package.png", kRewardsGoldFont);
        break;
    }
    case 3:
        dropItems(1, "The %s we have been carrying has been handed over.", "icon_prop_mission_package.png",
                  kRewardsItalicFont);
        break;
    case 4:
        // The prisoner is inserted before the interrogation, which compares the cells with the
        // saved prisoners and has to count this one too.
        addMissionItem(3, "A chained prisoner with nowhere left to run.", 0);
        addResultLine("We have taken command of the prisoner we are to transport.", "icon_prop_mission_prisoner.png",
                      kRewardsGoldFont);
        interrogatePrisoner();
        break;
    case 5:
        dropItems(3, "It is good to be finally rid of the prisoner we have been transporting.",
                  "icon_prop_mission_prisoner.png", kRewardsGoldFont);
        break;
    case 6:
        // Inserted before boardPassenger for the same reason: the cabins must have room for the
        // new passenger as well as those already aboard.
        addMissionItem(2, "", 0);
        addResultLine(
            rowFormat("A passenger, %s, has taken a cabin on the ship.", missionSegment->getSegmentDesc().c_str()),
            "icon_prop_mission_passenger.png", kRewardsGoldFont);
        boardPassenger();
        break;
    case 7:
        dropItems(2, "Our passenger, %s, has departed our ship permanently.", "icon_prop_mission_passenger.png",
                  kRewardsGoldFont);
        break;
    default:
        break;
    }
}

// The segment's description becomes the item's name, which is what the later lines about a
// handover or a seizure print. The factions are copied from the step.
void KVZoneMissionRun::addMissionItem(int itemType, const std::string& desc, int legal) {
    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    item->setMissionId(missionSegment->getMissionId());
    item->setItemType(itemType);
    item->setItemName(missionSegment->getSegmentDesc());
    item->setItemDesc(desc);
    item->setLegal(legal);
    item->setFactionId(missionStep->getForFactionId());
    item->setAgainstFactionId(missionStep->getAgainstFactionId());
    getGameDb()->insertGameMissionItem(item);
}

// Deletes all items of one type that belong to this mission and adds a line for each, so two
// packages give two lines. The line is used as a format with the item's name as its only argument,
// so it may hold one %s at most.
void KVZoneMissionRun::dropItems(int itemType, const char* line, const char* icon, const char* font) {
    engine::CCArray* items = getGameDb()->readGameMissionItemsByMission(mission->getId());
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<KVEGameMissionItemModel*>(items->objectAtIndex(i));
        if (item->getItemType() != itemType || item->getId() == -1) {
            continue;
        }
        getGameDb()->deleteGameMissionItem(item->getId());
        addResultLine(rowFormat(line, item->getItemName().c_str()), icon, font);
    }
}

// Yields intel only if the ship has cells for all its prisoners. With 1 cell and 2 prisoners
// nothing happens, and no line is shown.
void KVZoneMissionRun::interrogatePrisoner() {
    KWGGameDb* gameDb = getGameDb();
    const int cells = rewardsPlaces(gameDb, regionMap->getShipSprite()->getShip()->getId(), true, -1);
    if (cells < 1 || cells < gameDb->countGameMissionItemsByType(3)) {
        return;
    }
    const int intel = halfPlusRandomHalf(10);
    const int against = missionStep->getAgainstFactionId();
    addResultLine(rowFormat("A visit to the interrogation cells has squeezed %d Intel about %s out of our new "
                            "prisoner.",
                            intel, factionShortName(against)),
                  "icon_prop_intel.png", kRewardsGoldFont);
    // The intel is saved as a record about the opposing faction, tied to this zone's planet and
    // the current turn.
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setFactionId(against);
    record->setPlanetId(zone->getPlanetId());
    record->setConflictId(0);
    record->setRecordCount(intel);
    record->setTurnCreated(getGameData()->getTurn());
    record->setId(static_cast<int>(gameDb->insertGameRecord(record)));
}

// Raises the payment when the cabins can take every passenger aboard. The better rate is tried
// first, and the two are never combined.
void KVZoneMissionRun::boardPassenger() {
    KWGGameDb* gameDb = getGameDb();
    const int shipId = regionMap->getShipSprite()->getShip()->getId();
    const int cabins = rewardsPlaces(gameDb, shipId, false, -1);
    if (cabins < 1) {
        return;
    }
    // The same count limited to cabins of faction 1, so it is never more than cabins can offer
    // with valid capacities.
    const int grand = rewardsPlaces(gameDb, shipId, false, 1);
    const int passengers = gameDb->countGameMissionItemsByType(2);
    float factor = 0;
    // With 2 grand places and 2 passengers the rate is 1.22. With 1 grand place out of 3 cabin
    // places it is 1.15, and with 1 place in all the factor stays 0 and nothing changes.
    if (grand >= passengers) {
        factor = 1.22f;
        addResultLine(rowFormat("Boarding our passenger in the grandeur of %s luxury accommodations has increased "
                                "our payment for the entire mission by 22%%.",
                                factionName(1)),
                      "icon_prop_unlock.png", kRewardsGoldFont);
    } else if (cabins >= passengers) {
        factor = 1.15f;
        // This text does not go through rowFormat, so its percent sign is written once.
        addResultLine(
            "Boarding our passenger in the available luxury accommodations has increased our payment for "
            "the entire mission by 15%.",
            "icon_prop_unlock.png", kRewardsGoldFont);
    }
    if (factor > 0) {
        // The saved steps of the mission are raised through the database, and the step in memory
        // separately, so that code reading it later sees the new price. A payment of 500 becomes
        // 610 at 1.22.
        gameDb->updateGameMissionStepIncreasePrice(mission->getId(), factor);
        missionStep->setPayment(static_cast<int>(factor * static_cast<float>(missionStep->getPayment())));
    }
}

// Works out the total, lets the Scrupulous trait raise it and only then adds it to the player's
// money. That trait changes outcome.paymentTotal, so it has to run before addMoney.
void KVZoneMissionRun::payStep() {
    // A segment of type 12 is paid even if the step is not marked completed.
    const bool paid = outcome.stepCompleted || missionSegment->getSegmentTypeId() == 12;
    // An unpaid step still settles the money its approach won or lost, without paymentFactor.
    outcome.paymentTotal = outcome.moneyDelta;
    if (paid) {
        // The factor covers the payment and the approach's money together: a payment of 1000, a
        // change of -200 and a factor of 1.5 give 1200.
        outcome.paymentTotal =
            static_cast<int>(paymentFactor * (static_cast<double>(missionStep->getPayment()) + outcome.moneyDelta));
    }
    applyScrupulous();
    KVXGameDataModel* data = getGameData();
    data->addMoney(outcome.paymentTotal);
    applyCaptainTraits();
    if (missionStep->getPayment() >= 1 && paid) {
        addResultLine(rowFormat("We have been paid %s for our part.", formatMoney(outcome.paymentTotal)),
                      "icon_prop_credits.png", kRewardsGoldFont);
    } else if (mission->getMissionType() <= 1000) {
        addResultLine("Our payment is due to us at a later time.", "", kRewardsGoldFont);
    }
}

void KVZoneMissionRun::applyScrupulous() {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    engine::CCArray* traits =
        getGameDb()->readGameCharacterTraitsByAction(kRewardsTraitAction, ship->getShip()->getId());
    std::string names;
    int counted = 0;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // At most three traits count. A total below 1 is left alone, so the trait never makes a
        // loss larger.
        if (trait->getTraitId() != kRewardsScrupulous || counted >= 3 || outcome.paymentTotal < 1) {
            continue;
        }
        KVEGameCharacterModel* member = ship->findCrewMember(trait->getGameCharacterId());
        names += rowFormat("%s, ", member != nullptr ? member->getDisplayName().c_str() : "");
        // Each trait works on the total already raised, and the fraction is dropped every time:
        // 1000 becomes 1050, then 1102, then 1157.
        outcome.paymentTotal = static_cast<int>(static_cast<float>(outcome.paymentTotal) * 1.05f);
        ++counted;
    }
    if (counted == 0) {
        return;
    }
    // Cuts the comma and space after the last name. The early return above guarantees that at
    // least one name entry, and so these two characters, is there.
    names.resize(names.size() - 2);
    // The percentage shown is 5 for each counted trait, so two traits read as 10%.
    addResultLine(rowFormat(counted == 1 ? "%s's Scrupulous Trait has increased our mission payment by %d%%."
                                         : "%s's Scrupulous Traits have increased our mission payment by %d%%.",
                            names.c_str(), 5 * counted),
                  "icon_prop_trait.png", kRewardsGoldFont);
}

// Applies one captain trait at most. Relentless needs a mission with an edict and returns when
// done, so a captain with both traits gets Honorable only on missions without one. The Rep bonuses
// go into the outcome, and no rank is saved here.
void KVZoneMissionRun::applyCaptainTraits() {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    KVEGameCharacterModel* captain = ship->getCaptain();
    if (captain == nullptr) {
        return;
    }
    const std::string name = captain->getDisplayName();
    if (mission->getRequiresEdict() >= 1 && captain->hasTrait(kRewardsRelentless)) {
        randomBelow(1);
        outcome.forFactionRepGain += 2;
        const int drawn = halfPlusRandomHalf(12);
        // The draw is scaled and cut to a whole number: a draw of 9 at a scale of 1.5 gives 13 XP.
        // It goes to the captain alone.
        const int xp = static_cast<int>(getGameData()->getXpScale() * drawn);
        regionMap->giveCrewXp(captain->getId(), xp);
        regionMap->refreshShipJobs();
        const int payment = missionStep->getPayment();
        if (payment != 0) {
            addResultLine(rowFormat("%s's Relentless Trait has increased our payment by %s, our Reputation bonus by "
                                    "+%d and gained %d additional personal XP.",
                                    name.c_str(), formatMoney(static_cast<int>(payment * 0.1)), 2, xp),
                          "icon_prop_captain.png", kRewardsGoldFont);
            missionStep->setPayment(static_cast<int>(payment * 1.1));
        } else {
            addResultLine(rowFormat("%s's Relentless Trait has increased our Reputation bonus by +%d and gained %d "
                                    "additional personal XP.",
                                    name.c_str(), 2, xp),
                          "icon_prop_captain.png", kRewardsGoldFont);
        }
        return;
    }
    if (!captain->hasTrait(kRewardsHonorable)) {
        return;
    }
    const int roll = randomFrom1(100);
    // A roll of 75 gives 1 and a roll of 76 gives 2. The same bonus goes to the faction and to the
    // contact.
    const int bonus = roll > 75 ? 2 : 1;
    outcome.forFactionRepGain += bonus;
    outcome.contactRepBonus += bonus;
    // One point of loss is taken back only from -2 downwards, so -2 becomes -1 and a loss of 1
    // stays. A loss can shrink here but never vanish.
    if (missionStep->getForFactionId() != missionStep->getAgainstFactionId() && outcome.againstFactionRepChange <= -2) {
        outcome.againstFactionRepChange += 1;
        addResultLine(rowFormat("%s's Honorable Trait has increased our Personal and faction Reputation bonuses by "
                                "+%d and mitigated %d Reputation loss.",
                                name.c_str(), bonus, 1),
                      "icon_prop_captain.png", kRewardsGoldFont);
    } else {
        addResultLine(rowFormat("%s's Honorable Trait has increased our Personal and faction Reputation bonuses by "
                                "+%d.",
                                name.c_str(), bonus),
                      "icon_prop_captain.png", kRewardsGoldFont);
    }
}
