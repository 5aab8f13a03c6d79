/*
 * Works out which jobs a spice hall offers and at what levels, using no engine or screen code.
 * fromZone reads the live zone into a plain Inputs struct, levels turns that into the S, M and P
 * figures, and offers calls levels itself before testing each job's condition. Only fromZone
 * touches game objects, so the other two depend on their argument alone and give the same result
 * for the same Inputs. The tables and text lines below are constant, and no state is kept between
 * calls.
 */
#include "game/zoneservices/KVZoneRecruitOffers.h"

#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

// These four lines are each used by more than one offer, so a change of wording here shows on
// several rows.
const char* const kRecruitUdfLine = "Available during UDF Recruitment Drive Rumors";
const char* const kRecruitAcademyLine = "Available during Academy Graduation Rumors";
const char* const kRecruitFestivalLine = "Available during Spice Festival Rumors";
const char* const kRecruitMercLine = "Available during Mercenaries Rumors";

// The rumor bases of S and M and the rumor's part of P.
struct RecruitRumorBase {
    int rumor;
    int standard;
    int military;
    // Only a starting value for P; the captain's own permit is added to it in levels.
    int permit;
};

// A zone rumor not listed here leaves the defaults set in levels: S 1, M 2, P 0. Each rumor should
// stay listed once, since the lookup runs through the whole table and a later duplicate would win.
const RecruitRumorBase kRecruitRumorBases[] = {
    {8, 3, 4, 0}, {4, 2, 3, 0}, {18, 2, 4, 1}, {19, 3, 4, 1}, {21, 4, 5, 0},
};

// Rep thresholds at a large starport, tested from the top: S and M bonus.
struct RecruitRepBonus {
    int rep;
    int standard;
    int military;
};

// Must stay sorted from high to low, because the first threshold reached ends the search. Rep 1500
// fails 2101 and 1701, stops at 1401 and adds 2 to both levels; with the rows reversed it would
// stop at 501. Rep below 501 adds nothing.
const RecruitRepBonus kRecruitRepBonuses[] = {
    {2101, 3, 3}, {1701, 3, 2}, {1401, 2, 2}, {1101, 1, 2}, {801, 1, 1}, {501, 1, 0},
};

}  // namespace

// The zone's row must exist, as it is read unchecked. A missing planet gives type 0, and a missing
// faction rank leaves rep, rank and permit at 0, which earns no bonus in levels.
KVZoneRecruitOffers::Inputs KVZoneRecruitOffers::fromZone(KVZoneDelegate& zone, int eraBonus) {
    Inputs in;
    in.zoneRumor = zone.zoneRumorType();
    in.systemRumor = zone.planetRumorType();
    in.quadrantRumor = zone.quadrantRumorType();
    const KVEMapZoneModel* row = zone.getZone();
    in.zoneType = row->getZoneType();
    in.econRating = row->getEconRating();
    in.starportRating = row->getStarportRating();
    in.militaryRating = row->getMilitaryRating();
    in.planetType = zone.getPlanet() != nullptr ? zone.getPlanet()->getType() : 0;
    in.spiceRating = zone.effectiveSpiceRating();
    if (const KVECharacterRankModel* rank = zone.getFactionRank()) {
        in.rep = rank->getRep();
        in.rank = rank->getRank();
        in.permit = rank->getPermit();
    }
    in.eraBonus = eraBonus;
    return in;
}

// Worked example: zone rumor 21 starts at S 4, M 5, P 0. Starport 8 with Rep 1500 makes that 6 and
// 7, rank 5 gives a rank bonus of 2, and permit 2 makes P 1. With an era bonus of 1 the result is
// S 7, M 10, P 1.
KVZoneRecruitOffers::Levels KVZoneRecruitOffers::levels(const Inputs& in) {
    int standard = 1;
    int military = 2;
    int permit = 0;
    for (const RecruitRumorBase& base : kRecruitRumorBases) {
        if (base.rumor == in.zoneRumor) {
            standard = base.standard;
            military = base.military;
            permit = base.permit;
        }
    }
    if (in.starportRating >= 8) {
        for (const RecruitRepBonus& bonus : kRecruitRepBonuses) {
            if (in.rep >= bonus.rep) {
                standard += bonus.standard;
                military += bonus.military;
                break;
            }
        }
    }
    // Kept apart from S because rank mainly lifts the military level; only rank 12 and up also
    // adds 1 to S. The tiers don't add up: rank 12 gives M 3, not 3 + 2 + 1.
    int rankBonus = 0;
    if (in.rank >= 12) {
        standard += 1;
        rankBonus = 3;
    } else if (in.rank >= 5) {
        rankBonus = 2;
    } else if (in.rank >= 2) {
        rankBonus = 1;
    }
    // Permit 1 earns nothing. The bonus goes on top of the rumor's part, so zone rumor 18 with
    // permit 4 gives P 3.
    if (in.permit >= 4) {
        permit += 2;
    } else if (in.permit == 2 || in.permit == 3) {
        permit += 1;
    }
    Levels levels;
    // The era bonus goes into S and M but not P. offers adds P to S for some jobs, so putting it
    // into P too would count the eras twice there.
    levels.standard = in.eraBonus + standard;
    levels.military = in.eraBonus + military + rankBonus;
    levels.permit = permit;
    return levels;
}

// Rows come out in the order of the add calls. Jobs 9 and 23 each have two add calls, but these
// test different values of the one zone rumor, so no job is listed twice. With no matching rumor
// and low ratings the result is empty, which callers must expect.
std::vector<KVRecruitOffer> KVZoneRecruitOffers::offers(const Inputs& in) {
    const Levels l = levels(in);
    const int s = l.standard;
    const int m = l.military;
    const int sp = l.standard + l.permit;
    // These two extras go into the given level only, so the row still shows the plain level. With
    // S 5 and zone rumor 5, job 2 shows 5 and hands over 7; x6 does the same for job 36.
    const int x2 = in.zoneRumor == 5 ? 2 : 0;
    const int x6 = in.zoneType == 2 && (in.planetType == 2 || in.planetType == 3) ? 6 : 0;
    const int zr = in.zoneRumor;
    const bool udf = zr == 21;
    const bool drive = zr == 8 || zr == 21;
    const int mil = in.militaryRating;
    const int port = in.starportRating;
    std::vector<KVRecruitOffer> rows;
    // Takes the shown level before the given one; both are plain ints, so swapped arguments would
    // compile unnoticed.
    auto add = [&rows](bool offered, int job, int shown, int given, bool second, const char* skills,
                       const std::string& line) {
        if (offered) rows.push_back({job, shown, given, second, skills, line});
    };
    // Shown and given levels come from different figures here: with S 7, P 1 and M 10 the row
    // shows 8 and the recruit gets 10.
    add(in.systemRumor == 4, 18, sp, m, false, "Rifles, Explore, Evasion", "Available during Xeno Spores");
    add(in.systemRumor == 13, 20, sp, m, false, "Rifles, Intimidate, Explore", "Available during Roviru Spores");
    add(zr == 18, 27, sp, sp, false, "Adds +Negotiate, +Intimidate, +Stealth", kRecruitFestivalLine);
    add(zr == 18, 14, m, sp, false, "Adds +Blades, +Negotiate, +Tactics", kRecruitFestivalLine);
    add(zr == 19, 12, s, s, false, "Adds +Doctor, +Command, +Tactics", kRecruitAcademyLine);
    // The only offer that looks at the quadrant's rumor, so it can appear without any zone or
    // system rumor.
    add(zr == 19 || in.quadrantRumor == 8, 22, s, s, false, "Adds +Doctor, +Explorer, +Command", kRecruitAcademyLine);
    add(zr == 18, 38, s, m, false, "Adds +Pistols, +Evasion, +Stealth, +Pilot", kRecruitFestivalLine);
    add(zr == 8, 39, s, m, false, "Adds +Rifles, +Evasion, +Command", kRecruitMercLine);
    add(zr == 8, 9, s, m, false, "Adds +Pistols, +Blades, +Evasion, +Tactics", kRecruitMercLine);
    add(zr == 21, 11, s, m, false, "Adds +Pistols, +Doctor", kRecruitUdfLine);
    add(zr == 19 || zr == 21, 30, sp, m, true, "Adds +Command, +Pistols, +Tactics",
        udf ? kRecruitUdfLine : kRecruitAcademyLine);
    add(zr == 21, 23, s, s, true, "Adds +Command, +Intimidate, +Tactics", kRecruitUdfLine);
    add(zr == 9, 23, s, s, true, "Adds +Command, +Intimidate, +Tactics", "Available during Starport Boom Rumors");
    add(zr == 19, 34, sp, s, true, "Adds +Intimidate, +Command, +Ship Ops", kRecruitAcademyLine);
    {
        // The system rumors open job 33 only in zones of type 10, while zone rumors 9 and 19 open
        // it in a zone of any type. The text is chosen zone rumor first, so with zone rumor 9 and
        // system rumor 12 the starport line is shown. The line can be filled in while the job
        // isn't offered; add then drops it.
        const bool orbital = in.zoneType == 10 && (in.systemRumor == 12 || in.systemRumor == 11);
        std::string line;
        if (zr == 9) {
            line = "Available during Starport Boosted Rumors";
        } else if (zr == 19) {
            line = kRecruitAcademyLine;
        } else if (in.systemRumor == 12) {
            line = "Available during Orbital Construction Rumors";
        } else if (in.systemRumor == 11) {
            line = "Available during Orbital Disaster Rumors";
        }
        add(zr == 9 || zr == 19 || orbital, 33, s, s, false, "Adds +Repair, +Electronics", line);
    }
    add(port >= 1, 1, s, s, false, "Adds +Ship Ops, +Repair, +Gunnery", "Available at any Starport");
    add(port >= 5, 24, s, s, false, "Adds +Pilot, +Navigation, +Tactics", "Available when Starport > 4");
    add(mil >= 5, 4, s, s, false, "Adds +Gunnery, +Tactics +Ship Ops", "Available when Military > 4");
    add(mil >= 7, 21, s, s, false, "Adds +Gunnery, +Intimidate, +Repair", "Available when Military > 6");
    add(port >= 8, 2, s, s + x2, false, "Adds +Repair, +Ship Ops, +Electronics", "Available when Starport > 7");
    add(in.econRating >= 4 && (in.zoneType == 7 || in.zoneType == 6 || in.zoneType == 10), 3, s, s, true,
        "Adds +Electronics, +Ship Ops, +Gunnery", "At Lux Pop / High Tech / Orbital");
    add(in.spiceRating >= 5 || zr == 18, 16, s, s, true, "Adds +Navigation, +Command, +Tactics",
        "Available when Spice Rating > 5");
    // For jobs 5, 6 and 8, zone rumors 8 and 21 stand in for the military rating, so all three
    // appear even at rating 0.
    add(mil >= 4 || drive, 5, m, m, false, "Rifles and Evasion Skills",
        udf ? kRecruitUdfLine : "Available when Military > 3");
    add(mil >= 6 || drive, 6, m, m, false, "Pistols and Evasion Skills",
        udf ? kRecruitUdfLine : "Available when Military > 5");
    add(mil >= 7 || drive, 8, m, m, false, "Blade and Evasion Skills",
        udf ? kRecruitUdfLine : "Available when Military > 6");
    add(zr == 21, 9, m, m, false, "Pistol, Blade, Evasion and Tactics Skills", kRecruitUdfLine);
    add(mil >= 7 && port >= 9, 35, m, m, true, "Pilots Bomber craft", "Available when Military > 6 and Starport > 6");
    add(mil >= 9, 25, m, m, true, "Pilots Shuttle craft, plus Blades and Evasion", "Available when Military > 8");
    add((mil >= 7 && port >= 9) || zr == 19 || zr == 21, 36, m, m + x6, true, "Pilots Interdictor craft",
        udf ? kRecruitUdfLine : "Available when Military > 6 and Starport > 8");
    add((port >= 6 && (in.zoneType == 6 || in.zoneType == 10)) || zr == 19 || zr == 21, 17, m, m, true,
        "Adds +Repair, +Ship Ops, +Tactics", "At High Tech / Orbital with Starport > 5");
    return rows;
}
