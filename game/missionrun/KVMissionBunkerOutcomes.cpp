/*
 * Plays out one chosen option of the bunker arc as skill rolls, risks to the crew, result lines
 * and fights, all of them through the port. resolve makes a BunkerCase for the call and picks one
 * of its methods by option id; those methods share the panel roll, the medic's rescue and the trap
 * roll. Whatever the option did, control returns to resolve, which passes the port's outcome to
 * handOver as the last step.
 */
#include "game/missionrun/KVMissionBunkerOutcomes.h"

#include <string>

#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVStoryOutcomePort.h"
#include "models/GameRandom.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

namespace {

using BunkerSteps = KVMissionCaseSteps;

constexpr int kBunkerMedicAction = 49;  // talents and traits of the medic's rescue
const char* const kBunkerGold = BunkerSteps::GoldFont;
const char* const kBunkerMissions = "icon_prop_missions.png";
const char* const kBunkerDanger = "icon_prop_danger.png";
const char* const kBunkerWarning = "icon_event_warning.png";

// The traps, each the tail of a phrase after "A".
const char* const kBunkerTraps[] = {
    " hundred tiny poisoned needles fired into the corridor",
    "n explosive release of electricity into the walls and floors",
    " sudden release of some nerve toxin in the corridor",
};

const char* const kBunkerFailedPanel =
    "A failed connection attempt to connect to the security system leaves the team at "
    "risk!";

// Lives for one resolve call and holds nothing but the port, so no roll or victim count is kept
// here from one option to the next.
class BunkerCase {
public:
    explicit BunkerCase(KVStoryOutcomePort& run) : run(run) {}

    void interrogated();
    void interrogate();
    void trapRun(bool electronics);
    void guardedTrapRun(bool electronics);
    void betrayal(bool escaped);

private:
    void line(const std::string& text, const char* icon, const char* font = kBunkerGold) {
        run.addResultLine(text, icon, font);
    }
    bool rollPanel(bool electronics);
    bool medicRescue();
    void trapRoll(const char* trap);

    KVStoryOutcomePort& run;
};

// Lines A and B: the prisoner has talked.
void BunkerCase::interrogated() {
    line("Ambrose Rusk's resistance was impressive, but in the end he cracked under the interrogators' techniques.",
         "icon_event_good.png");
    line("We are ready to proceed to the system where the evidence has been stashed.", kBunkerMissions);
}

// Success and failure differ only in the bonus and the line that tells of it; both end with the
// closing lines of option 2026.
void BunkerCase::interrogate() {
    const int opposition = halfPlusRandomHalf(20);
    if (run.rollSkillSave(BunkerSteps::Intimidate, BunkerSteps::Resilience, -opposition, 0)) {
        const int payment = run.stepPayment();
        // A tenth of the payment, cut to a whole number: 1234 gives a bonus of 123 and a new step
        // payment of 1357.
        const int bonus = static_cast<int>(static_cast<float>(payment) * 0.1f);
        run.setStepPayment(payment + bonus);
        line(rowFormat("The prison warden rewards our efforts with a %s bonus.", formatMoney(bonus)),
             "icon_prop_credits.png");
    } else {
        line(
            "After a few days of trying to help, the interrogators pushed us back into an observation position to "
            "finish their work.",
            "icon_prop_influence_bad.png");
    }
    interrogated();
}

// One attempt at the security panel, by Electronics with Wisdom or by Repair with Quickness. The
// opposition is drawn anew on each call and passed negated, as in interrogate.
bool BunkerCase::rollPanel(bool electronics) {
    const int opposition = halfPlusRandomHalf(20);
    return electronics ? run.rollSkillSave(BunkerSteps::Electronics, BunkerSteps::Wisdom, -opposition, 0)
                       : run.rollSkillSave(BunkerSteps::Repair, BunkerSteps::Quickness, -opposition, 0);
}

// The panel and the medic each take one trap off the count, independently of each other. With no
// help 3 traps are rolled, with one of them 2, with both 1.
void BunkerCase::trapRun(bool electronics) {
    // Counts the traps still to be rolled, not the dead, since a target may survive. It also
    // bounds the index into kBunkerTraps, so the starting value must not exceed the three entries
    // of that table.
    int victims = 3;
    if (rollPanel(electronics)) {
        line("A successful connection to the security system through a weakened external panel prevents one death.",
             "icon_prop_electronics.png");
        victims = 2;
    } else {
        line(kBunkerFailedPanel, kBunkerDanger);
    }
    if (medicRescue()) {
        --victims;
    }
    // Traps are taken from the front of the table, so the nerve toxin, its last entry, is rolled
    // only when neither the panel nor a medic helped. That agrees with the rescue line, in which
    // the medic beats the toxin.
    for (int i = 0; i < victims; ++i) {
        trapRoll(kBunkerTraps[i]);
    }
    line(
        "Castellan Dray's defences are formidable and they are taking their toll, but we have breached the outer "
        "defences and are now inside the bunker.",
        kBunkerMissions);
}

// At most one trap is rolled here, the poisoned needles, and only when the panel attempt failed
// and no medic stepped in. trapRun, by contrast, rolls at least one trap however well the crew
// does.
void BunkerCase::guardedTrapRun(bool electronics) {
    const bool passed = rollPanel(electronics);
    if (passed) {
        line(
            "A successful connection to the security system through a weakened external panel prevents any traps "
            "from firing.",
            "icon_prop_electronics.png");
    } else {
        line(kBunkerFailedPanel, kBunkerDanger);
    }
    if (!medicRescue() && !passed) {
        trapRoll(kBunkerTraps[0]);
    }
    line(
        "Castellan Dray's defences are formidable, but with Ambrose Rusk's help we have breached the outer defences "
        "and are now inside the bunker.",
        kBunkerMissions);
}

// A medic whose talent is ready saves a crew member from the nerve toxin;
// false when no such talent is ready.
bool BunkerCase::medicRescue() {
    // The names and the icon in the answer are used only past the check below. Without a rescue no
    // line is added, and the caller goes on with its traps.
    const KVStoryOutcomePort::TalentRescue rescue = run.rescueByTalent(kBunkerMedicAction);
    if (!rescue.rescued) {
        return false;
    }
    line(rowFormat("A sudden release of some nerve toxin within the corridor catches the team off guard. Without the "
                   "life-saving talents of %s, the gas would have been deadly.",
                   rescue.medicName.c_str()),
         "icon_prop_health.png", BunkerSteps::ItalicFont);
    line(rowFormat("%s's %s Talent saved %s %s's life.", rescue.medicName.c_str(), rescue.talentName.c_str(),
                   rescue.patientJob.c_str(), rescue.patientName.c_str()),
         rescue.talentIcon.c_str(), BunkerSteps::RedFont);
    return true;
}

// The port decides who is hit and whether they die; this method only words the answer, as one line
// about the trap and one about the Death Save. When there is nobody to put at risk, the trap
// passes without a line.
void BunkerCase::trapRoll(const char* trap) {
    const KVStoryOutcomePort::CrewPeril peril = run.riskCrewLife(kBunkerMedicAction);
    if (!peril.anyone) {
        return;
    }
    if (peril.died) {
        // The trap's text joins straight onto the letter before it, so "A" and "n explosive
        // release" read as "An explosive release". A new trap needs its leading space or "n" for
        // the same reason.
        line(rowFormat("This bunker is a cursed pit of traps. A%s claimed one of our forward team's lives.", trap),
             kBunkerWarning, BunkerSteps::ItalicFont);
        line(rowFormat("%s, a level %d %s, died in Castellan Dray's trap, failing a Death Save of %d%%.",
                       peril.name.c_str(), peril.level, peril.job.c_str(), peril.deathSave),
             kBunkerWarning, BunkerSteps::RedFont);
        return;
    }
    line(
        rowFormat("%s, a level %d %s, nearly died from a%s.", peril.name.c_str(), peril.level, peril.job.c_str(), trap),
        kBunkerWarning, BunkerSteps::RedFont);
    line(rowFormat("%s's Death Save of %d%% prevented the imminent fatality within Castellan Dray's death trap.",
                   peril.name.c_str(), peril.deathSave),
         kBunkerWarning, BunkerSteps::ItalicFont);
}

// At the vault the prisoner slips away (2037) or is held at the door (2038).
void BunkerCase::betrayal(bool escaped) {
    line(escaped ? "Ambrose Rusk convinced us the security systems were live, caused a distraction, opened the vault "
                   "door and simply walked through before we could stop him. Curse his silver tongue and his missing "
                   "restraints!"
                 : "Ambrose Rusk convinced us the security systems were live, caused a distraction, opened the vault "
                   "door and hurled himself through. Curse his silver tongue and his missing restraints!",
         kBunkerMissions);
    line("He lied to us about how much he knew about this bunker ...", kBunkerDanger);
    line(escaped ? "Thinking quickly, my crew jammed the door but he has turned this place's pit-cursed autonomous "
                   "security droids against us to cover his escape!"
                 : "Thinking quickly, my crew jammed the door and he hasn't escaped us. But he is free of his "
                   "restraints and is backed by this place's pit-cursed autonomous security droids!",
         "icon_prop_battle.png");
    // The flag that picked the words also picks the fight, 39 after an escape and 40 when he is
    // held, so the two must change together. Option 2030 starts fight 39 too, without these lines.
    run.launchKeptCrewCombat(escaped ? 39 : 40);
}

}  // namespace

bool KVMissionBunkerOutcomes::resolve(KVStoryOutcomePort& run, int optionId) {
    BunkerCase bunker(run);
    switch (optionId) {
    case 2026:
        bunker.interrogated();
        break;
    case 2030:
        run.launchKeptCrewCombat(39);
        break;
    case 2032:
        bunker.interrogate();
        break;
    case KVMissionIds::kBunkerTrapRunByPanel:
    case 2034:
        // The case covers a pair of options and this comparison tells them apart: 2034 gives
        // false, the Repair way in. The guarded run and the betrayal follow the same pattern, so a
        // further id added to a pair would count as its second one.
        bunker.trapRun(optionId == KVMissionIds::kBunkerTrapRunByPanel);
        break;
    case KVMissionIds::kBunkerGuardedTrapRunByPanel:
    case 2036:
        bunker.guardedTrapRun(optionId == KVMissionIds::kBunkerGuardedTrapRunByPanel);
        break;
    case KVMissionIds::kBunkerBetrayalEscaped:
    case 2038:
        bunker.betrayal(optionId == KVMissionIds::kBunkerBetrayalEscaped);
        break;
    case 2039:
        // Set before handOver receives the outcome, so both reputation values reach it as zero.
        // This option rolls nothing and adds no result line.
        run.outcome().forFactionRepGain = 0;
        run.outcome().againstFactionRepChange = 0;
        break;
    default:
        break;
    }
    // Reached by every option, a launched fight and an unknown id included, because each case
    // breaks instead of returning.
    KVMissionCaseSteps::handOver(run.outcome(), false, false, false);
    return true;
}
