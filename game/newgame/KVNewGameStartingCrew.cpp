/*
 * Writes the captain, officers and crew of a new game into the save, with their traits, jobs and
 * talents, and puts craft in the ship's bays. make() runs the steps in a fixed order: the captain
 * comes first because that step also builds the home zone from which later members' traits are
 * rolled. Everyone but the captain goes through makePerson, fed by a Person that holds what
 * differs from the common recipe. The crew is then fitted to the ship: the skill totals of its
 * component summary become demands per station, members are made for the neediest station, and
 * each lowers the demands by what it brings. Berth counts, demands and talent counters live in the
 * object and change as it runs, so one object serves one launch.
 */
#include "game/newgame/KVNewGameStartingCrew.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameSeed.h"
#include "models/KVECharacterModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDataCompartmentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "rules/CharacterNames.h"
#include "models/GameRandom.h"
#include "rules/PortraitParts.h"
#include "rules/RecruitTraits.h"
#include "rules/TableRow.h"

namespace {

// Character ids for the base row that is inserted before a person's game row: one for the captain,
// one shared by all other members.
const int kCaptainCharacter = 1;
const int kCrewCharacter = 2;

// The home kinds that share a home.
struct HomeKinds {
    std::vector<int> kinds;
    KVNewGameStartingCrew::HomeRatings home;
};
// homeRatings() searches these rows by kind. Kinds 5 and 11 share a row; a kind in no row, such as
// 8, gets kPlainHome.
const HomeKinds kHomes[] = {
    {{1}, {5, 7, 3, 5, 5}},     {{2}, {3, 5, 3, 5, 8}},   {{3}, {7, 7, 5, 5, 8}},  {{4}, {5, 7, 7, 5, 1}},
    {{5, 11}, {7, 3, 7, 5, 7}}, {{6}, {5, 5, 3, 7, 9}},   {{7}, {5, 5, 7, 3, 6}},  {{9}, {8, 5, 5, 7, 10}},
    {{10}, {5, 8, 5, 7, 6}},    {{12}, {5, 8, 5, 7, 1}},  {{13}, {3, 7, 3, 7, 5}}, {{14}, {5, 3, 5, 7, 6}},
    {{15}, {3, 10, 3, 9, 5}},   {{16}, {9, 3, 3, 9, 10}}, {{17}, {7, 3, 9, 7, 7}}, {{18}, {2, 8, 3, 10, 8}},
};
const KVNewGameStartingCrew::HomeRatings kPlainHome = {5, 7, 7, 5, 3};

// Pairs of the fitted component and the one that replaces it. No replacement appears in the left
// column, so a swapped drive does not match again.
const int kHyperwarpUpgrades[][2] = {{8, 324}, {96, 325}, {99, 326}, {101, 327}, {103, 328}, {316, 329}};

// What an ordinary crew member of a station gets. Officers of the same station take the job type
// from here but neither the pay nor the talents.
struct StationRule {
    int jobType;
    int crewPayRate;
    int firstTalent;
    // Talents handed out in turn across the station's members. It must not be empty, since its
    // size is used as a divisor.
    std::vector<int> cycle;
};

// Indexed by station value, so the rows must stay in the order of the station enum.
const StationRule kStations[KVNewGameStartingCrew::StationCount] = {
    {24, 20, 37, {37, 39, 41, 40}},     {16, 20, 207, {207, 209, 208}},     {3, 15, 189, {189, 191, 190, 191}},
    {4, 20, 507, {507, 200, 318, 444}}, {1, 20, 171, {171, 175, 173, 173}},
};

// Two separate draws are added to a floor of 12, which makes middling totals more common than
// extreme ones. Draws of 3 and 6 give 21.
int rollAttribute() {
    const int a = randomFrom1(7);
    return a + randomFrom1(7) + 12;
}

}  // namespace

// One generated member: the rows' values beyond the common recipe.
struct KVNewGameStartingCrew::Person {
    // The defaults describe an ordinary crew member; the first member and the craft pilots keep
    // the pay of 20 by not setting it.
    int status = 1;
    int experience = 0;
    int level = 0;
    int crewTypeId = KVCrewTypeCrew;
    int payRate = 20;
    int jobType = 0;
    int jobLevel = 0;
    int storyCharacterId = 0;
    // Runs after the attributes are rolled and before the row is inserted, so it can add to a
    // rolled value and still be saved.
    std::function<void(KVEGameCharacterModel*)> extras;  // bonuses; may be empty
    std::vector<int> talents;                            // written only with talents on
};

KVNewGameStartingCrew::KVNewGameStartingCrew(KVNewGameSeed& seed) : m_seed(seed) {}

KVNewGameStartingCrew::~KVNewGameStartingCrew() {
    // Balances the retain in makeCaptain(); the test covers an object whose make() never ran.
    if (m_home != nullptr) {
        m_home->release();
    }
}

// Decides only whether talent rows are written. The talent lists are still built and the station
// counters still advance when this is false.
bool KVNewGameStartingCrew::talentsOn() const {
    return !m_seed.boxes.manualTalents;
}

void KVNewGameStartingCrew::make() {
    KWGGameDb& save = *m_seed.save;
    KVEGameNewCharacterModel* record = m_seed.captain;
    engine::CCArray* layout = save.readShipDataCompartments(record->getShip()->getId());
    // Counts the bays that the ship type's layout supplies with a craft. makeCraftPilots() acts
    // only when the count is exactly two.
    for (unsigned int i = 0; i < layout->count(); ++i) {
        if (static_cast<KVEShipDataCompartmentModel*>(layout->objectAtIndex(i))->getDefaultCraft() != 0) {
            ++m_craftBays;
        }
    }
    makeCaptain();
    // The drive is swapped before the component summary is read below, so the demands are taken
    // from the ship as upgraded.
    if (m_seed.boxes.hyperwarp) {
        upgradeHyperwarp();
    }
    makeFixedOfficers();

    // By this point the captain and the fixed officers are already saved, so the early return
    // below still leaves a ship with its command staff.
    KVEShipComponentModel* summary = save.readShipComponentSummary(m_seed.shipId, 60);
    if (summary->getHoldsCrew() < 0) {
        return;  // a ship without compartments has no berths to fill
    }
    // These must be set before makeCraftPilots() and fillCrew(), which subtract from them. The
    // fixed officers were made earlier and do not lower them.
    m_demands[Pilot] = summary->getSkPilot();
    m_demands[Navigation] = summary->getSkNavigation();
    m_demands[Electronics] = summary->getSkElectronics() - 1;
    m_demands[Gunnery] = summary->getSkGunnery();
    m_demands[ShipOps] = summary->getSkShipOps();
    // Takes off one more than the number of officers makeFixedOfficers() writes, using the same
    // threshold of four. Six berths leave 2, three leave 0, and two leave -1, which fillCrew()
    // treats as none.
    m_officerBerths = summary->getHoldsOfficer() - (summary->getHoldsOfficer() >= 4 ? 4 : 3);

    // One member with job 2 is made on every ship that has berths, and gets talent 180 whatever
    // the record's crew talent count.
    Person first;
    first.status = 1;
    first.experience = record->getCrewExperience();
    first.level = record->getCrewLevel();
    first.jobType = 2;
    first.jobLevel = record->getCrewJobLevel();
    first.talents = {180};
    makePerson(first);

    const bool pilots = makeCraftPilots();
    // Berths already used are the first member's and, when made, the two craft pilots'. A ship
    // holding 10 has 7 left with pilots and 9 without.
    const int berths = summary->getHoldsCrew() - (pilots ? 3 : 1);
    if (berths >= 1) {
        fillCrew(berths);
    }
}

void KVNewGameStartingCrew::makeCaptain() {
    KWGGameDb& save = *m_seed.save;
    KVEGameNewCharacterModel* r = m_seed.captain;
    KVECharacterModel* character = KVECharacterModel::create();
    character->setCharacterId(kCaptainCharacter);
    // The captain's health grows with fortitude, so 15 gives 130; makePerson() gives the others a
    // flat 110.
    character->setHealth(100 + 2 * r->getAttFortitude());
    character->setSpirit(100);
    character->setStatus(2);
    character->setExperience(r->getCaptainExperience());
    character->setLevel(r->getCaptainLevel());
    // The id returned here ties the captain's game row, traits and job together, so this insert
    // has to come first.
    const int captainId = static_cast<int>(save.insertCharacter(character));

    KVEGameCharacterModel* c = KVEGameCharacterModel::create();
    c->setGameCharacterId(captainId);
    c->setGameShipId(m_seed.shipId);
    c->setCrewTypeId(KVCrewTypeCaptain);
    c->setCrewSkinId(m_seed.uniformId);
    c->setSkinAccessoryId(m_seed.accessoryId);
    c->setStoryCharacterId(1);
    c->setCreatedTurn(1);
    c->setFactionId(m_seed.factionId);
    c->setFaceId(m_seed.faceId);
    c->setDisplayName(m_seed.captainName);
    c->setSkLightFirearms(r->getSkLightFirearms());
    c->setSkHeavyFirearms(r->getSkHeavyFirearms());
    c->setSkMelee(r->getSkMelee());
    c->setSkEvasion(r->getSkEvasion());
    c->setSkTactics(r->getSkTactics());
    c->setSkStealth(r->getSkStealth());
    c->setSkGunnery(r->getSkGunnery());
    c->setSkPilot(r->getSkPilot());
    c->setSkShipOps(r->getSkShipOps());
    c->setSkRepair(r->getSkRepair());
    c->setSkElectronics(r->getSkElectronics());
    c->setSkNavigation(r->getSkNavigation());
    c->setSkDoctor(r->getSkDoctor());
    c->setSkCommand(r->getSkCommand());
    c->setSkNegotiate(r->getSkNegotiate());
    c->setSkIntimidate(r->getSkIntimidate());
    c->setSkExplorer(r->getSkExplorer());
    c->setAttQuickness(r->getAttQuickness());
    c->setAttStrength(r->getAttStrength());
    c->setAttFortitude(r->getAttFortitude());
    c->setAttWisdom(r->getAttWisdom());
    c->setAttCharisma(r->getAttCharisma());
    c->setAttResilience(r->getAttResilience());
    // The game row carries the profession's own id, while the job row further down takes its type
    // from the profession's option 3.
    c->setJobType(m_seed.profession->getId());
    c->setPayRate(0);
    c->setHomeMapZoneId(m_seed.startZoneId);
    save.insertGameCharacter(c);

    // A zone built in memory and not saved here. It serves as input to the trait rolls in
    // makePerson(), and is retained because it must outlast this method.
    const HomeRatings home = homeRatings(m_seed.profession->getOption4());
    m_home = KVEMapZoneModel::create();
    m_home->retain();
    m_home->setFactionId(m_seed.factionId);
    m_home->setEconRating(home.econ);
    m_home->setMilitaryRating(home.military);
    m_home->setGovRating(home.gov);
    m_home->setDangerRating(home.danger);
    m_home->setZoneType(home.zoneType);

    // The profession's two traits, plus trait 140 when the luck booster is chosen. All are marked
    // as known, unlike the crew's rolled ones.
    std::vector<int> traits = {m_seed.profession->getOption1(), m_seed.profession->getOption2()};
    if (m_seed.boxes.luckBooster) {
        traits.push_back(140);
    }
    for (int traitId : traits) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(captainId);
        trait->setTraitId(traitId);
        trait->setCharacterKnows(1);
        save.insertGameCharacterTrait(trait);
    }
    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(captainId);
    job->setJobType(m_seed.profession->getOption3());
    job->setJobLevel(r->getCaptainJobLevel());
    save.insertGameJob(job);
}

void KVNewGameStartingCrew::upgradeHyperwarp() {
    KWGGameDb& save = *m_seed.save;
    KVEShipDeckCompartmentModel* drive = save.readShipDeckCompartment(m_seed.shipId, 9);
    // No matching compartment shows up as null or as a negative id; either way there is nothing to
    // upgrade.
    if (drive == nullptr || drive->getId() < 0) {
        return;
    }
    // A component missing from the table is left as it is, and the row is written back unchanged.
    for (const auto& upgrade : kHyperwarpUpgrades) {
        if (drive->getShipComponentId() == upgrade[0]) {
            drive->setShipComponentId(upgrade[1]);
            break;
        }
    }
    save.updateShipDeckCompartment(drive);
}

// Makes two officers on every ship and a third where there are four or more officer berths. From
// officer level 3 the second and third get an extra talent: level 2 gives {160}, level 3 gives
// {160, 509}.
void KVNewGameStartingCrew::makeFixedOfficers() {
    KVEGameNewCharacterModel* r = m_seed.captain;
    const bool senior = r->getOfficerLevel() >= 3;
    auto officer = [&](int jobType, int story, std::function<void(KVEGameCharacterModel*)> skills,
                       std::vector<int> talents) {
        Person p;
        p.status = 2;
        p.experience = r->getOfficerExperience();
        p.level = r->getOfficerLevel();
        p.crewTypeId = KVCrewTypeOfficer;
        p.payRate = 40;
        p.jobType = jobType;
        p.jobLevel = r->getOfficerJobLevel();
        p.storyCharacterId = story;
        // Adds the quickness bonus shared by these officers, then the skills of the one being
        // made. The skills function is copied into the closure, so the Person does not depend on
        // the caller's argument.
        p.extras = [skills](KVEGameCharacterModel* c) {
            c->setAttQuickness(c->getAttQuickness() + 4);
            skills(c);
        };
        p.talents = std::move(talents);
        makePerson(p);
    };
    officer(12, 2,
            [](KVEGameCharacterModel* c) {
                c->setSkDoctor(4);
                c->setSkEvasion(2);
            },
            {254});
    officer(
        34, 2,
        [](KVEGameCharacterModel* c) {
            c->setSkCommand(4);
            c->setSkIntimidate(2);
        },
        senior ? std::vector<int>{160, 509} : std::vector<int>{160});
    KVEShipComponentModel* summary = m_seed.save->readShipComponentSummary(m_seed.shipId, 60);
    // This threshold must stay in step with the officer berths computed in make().
    if (summary->getHoldsOfficer() >= 4) {
        officer(
            33, 3,
            [](KVEGameCharacterModel* c) {
                c->setSkRepair(4);
                c->setSkTactics(2);
            },
            senior ? std::vector<int>{150, 147} : std::vector<int>{150});
    }
}

// Makes two pilots and their craft, and returns whether it did so, because make() then counts two
// more berths as used.
bool KVNewGameStartingCrew::makeCraftPilots() {
    if (m_craftBays != 2) {
        return false;
    }
    KVEGameNewCharacterModel* r = m_seed.captain;
    const int count = r->getCrewTalentCount();
    auto pilot = [&](int jobType, int first, int later) {
        Person p;
        p.experience = r->getCrewExperience();
        p.level = r->getCrewLevel();
        p.jobType = jobType;
        p.jobLevel = r->getCrewJobLevel();
        for (int i = 0; i < count; ++i) {
            // The first talent differs and the rest repeat: a count of 3 gives the first pilot
            // 471, 474, 474, and a count of 0 gives none.
            p.talents.push_back(i == 0 ? first : later);
        }
        return makePerson(p);
    };
    const int firstPilot = pilot(36, 471, 474);
    const int laterPilot = pilot(35, 459, 461);

    // Takes the pilots' joint contribution off the demands by job level. At level 1 Gunnery drops
    // by 2, Pilot by 3 and Electronics by 2; at level 3 they drop by 3, 6 and 5.
    const int level = r->getCrewJobLevel();
    const int gunneryDrop = level <= 1 ? 2 : 3;
    const int a = level <= 1 ? 1 : (level <= 3 ? 3 : 4);
    m_demands[Gunnery] -= gunneryDrop;
    m_demands[Pilot] -= a + gunneryDrop;
    m_demands[Electronics] -= level <= 2 ? a + 1 : a + 2;
    stationCraft(firstPilot, laterPilot);
    return true;
}

// One craft in every hangar or bay of the ship: the first a type-1 craft for
// the first pilot, the others type-2 craft for the second.
void KVNewGameStartingCrew::stationCraft(int firstPilotId, int laterPilotId) {
    KWGGameDb& save = *m_seed.save;
    engine::CCArray* compartments = save.readShipDeckCompartments(m_seed.shipId);
    bool first = true;
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // Goes by what the compartment can hold, not by the bay count from make(), so the number
        // of craft follows the ship's actual compartments.
        if (compartment->getHoldsCraft() < 1) {
            continue;
        }
        KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
        craft->setGameShipId(m_seed.shipId);
        craft->setShipCompartmentId(compartment->getId());
        craft->setSmallCraftTypeId(first ? 1 : 2);
        craft->setGameCharacterId(first ? firstPilotId : laterPilotId);
        save.insertGameSmallCraft(craft);
        first = false;
    }
}

// Picks the station for the next member, or -1 when nobody is needed. The first two passes go to
// ShipOps whatever the demands are.
int KVNewGameStartingCrew::chooseStation(const int demands[StationCount], int pass) {
    if (pass < 2) {
        return ShipOps;
    }
    for (int s = Pilot; s <= Gunnery; ++s) {
        bool greatest = true;
        for (int o = 0; o < StationCount; ++o) {
            // A station must strictly exceed all the others, ShipOps included, so a tie for the
            // top leaves this loop without a choice.
            if (o != s && demands[s] <= demands[o]) {
                greatest = false;
            }
        }
        if (greatest) {
            return s;
        }
    }
    // With no clear leader, ShipOps wins if none of the other stations exceeds it, even when its
    // own demand is zero or negative.
    bool anyAbove = false;
    for (int o = Pilot; o <= Gunnery; ++o) {
        anyAbove = anyAbove || demands[o] > demands[ShipOps];
    }
    if (!anyAbove) {
        return ShipOps;
    }
    // Several stations tie above ShipOps here. The first with a positive demand is taken, which
    // need not be one of the tied: demands 1, 5, 5, 0, 2 in station order give station 0. If none
    // is positive, the result is -1.
    for (int s = 0; s < StationCount; ++s) {
        if (demands[s] > 0) {
            return s;
        }
    }
    return -1;
}

void KVNewGameStartingCrew::fillCrew(int berths) {
    m_demands[ShipOps] -= 2;
    int extras = 2;
    bool job6Pending = true;
    bool job8Pending = true;
    // Each pass makes a station member and, early on, one extra: job 5 twice, then 6, then 8.
    // Eight berths with no officers are thus filled in four passes by four station members and
    // four extras.
    for (int pass = 0; berths > 0; ++pass) {
        const int station = chooseStation(m_demands, pass);
        // Nothing changes the demands on this path, so later passes give the same answer and the
        // remaining berths are counted down unfilled.
        if (station < 0) {
            --berths;
            continue;
        }
        // Electronics and ShipOps never get an officer here, and the other three get at most one
        // each.
        const bool canOfficer = station == Pilot || station == Navigation || station == Gunnery;
        const bool officer = canOfficer && m_officerBerths > 0 && !m_stationHasOfficer[station];
        makeStationMember(station, officer);
        // An officer uses an officer berth and leaves the crew berths alone. The loop still ends,
        // because the one-per-station limit soon turns passes back to ordinary crew.
        if (officer) {
            --m_officerBerths;
            m_stationHasOfficer[station] = true;
        } else {
            --berths;
        }
        if (extras > 0) {
            --extras;
            makeExtraMember(5);
            --berths;
        } else if (job6Pending) {
            job6Pending = false;
            makeExtraMember(6);
            --berths;
        } else if (job8Pending) {
            job8Pending = false;
            makeExtraMember(8);
            --berths;
        }
    }
}

void KVNewGameStartingCrew::makeStationMember(int station, bool officer) {
    KVEGameNewCharacterModel* r = m_seed.captain;
    const StationRule& rule = kStations[station];
    Person p;
    p.jobType = rule.jobType;
    if (officer) {
        p.status = 2;
        p.experience = r->getOfficerExperience();
        p.level = r->getOfficerLevel();
        p.crewTypeId = KVCrewTypeOfficer;
        p.payRate = 40;
        p.jobLevel = r->getOfficerJobLevel();
        p.storyCharacterId = station == Pilot ? 2 : 0;
        p.extras = [station](KVEGameCharacterModel* c) {
            if (station == Pilot) {
                c->setAttQuickness(c->getAttQuickness() + 5);
                c->setSkCommand(2);
                c->setSkTactics(2);
            } else if (station == Navigation) {
                c->setAttResilience(c->getAttResilience() + 5);
                c->setSkTactics(3);
                c->setSkRepair(1);
            } else {
                c->setAttFortitude(c->getAttFortitude() + 5);
                c->setSkIntimidate(2);
                c->setSkTactics(2);
            }
        };
    } else {
        p.experience = r->getCrewExperience();
        p.level = r->getCrewLevel();
        p.payRate = rule.crewPayRate;
        p.jobLevel = r->getCrewJobLevel();
        const int count = r->getCrewTalentCount();
        for (int i = 0; i < count; ++i) {
            // The offset carries on from the station's previous member, so talents spread over the
            // crew; the modulo keeps the growing offset inside the cycle.
            const int cycled = rule.cycle[(m_stationOffsets[station] + i) % rule.cycle.size()];
            // While the station's counter is 2 or less, a member's first talent is the fixed one.
            // With cycle 37, 39, 41, 40, two talents each and both counters at zero, the members
            // get 37 and 39, 37 and 40, 37 and 39, then 41 and 40.
            p.talents.push_back(i == 0 && m_firstTalentsGiven[station] <= 2 ? rule.firstTalent : cycled);
        }
        if (count > 0) {
            ++m_firstTalentsGiven[station];
        }
        m_stationOffsets[station] += count;
    }
    makePerson(p);

    // Lowers the demands by what the new member covers, including neighbouring stations, so the
    // next choice sees the updated need. Values may go below zero, which chooseStation() accepts.
    const int level = p.jobLevel;
    int* d = m_demands;
    switch (station) {
    case Pilot:
        d[Pilot] -= level <= 2 ? 4 : 5;
        d[Navigation] -= level <= 2 ? 2 : 3;
        break;
    case Navigation:
        d[Navigation] -= level <= 2 ? 4 : 5;
        break;
    case Electronics:
        d[Electronics] -= level <= 5 ? 4 : 5;
        // Each true comparison counts as 1: nothing up to level 2, 1 for levels 3 to 5, and 2 from
        // level 6.
        d[Gunnery] -= (level > 5) + (level > 2);
        d[ShipOps] -= level <= 4 ? 2 : 3;
        break;
    case Gunnery:
        d[ShipOps] -= 2;
        d[Gunnery] -= level <= 0 ? 3 : 4;
        break;
    default:
        d[ShipOps] -= level <= 3 ? 4 : 5;
        d[Gunnery] -= level <= 2 ? 1 : 2;
        break;
    }
}

// Makes a member outside the stations, so the demands stay as they are. Jobs 5 and 6 draw on their
// own lists, and another job repeats talent 238; job 6 with a count of 3 gets 226, 225, 227.
void KVNewGameStartingCrew::makeExtraMember(int jobType) {
    KVEGameNewCharacterModel* r = m_seed.captain;
    Person p;
    p.status = 2;
    p.experience = r->getCrewExperience();
    p.level = r->getCrewLevel();
    p.payRate = 30;
    p.jobType = jobType;
    p.jobLevel = r->getCrewJobLevel();
    static const int job5[] = {217, 219, 315, 315};
    static const int job6[] = {226, 225, 227, 227};
    for (int i = 0; i < r->getCrewTalentCount(); ++i) {
        p.talents.push_back(jobType == 5 ? job5[i % 4] : (jobType == 6 ? job6[i % 4] : 238));
    }
    makePerson(p);
}

// The common recipe for everyone but the captain. It needs m_home, so makeCaptain() must have run,
// and it returns the id that links the person's rows and assigns craft to pilots.
int KVNewGameStartingCrew::makePerson(const Person& person) {
    KWGGameDb& save = *m_seed.save;
    KVECharacterModel* character = KVECharacterModel::create();
    character->setCharacterId(kCrewCharacter);
    character->setHealth(110);
    character->setSpirit(100);
    character->setStatus(person.status);
    character->setExperience(person.experience);
    character->setLevel(person.level);
    const int id = static_cast<int>(save.insertCharacter(character));

    writeStartingTraits(save, id, *m_home);

    // One coin toss decides outfit, head and first name together, so the three agree.
    const int male = randomCoin() ? 1 : 0;
    KVEGameCharacterModel* c = KVEGameCharacterModel::create();
    c->setCrewSkinId(randomOutfitId(person.jobType, male == 1, m_seed.uniformId));
    c->setFaceId(randomHeadId(person.jobType, male == 1, m_seed.faceId));
    c->setSkinAccessoryId(0);
    // Drawn in its own statement because C++ does not fix the order of two calls within one
    // concatenation; this way the first name always uses the random sequence before the family
    // name.
    const std::string first = randomFirstName(male);
    c->setDisplayName(first + " " + randomFamilyName(m_seed.factionId));
    c->setAttQuickness(rollAttribute());
    c->setAttStrength(rollAttribute());
    c->setAttFortitude(rollAttribute());
    c->setAttWisdom(rollAttribute());
    c->setAttCharisma(rollAttribute());
    c->setAttResilience(rollAttribute());
    c->setGameCharacterId(id);
    c->setGameShipId(m_seed.shipId);
    c->setCrewTypeId(person.crewTypeId);
    c->setStoryCharacterId(person.storyCharacterId);
    c->setCreatedTurn(2);
    c->setFactionId(m_seed.factionId);
    c->setPayRate(person.payRate);
    c->setPayTurn(35);
    c->setJobType(person.jobType);
    c->setHomeMapZoneId(m_seed.startZoneId);
    // Calling an empty std::function throws, and ordinary members have none.
    if (person.extras) {
        person.extras(c);
    }
    // Officers keep their job untouched. The roll has to come before the insert to be saved, and
    // the job row below uses the Person's job type, not whatever the roll leaves on the model.
    if (person.crewTypeId == KVCrewTypeCrew) {
        save.rollCrewJobType(c);  // reads the job set above
    }
    save.insertGameCharacter(c);

    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(id);
    job->setJobType(person.jobType);
    job->setJobLevel(person.jobLevel);
    save.insertGameJob(job);
    writeTalents(id, person.talents);
    return id;
}

void KVNewGameStartingCrew::writeStartingTraits(KWGGameDb& save, int characterId, KVEMapZoneModel& home) {
    // Everyone starts with the captain's table of traits, whatever their
    // job; trait 50 hides the other two.
    const std::array<int, 3> traits = rollRecruitTraits(home, true, -1);
    const bool hasFifty = traits[0] == 50 || traits[1] == 50 || traits[2] == 50;
    for (int i = 0; i < 3; ++i) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(characterId);
        trait->setTraitId(traits[i]);
        // The third trait stays hidden unless it is 50. Rolled traits 12, 30, 7 are stored as
        // known, known, hidden; 12, 50, 7 as hidden, known, hidden.
        trait->setCharacterKnows(traits[i] == 50 || (i < 2 && !hasFifty) ? 1 : 0);
        save.insertGameCharacterTrait(trait);
    }
}

// Writes one level 1 row per entry, repeats included. With manual talents chosen, nothing is
// written for anyone.
void KVNewGameStartingCrew::writeTalents(int characterId, const std::vector<int>& talents) {
    if (!talentsOn()) {
        return;
    }
    for (int type : talents) {
        KVEGameTalentModel* talent = KVEGameTalentModel::create();
        talent->setGameCharacterId(characterId);
        talent->setTalentType(type);
        talent->setTalentLevel(1);
        m_seed.save->insertGameTalent(talent);
    }
}

KVNewGameStartingCrew::HomeRatings KVNewGameStartingCrew::homeRatings(int kind) {
    // The lookup matches a kind against each row's list and gives null when no row names it, so an
    // unknown kind still gets usable ratings.
    const HomeKinds* homes = rowNaming(kHomes, &HomeKinds::kinds, kind);
    return homes != nullptr ? homes->home : kPlainHome;
}
