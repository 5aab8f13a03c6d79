/*
 * Turns a step action into order rows on the mission run's screen: the dispatcher picks one
 * builder, and the builder adds rows whose texts are filled with names, Rep and money read through
 * terms. This code rolls and pays nothing itself; a row carries its option id and, for a skill
 * row, its pair of tests. Step actions and option ids are separate sets of numbers that overlap:
 * action 301 lists the brokering rows, while option id 301 is the escort row. Some rows share an
 * id and differ only in wording, so a change to an id has to be checked against its other rows.
 */
#include "game/missionrun/KVMissionNegotiationApproach.h"

#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

// Used only when half the payment is zero. It is no minimum: a payment of 3000 gives a bribe of
// 1500, well below this sum.
constexpr int kNegotiationNoPaymentBribe = 5600;

}  // namespace

// The helper object lives only for this call, so the list of rows must be complete when the
// builder returns. An action outside the cases answers false before any row is added, which leaves
// the caller free to try another family of steps.
bool KVMissionNegotiationApproach::build(KVZoneMissionRun& run, int action) {
    KVMissionNegotiationApproach kind(run);
    switch (action) {
    case 300:
        kind.buildShipConfrontationApproaches();
        return true;
    case 301:
        kind.buildNegotiationApproaches();
        return true;
    case 302:
        kind.buildEscortedNegotiationApproaches();
        return true;
    case 303:
    // Both summit actions get the same rows; the builder is not told which of the two it serves.
    case 305:
        kind.buildSummitEscortApproaches();
        return true;
    default:
        return false;
    }
}

KVMissionNegotiationApproach::KVMissionNegotiationApproach(KVZoneMissionRun& run) : terms(run) {}

// Integer division drops the odd credit: 9001 gives 4500. A payment of 0 or 1 halves to 0 and so
// gives 5600, while 2 gives 1. It needs no run, so other code that has the payment can get the
// same sum as the row's text.
int KVMissionNegotiationApproach::confrontationBribe(int payment) {
    const int half = payment / 2;
    return half != 0 ? half : kNegotiationNoPaymentBribe;
}

// Needs a current step on the run, because its payment prices the bribe. Strike, threat and bribe
// do not depend on the zone or our standing and are added on each call; the talent rows go in
// between the strike and the two tested orders.
void KVMissionNegotiationApproach::buildShipConfrontationApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string target = terms.segmentDesc();
    run.addOptionRow(
        "Preemptive Strike",
        rowFormat("Without offering any explanation or warning, we close to combat range with %s!", target.c_str()), "",
        500, "clist_result_attack.png");
    run.addTalentRows();
    run.addSkillRow("Retreat or Die",
                    rowFormat("We will make it clear that if %s fails to comply, we will not hesitate to tear their "
                              "ship apart in battle. We shall be able to avoid violence if we are sufficiently "
                              "intimidating.",
                              target.c_str()),
                    KVApproachTest::Intimidate, KVApproachTest::Resilience, 501);
    // A payment of 8000 makes this text offer 4000. Code that charges the bribe has to use
    // confrontationBribe with the same payment, or the charge and the quoted sum will differ.
    run.addSkillRow("Bribery",
                    rowFormat("Few Captains turn up their noses at a solid sum of credits. We could offer %s a sum of "
                              "%s and hope to avoid violence.",
                              target.c_str(), formatMoney(confrontationBribe(run.getMissionStep()->getPayment()))),
                    KVApproachTest::Negotiate, KVApproachTest::Charisma, 503);
}

// Standing changes the wording and, at a palace, the option ids, but not the tests: brokering is
// Negotiate with Wisdom, the forceful order Command with Charisma and the threat Intimidate with
// Resilience in both lists.
void KVMissionNegotiationApproach::buildNegotiationApproaches() {
    if (terms.wellKnown()) {
        addNegotiationRowsAsFriend();
    } else {
        addNegotiationRowsAsStranger();
    }
}

// Without a palace this gives 304 and 305, with one 304, 306 and 305. The hall broker and the
// palace negotiation share 304, so the id alone does not tell where the meeting takes place.
void KVMissionNegotiationApproach::addNegotiationRowsAsStranger() {
    KVZoneMissionRun& run = terms.screen();
    const std::string contact = terms.contactName();
    if (!terms.palace()) {
        run.addSkillRow("Broker in the Hall",
                        rowFormat("We will meet the dignitaries in the Spice Hall, where we will arbitrate carefully "
                                  "on %s's behalf.",
                                  contact.c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Wisdom, 304);
    } else {
        run.addSkillRow("Tense Negotiation",
                        rowFormat("We will petition for a summit at the Palace, where we will argue on %s's behalf.",
                                  contact.c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Wisdom, 304);
        run.addSkillRow("Commanding Air",
                        rowFormat("We will petition for a summit at the Palace, where we will waste no time laying "
                                  "out %s's demands in a forceful and commanding fashion.",
                                  contact.c_str()),
                        KVApproachTest::Command, KVApproachTest::Charisma, 306);
    }
    // Stands after the palace branch, so it is listed with or without a palace. The percent sign
    // is doubled because the text is a format string: the player reads 10%, while a single sign
    // would start a placeholder.
    run.addSkillRow("Threatening Demands",
                    rowFormat("We will meet the dignitaries in the Spice Hall, where we will push our demands without "
                              "compromise. This may increase our payment by 10%% but also increase our Reputation "
                              "loss with %s.",
                              terms.zoneFaction()),
                    KVApproachTest::Intimidate, KVApproachTest::Resilience, 305);
}

// The Rep is read once and printed in each text as the reason for the easy access. With a palace
// the ids are 302, 303 and 305; without one they are 304 and 305, the same as a stranger's.
void KVMissionNegotiationApproach::addNegotiationRowsAsFriend() {
    KVZoneMissionRun& run = terms.screen();
    const std::string contact = terms.contactName();
    const int rep = terms.rep();
    if (!terms.palace()) {
        run.addSkillRow("Broker in the Hall",
                        rowFormat("Our high Reputation (%d Rep) and friendly status will enable a safe and secure "
                                  "meeting in the Spice Hall where we will work on %s's behalf.",
                                  rep, contact.c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Wisdom, 304);
    } else {
        run.addSkillRow("Careful Negotiation",
                        rowFormat("Our high Reputation (%d Rep) and friendly status will get us quick access to the "
                                  "Palace for the negotiation where we will work on %s's behalf.",
                                  rep, contact.c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Wisdom, 302);
        run.addSkillRow("Take Charge",
                        rowFormat("Our high Reputation (%d Rep) and friendly status will get us quick access to the "
                                  "Palace, where we will waste no time laying out %s's demands in a forceful and "
                                  "commanding fashion.",
                                  rep, contact.c_str()),
                        KVApproachTest::Command, KVApproachTest::Charisma, 303);
    }
    // The zone's faction fills two places, first as the side that knows us and then as the side
    // whose Rep we lose, so it is passed twice.
    run.addSkillRow("Threatening Debate",
                    rowFormat("Our high Reputation (%d Rep) with %s will secure a Spice Hall meeting, where we will "
                              "champion our demands. This may increase our payment by 10%% but also increase our "
                              "Reputation loss with %s.",
                              rep, terms.zoneFaction(), terms.zoneFaction()),
                    KVApproachTest::Intimidate, KVApproachTest::Resilience, 305);
}

// The palace changes only a phrase here, not the list: both orders are added either way. The side
// we take at the table is the mission's own faction, read from the mission and not from the step
// or the zone.
void KVMissionNegotiationApproach::buildEscortedNegotiationApproaches() {
    addEscortRow("This low risk option will mitigate our Reputation loss.");
    const std::string guest = terms.itemName();
    const char* missionFaction = factionName(terms.screen().getMission()->getFactionId());
    terms.screen().addSkillRow(
        "Join Negotiation",
        rowFormat("We will accompany %s %s and join in at the negotiation table on %s's side. If we succeed in "
                  "helping, we could increase our pay by 15%%, but a failure will cause additional Reputation loss.",
                  guest.c_str(), terms.palace() ? "to the Palace" : "to the meeting in the Spice Hall", missionFaction),
        KVApproachTest::Negotiate, KVApproachTest::Charisma, 300);
}

// Uses the same ids, 301 and 300, as the escorted negotiation, yet the texts announce other costs:
// here a failure shrinks the Rep gain, there it adds to a Rep loss. The id alone does not say
// which of the two applies.
void KVMissionNegotiationApproach::buildSummitEscortApproaches() {
    addEscortRow("This low risk option will reduce our pay and Reputation gain.");
    terms.screen().addSkillRow(
        "Join Negotiation",
        rowFormat("We will accompany %s to the summit and join in at the negotiation table on %s's side. If we "
                  "succeed in helping, we could increase our pay by 15%%, but a failure will reduce our Reputation "
                  "gain significantly.",
                  terms.itemName().c_str(), factionName(terms.screen().getMission()->getFactionId())),
        KVApproachTest::Negotiate, KVApproachTest::Charisma, 300);
}

// The ending is the one part that varies between the step kinds. It goes in as an argument and not
// as part of the format, so a percent sign in it would need no doubling. The row has no test, and
// its icon is the Rep loss one for the summit steps too.
void KVMissionNegotiationApproach::addEscortRow(const char* ending) {
    terms.screen().addOptionRow("Escort Negotiator",
                                rowFormat("%s is an accomplished negotiator. We will escort our guest safely to the "
                                          "meeting, but nothing more. %s",
                                          terms.itemName().c_str(), ending),
                                "", 301, KVApproachIcon::RepLoss);
}
