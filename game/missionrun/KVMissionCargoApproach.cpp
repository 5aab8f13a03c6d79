/*
 * Lists the ways to pick up or hand over cargo as rows on the mission run's screen. build turns a
 * step action from 100 to 107 into one builder method, which reads Rep, spice hall, palace,
 * contact and fees through the terms and adds its rows. Each row carries the option id that is
 * resolved when it is chosen, and several builders use the same id with different words. Every
 * builder ends up with at least one row whatever the zone is like, and changes to the conditions
 * have to keep it so.
 */
#include "game/missionrun/KVMissionCargoApproach.h"

#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

// Shared by the option 55 rows of the contested pickup and the friendly hand-off. The friendly
// pickup has its own wording for that option, which also warns of an annoyed crew.
const char* const kCargoStarportWait =
    "With nothing to speak of for a spice district, we must meet our local contacts in the Starport. It is less than "
    "ideal, but it is what we get on such a spice-dry worlds.";
// Worded for a hand-off and used by the option 51 rows of both the friendly and the allied one.
// The friendly pickup has separate text for 51, since it names the goods.
const char* const kCargoAlliesSpiceHall =
    "A friendly meeting at the Spice Hall will provide an excuse for our allies to dote on my officers and top crew. "
    "The relaxing hand off would be a morale booster.";
// Names no goods, which lets the option 53 rows of the friendly and the contested pickup share it
// without formatting.
const char* const kCargoSpiceDen =
    "Our local allies have reserved a room in the spice district where we can have a quick and efficient meeting to "
    "complete our business.";

}  // namespace

// False means the action is not a cargo one and nothing was put on the screen. Each case returns
// at once, so a single builder runs per call, and a new cargo action needs its own case here.
bool KVMissionCargoApproach::build(KVZoneMissionRun& run, int action) {
    KVMissionCargoApproach kind(run);
    switch (action) {
    case 100:
        kind.buildFriendlyPickupApproaches();
        return true;
    case 101:
        kind.buildContrabandPickupApproaches();
        return true;
    case 102:
        kind.buildContestedPickupApproaches();
        return true;
    case 103:
        kind.buildClandestinePickupApproaches();
        return true;
    case 104:
        kind.buildFriendlyHandOffApproaches();
        return true;
    case 105:
        kind.buildHiddenHandOffApproaches();
        return true;
    case 106:
        kind.buildAlliedHandOffApproaches();
        return true;
    case 107:
        kind.buildContrabandHandOffApproaches();
        return true;
    default:
        return false;
    }
}

// The terms keep a reference to the run, so this object must not outlive it; build makes it as a
// local for a single call.
KVMissionCargoApproach::KVMissionCargoApproach(KVZoneMissionRun& run) : terms(run) {}

// Works in two tiers. Where we are well known, the hall and the palace each offer a warm welcome,
// and if either exists the plain rows are dropped. Rep 30 with spice rating 3 and government
// rating 4 lists options 51 and 52; Rep 10 in the same zone lists 57 and 53; Rep 30 with neither
// hall nor palace lists 55 alone.
void KVMissionCargoApproach::buildFriendlyPickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    // This builder, the contraband pickup and the hidden hand-off mark the locale as friendly; the
    // other five leave the run's value as it was.
    run.setFriendlyLocale(true);
    run.showStepDescription(
        rowFormat("We are on a world friendly to %s and picking up legal cargo.", terms.contactName().c_str()), "");
    const std::string goods = terms.segmentDesc();
    bool welcomed = false;
    if (terms.wellKnown() && terms.spiceHall()) {
        run.addOptionRow("Over the Spice Plate",
                         rowFormat("A rendezvous at the Spice Hall will provide an excuse for our allies to treat my "
                                   "officers and top crew while we pick up the %s. This should be as smooth as "
                                   "Rychart silk.",
                                   goods.c_str()),
                         "", 51, KVApproachIcon::SpiceGood);
        welcomed = true;
    }
    if (terms.wellKnown() && terms.palace()) {
        run.addOptionRow("With Deserved Pomp",
                         rowFormat("We could arrange an official meeting at the Palace to take charge of the %s with "
                                   "more pomp and circumstance. We should have no trouble petitioning for such a "
                                   "visit (%d Rep), and a Palace visit would be a Reputation booster.",
                                   goods.c_str(), terms.rep()),
                         "", 52, KVApproachIcon::RepGain);
        welcomed = true;
    }
    // One warm welcome is enough to end the list, so a well-known crew in a zone with a palace but
    // no hall gets option 52 and no starport row.
    if (welcomed) {
        return;
    }
    // A palace at this point means we are not well known, because a well-known crew would have
    // been given option 52 and returned above. Hence the visit that has to be petitioned for,
    // option 57.
    if (terms.palace()) {
        run.addOptionRow("Schedule Stately Meeting",
                         rowFormat("We could petition for a diplomatic visit at the palace to retrieve the %s. While "
                                   "it may take extra time to clear the paperwork here on a %s world, a Palace visit "
                                   "would be a Reputation booster.",
                                   goods.c_str(), terms.zoneFaction()),
                         "", 57, KVApproachIcon::RepGain);
    }
    // One of these two rows is added in any case, which keeps the list from being empty when there
    // is no palace.
    if (!terms.spiceHall()) {
        run.addOptionRow("Try our Patience in the Starport",
                         "With nothing to speak of for a spice district, we must meet our local contacts in the "
                         "Starport. It is less than ideal and will annoy some of our crew, but it is what we get on "
                         "such a spice-dry worlds.",
                         "", 55, KVApproachIcon::Wait);
    } else {
        run.addOptionRow("In a Smoky Spice Den", kCargoSpiceDen, "", 53, KVApproachIcon::SpiceWarn);
    }
}

// Offers up to three ways past the security: the local contact's influence (204), a Stealth and
// Quickness test (200) and paying the local agents (205). The last two are listed in any zone; the
// first needs somebody to visit.
void KVMissionCargoApproach::buildContrabandPickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    run.setFriendlyLocale(true);
    run.showStepDescription("If the local security catches us smuggling contraband, it will be confiscated.", "");
    // The call both tests for a contact and puts it on the run, from where the row's name, title
    // and influence are read back. Without it the row would describe whatever contact the run held
    // before.
    if (terms.findLocalContact()) {
        terms.addInfluenceRow("Misdirection Visit",
                              rowFormat("We can get outside of the Vedurari' district by paying a visit to our local "
                                        "contact, %s. Once outside, we can quietly make our pickup. If we are caught, "
                                        "it will reflect badly on the %s, who will surely be displeased.",
                                        terms.localName().c_str(), terms.localTitle().c_str()),
                              204);
    }
    run.addSkillRow("Slip the Checkpoint",
                    rowFormat("We could try to sneak the %s through the %s security checkpoints. If we are caught, it "
                              "will damage our Reputation and they will confiscate the item.",
                              terms.segmentDesc().c_str(), terms.zoneFaction()),
                    KVApproachTest::Stealth, KVApproachTest::Quickness, 200);
    // The picture given here is used only with a Spice Hall. As it is the waiting one, this row
    // has the same picture with or without a hall.
    addAgentsWait("Wait over Spice Beer", KVApproachIcon::Wait);
}

// Sorts by the sign of Rep alone and does not ask whether we are well known. With a palace and no
// hall, Rep -1 lists options 58 and 56, while Rep 0 lists 57 and 55. With a hall, 54 replaces 56
// and 53 replaces 55.
void KVMissionCargoApproach::buildContestedPickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    KVEGameMissionStepModel* step = run.getMissionStep();
    run.showStepDescription(rowFormat("Tensions are rising here. Our mission and cargo are legal to the letter of the "
                                      "law, but that does not mean the %s will not try to find some way to obstruct "
                                      "us.",
                                      terms.zoneFaction()),
                            "");
    const std::string goods = terms.segmentDesc();
    // Zero counts as neutral and goes on to the milder rows further down.
    if (terms.rep() < 0) {
        if (terms.palace()) {
            // The factions named in this row are the step's own against and for factions, while
            // the description above names the zone's faction.
            run.addOptionRow("Political Snub",
                             rowFormat("We could petition for a diplomatic visit to the palace to retrieve the %s. "
                                       "Doing so in public will further damage our Reputation with %s, but boost our "
                                       "Reputation with %s. For such an errand, the permit paperwork is sure to drag.",
                                       goods.c_str(), factionName(step->getAgainstFactionId()),
                                       factionName(step->getForFactionId())),
                             "", 58, KVApproachIcon::RepMixed);
        }
        // The split between hall and starport is the same as for a neutral crew, but the rows
        // carry ids of their own, 56 and 54, so the two standings can be resolved differently.
        if (!terms.spiceHall()) {
            run.addOptionRow("Try our Patience in the Starport",
                             "This spice-dry world has no real spice district. We will have to wait for the package "
                             "delivery at our ship. While the security forces will not directly interfere, they may "
                             "turn to local criminal elements.",
                             "", 56, KVApproachIcon::Wait);
        } else {
            run.addOptionRow("Hand-off under Watchful Eye",
                             "We can meet our contact in a reserve room in the local spice district. While the "
                             "security forces will not directly interfere, they may hire local elements to try to "
                             "stop us.",
                             "", 54, KVApproachIcon::SpiceWarn);
        }
        // Ends the list for a hostile zone; going on would add the neutral rows to it as well.
        return;
    }
    if (terms.palace()) {
        run.addOptionRow("Within the Palace Halls",
                         rowFormat("We could petition for a diplomatic visit to the palace in order to retrieve the "
                                   "%s. The permit paperwork is sure to take time, but such a visit may be a "
                                   "Reputation booster, if we can avoid stirring tensions.",
                                   goods.c_str()),
                         "", 57, KVApproachIcon::RepGain);
    }
    if (!terms.spiceHall()) {
        run.addOptionRow("Waiting to Rot in the Starport", kCargoStarportWait, "", 55, KVApproachIcon::Wait);
    } else {
        run.addOptionRow("In the Spice Den", kCargoSpiceDen, "", 53, KVApproachIcon::SpiceWarn);
    }
}

// Lists the same options as the contraband pickup, 204, 200 and 205, under other titles and words,
// and likewise drops 204 when the zone has no contact. It does not mark the locale as friendly.
void KVMissionCargoApproach::buildClandestinePickupApproaches() {
    KVZoneMissionRun& run = terms.screen();
    run.showStepDescription(
        "Local security will be on the look out for illegal contraband, so our pickup has to be clandestine.", "");
    if (terms.findLocalContact()) {
        terms.addInfluenceRow("Contrived Visit",
                              rowFormat("We can get outside of the Vedurari' district by paying a visit to our local "
                                        "contact, %s. Once outside, we can quietly make our pickup. If we are caught, "
                                        "it will reflect badly on %s, who will surely be displeased.",
                                        terms.localName().c_str(), terms.localTitle().c_str()),
                              204);
    }
    run.addSkillRow("Daring Subterfuge",
                    rowFormat("We could try to sneak the %s right under the noses of the %s security checkpoints.",
                              terms.segmentDesc().c_str(), terms.zoneFaction()),
                    KVApproachTest::Stealth, KVApproachTest::Quickness, 200);
    // With a hall this row gets the spice warning picture, where the contraband pickup shows the
    // waiting one; the option is 205 in both.
    addAgentsWait("Waiting over Spice Beer", KVApproachIcon::SpiceWarn);
}

// Adds option 205 in any zone. The hall decides the title, the place named in the text and the
// picture; without one, both arguments are ignored and the row becomes a wait in the Starport. The
// fee quoted is 5 percent of the payment due, so 2000 due reads as 100. Our money is not compared
// with it, so the row is listed however little we have.
void KVMissionCargoApproach::addAgentsWait(const char* spiceTitle, const char* spiceIcon) {
    KVZoneMissionRun& run = terms.screen();
    const bool hall = terms.spiceHall();
    run.addOptionRow(hall ? spiceTitle : "Stew in the Starport",
                     rowFormat("The local agents will be able to sneak the %s into the %s eventually, it is only a "
                               "matter of time and credits. It will take days and upwards of %s to rely on the local "
                               "agents to get the job done.",
                               terms.segmentDesc().c_str(), hall ? "Spice Hall" : "Starport", terms.fee(0.05f).c_str()),
                     "", 205, hall ? spiceIcon : KVApproachIcon::Wait);
}

// Follows the two tiers of the friendly pickup, but sets no step description and has no palace row
// in the plain tier. Rep 10 with a palace and no hall therefore lists option 55 alone.
void KVMissionCargoApproach::buildFriendlyHandOffApproaches() {
    KVZoneMissionRun& run = terms.screen();
    bool welcomed = false;
    if (terms.wellKnown() && terms.spiceHall()) {
        run.addOptionRow("Over the Spice Plate", kCargoAlliesSpiceHall, "", 51, KVApproachIcon::SpiceGood);
        welcomed = true;
    }
    // Tested in addition to the hall, not as an alternative to it, so a zone with both offers 51
    // and 52 together.
    if (terms.wellKnown() && terms.palace()) {
        run.addOptionRow("Public Spectacle",
                         rowFormat("We could arrange an official meeting at the Palace with our allies to deliver the "
                                   "%s with more pomp and circumstance. The Palace visit would be a Reputation "
                                   "booster.",
                                   terms.segmentDesc().c_str()),
                         "", 52, KVApproachIcon::RepGain);
        welcomed = true;
    }
    if (welcomed) {
        return;
    }
    if (!terms.spiceHall()) {
        run.addOptionRow("Dull Days in the Starport", kCargoStarportWait, "", 55, KVApproachIcon::Wait);
    } else {
        run.addOptionRow("At the Spice Table",
                         "Our local allies have reserved a room in the spice district where we can meet and complete "
                         "our business.",
                         "", 53, KVApproachIcon::SpiceWarn);
    }
}

// The description names the mission's item, while the rows name the segment's goods. The two texts
// are read from different places, so a change to one does not show in the other.
void KVMissionCargoApproach::buildHiddenHandOffApproaches() {
    KVZoneMissionRun& run = terms.screen();
    run.showStepDescription(
        rowFormat("Even on this amiable world, we need to keep the %s hidden.", terms.itemName().c_str()), "");
    run.setFriendlyLocale(true);
    const std::string goods = terms.segmentDesc();
    if (terms.findLocalContact()) {
        terms.addInfluenceRow("Misdirection Visit",
                              rowFormat("We can pay an honorary visit to our local contact, %s, and sneak the %s "
                                        "among some gifts we will bring. If we are caught, it will reflect badly on "
                                        "the %s, who will surely be displeased.",
                                        terms.localName().c_str(), goods.c_str(), terms.localTitle().c_str()),
                              204);
    }
    // Does not depend on the contact, so a zone with nobody to visit still offers this test and
    // the paid wait below.
    run.addSkillRow("Slip the Checkpoint",
                    rowFormat("We could try to sneak the %s out of the district straight through a %s security "
                              "checkpoint. If we are caught, it will damage our Reputation and they will confiscate "
                              "the item.",
                              goods.c_str(), terms.zoneFaction()),
                    KVApproachTest::Stealth, KVApproachTest::Quickness, 200);
    // Worked out once for both branches, so hall and starport quote the same 5 percent.
    // addAgentsWait would not fit here: its text moves the goods into the building, and these rows
    // move them out.
    const std::string fee = terms.fee(0.05f);
    if (!terms.spiceHall()) {
        run.addOptionRow("Stew in the Starport",
                         rowFormat("The local agents will be able to move the %s out of the Starport eventually, it "
                                   "is only a matter of time and credits. It will take extra days and upwards of %s "
                                   "to rely on the local agents to get the job done.",
                                   goods.c_str(), fee.c_str()),
                         "", 205, KVApproachIcon::Wait);
    } else {
        run.addOptionRow("Wait over Spice Beer",
                         rowFormat("Local agents will be able to move the %s out of the Spice Hall eventually, it is "
                                   "only a matter of time and credits. It will take extra days and upwards of %s to "
                                   "rely on the local agents to get the job done.",
                                   goods.c_str(), fee.c_str()),
                         "", 205, KVApproachIcon::SpiceWarn);
    }
}

// The starport delay (401) is listed in any zone, and a hall adds one more row chosen by Rep. With
// a spice rating of 3, Rep 26 adds option 51 and Rep 25 adds option 54. There is no early return
// as in the friendly hand-off, so a warm welcome does not hide the delay.
void KVMissionCargoApproach::buildAlliedHandOffApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string item = terms.itemName();
    run.showStepDescription(rowFormat("We are here to leave the %s in the hands of our waiting allies.", item.c_str()),
                            "");
    if (terms.wellKnown() && terms.spiceHall()) {
        run.addOptionRow("Share the Spice Plate", kCargoAlliesSpiceHall, "", 51, KVApproachIcon::SpiceGood);
    }
    // The exact opposite of the Rep test above, so the two hall rows cannot appear together.
    if (!terms.wellKnown() && terms.spiceHall()) {
        run.addOptionRow("Strained Delivery",
                         rowFormat("We can agree to meet the local authorities in the Spice Hall to hand over the %s, "
                                   "but it is the perfect place to set an ambush.",
                                   item.c_str()),
                         "", 54, KVApproachIcon::SpiceWarn);
    }
    run.addOptionRow("Delay in the Starport",
                     rowFormat("Forcing the local authorities to come to our ship to legally take the %s into their "
                               "custody is a safe option, but is both a political insult and may take weeks.",
                               item.c_str()),
                     "", 401, KVApproachIcon::Wait);
}

// Lists two or three rows: the Stealth test (200) in any case, the bribe (201) if we can pay it,
// and last either the paid wait (205) without a hall or the brawl (203) with one. The other
// builders that use 205 list it with a hall too; this one does not.
void KVMissionCargoApproach::buildContrabandHandOffApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const std::string item = terms.itemName();
    run.showStepDescription(rowFormat("We need to smuggle the %s outside of the Kelvari's district for the hand off. "
                                      "If the local security forces catch wind of what we are carrying, they will "
                                      "confiscate it immediately.",
                                      item.c_str()),
                            "");
    run.addSkillRow("Sneaky Slip",
                    rowFormat("We could attempt to sneak the %s right past the %s security checkpoints.", item.c_str(),
                              terms.zoneFaction()),
                    KVApproachTest::Stealth, KVApproachTest::Quickness, 200);
    // The share tested here and the one quoted in the row must stay equal, or the row would ask
    // for a sum that was not checked. With 1500 due the bribe is 150, and the row appears from 151
    // upwards.
    if (terms.canPay(0.1f)) {
        run.addSkillRow("Discreet Bribe",
                        rowFormat("We could bribe the security officer on duty to get through the %s checkpoint with "
                                  "our contraband. A sum of %s will be enough.",
                                  terms.zoneFaction(), terms.fee(0.1f).c_str()),
                        KVApproachTest::Negotiate, KVApproachTest::Charisma, 201);
    }
    // This branch guarantees a second row beside the Stealth test even when the bribe is out of
    // reach. The brawl is staged in the Spice Hall, so it can only be offered where there is one.
    if (!terms.spiceHall()) {
        run.addOptionRow("Days in the Starport",
                         rowFormat("The local agents will be able to sneak into the Starport eventually to pick up the "
                                   "%s, it is only a matter of time and credits. It will cost days and upwards of %s "
                                   "to rely on the local agents.",
                                   terms.segmentDesc().c_str(), terms.fee(0.05f).c_str()),
                         "", 205, KVApproachIcon::Wait);
    } else {
        run.addSkillRow("Attention Grabbing Brawl",
                        rowFormat("A threat of violence in the Spice Hall will draw the security force's attention. "
                                  "In the momentary confusion, a crew member will slip past a deserted security "
                                  "checkpoint with the %s. If we are not careful, this could end in real violence.",
                                  item.c_str()),
                        KVApproachTest::Tactics, KVApproachTest::Strength, 203);
    }
}
