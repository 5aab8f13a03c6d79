/*
 * Turns a prisoner step's action number into the rows of orders offered on the screen. build makes
 * a short-lived object around the run and calls one builder, which shows the step's description
 * and then adds rows worded from terms. The handovers in chains meet in addCustodyRows, smuggling
 * steps share the bribe and agents helpers, and the two steps that start from a grav's cell share
 * addExtractionRows. Nothing is remembered between steps: standing, money and zone facilities are
 * asked of terms while the rows are built. The number given with a row is an option id, a separate
 * series from the step actions.
 */
#include "game/missionrun/KVMissionPrisonerApproach.h"

#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

// A format with one %s for the prisoner. Users run it through rowFormat first and then join it to
// their own opening sentence, so that opening is plain text and is not formatted.
const char* const kPrisonerViolence =
    "Our best hope is to start a deadly fight at a security checkpoint and use the distraction to spirit %s past "
    "empty checkpoints.";

}  // namespace

// Picks the builder by action number. An action outside the cases returns false before a
// description or row is added, so the screen is left as it was. The object lives only for this
// call; what it adds goes straight into the run.
bool KVMissionPrisonerApproach::build(KVZoneMissionRun& run, int action) {
    KVMissionPrisonerApproach kind(run);
    switch (action) {
    case 200:
        kind.buildPrisonerDeliveryApproaches();
        return true;
    case 201:
    // Story step 1303 gets exactly the rows of 201, so a change to that builder changes both
    // steps.
    case 1303:
        kind.buildPrisonerSmuggleApproaches();
        return true;
    case 202:
        kind.buildWarrantDeliveryApproaches();
        return true;
    case 203:
        kind.buildHostageSmuggleApproaches();
        return true;
    case 204:
        kind.buildPrisonerCustodyApproaches();
        return true;
    case 205:
        kind.buildPrisonerExtractionApproaches();
        return true;
    case 206:
        kind.buildLawfulCustodyApproaches();
        return true;
    case 207:
        kind.buildPrisonerRetrievalApproaches();
        return true;
    default:
        return false;
    }
}

// Only binds terms to the run, which the builders get back through terms.screen(). No row is added
// until a builder is called, which is why build can construct this before it knows the action.
KVMissionPrisonerApproach::KVMissionPrisonerApproach(KVZoneMissionRun& run) : terms(run) {}

void KVMissionPrisonerApproach::buildPrisonerDeliveryApproaches() {
    const std::string prisoner = terms.segmentDesc();
    terms.screen().showStepDescription(
        rowFormat("%s rots in our prison cell while the local military and dignitaries eagerly await.",
                  prisoner.c_str()),
        "");
    // All four texts are filled in before the standing is known; addCustodyRows shows one or two
    // of them and drops the rest. A new field in CustodyTexts has to be filled here and in the
    // custody builder for 204.
    CustodyTexts texts;
    texts.march = rowFormat("We can deliver %s in chains to the local security officers at their headquarters.",
                            prisoner.c_str());
    texts.procession = rowFormat(
        "Marching the chained %s all the way to the palace to hand over to the highest "
        "ranking officials will gain us great esteem. A Palace visit would be a Reputation "
        "booster.",
        prisoner.c_str());
    texts.permit = rowFormat(
        "We can apply for a permit to visit the palace and use the opportunity to march the "
        "chained %s in a public spectacle. Obtaining a permit may take weeks but would be a "
        "Reputation booster.",
        prisoner.c_str());
    texts.checkpoint = rowFormat(
        "We will deliver %s in chains to the officer at the nearest local security "
        "checkpoint, and from there the local authorities will assume responsibility.",
        prisoner.c_str());
    addCustodyRows(texts);
}

// The reverse of the delivery: the prisoner comes from the authorities to our ship. Both
// directions go through addCustodyRows and so carry the same option ids; in this class only the
// texts tell them apart.
void KVMissionPrisonerApproach::buildPrisonerCustodyApproaches() {
    const std::string prisoner = terms.segmentDesc();
    terms.screen().showStepDescription("", "");
    CustodyTexts texts;
    texts.march =
        "Being well-known here, we could arrange to take command of the prisoner at the well-armed and protected "
        "security headquarters.";
    texts.procession =
        "Taking command of the criminal at the palace and staging a public procession back to our ship will gain us "
        "great esteem. A Palace visit would be a Reputation booster.";
    texts.permit = rowFormat(
        "We can apply for a permit to take charge of the prisoner at the palace and then march "
        "the chained %s back to our ship in a public spectacle. Obtaining a permit may take weeks "
        "but would be a Reputation booster.",
        prisoner.c_str());
    texts.checkpoint = rowFormat(
        "The local authorities will meet us at a security checkpoint with %s in chains. From "
        "there, the prisoner will be our responsibility.",
        prisoner.c_str());
    addCustodyRows(texts);
}

// Standing is tested first, then the palace. Well known with a palace gives option 52 alone, and
// without one option 61 alone. Not well known gives 57 and 62 where there is a palace, and just 62
// where there is none. Each path adds at least one row.
void KVMissionPrisonerApproach::addCustodyRows(const CustodyTexts& texts) {
    KVZoneMissionRun& run = terms.screen();
    if (terms.wellKnown()) {
        if (terms.palace()) {
            run.addOptionRow("Public Procession", texts.procession, "", 52, KVApproachIcon::RepGain);
        } else {
            run.addOptionRow("Security March", texts.march, "", 61, KVApproachIcon::RepGain);
        }
        // Ends the list here, so a crew that is well known is not offered the permit or the
        // checkpoint as well.
        return;
    }
    if (terms.palace()) {
        run.addOptionRow("Public Procession", texts.permit, "", 57, KVApproachIcon::RepGain);
    }
    // Outside the palace test on purpose of the fallback: it is the one row that needs neither
    // standing nor a palace. It is a Tactics and Wisdom test, where the march, procession and
    // permit are plain options.
    run.addSkillRow("Security Checkpoint", texts.checkpoint, KVApproachTest::Tactics, KVApproachTest::Wisdom, 62);
}

// Rows appear in the order bribe, forged papers, violence, agents. The spice hall is tested twice
// to keep the palace row between the two rows that depend on the hall.
void KVMissionPrisonerApproach::buildPrisonerSmuggleApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string prisoner = terms.segmentDesc();
    run.showStepDescription(rowFormat("%s is rotting in our cell, while we figure out a way to sneak the prisoner "
                                      "past local security.",
                                      prisoner.c_str()),
                            "");
    if (terms.spiceHall()) {
        // The sum in this text is the 0.25 share, and addSpiceHallBribes tests canPay with the
        // same share. Change both together, or the row would quote a price other than the one
        // checked. The text is built even when the row ends up not being shown.
        addSpiceHallBribes(
            rowFormat("In the early morning, we could bribe the unsympathetic security officer on "
                      "duty to allow us to slip our chained prisoner out of the controlled district. "
                      "Such a transgression will require a larger sum. %s will be enough.",
                      terms.fee(0.25f).c_str()));
    }
    // Depends on the palace alone, because the visit is the pretext for the altered manifest. The
    // Rep figure is only printed in the text; it is not compared with anything here.
    if (terms.palace()) {
        run.addSkillRow("Forged Papers",
                        rowFormat("We will modify our crew manifest to include a fake name for %s as we visit the "
                                  "palace. The friendly local authorities (%d Rep) are unlikely to give us any "
                                  "trouble.",
                                  prisoner.c_str(), terms.rep()),
                        KVApproachTest::Electronics, KVApproachTest::Charisma, 206);
    }
    if (terms.spiceHall()) {
        run.addOptionRow("Untimely Violence",
                         "Moving a prisoner securely without being seen is a major challenge. " +
                             rowFormat(kPrisonerViolence, prisoner.c_str()),
                         "", 207, KVApproachIcon::CrewCombat);
    }
    // Added without a condition, so this step has an order to offer even in a zone with no spice
    // hall or palace.
    addLocalAgentsRow();
}

// The prisoner goes by two names here: itemName in the warrant, palace and starport texts,
// segmentDesc in the checkpoint text. The checkpoint and the starport wait are added whatever the
// zone or our standing.
void KVMissionPrisonerApproach::buildWarrantDeliveryApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string prisoner = terms.segmentDesc();
    const std::string item = terms.itemName();
    run.showStepDescription(rowFormat("While we hold a warrant for the delivery of our prisoner %s, we must be wary "
                                      "of betrayal.",
                                      item.c_str()),
                            "");
    // Hands over both wordings, the formal petition with option 58 and the one for a crew that is
    // well known. The choice between them is left to terms, so standing is not tested in this
    // builder.
    terms.addPalaceHandoverRow("Formal Incarceration", 58,
                               rowFormat("Officially petitioning to deliver the prisoner to the Palace guard will "
                                         "leave a paper trail that will safeguard %s, but is a political insult to %s.",
                                         item.c_str(), terms.zoneFaction()),
                               "Lawful Warrant",
                               rowFormat("While our prisoner's arrival is inimical to %s, we are well-known (%d Rep). "
                                         "We can arrange a hand-off to the Palace guard, which is most likely to keep "
                                         "%s safe from harm.",
                                         terms.zoneFaction(), terms.rep(), item.c_str()));
    run.addSkillRow("Security Checkpoint",
                    rowFormat("We will deliver %s in chains to the officer at the nearest local security checkpoint, "
                              "and from there the local authorities will assume responsibility.",
                              prisoner.c_str()),
                    KVApproachTest::Tactics, KVApproachTest::Wisdom, 62);
    run.addOptionRow("Delay in the Starport",
                     rowFormat("Forcing the local authorities to come to our ship to legally take %s into their "
                               "custody is a safe option, but is both a political insult and they may drag their feet "
                               "for weeks.",
                               item.c_str()),
                     "", 401, KVApproachIcon::Wait);
}

// The hostage variant has its own bribes, dearer than those of the other smuggling steps and not
// tied to a spice hall. Only the violence row asks for the hall, and the agents row closes the
// list unconditionally.
void KVMissionPrisonerApproach::buildHostageSmuggleApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string prisoner = terms.segmentDesc();
    run.showStepDescription(rowFormat("%s is rotting in our cell, while we devise a plan to get a restrained hostage "
                                      "past hostile security.",
                                      prisoner.c_str()),
                            "");
    // At most one bribe is offered. Not well known costs a 0.5 share and gives option 209; well
    // known costs 0.25 and gives 208. A crew that is not known and can pay 0.25 but not 0.5 gets
    // neither, since the second branch asks for standing too.
    if (!terms.wellKnown() && terms.canPay(0.5f)) {
        run.addSkillRow("Staggering Bribe",
                        rowFormat("The hostile security officers are going to be hard to bribe. In the dead of night, "
                                  "we can try to pay them off to allow us to move our prisoner out of the controlled "
                                  "district. The heaping sum of %s will be required.",
                                  terms.fee(0.5f).c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Charisma, 209);
    } else if (terms.wellKnown() && terms.canPay(0.25f)) {
        // Same title as the row in addSympatheticBribe but not the same order: here the share is
        // 0.25 with option 208, there 0.1 with option 201. Across this class 201 goes with 0.1,
        // 208 with 0.25 and 209 with 0.5.
        run.addSkillRow("Sympathetic Bribe",
                        rowFormat("In the early hours of the morning, we could bribe the friendly security guards (%d "
                                  "Rep) to turn a blind eye as a chained prisoner passes the checkpoint. A large sum "
                                  "of %s will be required to pay off the entire security detail.",
                                  terms.rep(), terms.fee(0.25f).c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Charisma, 208);
    }
    if (terms.spiceHall()) {
        // Titled differently from the violence row of the other steps, yet it carries the same
        // option 207.
        run.addOptionRow("Straight Violence",
                         "Moving a prisoner securely without being seen is a major challenge. " +
                             rowFormat(kPrisonerViolence, prisoner.c_str()),
                         "", 207, KVApproachIcon::CrewCombat);
    }
    addLocalAgentsRow();
}

void KVMissionPrisonerApproach::buildPrisonerExtractionApproaches() {
    addExtractionRows();
}

// The extraction rows come first because they also set the step's description; this builder only
// adds the wait below them.
void KVMissionPrisonerApproach::buildPrisonerRetrievalApproaches() {
    addExtractionRows();
    // Worded separately from addLocalAgentsRow because the prisoner is brought to our ship, not
    // out of the district. The option is 205 in both, with the same 0.05 share. That 205 is the
    // option id and has nothing to do with step action 205.
    terms.screen().addOptionRow(
        "Delay in Starport",
        rowFormat("Eventually, the %s's local agents will be able to arrange a way to get %s "
                  "to our ship, even under lock and key. It will take time and money, up to %s "
                  "from our pay.",
                  terms.contactTitle().c_str(), terms.segmentDesc().c_str(), terms.fee(0.05f).c_str()),
        "", 205, KVApproachIcon::Wait);
}

// Shows the description as well as the rows, so callers must not show one of their own first. The
// prisoner starts outside the controlled district, which is why the bribe text says into the
// district where the smuggling step says out of it.
void KVMissionPrisonerApproach::addExtractionRows() {
    KVZoneMissionRun& run = terms.screen();
    const std::string prisoner = terms.segmentDesc();
    run.showStepDescription(rowFormat("%s is rotting in a grav's cell outside of the controlled district, while we "
                                      "figure out a way to sneak the prisoner past local security to our ship.",
                                      prisoner.c_str()),
                            "");
    if (terms.spiceHall()) {
        // As in the smuggling step, the sum quoted must stay at the 0.25 share that
        // addSpiceHallBribes checks.
        addSpiceHallBribes(
            rowFormat("In the early morning, we could bribe the unsympathetic security officer on "
                      "duty to allow us to slip our chained prisoner into the controlled district. "
                      "We'll need further bribes along the way, and a large sum of %s would be "
                      "required.",
                      terms.fee(0.25f).c_str()));
    }
    // Needs an exchange in the zone, not a spice hall, so it can stand beside the bribe and
    // violence rows or without them. It tests Negotiate with Resilience, unlike the bribes, which
    // use Charisma.
    if (terms.exchange()) {
        run.addSkillRow("Secretive Cargo",
                        rowFormat("In a visit to the Exchange, we will purchase a certain crate of cargo from a "
                                  "merchant who is willing to work with us. Crammed inside will be our prisoner, and "
                                  "we will bribe our way through any security. A sum of %s will be required.",
                                  terms.fee(0.1f).c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Resilience, 600);
    }
    if (terms.spiceHall()) {
        run.addOptionRow("Untimely Violence",
                         "Moving a prisoner through the starport to our ship without being seen is a major "
                         "challenge. " +
                             rowFormat(kPrisonerViolence, prisoner.c_str()),
                         "", 207, KVApproachIcon::CrewCombat);
    }
}

void KVMissionPrisonerApproach::buildLawfulCustodyApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string prisoner = terms.segmentDesc();
    const std::string item = terms.itemName();
    // The faction named here comes from the mission step's against-faction, while the palace text
    // below names the zone's faction; the two need not be the same. The run must have a current
    // step, as the pointer is used without a null check.
    run.showStepDescription(
        rowFormat("The %s are compelled by law to turn the %s over, but we must be wary of foul play.",
                  factionShortName(run.getMissionStep()->getAgainstFactionId()), prisoner.c_str()),
        "");
    terms.addPalaceHandoverRow("Formal Transfer", 58,
                               rowFormat("Officially filing paperwork for a public transfer of the prisoner by the "
                                         "Palace guard will leave a paper trail that will safeguard %s, but is a "
                                         "political insult to %s.",
                                         item.c_str(), terms.zoneFaction()),
                               "Lawful Warrant",
                               rowFormat("Luckily we are well-known (%d Rep) here which will help avoid trouble "
                                         "during the pickup. We can arrange a hand-off to the Palace guard, which is "
                                         "most likely to keep %s safe from harm.",
                                         terms.rep(), prisoner.c_str()));
    run.addSkillRow("Security Checkpoint",
                    rowFormat("The local authorities will meet us at a security checkpoint with %s in chains, but "
                              "once the hand-off is complete, the prisoner is our responsibility to safeguard.",
                              prisoner.c_str()),
                    KVApproachTest::Tactics, KVApproachTest::Wisdom, 62);
    // The same option 401 as the starport delay of the warrant delivery, with the direction of the
    // handover reversed in the text.
    run.addOptionRow("Wait in the Starport",
                     rowFormat("Forcing the local authorities to come to our ship to legally deposit %s into our "
                               "custody is a safe option, but is both a political insult and they may drag their feet "
                               "for weeks.",
                               item.c_str()),
                     "", 401, KVApproachIcon::Wait);
}

// At the spice hall: the costly bribe where we are not known, the friendly
// one where we are.
void KVMissionPrisonerApproach::addSpiceHallBribes(const std::string& uphillText) {
    // Offers one bribe at most, because this row needs us not to be well known and the sympathetic
    // one needs the opposite. With money for a 0.1 share but not for 0.25, an unknown crew gets no
    // bribe, while a known one still gets option 201. The caller checks for the spice hall.
    if (!terms.wellKnown() && terms.canPay(0.25f)) {
        terms.screen().addSkillRow("Uphill Bribe", uphillText, KVApproachTest::Negotiate, KVApproachTest::Charisma,
                                   208);
    }
    addSympatheticBribe();
}

// Returns without a row when either standing or money is lacking. The share appears twice, in
// canPay and in the sum printed in the text, and both must stay equal.
void KVMissionPrisonerApproach::addSympatheticBribe() {
    if (!terms.wellKnown() || !terms.canPay(0.1f)) {
        return;
    }
    terms.screen().addSkillRow("Sympathetic Bribe",
                               rowFormat("In the early hours of the morning, we could bribe the friendly security "
                                         "guards (%d Rep) to turn a blind eye as a chained prisoner passes the "
                                         "checkpoint. A sum of %s will be enough.",
                                         terms.rep(), terms.fee(0.1f).c_str()),
                               KVApproachTest::Negotiate, KVApproachTest::Charisma, 201);
}

// No canPay test: the text describes the cost as coming out of our pay, up to a 0.05 share, so
// cash in hand does not matter for offering the row.
void KVMissionPrisonerApproach::addLocalAgentsRow() {
    terms.screen().addOptionRow(
        "Rely on Local Agents",
        rowFormat("Eventually, the %s's local agents will be able to arrange a way to get %s "
                  "out of the controlled district, even under lock and key. It will take time "
                  "and money, up to %s from our pay.",
                  terms.contactTitle().c_str(), terms.segmentDesc().c_str(), terms.fee(0.05f).c_str()),
        "", 205, KVApproachIcon::Wait);
}
