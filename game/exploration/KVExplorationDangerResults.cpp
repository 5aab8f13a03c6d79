// The risk cards of the environment: crew dangers that may hurt crew
// members, ship dangers that may damage two compartments (each first gives
// the crew a Skill Save), and the cards that lose the expedition in time
// and cost the crew morale. The zone's danger sets every danger's strength.
#include <string>

#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"

namespace {

using Style = KVExploreLineStyle;
using Results = KVExplorationResults;

// The skill and attribute are handed straight to rollSkillSave; a skill of 0 is the marker that
// dangerPassed tests for.
struct DangerSave {
    int skill;  // 0: no save
    int attribute;
};

// The save a danger gives for r = 1-12.
DangerSave dangerSave(bool crew, int r) {
    constexpr DangerSave kCrewSaves[] = {{14, 5}, {13, 6}, {5, 4}, {6, 4}, {11, 4}, {17, 4}};
    constexpr DangerSave kShipSaves[] = {{14, 5}, {7, 2}, {7, 2}, {8, 6}, {8, 6}, {8, 6}};
    // Rolls 1 to 6 index the tables by r - 1, so each table needs exactly six rows. Repeated rows
    // raise a save's odds: a crew danger gives {17, 4} on 6 to 9, four rolls in twelve.
    if (r >= 1 && r <= 6) return crew ? kCrewSaves[r - 1] : kShipSaves[r - 1];
    if (r >= 7 && r <= 9) return crew ? DangerSave{17, 4} : DangerSave{11, 4};
    // Rolls of 10 to 12 land here, so three dangers in twelve strike without a save.
    return {0, 0};
}

// True when a save was given and passed.
bool dangerPassed(KVZoneExplore& screen, bool crew, int opposition) {
    const DangerSave save = dangerSave(crew, randomFrom1(12));
    // The skill test comes first, so without a save rollSkillSave is not called and the danger
    // counts as not passed.
    return save.skill != 0 && screen.rollSkillSave(save.skill, save.attribute, opposition);
}

// One row drives resolveCrewDanger: the roll sizes are upper bounds for randomFrom1, and damageAdd
// raises the damage after its roll. Code 9 therefore deals 11 to 30 damage to 1 to 8 crew members
// before bonuses.
struct CrewDanger {
    int code;
    int timeRoll;
    // Kept as a double for the 7.5 of code 10; the product is cut to a whole number, so danger 3
    // gives 22.
    double opposition;  // x danger
    const char* passed;
    int damageRoll;
    int damageAdd;
    int countRoll;
};

const CrewDanger kCrewDangers[] = {
    {8, 2, 4.0,
     "While exploring, the hostile environment threatened to harm some of our crew, but quick and skillful thinking "
     "prevented catastrophe.",
     10, 10, 5},
    {9, 4, 5.0,
     "While exploring, a near disaster threatened the lives of some of our crew, but quick and skillful thinking "
     "prevented catastrophe.",
     20, 10, 8},
    {10, 6, 7.5,
     "While exploring, the horrors on the planet's surface nearly killed a number of our crew, but desperate action "
     "and a quick retreat saved lives.",
     20, 20, 15},
};

// The time is rolled before the save, so a passed danger still costs turns. On a failed save the
// order is damage, count, component bonus, then the damage factor.
void resolveCrewDanger(KVZoneExplore& screen, KVExplorationDraw& draw, const CrewDanger& card, int d) {
    draw.outcome.duration += randomFrom1(card.timeRoll);
    if (dangerPassed(screen, true, static_cast<int>(card.opposition * d))) {
        Results::line(screen, Style::Narrative, card.passed);
        return;
    }
    draw.outcome.crewDamage = randomFrom1(card.damageRoll) + card.damageAdd;
    draw.outcome.crewCount = randomFrom1(card.countRoll);
    // Needs both rolls in the outcome already, and must run before the count is tested, since it
    // can bring the count down to 0.
    screen.applyComponentBonus(draw.card, draw.outcome);
    // Applied after the component bonus and cut toward zero: 17 damage at a factor of 0.9 becomes
    // 15.
    draw.outcome.crewDamage = static_cast<int>(static_cast<float>(draw.outcome.crewDamage) * draw.damageFactor);
    if (draw.outcome.crewCount == 0) {
        Results::line(screen, Style::Narrative,
                      "Our Crew Protection component prevented any of our crew from suffering damage.");
    } else {
        const char* format = card.code == 10 ? "While exploring, the horrifying environmental forces of the planet "
                                               "injured %d of our crew, each suffering %d damage."
                                             : "While exploring, %d of our crew have suffered %d damage.";
        Results::line(screen, Style::Harm, rowFormat(format, draw.outcome.crewCount, draw.outcome.crewDamage));
    }
    // The branch for a count of 0 does not return, so woundRandomCrew has to accept 0 here.
    screen.getRollerMap()->woundRandomCrew(draw.outcome.crewCount, draw.outcome.crewDamage, false);
    if (card.code == 10) screen.traitGainCheck(false);
    // Set only when the danger struck; the passed path returns earlier and leaves the switch off.
    draw.observantLines = true;
}

// Expects code 11, 12 or 13; any other code would be treated as 13. Codes 11 and 12 take their
// turns before the save, while 13 takes its turns only after a failed one.
void resolveShipDanger(KVZoneExplore& screen, KVExplorationDraw& draw, int code, int d) {
    if (code == 11) draw.outcome.duration += randomFrom1(2);
    if (code == 12) draw.outcome.duration += randomFrom1(4);
    // At danger 5 the three codes oppose the save with 20, 40 and 60.
    const int opposition = code == 11 ? 4 * d : code == 12 ? 8 * d : 12 * d;
    if (dangerPassed(screen, false, opposition)) {
        Results::line(screen, Style::Narrative,
                      code == 11 ? "Destructive environmental forces assailed our ship, but my crew's fast response "
                                   "allowed us to get clear of the worst of it."
                      : code == 12
                          ? "Destructive forces threatened the integrity of our ship. In the moment of need, "
                            "our crew's hardened resolve and skill protected the ship from harm."
                          : "Extreme elemental forces gathered on the world's surface and tried to destroy our "
                            "ship completely. Only my iron command and the crew's resolve kept us unharmed.");
        return;
    }
    if (code == 11) {
        Results::line(screen, Style::Harm,
                      "While the expedition ranged out across the unstable and dangerous surface, our ship has "
                      "suffered light damage.");
        // The damage ranges before bonuses are 5 to 19 for code 11, 10 to 29 for code 12 and 20 to
        // 39 for code 13.
        draw.outcome.shipDamage = randomBelow(15) + 5;
    } else if (code == 12) {
        draw.outcome.shipDamage = randomBelow(20) + 10;
        Results::line(screen, Style::Harm,
                      "While the expedition ranged out across the world's dangerous surface, our ship has taken "
                      "moderate damage.");
    } else {
        Results::line(screen, Style::Harm,
                      "While the expedition ranged out across the unstable and dangerous surface, our ship has "
                      "suffered major damage.");
        draw.outcome.duration += randomFrom1(4);
        draw.outcome.shipDamage = randomBelow(20) + 20;
    }
    screen.applyComponentBonus(draw.card, draw.outcome);
    // The factor goes into a local, so outcome.shipDamage keeps the figure from before it, unlike
    // crewDamage in resolveCrewDanger.
    const int hit = static_cast<int>(static_cast<float>(draw.outcome.shipDamage) * draw.damageFactor);
    // Both calls pass the full hit, not half of it: a hit of 15 is dealt twice.
    screen.getRollerMap()->damageCompartment(hit);
    screen.getRollerMap()->damageCompartment(hit);
}

// Codes 20 and 46: the expedition lost in time, the crew demoralized.
void resolveLostTime(KVZoneExplore& screen, KVExplorationDraw& draw, bool dilation, int d) {
    Results::line(screen, Style::Trouble,
                  dilation ? "Sucked into some ancient rift, what seemed like hours inside the cavern passed as weeks "
                             "above ground. Away team members who returned have nightmares and claim to possess "
                             "memories that are not their own."
                           : "Hours stretch into days, and days stretch into weeks. The ground exploration crew hits "
                             "roadblock after roadblock, and even the long retreat back to the ship seems nearly "
                             "impossible.");
    // With danger 3 the rift costs 24, 36 or 48 turns and the plain delay 14, 16 or 18.
    draw.outcome.duration += (dilation ? 12 : 2) * randomFrom1(d) + 12;
    Results::line(screen, Style::Harm,
                  dilation ? "Members of the crew are horribly demoralized." : "Members of the crew are demoralized.");
    int loss = 0;
    if (dilation) {
        // A loss of 10 to 19 in the rift, against 5 to 9 for the plain delay.
        loss = randomBelow(10) + 10;
    } else {
        loss = randomBelow(5) + 5;
    }
    screen.getRollerMap()->loseSpiritRandomCrew(loss, dilation ? 24 : 12);
    screen.traitGainCheck(false);
    // The rift makes a second trait check on top of the one above.
    if (dilation) screen.traitGainCheck(false);
}

}  // namespace

// Returns true once the card is resolved. False means the code is no danger card, and then nothing
// has been rolled or changed, so a caller can go on to another resolver. The draw must already
// hold its card.
bool KVExplorationResults::resolveDangerCard(KVZoneExplore& screen, KVExplorationDraw& draw) {
    const int code = draw.card->getCardCode();
    const int d = screen.getZoneDelegate()->getZone()->getDangerRating();
    // The crew dangers are matched by table row, so a new one needs a row and no case below; only
    // code 10 has wording and a trait check of its own in resolveCrewDanger.
    for (const CrewDanger& card : kCrewDangers) {
        if (card.code == code) {
            resolveCrewDanger(screen, draw, card, d);
            return true;
        }
    }
    switch (code) {
    case 11:
    case 12:
    case 13:
        resolveShipDanger(screen, draw, code, d);
        return true;
    case 20:
        resolveLostTime(screen, draw, false, d);
        return true;
    case 46:
        resolveLostTime(screen, draw, true, d);
        return true;
    default:
        return false;
    }
}
