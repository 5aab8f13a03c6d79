// The ship stand-off and checkpoint outcomes of a mission step. Half of the
// ships met are loyalists that fight whatever we say; the others may be
// cowed or bought off with half the step's payment.
#include "game/missionrun/KVMissionStandOffOutcomes.h"

#include "db/KWGGameDb.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

const char* const kStandOffBodyFont = "fonts/kvx_font_body.fnt";
const char* const kStandOffGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kStandOffDangerIcon = "icon_prop_shipdanger.png";
const char* const kStandOffCreditsIcon = "icon_prop_credits.png";
// The mission action written to the step once a stand-off turns into a battle.
constexpr int kStandOffShipBattle = 7;
constexpr int kStandOffPassenger = 2;
constexpr int kStandOffPrisoner = 3;
constexpr int kStandOffResilience = 6;
constexpr int kStandOffCharisma = 5;
constexpr int kStandOffNegotiate = 15;
constexpr int kStandOffIntimidate = 16;

// Facing down an armed ship: its save, and the lines that name the ship
// (the segment's description) and the enemy word.
struct StandOffFace {
    int option;
    int skill;
    int attribute;
    int opposition;  // the opposition is halfPlusRandomHalf of this
    const char* loyalist;
    const char* passed;  // 503 names the bribe in place of the enemy word
    const char* passIcon;
    const char* failed;
};
// faceDownShip() picks a row by its position, not by its option number, so Intimidate must stay
// first and Negotiate second. Every text takes two strings with the ship first. The second is the
// enemy word, except in the passed text of 503.
const StandOffFace kStandOffFaces[] = {
    {501, kStandOffIntimidate, kStandOffResilience, 30,
     "%s is a loyalist and even the slightest threat brought the call for 'battle stations.' No amount of "
     "intimidating would have run this %s off.",
     "Threats of righteous retribution hit home and leave %s cowed. After playing out the ploy and closing to combat "
     "range, the %s finally backs down.",
     "icon_prop_intimidate.png",
     "Despite threats to total retribution, %s refused to waver. Angered by our tactic, it was only a matter of time "
     "before %s gave the order to attack."},
    {503, kStandOffNegotiate, kStandOffCharisma, 20,
     "%s is a loyalist and even the slightest offer of a bribe brought the call for 'battle stations.' No amount of "
     "Credits would have bought this %s off.",
     "After a tense exchange, we came to an agreement with %s.  The final cost of the bribe was %s.",
     kStandOffCreditsIcon,
     "Despite our best efforts, %s refused to budge. Infuriated by our smooth talk, it was only a matter of time "
     "before the %s gave the order to attack."},
};

// The lines of a wait for the authorities, by what we carry.
const char* const kStandOffDelaySafest = "This delay was safest for %s, but cost us %d Rep in the end.";

}  // namespace

// Option 500 alone returns false, since it goes straight to a fight. Options 501 and 503 return
// true even when they end in a battle, which they mark in the outcome instead. An unknown option
// does nothing and returns true.
bool KVMissionStandOffOutcomes::resolve(int optionId) {
    switch (optionId) {
    case 401:
        waitForAuthorities();
        return true;
    case 500:
        fightShip();
        return false;
    case 501:
    case 503:
        faceDownShip(optionId);
        return true;
    case 600:
        bribeCheckpoint();
        return true;
    default:
        return true;
    }
}

void KVMissionStandOffOutcomes::waitForAuthorities() {
    KVMissionOutcome& outcome = run.editOutcome();
    const int days = randomBelow(5);
    // The wait is added to the turns already counted. A draw of 3 adds 10 + 2 * 3 = 16 turns, and
    // the shortest wait is 10.
    outcome.elapsedTurns += 10 + 2 * days;
    // Drawn once and kept, so that the Rep named in the text and the Rep taken at the end are the
    // same number.
    const int loss = halfPlusRandomHalf(4);
    const std::string name = itemName();
    const char* first =
        "Turtled on our ship, we waited for %s before the local authorities deigned to send a security detail to "
        "legally accept the delivery of the %s.";
    const char* second = "Without plausible deniability, the %s cannot be 'lost' now, but cost us %d Rep in the end.";
    // The passenger and prisoner texts replace the cargo ones but must keep their order of
    // arguments: duration then name in the first line, name then loss in the second. An item of
    // another type, or no item, keeps the cargo wording.
    if (itemType() == kStandOffPassenger) {
        first =
            "Turtled on our ship, we waited for %s before the local authorities deigned to send a security detail "
            "to legally take %s into their protection.";
        second = kStandOffDelaySafest;
    } else if (itemType() == kStandOffPrisoner) {
        first = run.getMissionSegment()->getSegmentTypeId() == 4
                    ? "Turtled on our ship, we waited for %s before the local authorities deigned to send a security "
                      "detail to deliver %s to us in chains."
                    : "Turtled on our ship, we waited for %s before the local authorities deigned to send a security "
                      "detail to transfer %s into our custody.";
        second = kStandOffDelaySafest;
    }
    // Formatted after the wait has been added, and from the whole elapsed total, so turns counted
    // before this option are part of the duration shown.
    const std::string duration = formatDuration(outcome.elapsedTurns, false);
    run.addResultLine(rowFormat(first, duration.c_str(), name.c_str()), "", kStandOffBodyFont);
    run.addResultLine(rowFormat(second, name.c_str(), loss), "", kStandOffBodyFont);
    outcome.againstFactionRepChange -= loss;
}

// Starts the fight the player chose outright. The step is stored as a ship battle before anything
// is launched. A step with an alt id of 1 or more names its own fight; otherwise an opponent is
// rolled.
void KVMissionStandOffOutcomes::fightShip() {
    KVEGameMissionStepModel* step = run.getMissionStep();
    step->setMissionActionId(kStandOffShipBattle);
    run.getGameDb()->updateGameMissionStep(step);
    if (step->getAltId() >= 1) {
        run.launchShipCombat(step->getAltId(), true, -1);
        KVMissionOutcome& outcome = run.editOutcome();
        outcome.startCrewCombat = true;
        outcome.crewCombatCreated = true;
        // Sets the turns to 1 and so replaces what was counted before, where waitForAuthorities()
        // adds to it.
        outcome.elapsedTurns = 1;
        return;
    }
    // A die roll, not a crew member's attribute. A draw of 4 or more gives a range offset of -1,
    // and 1 to 3 gives -2.
    const int agility = randomFrom1(10);
    run.launchRolledShipCombat(true, agility >= 4 ? -1 : -2);
}

// 503 rolls Negotiate, so it counts as a Negotiate approach for the
// Rep-loss talents; 501 as an Intimidate one.
void KVMissionStandOffOutcomes::faceDownShip(int optionId) {
    // Any option other than Intimidate falls through to the second row, so this relies on
    // resolve() sending only 501 and 503 here.
    const StandOffFace& face = optionId == KVMissionIds::kStandOffIntimidate ? kStandOffFaces[0] : kStandOffFaces[1];
    KVMissionOutcome& outcome = run.editOutcome();
    // Set before the coin and the save, so the approach is on record even when the ship turns out
    // to be a loyalist and no skill is rolled.
    outcome.usedIntimidate = optionId == KVMissionIds::kStandOffIntimidate;
    outcome.usedNegotiate = optionId == KVMissionIds::kStandOffNegotiate;
    const std::string enemy = enemyWord();
    const std::string ship = run.getMissionSegment()->getSegmentDesc();
    // On a loyalist the battle starts without a skill roll, so the captain's skills matter only in
    // the other case.
    if (randomCoin()) {
        run.addResultLine(rowFormat(face.loyalist, ship.c_str(), enemy.c_str()), kStandOffDangerIcon,
                          kStandOffBodyFont);
        shipBattle();
        return;
    }
    const int opposition = halfPlusRandomHalf(face.opposition);
    if (!run.rollSkillSave(face.skill, face.attribute, opposition, 0)) {
        run.addResultLine(rowFormat(face.failed, ship.c_str(), enemy.c_str()), kStandOffDangerIcon, kStandOffBodyFont);
        shipBattle();
        return;
    }
    // A successful threat costs nothing, so this path leaves before the bribe is worked out.
    if (optionId == KVMissionIds::kStandOffIntimidate) {
        run.addResultLine(rowFormat(face.passed, ship.c_str(), enemy.c_str()), face.passIcon, kStandOffBodyFont);
        return;
    }
    // Half the step's payment in whole credits: a payment of 1501 makes a bribe of 750. It is then
    // assigned as the money change, not added to an earlier one.
    const int bribe = run.getMissionStep()->getPayment() / 2;
    run.addResultLine(rowFormat(face.passed, ship.c_str(), formatMoney(bribe)), face.passIcon, kStandOffBodyFont);
    outcome.moneyDelta = -bribe;
}

// The bribe rolls Negotiate, so it counts as a Negotiate approach for the
// Rep-loss talents.
void KVMissionStandOffOutcomes::bribeCheckpoint() {
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.usedNegotiate = true;
    const std::string desc = run.getMissionSegment()->getSegmentDesc();
    const int kind = itemType();
    // The zone's law type is the opposition here, used as it stands, where the ship stand-off
    // draws its opposition at random.
    if (run.rollSkillSave(kStandOffNegotiate, kStandOffResilience, run.getZone()->getLawType(), 0)) {
        // Only this cargo text has a place for the description. The passenger and prisoner texts
        // name nobody, so the argument passed to them goes unused.
        const char* passed =
            "Credits are quickly and smoothly exchanged with the merchant and security and the special crate moves "
            "without trouble. At the right moment, the false bottom is removed and the %s is extracted.";
        if (kind == kStandOffPassenger) {
            passed =
                "Credits are quickly and smoothly exchanged with the merchant and security and the special crate "
                "moves without trouble. At the right moment, the cramped but safe passenger emerges.";
        } else if (kind == kStandOffPrisoner) {
            passed =
                "Credits are quickly and smoothly exchanged with the merchant and security and the special crate "
                "moves without trouble. At the right moment, the cramped but safe prisoner is dragged out of the "
                "box.";
        }
        run.addResultLine(rowFormat(passed, desc.c_str()), "", kStandOffBodyFont);
        // The bribe is a tenth of the payment due, not of the step's payment. With 2000 due, the
        // line shows 200 and the money change drops by 200.
        const float due = static_cast<float>(run.computePaymentDue());
        run.addResultLine(
            rowFormat("We paid %s credits in bribes along the way.", formatMoney(static_cast<int>(due * 0.1f))),
            kStandOffCreditsIcon, kStandOffGoldFont);
        // Taken off whatever change is already in the outcome, so earlier gains or costs are kept.
        // The sum is done in floating point and cut to whole credits at the end.
        outcome.moneyDelta = static_cast<int>(static_cast<float>(outcome.moneyDelta) - 0.1f * due);
        return;
    }
    std::string failed;
    // The passenger is named by the mission item, other cargo by the segment's description, and
    // the prisoner not at all.
    if (kind == kStandOffPassenger) {
        failed = rowFormat(
            "The bribe is too heavy-handed and the security team descends upon you, quickly "
            "confiscating the crate and the trapped %s.",
            itemName().c_str());
    } else if (kind == kStandOffPrisoner) {
        failed =
            "Something catches a superior's eye as you pass through the security checkpoint. The security team "
            "descends upon you and quickly confiscates the crate and the trapped prisoner.";
    } else {
        failed = rowFormat(
            "Something catches a superior's eye at the checkpoint and the security team closes in. The "
            "crate is re-scanned and the hidden compartment is revealed, and the %s confiscated.",
            desc.c_str());
    }
    run.addResultLine(failed, "", kStandOffBodyFont);
    // A failed bribe ends the mission instead of starting a fight. It also costs Rep with the
    // opposing faction and leaves a log entry.
    outcome.missionFailed = true;
    outcome.againstFactionRepChange -= halfPlusRandomHalf(4);
    run.postFailedTestLog("Bribe fails to impress during mission");
}

// Shared by both ways a stand-off can go wrong, the loyalist and the failed save. The step's new
// action is saved before the launch, and the outcome is marked afterwards so that later handling
// can tell a battle has begun.
void KVMissionStandOffOutcomes::shipBattle() {
    KVEGameMissionStepModel* step = run.getMissionStep();
    step->setMissionActionId(kStandOffShipBattle);
    run.getGameDb()->updateGameMissionStep(step);
    run.launchRolledShipCombat(false, 0);
    run.editOutcome().shipCombatLaunched = true;
}

// The step's alt count is read as a character type here. Zero or less means none was given, and
// the enemy is then called "Captain".
std::string KVMissionStandOffOutcomes::enemyWord() {
    const int kind = run.getMissionStep()->getAltCount();
    return kind > 0 ? characterTypeName(kind) : "Captain";
}

// The -1 for a missing item matches neither passenger nor prisoner, so callers fall back to their
// cargo texts.
int KVMissionStandOffOutcomes::itemType() {
    const KVEGameMissionItemModel* item = run.getMissionItem();
    return item != nullptr ? item->getItemType() : -1;
}

std::string KVMissionStandOffOutcomes::itemName() {
    const KVEGameMissionItemModel* item = run.getMissionItem();
    return item != nullptr ? item->getItemName() : std::string();
}
