/*
 * Lists the orders for picking up, escorting or dropping off a passenger, with one builder for
 * each step action from 120 to 129. A builder shows a step description where it has one, then adds
 * rows according to the zone's hall, palace and local contact, our standing and our money. Each
 * list keeps at least one order in a zone that offers nothing, mostly through a row without a
 * condition. Option ids in the fifties and sixties belong to KVMissionMeetingOutcomes; the 200s
 * and 401 do not. Pick-ups and drop-offs name the passenger through segmentDesc, the escorts
 * through itemName in their rows.
 */
#include "game/missionrun/KVMissionPassengerApproach.h"

#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

// An image file name given straight to addOptionRow, where the other plain rows of these builders
// pass a KVApproachIcon constant.
const char* const kPassengerIcon = "clist_result_passenger.png";

}  // namespace

// This switch alone ties an action number to a builder, so a new passenger step needs a case here.
// An action outside 120 to 129 answers false and adds no row.
bool KVMissionPassengerApproach::build(KVZoneMissionRun& run, int action) {
    KVMissionPassengerApproach kind(run);
    switch (action) {
    case 120:
        kind.buildPassengerWelcomeApproaches();
        return true;
    case 121:
        kind.buildSecretPassengerPickupApproaches();
        return true;
    case 122:
        kind.buildThreatenedPassengerPickupApproaches();
        return true;
    case 123:
        kind.buildWantedPassengerPickupApproaches();
        return true;
    case 124:
        kind.buildPassengerDropOffApproaches();
        return true;
    case 125:
        kind.buildSecretEscortApproaches();
        return true;
    case 126:
        kind.buildSanctionedEscortApproaches();
        return true;
    case 127:
        kind.buildHostileEscortApproaches();
        return true;
    case 128:
        kind.buildCovertPassengerPickupApproaches();
        return true;
    case 129:
        kind.buildCovertPassengerDropOffApproaches();
        return true;
    default:
        return false;
    }
}

KVMissionPassengerApproach::KVMissionPassengerApproach(KVZoneMissionRun& run) : terms(run) {}

// A friendly pick-up without a test on any row. The beer needs both a good standing and a hall,
// the palace meeting only a palace. With hall and palace but without the standing the list is 57
// and 55; with the standing it is 51, 57 and 55.
void KVMissionPassengerApproach::buildPassengerWelcomeApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string passenger = terms.segmentDesc();
    if (terms.wellKnown() && terms.spiceHall()) {
        run.addOptionRow("Meeting Over Spice Beer",
                         rowFormat("We will meet our new passenger, %s, over a spice beer in the hall. This relaxing "
                                   "meeting will be a morale booster.",
                                   passenger.c_str()),
                         "", 51, KVApproachIcon::SpiceGood);
    }
    if (terms.palace()) {
        run.addOptionRow("Diplomatic Meeting",
                         rowFormat("We will gain easy access to the palace, where we will meet %s with all pomp and "
                                   "circumstance. The Palace visit would be a Reputation booster.",
                                   passenger.c_str()),
                         "", 57, KVApproachIcon::RepGain);
    }
    // Has no condition, so the step offers an order even in a zone with neither hall nor palace.
    // Id 55 goes without a test, unlike the checkpoint row of the drop-off, which is 62 and tests
    // Tactics with Wisdom.
    run.addOptionRow("Security Checkpoint",
                     rowFormat("We will meet %s at a local security checkpoint, taking over the escort from the "
                               "officer there.",
                               passenger.c_str()),
                     "", 55, kPassengerIcon);
}

// The first three orders each hang on one feature of the zone and do not affect each other. A hall
// without a palace or a local contact gives 203 and 205; all three features together give 204,
// 206, 203 and 205.
void KVMissionPassengerApproach::buildSecretPassengerPickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string passenger = terms.segmentDesc();
    run.showStepDescription(rowFormat("Even on this world friendly to %s, we must meet %s in full secrecy.",
                                      terms.contactName().c_str(), passenger.c_str()),
                            "");
    // The search comes first and its answer gates the row, because localName and localTitle
    // describe the contact it found. Building the text ahead of this test would name a contact
    // that may not exist.
    if (terms.findLocalContact()) {
        terms.addInfluenceRow("Misdirection Visit",
                              rowFormat("We can get outside of the Vedurari' district by paying a visit to our local "
                                        "contact, %s. Once outside, we can quietly meet our escort. If we are caught, "
                                        "it will reflect badly on the %s, who will surely be displeased.",
                                        terms.localName().c_str(), terms.localTitle().c_str()),
                              204);
    }
    if (terms.palace()) {
        run.addSkillRow("Forged Papers",
                        rowFormat("We will modify our crew manifest to include a fake entry for our secret passenger. "
                                  "On our return from the palace, %s will casually join us before we move back "
                                  "through the security checkpoints.",
                                  passenger.c_str()),
                        KVApproachTest::Electronics, KVApproachTest::Charisma, 206);
    }
    // The same id and tests as the altercation in the escorts of actions 125 and 127. Only the
    // text differs, since the passenger comes in here and goes out there.
    if (terms.spiceHall()) {
        run.addSkillRow("Distracting Altercation",
                        rowFormat("A sudden burst of violence in the Spice Hall will draw all security forces' "
                                  "attention. It will the perfect moment for %s to slip into of the Spice Hall. If we "
                                  "are not careful, this could end in real violence.",
                                  passenger.c_str()),
                        KVApproachTest::Tactics, KVApproachTest::Strength, 203);
    }
    // The passenger is still outside the district, so the agents work inwards; the escorts pass
    // the opposite direction.
    addLocalAgentsRow(passenger, "into");
}

// Two factions play a part. The strike is expected from the step's against-faction, while the
// insult at the palace falls on the zone's faction; they come from different sources and need not
// be the same.
void KVMissionPassengerApproach::buildThreatenedPassengerPickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string passenger = terms.segmentDesc();
    run.showStepDescription(rowFormat("As soon as %s is under our protection, %s is guaranteed to try to strike.",
                                      passenger.c_str(), factionName(run.getMissionStep()->getAgainstFactionId())),
                            "");
    // Two wordings go in with a single id: an official visit that insults the zone's faction, and
    // a truce that leans on our Rep with it. Both texts are formatted before the call, whichever
    // one is used, so the values of both must be at hand each time.
    terms.addPalaceHandoverRow(
        "Official Visit", 60,
        rowFormat("Legally petitioning to legally assume protection over %s at the palace is a safe "
                  "option, but will be a visible and major insult to the %s.",
                  passenger.c_str(), terms.zoneFaction()),
        "Flag of Truce",
        rowFormat("While our mission is inimical to %s, we are well-known (%d Rep). We can arrange a "
                  "Palace visit, which is most likely to keep %s safe from harm.",
                  terms.zoneFaction(), terms.rep(), passenger.c_str()));
    if (terms.spiceHall()) {
        run.addOptionRow("Risky Spice Hall Meeting",
                         rowFormat("We can agree to assume protection over %s at the Spice Hall, but it is the "
                                   "perfect place for a deadly ambush.",
                                   passenger.c_str()),
                         "", 54, KVApproachIcon::SpiceWarn);
    }
    // Tied to neither palace nor hall, so a threatened passenger can be taken over in a bare zone
    // too, at the price of time and an insult.
    run.addOptionRow("Delay in the Starport",
                     rowFormat("Forcing the local authorities to come to our ship to legally hand over %s into our "
                               "custody is a safe option, but is both a political insult and may take weeks.",
                               passenger.c_str()),
                     "", 401, KVApproachIcon::Wait);
}

// The palace plays no part in this pick-up, and the hall changes only the wording of the last row.
// Disguise and waiting are listed on each call, the visit only with a local contact, so the list
// is 204, 200 and 205 or just 200 and 205.
void KVMissionPassengerApproach::buildWantedPassengerPickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string passenger = terms.segmentDesc();
    run.showStepDescription(rowFormat("Local security has a dragnet out for %s, so we will need to proceed with full "
                                      "secrecy.",
                                      passenger.c_str()),
                            "");
    // As in the secret pick-up of action 121, the search has to run before the contact's name and
    // title are read. The id 204 is the same as there.
    if (terms.findLocalContact()) {
        terms.addInfluenceRow("Contrived Visit",
                              rowFormat("We can get outside of the Vedurari' district by paying a visit to our local "
                                        "contact, %s. Once outside, we can quietly meet our passenger. If we are "
                                        "caught, it will reflect badly on %s, who will surely be displeased.",
                                        terms.localName().c_str(), terms.localTitle().c_str()),
                              204);
    }
    run.addSkillRow("Daring Disguise",
                    rowFormat("We could try employ a disguise and sneak %s right under the noses of the %s security "
                              "at the checkpoints.",
                              passenger.c_str(), terms.zoneFaction()),
                    KVApproachTest::Stealth, KVApproachTest::Quickness, 200);
    // Read once and used for the title, the verb and the place, so that the three agree. With a
    // hall the agents slip the passenger into the Spice Hall; without one they sneak the passenger
    // into the Starport.
    const bool hall = terms.spiceHall();
    // Written out here because addLocalAgentsRow has a fixed title and destination. Id 205 and the
    // fee share of 0.05 are the same in both, so a change to the price of waiting has to be made
    // in both places.
    run.addOptionRow(hall ? "Waiting over Spice Beer" : "Stew in the Starport",
                     rowFormat("The local agents will be able to %s %s into the %s eventually, it is only a matter of "
                               "time and credits. It will take days and upwards of %s to rely on the local agents to "
                               "get the job done.",
                               hall ? "slip" : "sneak", passenger.c_str(), hall ? "Spice Hall" : "Starport",
                               terms.fee(0.05f).c_str()),
                     "", 205, KVApproachIcon::Wait);
}

// Friendly orders come first and the checkpoint is only a fallback. Well known with hall and
// palace gives 51 and 52; well known with neither of them, or not well known at all, gives 62
// alone.
void KVMissionPassengerApproach::buildPassengerDropOffApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string passenger = terms.segmentDesc();
    // Records that a friendly row went in. A further friendly row has to set it too, or the
    // checkpoint would be listed beside it.
    bool welcomed = false;
    if (terms.wellKnown() && terms.spiceHall()) {
        run.addOptionRow("Parting Over Spice Beer",
                         rowFormat("We will part with %s over a spice beer in the hall. The relaxing hand off would "
                                   "be a morale booster.",
                                   passenger.c_str()),
                         "", 51, KVApproachIcon::SpiceGood);
        welcomed = true;
    }
    // Asks for standing as well as a palace, while the palace row of the welcome asks for the
    // palace alone. The ids differ too: 52 here, 57 there.
    if (terms.wellKnown() && terms.palace()) {
        run.addOptionRow("Diplomatic Delivery",
                         rowFormat("Our good reputation here will earn us easy access to the palace, where we will "
                                   "hand %s into the waiting hands of the local dignitaries. The Palace visit would be "
                                   "a Reputation booster.",
                                   passenger.c_str()),
                         "", 52, KVApproachIcon::RepGain);
        welcomed = true;
    }
    // Has to come last, because it depends on what was added above. It keeps the list from being
    // empty, and it is the only order of this step with a test.
    if (!welcomed) {
        run.addSkillRow("Security Checkpoint",
                        rowFormat("We will deliver %s to the officer at the nearest local security checkpoint, and "
                                  "from there the local authorities will assume responsibility.",
                                  passenger.c_str()),
                        KVApproachTest::Tactics, KVApproachTest::Wisdom, 62);
    }
}

// The conditions loosen down the list: the bribe has three, papers and altercation one each, the
// local agents none. A zone where we are well known, with a hall, no palace and enough money,
// gives 201, 203 and 205.
void KVMissionPassengerApproach::buildSecretEscortApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string item = terms.itemName();
    run.showStepDescription(rowFormat("Even on this world friendly to %s, we must hide %s's identity. Our escort must "
                                      "be shrouded in full secrecy.",
                                      terms.contactName().c_str(), item.c_str()),
                            "");
    // canPay and fee get the same 0.1, so the sum that was checked is the sum the text names;
    // change them together. The money is looked at last, and only where we are well known and
    // there is a hall.
    if (terms.wellKnown() && terms.spiceHall() && terms.canPay(0.1f)) {
        run.addSkillRow("Late Night Bribe",
                        rowFormat("In the early hours of the morning, we could bribe the friendly security guards "
                                  "(%d Rep) to turn a blind eye while %s slips out of the district. A sum of %s will "
                                  "be enough.",
                                  terms.rep(), item.c_str(), terms.fee(0.1f).c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Charisma, 201);
    }
    // The arguments follow the order of the placeholders: here the name comes before the Rep, in
    // the bribe above the Rep comes before the name. Swapping them would hand text to a number
    // placeholder.
    if (terms.palace()) {
        run.addSkillRow("Forged Papers",
                        rowFormat("We will modify our crew manifest to include a fake name for %s as we visit the "
                                  "palace. The friendly local authorities (%d Rep) are unlikely to give us any "
                                  "trouble.",
                                  item.c_str(), terms.rep()),
                        KVApproachTest::Electronics, KVApproachTest::Charisma, 206);
    }
    if (terms.spiceHall()) {
        run.addSkillRow("Distracting Altercation",
                        rowFormat("The threat of violence in the Spice Hall will draw all security forces' attention. "
                                  "It will be the perfect moment for %s to slip out of the Spice Hall. If we are not "
                                  "careful, this could end in real violence.",
                                  item.c_str()),
                        KVApproachTest::Tactics, KVApproachTest::Strength, 203);
    }
    addLocalAgentsRow(item, "out of");
}

// The counterpart of the threatened pick-up of action 122: a palace hand-over, the hall with its
// risk of an ambush, and the delay that needs nothing from the zone.
void KVMissionPassengerApproach::buildSanctionedEscortApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string item = terms.itemName();
    run.showStepDescription(
        rowFormat("While we are legally sanctioned to escort %s, we must be wary of betrayal.", item.c_str()), "");
    // Passes id 58 where the threatened pick-up passes 60, although the two titles are the same.
    // The id is what separates signing a passenger over from taking one in.
    terms.addPalaceHandoverRow(
        "Official Visit", 58,
        rowFormat("Legally petitioning to bring %s to the Palace is the safest route, but will be a "
                  "visible and major insult to the %s.",
                  item.c_str(), terms.zoneFaction()),
        "Flag of Truce",
        rowFormat("While our mission is inimical to the %s, we are well-known (%d Rep). We can "
                  "arrange a Palace visit, which is most likely to keep %s safe from harm.",
                  terms.zoneFaction(), terms.rep(), item.c_str()));
    // Shares id 54 and the warning icon with the risky hall meeting of the threatened pick-up, so
    // a change to how 54 plays out concerns both steps.
    if (terms.spiceHall()) {
        run.addOptionRow("Spice Hall Escort",
                         rowFormat("We can agree to meet the local authorities in the Spice Hall to sign over %s, but "
                                   "it is the perfect place to set an ambush.",
                                   item.c_str()),
                         "", 54, KVApproachIcon::SpiceWarn);
    }
    run.addOptionRow("Delay in the Starport",
                     rowFormat("Forcing the local authorities to come to our ship to legally take %s into their "
                               "custody is a safe option, but is both a political insult and may take weeks.",
                               item.c_str()),
                     "", 401, KVApproachIcon::Wait);
}

// The ways out through the district's security are nested under the hall test. With hall, palace
// and money the list is 201, 206, 203, 207 and 205; without a hall it shrinks to 207 and 205, even
// if there is a palace.
void KVMissionPassengerApproach::buildHostileEscortApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string item = terms.itemName();
    // The description takes the segment's text, while the rows below take the item name. These are
    // two separate strings, so the wording of one does not follow the other.
    run.showStepDescription(rowFormat("Threats loom in every shadow here, as we must sneak %s through this hostile "
                                      "zone.",
                                      terms.segmentDesc().c_str()),
                            "");
    if (terms.spiceHall()) {
        // No standing is asked here, unlike the bribe of the secret escort; money alone decides.
        // The 0.1 of this check has to match the 0.1 of the fee in the text.
        if (terms.canPay(0.1f)) {
            run.addSkillRow("Late Night Bribe",
                            rowFormat("In the early hours of the morning, we could bribe the security to allow %s "
                                      "alone to slip out of the Spice Hall. A sum of %s will be enough.",
                                      item.c_str(), terms.fee(0.1f).c_str()),
                            KVApproachTest::Negotiate, KVApproachTest::Charisma, 201);
        }
        // Sits inside the hall block, so a palace alone is not enough. The secret escort lists the
        // same id 206 on the strength of the palace alone.
        if (terms.palace()) {
            run.addSkillRow("Forged Papers",
                            rowFormat("We will modify our crew manifest to include a fake entry for %s as we visit "
                                      "the palace. The hostile local authorities are sure to scrutinize our papers.",
                                      item.c_str()),
                            KVApproachTest::Electronics, KVApproachTest::Charisma, 206);
        }
        run.addSkillRow("Distracting Altercation",
                        rowFormat("A threat of violence in the Spice Hall will draw all the security force's "
                                  "attention. It will be the perfect moment for %s to slip out of the Spice Hall. If "
                                  "we are not careful, this could end in real violence.",
                                  item.c_str()),
                        KVApproachTest::Tactics, KVApproachTest::Strength, 203);
    }
    // Stands outside the hall block, so a hostile zone without a hall still offers more than
    // waiting. The row has no test; its icon announces a crew combat.
    run.addOptionRow("Violent Misdirection",
                     rowFormat("We will start a real and deadly fight at a security checkpoint with the local FDF. If "
                               "we are successful, then %s will slip past security during the violence.",
                               item.c_str()),
                     "", 207, KVApproachIcon::CrewCombat);
    addLocalAgentsRow(item, "out of");
}

// Only the two texts are made here. Titles, tests and ids come from addWatchedRows, so the covert
// pick-up and drop-off can differ in nothing but their wording. Neither zone nor standing is
// asked, and both orders are listed on each call.
void KVMissionPassengerApproach::buildCovertPassengerPickupApproaches() {
    const std::string passenger = terms.segmentDesc();
    addWatchedRows(rowFormat("We will meet %s at a local security checkpoint. Meeting in the open is risky, because it "
                             "gives enemy agents an opportunity to strike.",
                             passenger.c_str()),
                   rowFormat("During a casual trip to the Spice Hall, %s will quietly blend in among our crew, and "
                             "hopefully avoid being detected by watching enemy eyes.",
                             passenger.c_str()));
}

// Ends in the same ids, 62 and 63, as the covert pick-up, so the id does not tell whether the
// passenger is coming or going.
void KVMissionPassengerApproach::buildCovertPassengerDropOffApproaches() {
    const std::string passenger = terms.segmentDesc();
    addWatchedRows(rowFormat("We will quietly leave %s near a local security checkpoint. Meeting in the open is "
                             "risky, because it gives enemy agents an opportunity to strike.",
                             passenger.c_str()),
                   rowFormat("During a casual trip to the Spice Hall, %s will quietly slip away from our crew, and "
                             "hopefully avoid being detected by watching enemy eyes.",
                             passenger.c_str()));
}

// The direction lands in the middle of the sentence, so it must read on from the name and lead
// into "the controlled district": "into" for the secret pick-up, "out of" for the escorts. The row
// has no condition and closes the lists of actions 121, 125 and 127. Its fee share of 0.05 is half
// that of the late night bribe, and the text gives it as an upper limit.
void KVMissionPassengerApproach::addLocalAgentsRow(const std::string& who, const char* direction) {
    terms.screen().addOptionRow(
        "Rely on Local Agents",
        rowFormat("Eventually, the %s's local agents will be able to arrange a way to get %s "
                  "%s the controlled district. It will take time and money, up to %s from our "
                  "pay.",
                  terms.contactTitle().c_str(), who.c_str(), direction, terms.fee(0.05f).c_str()),
        "", 205, KVApproachIcon::Wait);
}

// Takes finished texts, so the callers fill in the passenger's name before the call. Id 62 with
// Tactics and Wisdom is also the fallback of the open drop-off of action 124; a change to its
// title or tests has to be made there too if the two are to stay alike.
void KVMissionPassengerApproach::addWatchedRows(const std::string& checkpointText, const std::string& sneakText) {
    KVZoneMissionRun& run = terms.screen();
    run.addSkillRow("Security Checkpoint", checkpointText, KVApproachTest::Tactics, KVApproachTest::Wisdom, 62);
    run.addSkillRow("Spice Hall Sneak", sneakText, KVApproachTest::Stealth, KVApproachTest::Charisma, 63);
}
