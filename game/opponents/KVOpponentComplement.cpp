/*
 * Three stages draw on shared counts of free places, so their order matters: officers take places
 * first, craft pilots then use up crew places, and the crew loop fills what is left. Each stage
 * describes a person in a Member and hands it to makeMember, which stores the rows and writes the
 * id, job levels and talents back into it. The crew loop passes those results to lowerNeeds, which
 * takes the member's skills off the ship's needs, and the greatest remaining need picks the next
 * station.
 */
#include "game/opponents/KVOpponentComplement.h"

#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "platform/base/CCLog.h"
#include "game/opponents/KVOpponentCatalogue.h"
#include "game/opponents/KVOpponentDice.h"
#include "game/opponents/KVOpponentShipContext.h"
#include "game/opponents/KVOpponentTalents.h"
#include "models/GameRandom.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVESmallCraftModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameValues.h"
#include "rules/PortraitParts.h"

namespace {

constexpr int kOfficerLevelType = 2;
constexpr int kCrewLevelType = 3;
// The order is shared with m_specialists and with the counter table in crewRound, which both go by
// positions in this list; all three have to change together.
constexpr int kSpecialistJobs[] = {5, 7, 11, 6, 8};
constexpr int kCraftPilotJobs[] = {36, 35, 25};

using Kind = KVOpponentComplement::Kind;

// The officers' talents by their look job.
struct OfficerTalents {
    int lookJob;
    std::vector<int> talents;
};
const OfficerTalents kOfficerTalents[] = {
    {2, {182, 184, 187, 188, 442}},   {30, {106, 108, 102, 28, 310, 109}}, {12, {255, 256, 262, 257}},
    {33, {148, 149, 153, 443}},       {23, {25, 34, 36, 28, 505, 549}},    {34, {162, 170, 169}},
    {28, {76, 297, 78, 84, 83, 499}},
};
const std::vector<int> kNoTalents;
// The craft pilots' talents by craft type: 1, 2, and any other.
const std::vector<int> kCraftPilotTalents[] = {
    {471, 474, 472, 476, 477, 481, 482},
    {458, 459, 461, 460, 465, 470},
    {447, 446, 445, 454, 455},
};

std::vector<int> extrasWhitelist() {
    return {76, 297, 78, 84, 83};
}

int memberKind(int aiType) {
    if (aiType == 50) return 3;
    if (aiType == 51) return 6;
    return 2;
}

bool isStation(Kind kind) {
    return kind == Kind::Pilot || kind == Kind::Navigator || kind == Kind::Electronics || kind == Kind::ShipOps ||
           kind == Kind::Gunner;
}

int stationLookJob(Kind kind) {
    switch (kind) {
    case Kind::Pilot:
        return 24;
    case Kind::Navigator:
        return 16;
    case Kind::Electronics:
        return 3;
    case Kind::ShipOps:
        return 1;
    default:
        return 4;
    }
}

std::string twoNames(int gender, int faction) {
    const char* first = randomFirstName(gender);
    const char* family = randomFamilyName(faction);
    char name[128];
    std::snprintf(name, sizeof name, "%s %s", first, family);
    return name;
}

// Lowers a need by a job row's bonus; true when it went down.
bool lower(int& need, int bonus) {
    // A need may fall below zero, and crewRound takes only a negative need as covered: 5 less a
    // bonus of 8 leaves -3, while 8 less 8 leaves 0, which still counts as open.
    need -= bonus;
    return bonus > 0;
}

}  // namespace

// Each place count is the lower of the ship's summary and its type's maximum, with one officer
// place taken off both first. The wide needs are one and a half times the plain ones with the
// fraction dropped, so a pilot need of 7 gives 10. The specialists start as two of job 5 and one
// each of jobs 6 and 8. The craft quotas are copied, so counting them down leaves the plan
// unchanged.
KVOpponentComplement::KVOpponentComplement(KVOpponentShipContext& context)
    : m_context(context),
      m_officerSlots(std::min(context.summary->getHoldsOfficer() - 1, context.shipType->getMaxOfficer() - 1)),
      m_crewSlots(std::min(context.summary->getHoldsCrew(), context.shipType->getMaxLifeSupport())),
      m_craftSlots(std::min(context.summary->getHoldsCraft(), context.shipType->getMaxCraft())),
      m_pilotNeed(context.summary->getSkPilot()),
      m_opsNeed(context.summary->getSkShipOps()),
      m_gunneryNeed(context.summary->getSkGunnery()),
      m_electronicsNeed(context.summary->getSkElectronics()),
      m_navigationNeed(context.summary->getSkNavigation()),
      m_pilotNeedWide(static_cast<int>(1.5 * context.summary->getSkPilot())),
      m_navigationNeedWide(static_cast<int>(1.5 * context.summary->getSkNavigation())),
      m_specialists{2, 0, 0, 1, 1},
      m_craftQuota{context.plan.craftQuota[0], context.plan.craftQuota[1], context.plan.craftQuota[2]} {}

void KVOpponentComplement::make(KVOpponentShipContext& context) {
    KVOpponentComplement complement(context);
    complement.makeOfficers();
    complement.makeSmallCraft();
    complement.makeCrew();
}

// ---- The member template

int KVOpponentComplement::insertCharacter(Member& member, KVECharacterLevelModel*& levelRow) {
    KVECharacterModel* character = KVECharacterModel::create();
    character->setCharacterId(memberKind(m_context.aiType));
    character->setHealth(member.kind == Kind::Specialist ? 110 : 100);
    character->setSpirit(100);
    const bool extraStatus =
        member.kind == Kind::Specialist || member.kind == Kind::Extra || member.kind == Kind::PirateExtra;
    character->setStatus(extraStatus ? 2 : 1);
    const int level = KVOpponentDice::rollCrewLevel(m_context.challengeLevel, KVOpponentDice::levelCap());
    character->setLevel(level);
    // A craft pilot's pay is drawn here, between level and experience, and comes to 31 to 60.
    // makeMember sets the fixed rates of the other kinds later and leaves this one alone.
    if (member.kind == Kind::CraftPilot) {
        const int pay = randomFrom1(30);
        member.payRate = 30 + pay;
    }
    levelRow = m_context.catalogue->levelRow(level, member.officer ? kOfficerLevelType : kCrewLevelType);
    const int bonus = randomFrom1(10);
    character->setExperience(levelRow->getXp() + bonus);
    return static_cast<int>(m_context.gameDb->insertCharacter(character));
}

bool KVOpponentComplement::namedByFamilyOnly(const Member& member) const {
    return KVOpponentPlan::isXenoType(m_context.aiType) &&
           (member.kind == Kind::Officer || member.kind == Kind::Specialist || isStation(member.kind));
}

std::string KVOpponentComplement::memberName(const Member& member, int gender) {
    // The two fixed names have to be tested before namedByFamilyOnly, whose rule also covers
    // specialists.
    if (m_context.aiType == 50 && member.kind == Kind::Specialist && member.lookJob == 6) {
        return "Scittering";
    }
    if (m_context.aiType == 50 && member.kind == Kind::Specialist && member.lookJob == 8) {
        return "Hunter";
    }
    if (namedByFamilyOnly(member)) {
        return randomFamilyName(m_context.factionId);
    }
    return twoNames(gender, m_context.factionId);
}

void KVOpponentComplement::fillRecord(Member& member, KVEGameCharacterModel* record) {
    const bool coin = randomCoin();
    const int gender = coin ? 1 : 0;
    const int outfit = randomOutfitId(member.lookJob, gender == 1, -1);
    record->setCrewSkinId(outfit);
    // A specialist draws the face before the name, the others the name before the face; folding
    // the branches into one would change the order of the random draws.
    if (member.kind == Kind::Specialist) {
        const int face = randomHeadId(member.lookJob, gender == 1, -1);
        record->setFaceId(face);
        record->setDisplayName(memberName(member, gender));
    } else {
        record->setDisplayName(memberName(member, gender));
        const int face = randomHeadId(member.lookJob, gender == 1, -1);
        record->setFaceId(face);
    }
    // Each attribute is 10 plus two draws, which gives officers 12 to 30 and the rest 12 to 20;
    // draws of 9 and 3 make 22.
    const int range = member.kind == Kind::Officer ? 15 : 5;
    void (KVEGameCharacterModel::*setters[])(int) = {
        &KVEGameCharacterModel::setAttQuickness, &KVEGameCharacterModel::setAttStrength,
        &KVEGameCharacterModel::setAttFortitude, &KVEGameCharacterModel::setAttWisdom,
        &KVEGameCharacterModel::setAttCharisma,  &KVEGameCharacterModel::setAttResilience};
    for (auto setter : setters) {
        const int base = randomFrom1(range);
        const int extra = randomFrom1(5);
        (record->*setter)(base + extra + 10);
    }
    // Gunners and specialists carry their job into rollCrewJobType, while the other kinds get
    // theirs only afterwards. The last line sets it for every kind, so whatever the call leaves in
    // jobType is replaced.
    const bool skillsAfterJob = member.kind == Kind::Gunner || member.kind == Kind::Specialist;
    if (skillsAfterJob) {
        record->setJobType(member.storedJob);
        if (member.kind == Kind::Specialist && member.lookJob == 8) {
            const int melee = randomFrom1(3);
            record->setSkMelee(melee);
        }
    }
    m_context.gameDb->rollCrewJobType(record);
    record->setJobType(member.storedJob);
}

// Needs the id, job level and talents that makeMember has filled in by now. Officers, craft pilots
// and extras are granted from fixed lists, specialists by job, and the default branch serves the
// five stations.
void KVOpponentComplement::grantTalents(Member& member) {
    KWGGameDb* gameDb = m_context.gameDb;
    switch (member.kind) {
    case Kind::Officer:
        KVOpponentTalents::grantWhitelist(gameDb, member.id, officerTalents(member.lookJob), member.talents);
        return;
    case Kind::CraftPilot:
        KVOpponentTalents::grantWhitelist(gameDb, member.id, craftPilotTalents(member.craftType), member.talents);
        return;
    case Kind::PirateExtra:
    case Kind::Extra:
        KVOpponentTalents::grantWhitelist(gameDb, member.id, extrasWhitelist(), member.talents);
        return;
    case Kind::Specialist: {
        int mode = 3;
        if (member.lookJob == 5) {
            // Only job 5 rolls for its mode: 1 to 30 gives mode 0, anything higher mode 3. Jobs 7
            // and 11 keep mode 3 without a roll.
            const int roll = randomFrom1(100);
            mode = roll < 31 ? 0 : 3;
        } else if (member.lookJob == 6 || member.lookJob == 8) {
            mode = 1;
        }
        // This repeats the choice specialist() made for gameJob, so the talents follow the job in
        // the GameJob row and not the one on the character.
        const bool ownJob = member.lookJob == 5 || member.lookJob == 7 || member.lookJob == 11;
        KVOpponentTalents::rollJobTalents(gameDb, member.id, ownJob ? member.lookJob : member.storedJob, member.talents,
                                          mode);
        return;
    }
    default: {
        // Type 50 looks talents up by look job and level; the other types go by member id, which
        // exists only once the character is stored.
        engine::CCArray* source = m_context.aiType == 50 ? gameDb->readTalentsForJob(member.lookJob, member.jobLevel)
                                                         : gameDb->readTalentsAvailable(member.id);
        KVOpponentTalents::grantRandomPicks(gameDb, member.id, source, member.talents, member.kind == Kind::Pilot);
        return;
    }
    }
}

// The Character row goes in first because its id links the GameCharacter, GameJob, talent and
// trait rows. The member is changed in place, and crewRound passes it on to lowerNeeds, so a copy
// would lose the job levels needed there.
int KVOpponentComplement::makeMember(Member& member) {
    KVECharacterLevelModel* levelRow = nullptr;
    member.id = insertCharacter(member, levelRow);
    KVEGameCharacterModel* record = KVEGameCharacterModel::create();
    if (member.kind != Kind::CraftPilot) {
        member.payRate = member.officer ? 90 : 30;
    }
    fillRecord(member, record);
    record->setGameCharacterId(member.id);
    record->setStoryCharacterId(0);
    record->setCreatedTurn(1);
    record->setFactionId(m_context.factionId);
    record->setGameShipId(m_context.shipId);
    record->setCrewTypeId(member.officer ? 2 : 3);
    record->setPayRate(member.payRate);
    if (member.kind == Kind::Specialist) {
        record->setSkinAccessoryId(0);
        record->setPayTurn(35);
        record->setHomeMapZoneId(0);
    }
    m_context.gameDb->insertGameCharacter(record);
    // Both job levels are kept, since lowerNeeds uses the capped one for pilots, navigators and
    // gunners and the raw one for the other stations.
    member.levelJob = levelRow->getJob();
    member.jobLevel = KVOpponentDice::cappedJobLevel(member.levelJob);
    member.talents = levelRow->getTalent();
    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(member.id);
    job->setJobType(member.gameJob);
    job->setJobLevel(member.jobLevel);
    job->setExperience(0);
    m_context.gameDb->insertGameJob(job);
    grantTalents(member);
    if (m_context.aiType == 51) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(member.id);
        trait->setTraitId(KVOpponentPlan::kRoviruTrait);
        trait->setCharacterKnows(0);
        m_context.gameDb->insertGameCharacterTrait(trait);
    }
    return member.id;
}

// ---- Stage 1: officers

void KVOpponentComplement::makeOfficers() {
    // One officer is made per planned job until the places run out. Places left over can go to the
    // first pilot, navigator and gunner in stationMember.
    for (int job : m_context.plan.officerJobs) {
        if (m_officerSlots <= 0) {
            return;
        }
        Member officer;
        officer.kind = Kind::Officer;
        officer.officer = true;
        officer.lookJob = job;
        officer.storedJob = job;
        officer.gameJob = job;
        makeMember(officer);
        --m_officerSlots;
    }
}

// ---- Stage 2: small craft and their pilots

std::vector<KVESmallCraftModel*> KVOpponentComplement::craftPicks() {
    const int faction = m_context.factionId;
    const int level = m_context.captainLevel;
    // Captains below level 10 are held to craft level 1, those from 10 to 24 to a fifth of their
    // level, higher ones to 5; level 17 gives 3. Factions from 50 up get 5 at any captain level.
    int cap = level < 10 ? 1 : (level < 25 ? level / 5 : 5);
    if (faction >= 50) {
        cap = 5;
    }
    std::vector<KVESmallCraftModel*> picks(3, nullptr);
    engine::CCArray* rows = m_context.gameDb->readSmallCrafts();
    for (int i = static_cast<int>(rows->count()) - 1; i >= 0; --i) {
        auto* row = static_cast<KVESmallCraftModel*>(rows->objectAtIndex(static_cast<unsigned int>(i)));
        const int rowFaction = row->getFactionId();
        // Factions from 50 up accept only craft of their own; the others also take craft of
        // faction 0.
        if ((rowFaction != 0 && rowFaction != faction) || (faction >= 50 && rowFaction != faction)) {
            continue;
        }
        const int type = row->getCraftTypeId();
        if (type < 1 || type > 3) {
            continue;
        }
        KVESmallCraftModel*& pick = picks[static_cast<size_t>(type - 1)];
        if (pick == nullptr || (row->getLevel() <= cap && row->getLevel() > pick->getLevel())) {
            pick = row;
        }
    }
    return picks;
}

// Takes the type with the largest quota, the lower number on a tie: with all three picks present,
// quotas of 2, 2 and 1 give types 1, 2, 1, 2, 3 in turn. Once the first two tests fail, type 3
// needs only a quota above zero.
int KVOpponentComplement::chooseCraftType(const std::vector<KVESmallCraftModel*>& picks) {
    const int q1 = m_craftQuota[0], q2 = m_craftQuota[1], q3 = m_craftQuota[2];
    int type = 0;
    if (picks[0] != nullptr && q1 >= q2 && q1 >= q3) {
        type = 1;
    } else if (picks[1] != nullptr && q2 >= q1 && q2 >= q3) {
        type = 2;
    } else if (picks[2] != nullptr && q3 > 0) {
        type = 3;
    } else {
        // When no quota test fits, the first type that has a row is used. Quotas may therefore
        // fall below zero, and 0 is answered only when no type has a row.
        for (int t = 1; t <= 3 && type == 0; ++t) {
            type = picks[static_cast<size_t>(t - 1)] != nullptr ? t : 0;
        }
    }
    if (type != 0) {
        --m_craftQuota[type - 1];
    }
    return type;
}

void KVOpponentComplement::makeSmallCraft() {
    const std::vector<KVESmallCraftModel*> picks = craftPicks();
    engine::CCArray* compartments = m_context.gameDb->readShipDeckCompartments(m_context.shipId);
    for (unsigned int i = 0; i < compartments->count() && m_craftSlots > 0; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getHoldsCraft() <= 0) {
            continue;
        }
        const int type = chooseCraftType(picks);
        if (type == 0) {
            continue;
        }
        Member pilot;
        pilot.kind = Kind::CraftPilot;
        pilot.craftType = type;
        pilot.lookJob = kCraftPilotJobs[type - 1];
        pilot.storedJob = pilot.lookJob;
        pilot.gameJob = pilot.lookJob;
        KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
        craft->setGameShipId(m_context.shipId);
        craft->setShipCompartmentId(compartment->getId());
        craft->setSmallCraftTypeId(picks[static_cast<size_t>(type - 1)]->getId());
        // The pilot is stored first, as the craft row needs the id.
        craft->setGameCharacterId(makeMember(pilot));
        m_context.gameDb->insertGameSmallCraft(craft);
        --m_craftSlots;
        // Pilots use up crew places, but the count is not tested in this loop; it may reach zero
        // or less, and then makeCrew adds nobody.
        --m_crewSlots;
    }
}

// ---- Stage 3: the crew loop

KVOpponentComplement::Kind KVOpponentComplement::mainKind() const {
    // Starts from the pilot and moves on only for a strictly greater need, so ties go to the
    // earlier kind: pilot 12, navigation 12, electronics 15, ship operations 15 and gunnery 3 give
    // Electronics. Among negative needs the one nearest zero wins.
    Kind kind = Kind::Pilot;
    int need = m_pilotNeed;
    const std::pair<Kind, int> others[] = {{Kind::Navigator, m_navigationNeed},
                                           {Kind::Electronics, m_electronicsNeed},
                                           {Kind::ShipOps, m_opsNeed},
                                           {Kind::Gunner, m_gunneryNeed}};
    for (const auto& other : others) {
        if (other.second > need) {
            kind = other.first;
            need = other.second;
        }
    }
    return kind;
}

KVOpponentComplement::Member KVOpponentComplement::stationMember(Kind kind) {
    Member member;
    member.kind = kind;
    member.lookJob = stationLookJob(kind);
    member.storedJob = xenoJobType(member.lookJob, m_context.factionId);
    member.gameJob = member.storedJob;
    bool* officerFlag = kind == Kind::Pilot       ? &m_officerPilot
                        : kind == Kind::Navigator ? &m_officerNavigator
                        : kind == Kind::Gunner    ? &m_officerGunner
                                                  : nullptr;
    // The first pilot, navigator and gunner each take an officer place while one is free, and with
    // it the officers' level type and pay; later ones take a crew place. A ShipOps member takes
    // neither, so it counts as progress in crewRound only by lowering the need.
    if (officerFlag != nullptr && !*officerFlag && m_officerSlots > 0) {
        member.officer = true;
        *officerFlag = true;
        --m_officerSlots;
    } else if (kind != Kind::ShipOps) {
        --m_crewSlots;
    }
    return member;
}

KVOpponentComplement::Member KVOpponentComplement::specialist(int job) {
    Member member;
    member.kind = Kind::Specialist;
    member.lookJob = job;
    member.storedJob = xenoJobType(job, m_context.factionId);
    const bool keepsOwnJob = job == 5 || job == 7 || job == 11;
    // Jobs 5, 7 and 11 stay as they are in the GameJob row, even where xenoJobType changes the
    // character's own jobType.
    member.gameJob = keepsOwnJob ? job : member.storedJob;
    --m_crewSlots;
    return member;
}

KVOpponentComplement::Member KVOpponentComplement::extra(int job) {
    Member member;
    member.kind = job == 28 ? Kind::PirateExtra : Kind::Extra;
    member.lookJob = job;
    member.storedJob = job;
    member.gameJob = job;
    // The place is taken before anything is stored, so callers test m_crewSlots first and then
    // pass the result to makeMember.
    --m_crewSlots;
    return member;
}

// Takes the member's skills off the needs, and for pilots and navigators off the wide needs too.
// The answer speaks only of the need that called for the kind: an electronics member who helps
// gunnery but not electronics gives false.
bool KVOpponentComplement::lowerNeeds(const Member& member) {
    const bool capped = member.kind == Kind::Pilot || member.kind == Kind::Navigator || member.kind == Kind::Gunner;
    KVEJobModel* job = m_context.catalogue->jobAtLevel(member.storedJob, capped ? member.jobLevel : member.levelJob);
    // Without a row nothing is lowered, so the round counts as progress only if a place was
    // filled.
    if (job == nullptr) {
        engine::CCLog("opponents: job %d has no row at level %d; the ship's needs stay", member.storedJob,
                      capped ? member.jobLevel : member.levelJob);
        return false;
    }
    // True when the need that called for this kind went down.
    switch (member.kind) {
    case Kind::Pilot: {
        const bool lowered = lower(m_pilotNeed, job->getSkPilot());
        m_pilotNeedWide -= job->getSkPilot();
        lower(m_navigationNeed, job->getSkNavigation());
        m_navigationNeedWide -= job->getSkNavigation();
        return lowered;
    }
    case Kind::Navigator:
        m_navigationNeedWide -= job->getSkNavigation();
        return lower(m_navigationNeed, job->getSkNavigation());
    case Kind::Electronics: {
        const bool lowered = lower(m_electronicsNeed, job->getSkElectronics());
        lower(m_opsNeed, job->getSkShipOps());
        lower(m_gunneryNeed, job->getSkGunnery());
        return lowered;
    }
    case Kind::ShipOps: {
        const bool lowered = lower(m_opsNeed, job->getSkShipOps());
        lower(m_gunneryNeed, job->getSkGunnery());
        return lowered;
    }
    default: {
        lower(m_opsNeed, job->getSkShipOps());
        return lower(m_gunneryNeed, job->getSkGunnery());
    }
    }
}

int KVOpponentComplement::chooseExtra() {
    // The rolls are separate and taken in turn. For a plan led by job 30 outside AI type 2, job 30
    // comes in 35 of 100 cases and job 23 in 35% of the other 65, about 23; the last 42 or so are
    // split between job 2 and 0, which means no extra.
    const bool job30Lead = m_context.plan.leadsWithJob30();
    if (job30Lead) {
        const int roll = randomBelow(100);
        if (roll < 35) return 30;
    }
    if (m_context.aiType == 2) {
        const bool coin = randomCoin();
        if (coin) return 27;
    }
    if (job30Lead) {
        const int roll = randomBelow(100);
        if (roll < 35) return 23;
    }
    const bool coin = randomCoin();
    return coin ? 2 : 0;
}

bool KVOpponentComplement::crewRound() {
    // Both counts are added up so that a pilot who takes an officer place also shows as progress.
    const int slotsBefore = m_crewSlots + m_officerSlots;
    const Kind main = mainKind();
    int extraJob = 0;
    bool pirateExtraDue = false;
    bool mainDropped = false;
    // All five needs have to be below zero; a single need of exactly 0 still holds the extras
    // back.
    if (m_pilotNeed < 0 && m_navigationNeed < 0 && m_electronicsNeed < 0 && m_opsNeed < 0 && m_gunneryNeed < 0) {
        const bool coin = randomCoin();
        const bool wideCovered = m_pilotNeedWide < 0 && m_navigationNeedWide < 0;
        // From challenge level 11 on, extras come on a coin, or without it once the wide needs for
        // pilot and navigation are covered as well.
        if (m_context.challengeLevel >= 11 && (coin || wideCovered)) {
            extraJob = chooseExtra();
            // When the crew of an AI type 3 ship would only gain a spare pilot, the round drops
            // the station member and asks for a job 28 member instead.
            if (m_context.aiType == 3 && main == Kind::Pilot) {
                mainDropped = true;
                pirateExtraDue = true;
            }
            if (m_context.plan.extraSpecialists) {
                const int roll = randomFrom1(7);
                // The roll picks the position to raise, and entry 0 only fills the gap below 1: a
                // 1 raises job 5, 2 job 6, 3 job 8, 4 and 5 job 11, 6 and 7 job 7.
                const int counter[] = {0, 0, 3, 4, 2, 2, 1, 1};  // index into jobs 5, 7, 11, 6, 8
                ++m_specialists[counter[roll]];
            }
        }
    }
    bool lowered = false;
    if (!mainDropped) {
        Member member = stationMember(main);
        makeMember(member);
        lowered = lowerNeeds(member);
    }
    const bool xeno = KVOpponentPlan::isXenoType(m_context.aiType);
    if (pirateExtraDue && m_crewSlots > 0 && !xeno) {
        Member pirate = extra(28);
        makeMember(pirate);
    }
    if (m_crewSlots > 0) {
        // One specialist is added a round, in list order: the starting counts bring job 5 in the
        // first two rounds with room, then job 6, then job 8, unless a raise above changes them.
        for (int i = 0; i < 5; ++i) {
            if (m_specialists[i] > 0) {
                Member added = specialist(kSpecialistJobs[i]);
                makeMember(added);
                --m_specialists[i];
                break;
            }
        }
    }
    if (extraJob != 0 && m_crewSlots > 0 && !xeno) {
        Member added = extra(extraJob);
        makeMember(added);
    }
    return lowered || m_crewSlots + m_officerSlots < slotsBefore;
}

void KVOpponentComplement::makeCrew() {
    // Free officer places alone do not keep the loop going. The limit is tested before the round
    // is run, so rounds 0 to 199 are the most that can happen.
    for (int round = 0; m_crewSlots > 0; ++round) {
        if (round >= kMaxCrewRounds || !crewRound()) {
            // A round that fills no place and covers no need would repeat
            // for ever: the game data lacks what the loop needs.
            engine::CCLog("opponents: the crew of ship %d stops at round %d", m_context.shipId, round);
            return;
        }
    }
}

const std::vector<int>& KVOpponentComplement::officerTalents(int lookJob) {
    for (const OfficerTalents& row : kOfficerTalents) {
        if (row.lookJob == lookJob) return row.talents;
    }
    return kNoTalents;
}

const std::vector<int>& KVOpponentComplement::craftPilotTalents(int craftType) {
    return kCraftPilotTalents[craftType == 1 ? 0 : craftType == 2 ? 1 : 2];
}
