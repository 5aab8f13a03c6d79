#include "game/missions/templates/KVIntelTemplates.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

using T = KVMissionText;

constexpr int kGatherSegment = 8;

// A family's gathering: the terms of the record count (a, the level's
// divisor d, the bonus terms by level band), its segment title, its action
// and the divisor of the count in the pay multiplier.
struct IntelFamily {
    int a;
    int d;
    int bonusAbove30;
    int bonus21To30;
    int bonus11To20;
    const char* segmentTitle;
    int action;
    float payDivisor;
};

const IntelFamily kScientific = {5, 3, 8, 6, 4, "Theoretical Possibilities", 704, 2.5f};
const IntelFamily kWide = {5, 1, 20, 15, 10, "Wide Ranging Intel", 703, 8.0f};
const IntelFamily kTargeted = {4, 2, 12, 8, 5, "Targeted Intel", 703, 4.5f};
const IntelFamily kConflict = {4, 2, 8, 6, 4, "Conflict Intel", 705, 2.5f};

struct ConflictWords {
    const char* segmentTitle;
    const char* lead;
};

const ConflictWords kConflictWords[] = {
    {"Embargo Intel", "Fortunes are made and lost in messy Trade Bans by making the right trade at the right time."},
    {"Commercial Espionage",
     "Trade Wars are destructive affairs, wreaking havoc on merchant fleets and system economies alike. The right "
     "intelligence can help soften the blow or open a path to economic victory."},
    {"Counterespionage",
     "A Spy War is a dance of spies, feints within feints and the winner will be determined by who can play the "
     "cloak and dagger game the best."},
    {"Battlefield Intel",
     "Solar Wars are won and lost on military intelligence, the movement of powerful Vedurari and military officers."},
    {"Keeping Watch on Friends",
     "No Alliance lasts forever and those who are well-prepared can gain in power as they crumble if they have the "
     "right insights."},
    {"Path to Trade Ascendancy",
     "Every trade leads to profits and only those with the best intelligence can reap the greatest profits."},
    {"Executioner Surveillance",
     "Lives hang in the balance of the next declaration by the Death Court and the shifting shadows of killers "
     "moving across the void in a Duel of Assassins "},
};
const ConflictWords kOtherConflict = {"Conflict Intel", "Conflict Intel"};

// An intel build: the family, the record count and the words of the
// contact and the two factions.
struct IntelBuild : KVTemplateBuild {
    IntelBuild(KVMissionFactory& f, int type, const IntelFamily& fam) : KVTemplateBuild(f), family(fam) {
        mission()->setMissionType(type);
        homeZone();
        records = drawRecords();
    }
    const IntelFamily& family;
    int records = 0;

    int captainLevel() const {
        KVMapShipSprite* ship = factory().getMap()->getShipSprite();
        KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
        return captain != nullptr ? captain->getLevel() : 0;
    }
    int drawRecords() const {
        const int level = captainLevel();
        const int first = randomFrom1(family.a);
        const int second = randomFrom1(level / family.d);
        int n = first + second + family.a;
        if (level > 30) {
            n += randomFrom1(family.bonusAbove30);
        } else if (level > 20) {
            n += randomFrom1(family.bonus21To30);
        } else if (level > 10) {
            n += randomFrom1(family.bonus11To20);
        }
        return n;
    }
    std::string contactName() const { return factory().contactFullName(); }
    std::string contactTitle() const { return factory().contactTitle(); }
    std::string his() const { return factory().getContact()->isMale() ? "his" : "her"; }
    int ours() const { return factory().getForFactionId(); }
    std::string oursShort() const { return factionShortName(ours()); }
    std::string rivalShort() const { return factionShortName(rival()); }
    std::string homeName() const { return factory().startZone()->getName(); }
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    // The gathering at the start zone: its counter is the record count and
    // its pay grows with it; altId is the filter of the records it takes
    // (-1: any).
    void gather(const std::string& segmentTitle, const std::string& sentence, int altId) {
        factory().addSegment(kGatherSegment, segmentTitle, "", 0);
        factory().addStep(family.action, sentence, "", 2, false, factory().getAgainstFactionId());
        countLastSegment(records);
        KVEGameMissionStepModel* step = factory().getStep();
        const float multiplier = std::max(static_cast<float>(records) / family.payDivisor, 1.0f);
        step->setPayment(static_cast<int>(multiplier * static_cast<float>(step->getPayment())));
        if (altId != -1) step->setAltId(altId);
        factory().getGameDb()->updateGameMissionStep(step);
    }
    // A later leg: its segment and one step at the zone appended last.
    void leg(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int action,
             const std::string& title, const std::string& text, int knows, int against) {
        factory().addSegment(segmentType, segmentTitle, segmentText, 0);
        factory().addStep(action, title, text, knows, false, against);
    }
};

// ---- Scientific intel

void scientificSaboteur(IntelBuild& b) {
    const std::string role = "Scientist";
    const std::string name = randomFamilyName(b.contactFaction());
    const std::string self = randomCoin() ? "herself" : "himself";
    KVEMapZoneModel* pickup = b.zoneNear(b.contactFaction());
    b.leg(
        6, "Infiltrator Pickup", role + " " + name, 128,
        T::fill("Having gathered the necessary Scientific Intel, we are ready to take the scientist-saboteur onto our "
                "ship. Once our passenger is on board, we must keep the %s's identity quiet on our way to %s.",
                {role, pickup->getPlanetName()}),
        "", 1, -1);
    KVEMapZoneModel* lab = b.zoneNear(b.rival());
    b.leg(7, "Project to Sabotage", role + " " + name, 127,
          T::fill("The %s must reach the area beyond the tightly-controlled Vedurari' district in %s. From there, it "
                  "will be up to the saboteur to ingratiate %s to the targeted research labs and use the Scientific "
                  "Intel we gathered to gain a position within the project.",
                  {role, lab->getName(), self}),
          "", 1, -1);
}

void scientificGuest(IntelBuild& b) {
    const std::string role = "Xenologist";
    const std::string name = randomFamilyName(b.contactFaction());
    b.zoneNear(b.ours());
    b.leg(6, "Knowledgeable Guest", role + " " + name, 120,
          T::fill("The new trove of Scientific Intel will %s the clout to invite the well-known researcher and %s %s "
                  "to come and study the data. We must shuttle %s safely across the void to %s.",
                  {b.contactName(), role, name, role, b.factory().startZone()->getPlanetName()}),
          "", 1, -1);
    b.homeZone();
    b.leg(7, "Waiting Data", role + " " + name, 124,
          T::fill("%s will be waiting with open arms to welcome the %s to the waiting research lab and data set we "
                  "gathered. What they may discover can only be dreamed.",
                  {b.contactName(), role}),
          "", 1, -1);
}

void scientificIntel(KVMissionFactory& f, int type) {
    IntelBuild b(f, type, kScientific);
    const std::string his = b.his();
    if (type == KVMissionIds::kInquiryToSabotage) {
        b.describe("Inquiry to Sabotage",
                   T::fill("%s has discovered that grav %s scientists are researching new military technology that "
                           "may be a threat to %s. In order to foil their project, we must first gather a wealth of "
                           "Scientific Intel which will gain a saboteur a position in the %s research lab.",
                           {b.contactName(), b.rivalShort(), b.oursShort(), b.rivalShort()}));
    } else if (type == KVMissionIds::kDataHoneytrap) {
        b.describe("Data Honeytrap",
                   T::fill("%s believes that %s is making technological inroads that may threaten the %s position. We "
                           "must gather enough Scientific Intel for the %s to be able to invite a famed and "
                           "xenologist to come and work at %s research facilities. As is said at the academy, "
                           "technology is power.",
                           {b.contactName(), b.rivalShort(), his, b.contactTitle(), his}));
    } else if (type == KVMissionIds::kQuestForKnowledge) {
        b.describe("Quest for Knowledge",
                   T::fill("In a search for new avenues of research and technological advancement, %s needs us to "
                           "delve deep into the mysteries of the xeno and the void and gather Scientific Intel.",
                           {b.contactName()}));
        f.setAgainstFactionId(b.ours());
    } else {
        b.describe("Competitive Research Inquiry",
                   T::fill("%s believes that %s is making technological inroads that may threaten the %s position. We "
                           "must gather Scientific Intel to help ensure %s dominance. As is said at the academy, "
                           "technology is power.",
                           {b.contactName(), b.rivalShort(), his, his}));
    }
    b.gather(kScientific.segmentTitle,
             T::fill("We must obtain %d Scientific Intel by any means necessary. Our most direct route will be "
                     "Salvaging or Exploration. The %s's agents will be waiting here on %s to receive the data "
                     "transmission.",
                     {T::number(b.records), b.contactName(), b.homeName()}),
             -1);
    if (type == KVMissionIds::kInquiryToSabotage) scientificSaboteur(b);
    if (type == KVMissionIds::kDataHoneytrap) scientificGuest(b);
}

// ---- Intel of any faction

void wideIntel(KVMissionFactory& f, int type) {
    IntelBuild b(f, type, kWide);
    if (type == KVMissionIds::kEarToTheVoid) {
        f.setAgainstFactionId(b.ours());
        b.describe("Ear to the Void",
                   T::fill("%s is preparing something, and whatever it is the %s needs intelligence to make the right "
                           "move. We must gather wide swathes of Intel about political and military movements within "
                           "the quadrants.",
                           {b.contactName(), b.contactTitle()}));
    } else {
        b.mission()->setMissionTitle("Wide Espionage Net");
        if (randomCoin()) {
            b.mission()->setMissionDesc(
                T::fill("In preparation for a coming conflict with %s, %s needs us to gather wide swathes of Intel "
                        "about political and military movements within the quadrants.",
                        {b.rivalShort(), b.contactName()}));
        } else {
            b.mission()->setMissionDesc(
                T::fill("Concerned about some threat or some potential traitor from %s, %s wants us to gather Intel "
                        "indiscriminately. The %s's agents will sort through the reams of information seeking "
                        "patterns, answers or warnings.",
                        {b.rivalShort(), b.contactName(), b.contactTitle()}));
        }
    }
    // The contact pays for any record, so the step takes records of every faction.
    b.gather(kWide.segmentTitle,
             T::fill("We must obtain %d Intel by any means necessary. Our most direct route will be Spying. %s is not "
                     "picky about the Intel's faction or related Conflict and will pay for any Intel record. The %s's "
                     "agents will be waiting here on %s to receive the intelligence transmission.",
                     {T::number(b.records), b.contactName(), b.contactTitle(), b.homeName()}),
             -1);
}

// ---- Intel of the rival

void politicalPrisoner(IntelBuild& b) {
    const std::string label = b.factory().flavourWord(KVMissionIds::kPrisonerPool, 0, 0);
    const std::string name = randomFamilyName(b.rival());
    const std::string he = randomCoin() ? "she" : "he";
    b.zoneNear(b.rival());
    b.leg(4, "Political Prisoner", label + " " + name, 206,
          T::fill("Caught in the middle of a political struggle and exposed by the Intel in %s's hands, the %s %s has "
                  "been cast aside by %s and will now face the ultimate penalty. In order to avoid further political "
                  "damage, %s is being abandoned to execution.",
                  {b.contactName(), label, name, b.rivalShort(), he}),
          "", 0, -1);
    KVEMapZoneModel* home = b.homeZone();
    b.leg(5, "Deliver to Execution", label + " " + name, 200,
          T::fill("There is no question that %s is headed to a swift judgment and execution on %s. The Intel we "
                  "gathered reveals stark evidence of wrong-doing.",
                  {name, home->getName()}),
          "", 0, b.rival());
}

void threatSeeker(IntelBuild& b) {
    KVEMapZoneModel* target = b.zoneNear(b.rival());
    b.leg(1, "Buzzing Void", "", 11,
          T::fill("Having identified a possible origin of a approaching %s threat, we must now Spy over %s until we "
                  "have the specific data %s needs.",
                  {b.oursShort(), target->getPlanetName(), b.contactName()}),
          "Our espionage net catches the details", 0, b.rival());
    KVEMapZoneModel* home = b.homeZone();
    b.leg(1, "Buzzing Void", "", 400,
          T::fill("We must return to the waiting %s on %s. Our work has exposed %s's movements and now it is critical "
                  "that the %s knows the depth of their plot.",
                  {b.contactName(), home->getPlanetName(), b.rivalShort(), b.contactTitle()}),
          "", 0, -1);
}

void targetedIntel(KVMissionFactory& f, int type) {
    IntelBuild b(f, type, kTargeted);
    // 715 and 717 have no title of their own: they take the family's, so no
    // offer reaches the board untitled.
    if (type == KVMissionIds::kRivalSecrets || type == KVMissionIds::kRivalSecretsNearRival ||
        type == KVMissionIds::kRivalSecretsNearOurs)
        b.mission()->setMissionTitle(T::fill("%s Secrets", {b.rivalShort()}));
    if (type == KVMissionIds::kPoliticalRetribution) b.mission()->setMissionTitle("Political Retribution");
    if (type == KVMissionIds::kThreatSeeker) b.mission()->setMissionTitle("Threat Seeker");
    b.mission()->setMissionDesc(T::fill(
        "All of %s's attention is turning toward %s as tensions grow. The %s is gathering forces for a possible "
        "showdown. In preparation, we must gather Intel about %s political and military movements within the "
        "quadrants.",
        {b.contactName(), b.rivalShort(), b.contactTitle(), b.rivalShort()}));
    b.gather(kTargeted.segmentTitle,
             T::fill("We must obtain %d Intel from %s by any means necessary. Our most direct route will be Spying. %s "
                     "is not picky about the Intel's point of origin or relation to Conflicts and will pay for any %s "
                     "Intel record. The %s's agents will be waiting here on %s to receive the intelligence "
                     "transmission.",
                     {T::number(b.records), b.rivalShort(), b.contactName(), b.rivalShort(), b.contactTitle(),
                      b.homeName()}),
             b.rival());
    if (type == KVMissionIds::kRivalSecretsNearRival) b.zoneNear(b.rival());
    if (type == KVMissionIds::kRivalSecretsNearOurs) b.zoneNear(b.ours());
    if (type == KVMissionIds::kPoliticalRetribution) politicalPrisoner(b);
    if (type == KVMissionIds::kThreatSeeker) threatSeeker(b);
}

// ---- Intel of the conflict

void conflictIntel(KVMissionFactory& f, int type) {
    KVEGameConflictModel* conflict = f.getConflict();
    // Asked for without a conflict: there is nothing to report on.
    if (conflict == nullptr) return;
    IntelBuild b(f, type, kConflict);
    const int kind = conflict->getConflictType();
    const ConflictWords& words = kind >= 1 && kind <= 7 ? kConflictWords[kind - 1] : kOtherConflict;
    const std::string kindName = conflictTypeName(kind);
    const std::string otherShort = factionShortName(conflict->opponentOf(b.ours()));
    b.describe(T::fill("%s Recon", {kindName}),
               T::fill("%s %s needs us to gather Conflict Intel about the on-going %s between %s and %s before it "
                       "ends in order to gain the upper hand.",
                       {words.lead, b.contactName(), kindName, b.oursShort(), otherShort}));
    b.gather(words.segmentTitle,
             T::fill("We must obtain %d Intel directly related to the %s between %s and %s by any means necessary. Our "
                     "most direct route will be Spying. The %s's agents will be waiting here on %s to receive the "
                     "intelligence transmission.",
                     {T::number(b.records), kindName, b.oursShort(), otherShort, b.contactTitle(), b.homeName()}),
             conflict->getId());
}

}  // namespace

void KVIntelTemplates::build(KVMissionFactory& factory, int missionType) {
    if (missionType >= 700 && missionType <= 706) {
        scientificIntel(factory, missionType);
    } else if (missionType == KVMissionIds::kWideEspionageNet || missionType == KVMissionIds::kEarToTheVoid) {
        wideIntel(factory, missionType);
    } else if (missionType == KVMissionIds::kConflictIntel) {
        conflictIntel(factory, missionType);
    } else if (missionType == KVMissionIds::kRivalSecrets || (missionType >= 715 && missionType <= 718)) {
        targetedIntel(factory, missionType);
    }
}
