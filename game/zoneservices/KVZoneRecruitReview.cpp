/*
 * Builds the content of the keep-or-dismiss popup for a new crew member and carries out the
 * dismissal. build fills one layout from top to bottom, taking its conditional lines from
 * skillLine, unknownTraitsLine and dismissWarning, and changes nothing about the member. dismiss
 * works separately from an id: it records the departure while the member can still be read, then
 * removes the member from the database and from the ship's crew in memory. All methods are static
 * and share only the constant skill table.
 */
#include "game/zoneservices/KVZoneRecruitReview.h"

#include <cstdio>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportPaneLine.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "platform/NativeInterface.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCString;

namespace {

// The skills in the popup's order: formats without and with own points,
// the member's own column and the job model's.
struct ReviewSkill {
    // Takes one number, the job's points.
    const char* plain;
    // Takes two numbers, the job's points and then the sum. The format and the arguments in
    // skillLine must change together, since nothing checks them against each other here.
    const char* withOwn;
    int (*own)(const KVEGameCharacterModel&);
    int (*job)(const KVEJobModel&);
};

// The position in this table is the skillIndex that skillLine takes, and also the order of the
// lines in the popup. The label isn't always the column's name: Pistols reads the light firearms
// column, Rifles heavy firearms, Blades melee and Explore explorer.
const ReviewSkill kReviewSkills[] = {
    {"%2d Ship Ops", "%2d (%d) Ship Ops", [](const KVEGameCharacterModel& m) { return m.getSkShipOps(); },
     [](const KVEJobModel& j) { return j.getSkShipOps(); }},
    {"%2d Pilot", "%2d (%d) Pilot ", [](const KVEGameCharacterModel& m) { return m.getSkPilot(); },
     [](const KVEJobModel& j) { return j.getSkPilot(); }},
    {"%2d Navigation", "%2d (%d) Navigation ", [](const KVEGameCharacterModel& m) { return m.getSkNavigation(); },
     [](const KVEJobModel& j) { return j.getSkNavigation(); }},
    {"%2d Repair", "%2d (%d) Repair ", [](const KVEGameCharacterModel& m) { return m.getSkRepair(); },
     [](const KVEJobModel& j) { return j.getSkRepair(); }},
    {"%2d Electronics", "%2d (%d) Electronics ", [](const KVEGameCharacterModel& m) { return m.getSkElectronics(); },
     [](const KVEJobModel& j) { return j.getSkElectronics(); }},
    {"%2d Gunnery", "%2d (%d) Gunnery ", [](const KVEGameCharacterModel& m) { return m.getSkGunnery(); },
     [](const KVEJobModel& j) { return j.getSkGunnery(); }},
    {"%2d Pistols", "%2d (%d) Pistols", [](const KVEGameCharacterModel& m) { return m.getSkLightFirearms(); },
     [](const KVEJobModel& j) { return j.getSkLightFirearms(); }},
    {"%2d Rifles", "%2d (%d) Rifles", [](const KVEGameCharacterModel& m) { return m.getSkHeavyFirearms(); },
     [](const KVEJobModel& j) { return j.getSkHeavyFirearms(); }},
    {"%2d Blades", "%2d (%d) Blades", [](const KVEGameCharacterModel& m) { return m.getSkMelee(); },
     [](const KVEJobModel& j) { return j.getSkMelee(); }},
    {"%2d Evasion", "%2d (%d) Evasion", [](const KVEGameCharacterModel& m) { return m.getSkEvasion(); },
     [](const KVEJobModel& j) { return j.getSkEvasion(); }},
    {"%2d Tactics", "%2d (%d) Tactics", [](const KVEGameCharacterModel& m) { return m.getSkTactics(); },
     [](const KVEJobModel& j) { return j.getSkTactics(); }},
    {"%2d Doctor", "%2d (%d) Doctor", [](const KVEGameCharacterModel& m) { return m.getSkDoctor(); },
     [](const KVEJobModel& j) { return j.getSkDoctor(); }},
    {"%2d Command", "%2d (%d) Command", [](const KVEGameCharacterModel& m) { return m.getSkCommand(); },
     [](const KVEJobModel& j) { return j.getSkCommand(); }},
    {"%2d Negotiate", "%2d (%d) Negotiate", [](const KVEGameCharacterModel& m) { return m.getSkNegotiate(); },
     [](const KVEJobModel& j) { return j.getSkNegotiate(); }},
    {"%2d Intimidate", "%2d (%d) Intimidate", [](const KVEGameCharacterModel& m) { return m.getSkIntimidate(); },
     [](const KVEJobModel& j) { return j.getSkIntimidate(); }},
    {"%2d Explore", "%2d (%d) Explore", [](const KVEGameCharacterModel& m) { return m.getSkExplorer(); },
     [](const KVEJobModel& j) { return j.getSkExplorer(); }},
    {"%2d Stealth", "%2d (%d) Stealth", [](const KVEGameCharacterModel& m) { return m.getSkStealth(); },
     [](const KVEJobModel& j) { return j.getSkStealth(); }},
};

// The captain's log entry type of a dismissal.
constexpr int kReviewLogType = 8;
// Counted from the table, so a new row is picked up by both the range check and the loop in build.
constexpr int kReviewSkillCount = static_cast<int>(sizeof kReviewSkills / sizeof kReviewSkills[0]);

}  // namespace

// With job 3 and own 0 the Pilot line reads " 3 Pilot"; with own 2 it reads " 3 (5) Pilot ", the
// sum in brackets rather than the own points. Own 2 without job points gives " 0 (2) Pilot ". An
// index outside the table also gives "", tested before the table is read.
std::string KVZoneRecruitReview::skillLine(int skillIndex, int own, int job) {
    if (skillIndex < 0 || skillIndex >= kReviewSkillCount || own + job < 1) return "";
    const ReviewSkill& skill = kReviewSkills[skillIndex];
    if (own < 1) return CCString::createWithFormat(skill.plain, job)->getCString();
    return CCString::createWithFormat(skill.withOwn, job, own + job)->getCString();
}

// The member is only read when there is something to report, so unknown below 1 returns before the
// pointer is used. One trait has its own sentence because noun and verb both change.
std::string KVZoneRecruitReview::unknownTraitsLine(KVEGameCharacterModel* member, int unknown) {
    if (unknown < 1) return "";
    // Face ids above 100 are the women's faces, as far as this wording goes; 100 itself still
    // gives "man".
    const char* kind = member->getFaceId() > 100 ? "woman" : "man";
    if (unknown == 1) {
        return CCString::createWithFormat("%s has 1 Trait that is currently unknown. A %s of intrigue.",
                                          member->getDisplayName().c_str(), kind)
            ->getCString();
    }
    return CCString::createWithFormat("%s has %d Traits that are currently unknown. A %s of intrigue.",
                                      member->getDisplayName().c_str(), unknown, kind)
        ->getCString();
}

// The member must not be null. The call order matters: the title goes in as a full-width node,
// then the layout is switched to three columns for the cells, then back to one for the closing
// lines. The second argument of addCell picks the column: 0 attributes, 1 skills, 2 traits.
KVELinearLayerColumns* KVZoneRecruitReview::build(KWGInterfaceBuilder& builder, KWGDataDb& dataDb,
                                                  KVEGameCharacterModel* member, float width, Source source) {
    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    layout->addNode(builder.label(
        CCString::createWithFormat("Keep %s (level %d %s)?", member->getDisplayName().c_str(), member->getLevel(),
                                   dataDb.readJobConfigName(member->getJobType(), false).c_str())
            ->getCString(),
        -1, kKWGFontTitle, width));
    layout->reset(3);
    layout->setColumnsWidth(static_cast<int>(width));
    // Takes 80 off the width and divides in whole numbers, dropping the remainder: a width of 700
    // gives 620 / 3 = 206 per column. Labels wrap to this figure, and the headings to 20 less.
    const float column = static_cast<float>((static_cast<int>(width) - 80) / 3);
    layout->addCell(builder.label("Attributes", -1, kKWGFontTitle, column - 20), 0);
    // Written in pairs, but all six end up under one another in column 0, in array order.
    const struct {
        const char* format;
        int value;
    } attributes[] = {{" %2d Strength", member->getAttStrength()},   {" %2d Charisma", member->getAttCharisma()},
                      {" %2d Quickness", member->getAttQuickness()}, {" %2d Wisdom", member->getAttWisdom()},
                      {" %2d Fortitude", member->getAttFortitude()}, {" %2d Resilience", member->getAttResilience()}};
    for (const auto& attribute : attributes) {
        layout->addCell(builder.label(CCString::createWithFormat(attribute.format, attribute.value)->getCString(), -1,
                                      kKWGFontBody, column),
                        0);
    }
    layout->addCell(builder.label("Skills", -1, kKWGFontTitle, column - 20), 1);
    // A member without a job bonus model counts as having 0 job points, so only skills with own
    // points get a line.
    const KVEJobModel* jobs = member->getJobBonus();
    for (int i = 0; i < kReviewSkillCount; ++i) {
        const int own = kReviewSkills[i].own(*member);
        const int job = jobs != nullptr ? kReviewSkills[i].job(*jobs) : 0;
        const std::string line = skillLine(i, own, job);
        // Skipping empty lines keeps the column to skills with at least one point in total.
        if (!line.empty()) layout->addCell(builder.label(line.c_str(), -1, kKWGFontBody, column), 1);
    }
    layout->addCell(builder.label("Traits", -1, kKWGFontTitle, column - 20), 2);
    int unknown = 0;
    // A missing trait list is treated like an empty one. An entry of another type is passed over
    // and isn't counted as unknown either.
    engine::CCArray* traits = member->getTraits();
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait == nullptr) continue;
        // Only the value 1 counts as known. Any other value is merely counted, so the trait's name
        // and description aren't given away to the player.
        if (trait->getCharacterKnows() != 1) {
            ++unknown;
            continue;
        }
        layout->addCell(builder.label(trait->getTraitName().c_str(), -1, kKVFontWhite, column), 2);
        layout->addCell(builder.label(trait->getTraitDesc().c_str(), -1, kKWGFontBody, column - 10), 2);
    }
    const std::string unknownLine = unknownTraitsLine(member, unknown);
    if (!unknownLine.empty()) layout->addCell(builder.label(unknownLine.c_str(), -1, kKWGFontItalics, column), 2);
    // Ends the three-column part. What follows is added with addNode at the full width again.
    layout->clear();
    layout->reset(1);
    // A negative number prints its own minus sign, so only the other format carries a plus: -2
    // ends the line in "-2", 3 in "+3" and 0 in "+0".
    const int bonus = member->getInitiativeBonus();
    layout->addNode(KVStarportPaneLine::make(
        builder,
        CCString::createWithFormat(bonus < 0 ? "Initiative Range (%d-%d)%d" : "Initiative Range (%d-%d)+%d",
                                   member->getInitiativeMin(), member->getInitiativeMax(), bonus)
            ->getCString(),
        -1, kKWGFontSmallWhite, "icon_prop_init.png", width));
    layout->addNode(KVStarportPaneLine::make(
        builder,
        CCString::createWithFormat("Hit Points: %d // Morale: %d", member->getMaxHealth(), member->getMaxSpirit())
            ->getCString(),
        -1, kKWGFontSmallWhite, "icon_prop_health.png", width));
    layout->addNode(builder.label(dismissWarning(source), -1, kKWGFontRed, width));
    return layout;
}

// Returns a string literal, so the caller has nothing to free and may keep the pointer. Every
// source other than Contact gets the spice hall's text.
const char* KVZoneRecruitReview::dismissWarning(Source source) {
    if (source == Source::Contact) {
        return "Keep this crew member? Dismissing this new recruit will not refund the credits or Reputation we have "
               "already paid the Contact.";
    }
    return "Keep this crew member? Dismissing this new recruit will still reduce the pool of available recruits in "
           "the spice hall.";
}

// Both failures, no ship and no such crew member, return before anything is logged or changed.
// After that point the steps run through to true without checking the results of the database
// calls.
bool KVZoneRecruitReview::dismiss(KVRegionMap& map, KWGGameDb& gameDb, KWGDataDb& dataDb, int characterId, int turn) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->findCrewMember(characterId) : nullptr;
    if (member == nullptr) return false;
    // Holds the member through the removal, because taking it out of the crew may drop the last
    // other reference. It comes after the early return, so each retain meets the release below.
    member->retain();
    // Four ints of at most 11 characters, three commas and the closing zero come to 48 bytes, so
    // 96 leaves room.
    char arguments[96];
    std::snprintf(arguments, sizeof arguments, "%d,%d,%d,%d", member->getJobType(), member->getLevel(),
                  member->getFactionId(), turn);
    NativeInterface().logEvent("qo_event_dismiss_crew", arguments);
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    // The entry is written even without a current region, with -1 as its region; a missing
    // quadrant likewise leaves the place name empty.
    log->setRegionId(map.getCurrentRegion() != nullptr ? map.getCurrentRegion()->getId() : -1);
    log->setEntryTypeId(kReviewLogType);
    log->setGameTurn(turn);
    const KVEMapQuadrantModel* quadrant = map.getCurrentQuadrant();
    log->setLogEntry(engine::CCString::createWithFormat("Dismissed %s %s (level %d %s) while in %s.",
                                                        roleName(member->getCrewTypeId()),
                                                        member->getDisplayName().c_str(), member->getLevel(),
                                                        dataDb.readJobConfigName(member->getJobType(), false).c_str(),
                                                        quadrant != nullptr ? quadrant->getName().c_str() : "")
                         ->getCString());
    gameDb.insertCaptainsLog(log);
    // Has to run before the character is deleted, while this method has not yet removed the
    // character's data.
    map.recoverCrewGear(characterId);
    gameDb.deleteGameCharacter(characterId);
    // The database and the crew in memory are separate, so both need the removal. Without this
    // line the ship would go on listing a member whose rows are gone.
    ship->getCrew()->removeObjectForIntKey(characterId);
    member->release();
    // Comes last so that the ship's jobs are worked out from the crew without the dismissed
    // member.
    map.rebuildShipJobs();
    return true;
}
