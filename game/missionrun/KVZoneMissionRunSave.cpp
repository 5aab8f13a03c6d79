// The mission skill save: the crew's skill (or a local contact's influence)
// and half the captain's attribute against the hostility of the galaxy and
// the region; a ready crew talent of the skill may rescue a failed save.
#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"

namespace {

const char* const kSaveRollFont = "fonts/kvx_font_body.fnt";
const char* const kSaveGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kSaveRedFont = "fonts/font_body_red.fnt";

// The talent action type that may rescue a failed save of a skill; 0 none.
int saveRescueAction(int skill) {
    switch (skill) {
    case 5:
        return 5;
    case 6:
        return 25;
    case 10:
        return 6;
    case 11:
        return 3;
    case 13:
        return 8;
    case 14:
        return 7;
    case 15:
        return 24;
    case 16:
        return 9;
    case 17:
        return 26;
    default:
        return 0;
    }
}

}  // namespace

// Builds two dice pools for each side, lets opposedDiceTest decide, and returns the same verdict
// it leaves in skillSavePassed. A skillId of -1 switches to an influence save, where
// localContact's influence stands in for the crew's skill and no talent can rescue a failure.
bool KVZoneMissionRun::rollSkillSave(int skillId, int attributeId, int oppositionDice, int bonusDice) {
    const int hostility = regionMap->hostilityLevel();
    KVMapShipSprite* ship = regionMap->getShipSprite();
    const bool influence = skillId == -1;
    // For an influence save bonusDice is the whole strong pool. For a skill save it is replaced
    // here and added back below: job skill 6, officer skill 2 and bonusDice 3 give skill 8 and 11
    // strong dice.
    int skill = bonusDice;
    if (!influence) {
        skill = ship->getShipJobSkills()->skillBonus(skillId) +
                (ship->getOfficerSkills() != nullptr ? ship->getOfficerSkills()->skillBonus(skillId) : 0);
    }
    const int ourStrong = influence ? skill : skill + bonusDice;
    KVEGameCharacterModel* captain = ship->getCaptain();
    // Integer division drops the odd point, so an attribute of 15 gives 7 standard dice. Without a
    // captain the pool is 0.
    const int ourStandard = (captain != nullptr ? captain->getAttribute(attributeId) : 0) / 2;
    int theirStandard = oppositionDice + hostility;
    KVERegionModel* region = regionMap->getCurrentRegion();
    // Hostility counts in full for the standard dice but at half for the strong ones: region level
    // 3, hostility 5 and oppositionDice 9 give 5 strong and 14 standard dice.
    int theirStrong = (region != nullptr ? region->getMinLevel() : 0) + hostility / 2;
    // The cuts come before the roll is described, so the player sees the reduced pools. Both round
    // down: 5 strong dice become 2 and 14 standard dice become 11.
    if (friendlyLocale) {
        addResultLine("[Skill Save: the friendly locale has reduced difficulty of Save]", "", kSaveRollFont);
        theirStrong /= 2;
        theirStandard = static_cast<int>(0.8f * static_cast<float>(theirStandard));
    }
    if (influence) {
        // The contact is looked up once and retained, because the member keeps the pointer beyond
        // this call. Later influence saves reuse it and take no second reference. findLocalContact
        // has to return a contact here, since it is used at once.
        if (localContact == nullptr) {
            localContact = findLocalContact();
            localContact->retain();
        }
        addResultLine(rowFormat("[Skill Save] Rolled %s' Influence (%d Strong Dice) and 1/2 our Attribute (%d Standard "
                                "Dice) versus opposition's %d Strong and %d Standard Dice.",
                                localContact->fullName().c_str(), ourStrong, ourStandard, theirStrong, theirStandard),
                      "", kSaveRollFont);
    } else {
        addResultLine(rowFormat("[Skill Save] Rolled our Skill (%d Strong Dice) and 1/2 our Attribute (%d Standard "
                                "Dice) versus opposition's %d Strong and %d Standard Dice.",
                                ourStrong, ourStandard, theirStrong, theirStandard),
                      "", kSaveRollFont);
    }
    // These fields outlive the call: postFailedTestLog builds its label from the skill and
    // attribute ids. saveSkillDice leaves bonusDice out for a skill save, but equals it for an
    // influence save.
    skillSaveRolled = true;
    saveSkillId = skillId;
    saveAttributeId = attributeId;
    saveAttributeDice = ourStandard;
    saveSkillDice = skill;
    skillSavePassed = opposedDiceTest(ourStrong, ourStandard, theirStrong, theirStandard);
    if (skillSavePassed) {
        crewXp = 10;
        if (influence) {
            addResultLine(rowFormat("We successfully passed an Influence + %s test.", attributeName(attributeId)),
                          "icon_prop_influence.png", kSaveGoldFont);
        } else {
            addResultLine(
                rowFormat("We successfully passed a %s + %s test.", skillName(skillId), attributeName(attributeId)),
                "icon_prop_checkmark.png", kSaveGoldFont);
        }
        return true;
    }
    // Set before the rescue is tried, so a save rescued by a talent still earns 5 and not the 10
    // of a clean pass.
    crewXp = 5;
    if (influence) {
        addResultLine(rowFormat("We failed an Influence + %s test.", attributeName(attributeId)),
                      "icon_prop_influence_bad.png", kSaveGoldFont);
        return false;
    }
    const int rescue = saveRescueAction(skillId);
    const int turn = getGameData()->getTurn();
    // The database is asked only when the skill has a rescue action. Both a null pointer and an id
    // of -1 mean that no talent is ready.
    KVETalentModel* talent =
        rescue != 0 ? getGameDb()->readTalentUsableRandom(turn, rescue, ship->getShip()->getId()) : nullptr;
    if (talent != nullptr && talent->getId() != -1) {
        // Overturns the stored dice result, so that later readers of skillSavePassed agree with
        // the returned true.
        skillSavePassed = true;
        addResultLine(rowFormat("%s Talent allows us to pass a %s + %s test.", talent->getTalentName().c_str(),
                                skillName(skillId), attributeName(attributeId)),
                      talent->iconPath(), kSaveGoldFont);
        // Marks the talent as used with the same turn the lookup was made for. The XP that follows
        // goes to the talent's owner alone, apart from crewXp.
        getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
        const int xp = randomFrom1(5);
        regionMap->giveCrewXp(talent->getGameCharacterId(), xp);
        return true;
    }
    addResultLine(rowFormat("We failed a %s + %s test.", skillName(skillId), attributeName(attributeId)),
                  "icon_event_warning.png", kSaveRedFont);
    return false;
}

// Needs an earlier rollSkillSave, whose stored ids it reads. It doesn't look at skillSavePassed,
// so the caller decides that the test was failed.
void KVZoneMissionRun::postFailedTestLog(const std::string& title) {
    // The label is made from the save that was rolled, so it always names
    // the test the player failed.
    const std::string test =
        saveSkillId == -1
            ? rowFormat("Mission Test: Contact's Influence and %s", attributeName(saveAttributeId))
            : rowFormat("Mission Test: %s Skill and %s", skillName(saveSkillId), attributeName(saveAttributeId));
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(getGameData()->getTurn(), title, 2, test);
    if (entry != nullptr) {
        regionMap->postLogEvent(entry, true);
    }
}
