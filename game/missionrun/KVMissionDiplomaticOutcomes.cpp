/*
 * Plays out the chosen diplomatic or medical option and writes its result into the run's shared
 * outcome. Options 300, 301, 308 and 309 have a method each, while 302 to 306 share one
 * negotiation routine driven by a table. A method first sets the elapsed time where its text
 * quotes it, then makes any skill test, adds the result lines, and adjusts money and Rep. Each
 * ends by passing the outcome to the shared hand-over step, on success and on failure alike.
 * Because the texts read values back from the outcome, the order of changes and lines matters.
 */
#include "game/missionrun/KVMissionDiplomaticOutcomes.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

using DipSteps = KVMissionCaseSteps;

// Compared with the step's action, not with the chosen option, to tell which kind of talks an
// escort or support option belongs to.
constexpr int kDiplomaticTalksAction = 303;  // talks between two factions
// Serves in two ways: rumorDue compares it with the step's action, and negotiate compares it with
// the option number of the talk.
constexpr int kDiplomaticRumorAction = 305;  // talks that change the zone's news
const char* const kDiplomaticCredits = "icon_prop_credits.png";

// Which ratings of the zone oppose a negotiation.
enum class DiplomaticOpposition { SpiceOrGov, MilitaryOrGov };

// The negotiations with the zone's faction (302 to 306). Lines with %s name
// the zone's faction.
struct DiplomaticTalk {
    int option;
    int skill;
    int attribute;
    DiplomaticOpposition opposition;
    // Passed on to the skill test. The two talks whose pass lines speak of a known friend get 6;
    // the other three get 0.
    int bonusDice;
    // This line and the fail line are formatted with the faction name as the single argument, so a
    // text may hold one %s or none, but not two.
    const char* passLine;
    const char* failLine;
    int passLoss;  // halfPlusRandomHalf argument of the Rep loss on a pass; 0 none
    // Halving is done in whole numbers after the draw: a drawn loss of 3 costs 1, and a drawn loss
    // of 1 costs nothing.
    bool halvePassLoss;
    int failLoss;
    const char* failTitle;
    // This flag and the next are handed unchanged to the hand-over step as its first two switches;
    // they play no part in the test itself.
    bool intimidate;
    bool negotiate;
};
// Option numbers must stay unique, because the lookup does not stop at the first match and a
// repeated number would be resolved twice. Option 305 risks the most: it draws its Rep loss from 8
// instead of 4 on a failure, and also on a pass, where the loss is not halved.
const DiplomaticTalk kDiplomaticTalks[] = {
    {302, DipSteps::Negotiate, DipSteps::Wisdom, DiplomaticOpposition::SpiceOrGov, 6,
     "Our status as a known friend of %s assists us in concluding a successful and swift negotiation.",
     "The demands on the table from both sides are simply too disparate to be stitched together into a workable "
     "deal. The negotiation falls apart.",
     0, false, 4, "Negotiations fall apart and fail in mission", false, true},
    {303, DipSteps::Command, DipSteps::Charisma, DiplomaticOpposition::MilitaryOrGov, 6,
     "Our forceful and direct demands are bolstered by our status as a known friend of %s, and we are able to "
     "achieve a swift and advantageous result.",
     "Our forceful approach to the negotiation leads to a logjam of competing demands and the negotiation falls "
     "apart.",
     4, true, 4, "Commanding presence fails in mission", false, false},
    {304, DipSteps::Negotiate, DipSteps::Wisdom, DiplomaticOpposition::SpiceOrGov, 0,
     "The meeting with the %s dignitaries was tense, but we were able to reach compromises on the competing "
     "requirements and reach an agreement.",
     "The demands on the table from both sides are simply too disparate to be stitched together into a workable "
     "deal. The negotiation falls apart over a round of spice beers.",
     4, true, 4, "Negotiates fall apart and fail during mission", false, true},
    {305, DipSteps::Intimidate, DipSteps::Resilience, DiplomaticOpposition::MilitaryOrGov, 0,
     "Our strong-arm approach cowed the %s dignitaries into giving in to our demands.",
     "Our riskier plan to strong-arm the negotiations blows up in our face and things fall apart almost "
     "immediately.",
     8, false, 8, "Commanding presence fails during mission", true, true},
    {306, DipSteps::Command, DipSteps::Charisma, DiplomaticOpposition::MilitaryOrGov, 0,
     "Our forceful and direct demands were met with resistance, but through dogged perseverance we achieved an "
     "advantageous result from %s.",
     "Our forceful approach goes nowhere fast, and the %s dignitary becomes stone-faced, willing to drink spice "
     "beer but refusing to budge or compromise. The negotiation falls apart.",
     4, true, 4, "Commanding presence failed in mission", false, false},
};

// Lives for one resolve call. It keeps a reference to the outcome and borrows the step and zone
// from the run, so changes made through it take effect directly and the run must outlive it.
class DiplomaticCase {
public:
    DiplomaticCase(KVZoneMissionRun& run)
        : run(run), outcome(run.editOutcome()), step(run.getMissionStep()), zone(run.getZone()) {}

    void supportTalks();
    void escortDignitary();
    void negotiate(const DiplomaticTalk& talk);
    void escortDoctor();
    void visitClinics();

private:
    // A mission without an item gives an empty name, which leaves a gap in the sentence instead of
    // a crash.
    std::string itemName() {
        KVEGameMissionItemModel* item = run.getMissionItem();
        return item != nullptr ? item->getItemName() : std::string();
    }
    // Reads the elapsed turns at the moment of the call, so they must be raised before a line
    // quotes the duration.
    std::string duration() { return formatDuration(outcome.elapsedTurns, false); }
    void line(const std::string& text, const char* icon = "", const char* font = DipSteps::BodyFont) {
        run.addResultLine(text, icon, font);
    }
    void addBonus(float factor);
    // Writes the lowered payment back into the step, so a second call would cut it again: 1000
    // becomes 750, then 562. Fractions are dropped.
    void cutPayment() { step->setPayment(static_cast<int>(static_cast<float>(step->getPayment()) * 0.75f)); }
    // The step's alternative id is the rumor type to spread; 0 or less means that the step brings
    // no rumor.
    bool rumorDue() { return step->getMissionActionId() == kDiplomaticRumorAction && step->getAltId() >= 1; }
    void spreadZoneRumor();

    KVZoneMissionRun& run;
    KVMissionOutcome& outcome;
    KVEGameMissionStepModel* step;
    KVEMapZoneModel* zone;
};

// Adds a share of the payment due and a random extra to the money already in the outcome. With
// 1000 due, a factor of 0.15 and a draw of 120, an outcome at 0 ends at 270. Lines that quote the
// bonus print the money in the outcome, so they must come after this call.
void DiplomaticCase::addBonus(float factor) {
    const int extra = randomBelow(400);
    outcome.moneyDelta = static_cast<int>(static_cast<float>(run.computePaymentDue()) * factor +
                                          static_cast<float>(extra) + static_cast<float>(outcome.moneyDelta));
}

// The talks changed what the zone talks about: its rumor is replaced and
// its prices are rebuilt on the next visit.
void DiplomaticCase::spreadZoneRumor() {
    KWGGameDb* gameDb = run.getGameDb();
    KVERumorZoneModel* old = gameDb->readRumorZone(zone->getId());
    // An id of -1 stands for a zone without a rumor, in which case there is nothing to delete.
    // Otherwise the old one goes first, so that the new rumor takes its place.
    if (old->getId() != -1) {
        gameDb->deleteRumorZone(old->getId());
    }
    const int turn = run.getGameData()->getTurn();
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setMapZoneId(zone->getId());
    rumor->setRumorType(step->getAltId());
    rumor->setTurnStarted(turn);
    const int shortWait = randomFrom1(200);
    const int longWait = randomFrom1(500);
    // The fixed 500 turns are the least the rumor lasts, and two draws stretch it. From turn 1000,
    // with draws of 40 and 300, it ends on turn 1840.
    rumor->setTurnEnding(turn + shortWait + longWait + 500);
    // Marked as known from the start, because the result line below tells the player about it at
    // once.
    rumor->setCharacterKnows(1);
    gameDb->insertRumorZone(rumor);
    gameDb->deleteGameZoneEconByMapZone(gameDb->readMapZone(zone->getId())->getId());
    line(zoneRumorText(rumor->getRumorType(), zone->getName().c_str()), "icon_prop_rumor.png");
}

// Helping the talks along is tested against the zone's government rating. A failure costs time and
// standing but does not set the mission as failed, unlike the negotiations.
void DiplomaticCase::supportTalks() {
    const int extraTurns = halfPlusRandomHalf(10);
    // The time is added before the test, because both results take it and both quote it in their
    // first line.
    outcome.elapsedTurns += extraTurns + 10;
    const bool talks = step->getMissionActionId() == kDiplomaticTalksAction;
    if (run.rollSkillSave(DipSteps::Negotiate, DipSteps::Charisma, zone->getGovRating(), 0)) {
        line(rowFormat("The diplomatic process ground on for %s, but our assistance proved invaluable.",
                       duration().c_str()));
        addBonus(0.15f);
        line(rowFormat("We received a %s credit bonus from %s for our involvement.", formatMoney(outcome.moneyDelta),
                       itemName().c_str()),
             kDiplomaticCredits, DipSteps::GoldFont);
        // Talks between two factions end without a change at the opposing faction. The rumor
        // belongs to another step action, so the two cases cannot meet.
        if (talks) {
            outcome.againstFactionRepChange = 0;
        } else if (rumorDue()) {
            spreadZoneRumor();
        }
    } else {
        line(
            rowFormat("Even with our best efforts, the shifting political terrain turned against %s. We wasted an "
                      "additional %s.",
                      itemName().c_str(), duration().c_str()));
        line(rowFormat("The outcome has not done much to help our Reputation with either %s or %s.",
                       factionName(step->getForFactionId()), factionName(step->getAgainstFactionId())),
             "", DipSteps::RedFont);
        if (talks) {
            // In talks between two factions even a failure leaves a gain of 1 with the faction we
            // work for. In the other steps that faction's gain is reduced by a draw instead and
            // may fall below zero.
            outcome.forFactionRepGain = 1;
            outcome.againstFactionRepChange = 0;
        } else {
            DipSteps::loseRep(outcome, 4);
            const int forLoss = halfPlusRandomHalf(4);
            outcome.forFactionRepGain -= forLoss;
        }
    }
    DipSteps::handOver(outcome, false, true, false);
}

// There is no skill test, so this option cannot fail. In talks between two factions the price of
// that certainty is a quarter of the step's payment.
void DiplomaticCase::escortDignitary() {
    // A government rating of 4 or more makes the meeting place a palace. Both texts must keep
    // exactly one %s for the item's name.
    const char* text = zone->getGovRating() < 4
                           ? "We escorted %s to and from the meeting location daily during negotiations, providing a "
                             "safe haven on our ship each night."
                           : "We escorted %s to and from the Palace daily during negotiations, providing a safe haven "
                             "on our ship.";
    line(rowFormat(text, itemName().c_str()));
    if (step->getMissionActionId() == kDiplomaticTalksAction) {
        outcome.againstFactionRepChange = 0;
        cutPayment();
    } else if (rumorDue()) {
        spreadZoneRumor();
    }
    DipSteps::handOver(outcome, false, true, false);
}

void DiplomaticCase::negotiate(const DiplomaticTalk& talk) {
    // The stronger of the two ratings sets the resistance: with military 3 and government 5 the
    // test is made against 5.
    const int opposition = talk.opposition == DiplomaticOpposition::SpiceOrGov
                               ? DipSteps::larger(zone->getSpiceRating(), zone->getGovRating())
                               : DipSteps::larger(zone->getMilitaryRating(), zone->getGovRating());
    const char* faction = factionName(zone->getFactionId());
    if (run.rollSkillSave(talk.skill, talk.attribute, opposition, talk.bonusDice)) {
        line(rowFormat(talk.passLine, faction));
        if (talk.option == kDiplomaticRumorAction) {
            addBonus(0.10f);
            line(rowFormat("We received a %s credit bonus from %s for achieving such advantageous terms.",
                           formatMoney(outcome.moneyDelta), run.getContact()->fullName().c_str()),
                 kDiplomaticCredits, DipSteps::GoldFont);
        }
        if (talk.passLoss > 0) {
            const int loss = halfPlusRandomHalf(talk.passLoss);
            // Subtracts from the change already in the outcome, while the escort and support
            // options overwrite that value with 0.
            outcome.againstFactionRepChange -= talk.halvePassLoss ? loss / 2 : loss;
        }
    } else {
        if (talk.option == kDiplomaticRumorAction) {
            // The time is set, not added, so whatever the outcome held before is replaced by 5
            // turns.
            outcome.elapsedTurns = 5;
        }
        line(rowFormat(talk.failLine, faction));
        // Among the options here, only a failed negotiation sets this flag.
        outcome.missionFailed = true;
        DipSteps::loseRep(outcome, talk.failLoss);
        run.postFailedTestLog(talk.failTitle);
    }
    DipSteps::handOver(outcome, talk.intimidate, talk.negotiate, false);
}

// Like the dignitary's escort this needs no test, but the payment is cut whatever action the step
// has.
void DiplomaticCase::escortDoctor() {
    line(
        rowFormat("We escorted %s to and from the daily medical ward and clinic visits, providing a safe haven on "
                  "our ship each night.",
                  itemName().c_str()));
    outcome.againstFactionRepChange = 0;
    cutPayment();
    DipSteps::handOver(outcome, false, false, false);
}

// Follows the same pattern as supporting talks, but tests medical skill against the zone's
// population rating, so crowded zones are harder.
void DiplomaticCase::visitClinics() {
    const int extraTurns = halfPlusRandomHalf(10);
    outcome.elapsedTurns += extraTurns + 10;
    if (run.rollSkillSave(DipSteps::Doctor, DipSteps::Wisdom, zone->getPopulationRating(), 0)) {
        line(
            rowFormat("We visited medical wards and clinics daily, and our hands-on assistance quickly proved "
                      "invaluable. %s was able to get the needed samples in only %s.",
                      itemName().c_str(), duration().c_str()));
        addBonus(0.15f);
        line(rowFormat("We received a %s credit bonus from %s for our good work.", formatMoney(outcome.moneyDelta),
                       itemName().c_str()),
             kDiplomaticCredits, DipSteps::GoldFont);
        outcome.againstFactionRepChange = 0;
    } else {
        line(
            rowFormat("The medical wards and clinics here are under-staffed and operating with limited resources. "
                      "Even with our best efforts, %s struggled to get the needed samples and we wasted an "
                      "additional %s.",
                      itemName().c_str(), duration().c_str()));
        // The failed visit still earns a gain of 1 and costs nothing with the opposing faction;
        // its real price is the lost time and the crew's health.
        outcome.forFactionRepGain = 1;
        outcome.againstFactionRepChange = 0;
        line(
            "Our people came too close to the sick and dying. It is guaranteed someone among our crew has caught "
            "the crimson pox.",
            "icon_prop_pox.png", DipSteps::RedFont);
        // Only the failed visit runs this check on the crew, right after the line that announces
        // the illness.
        run.getMissionMap()->checkCrewTraits(100, 0);
    }
    DipSteps::handOver(outcome, false, false, false);
}

}  // namespace

// The case object reads the run's step and zone when it is made, so these must already be set for
// the chosen option.
bool KVMissionDiplomaticOutcomes::resolve(KVZoneMissionRun& run, int optionId) {
    DiplomaticCase diplomatic(run);
    switch (optionId) {
    case 300:
        diplomatic.supportTalks();
        return true;
    case 301:
        diplomatic.escortDignitary();
        return true;
    case 308:
        diplomatic.escortDoctor();
        return true;
    case 309:
        diplomatic.visitClinics();
        return true;
    default:
        break;
    }
    // An option found neither in the switch nor in the table leaves the outcome untouched, and the
    // answer is still true.
    for (const DiplomaticTalk& talk : kDiplomaticTalks) {
        if (talk.option == optionId) {
            diplomatic.negotiate(talk);
        }
    }
    return true;
}
