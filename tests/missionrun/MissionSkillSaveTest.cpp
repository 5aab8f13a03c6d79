// The mission skill save: the dice each side rolls (the crew's skill and
// half the captain's attribute against the galaxy's hostility and the
// region's level, eased in a friendly locale, or a local contact's
// influence), and the crew talent that rescues a failed save of its skill.
#include <string>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kSaveRepairTalent = 525;

class MissionSkillSaveTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        const std::vector<int> steps = addMission(12, {{1, 2, 100}});
        run = openRun(steps[0]);
        ASSERT_NE(run, nullptr);
    }
    KVZoneMissionRun* run = nullptr;
};

}  // namespace

TEST_F(MissionSkillSaveTest, EachSideRollsTheDiceTheSaveGivesIt) {
    struct SaveRow {
        int skill;  // -1: the local contact's influence
        int crewSkill;
        int attribute;
        int attributeValue;
        int opposition;
        int bonus;
        bool friendly;
    } const rows[] = {
        {14, 6, 5, 5, 4, 0, false},  // 6 strong, 2 standard
        {14, 6, 5, 5, 4, 6, false},  // the bonus joins our strong dice
        {14, 6, 5, 1, 4, 0, true},   // an attribute of 1 gives no standard die; the locale eases theirs
        {-1, 9, 5, 8, 2, 6, false},  // influence: the bonus is the whole pool, the crew's skill counts nothing
    };
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* captain = ship->getCaptain();
    const int hostility = map->hostilityLevel();
    const int minLevel = map->getCurrentRegion()->getMinLevel();
    for (const SaveRow& row : rows) {
        SCOPED_TRACE(rowFormat("skill %d friendly %d", row.skill, row.friendly));
        ship->getShipJobSkills()->setSkCommand(row.crewSkill);
        if (ship->getOfficerSkills() != nullptr) {
            ship->getOfficerSkills()->setSkCommand(0);
        }
        captain->setAttCharisma(row.attributeValue);
        run->setFriendlyLocale(row.friendly);
        run->getResultLines()->removeAllObjects();
        run->getResultIcons()->removeAllObjects();
        setRandomSeed(1);
        run->rollSkillSave(row.skill, row.attribute, row.opposition, row.bonus);
        const int ourStrong = row.skill == -1 ? row.bonus : row.crewSkill + row.bonus;
        int theirStrong = minLevel + hostility / 2;
        int theirStandard = row.opposition + hostility;
        if (row.friendly) {
            theirStrong /= 2;
            theirStandard = static_cast<int>(0.8f * static_cast<float>(theirStandard));
        }
        const std::string dice = rowFormat(
            "(%d Strong Dice) and 1/2 our Attribute (%d Standard Dice) versus "
            "opposition's %d Strong and %d Standard Dice.",
            ourStrong, row.attributeValue / 2, theirStrong, theirStandard);
        const unsigned int rollLine = row.friendly ? 1 : 0;
        if (row.friendly) {
            EXPECT_EQ(run->resultText(0), "[Skill Save: the friendly locale has reduced difficulty of Save]");
        }
        EXPECT_NE(run->resultText(rollLine).find(dice), std::string::npos) << run->resultText(rollLine);
        EXPECT_EQ(run->resultText(rollLine).find("Influence") != std::string::npos, row.skill == -1);
        EXPECT_EQ(run->getSaveAttributeDice(), row.attributeValue / 2);
        EXPECT_EQ(run->getCrewXp(), run->didSkillSavePass() ? 10 : 5);
    }
}

// A failed Repair save passes through a ready Repair talent, whose cooldown
// starts; the crew learns as from a failure.
TEST_F(MissionSkillSaveTest, AReadyTalentRescuesAFailedSaveOfItsSkill) {
    KVMapShipSprite* ship = map->getShipSprite();
    const int captainId = ship->getCaptain()->getId();
    ship->getShipJobSkills()->setSkRepair(0);
    if (ship->getOfficerSkills() != nullptr) {
        ship->getOfficerSkills()->setSkRepair(0);
    }
    ship->getCaptain()->setAttQuickness(1);
    struct RescueRow {
        int skill;
        bool rescued;
    } const rows[] = {{10, true}, {12, false}};
    for (const RescueRow& row : rows) {
        SCOPED_TRACE(row.skill);
        changeSave(
            rowFormat("DELETE FROM GameTalent WHERE talentType = %d;"
                      "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                      "ext2, ext3) VALUES (%d, %d, 1, -1000, 0, 0, 0);",
                      kSaveRepairTalent, captainId, kSaveRepairTalent));
        // No dice of ours against a hundred and more: the save fails.
        setRandomSeed(1);
        run->getResultLines()->removeAllObjects();
        run->getResultIcons()->removeAllObjects();
        EXPECT_EQ(run->rollSkillSave(row.skill, 2, 100, 0), row.rescued);
        EXPECT_EQ(run->getCrewXp(), 5);
        const int turn = map->getGameData()->getTurn();
        EXPECT_EQ(committed(rowFormat("SELECT talentUsedTurn FROM GameTalent WHERE talentType = %d;",
                                      kSaveRepairTalent)) == turn,
                  row.rescued);
    }
}

// The ship's log of a failed approach names the test that was rolled.
TEST_F(MissionSkillSaveTest, AFailedApproachLogsTheTestItRolled) {
    struct LogRow {
        int skill;
        int attribute;
        const char* text;
    } const rows[] = {
        {15, 5, "Mission Test: Negotiate Skill and Charisma"},
        {16, 1, "Mission Test: Intimidate Skill and Strength"},
        {14, 5, "Mission Test: Command Skill and Charisma"},
        {-1, 5, "Mission Test: Contact's Influence and Charisma"},
    };
    for (const LogRow& row : rows) {
        SCOPED_TRACE(row.text);
        setRandomSeed(1);
        run->rollSkillSave(row.skill, row.attribute, 100, 0);
        const size_t postedBefore = map->hudEntries.size();
        run->postFailedTestLog("Bribe fails to impress during mission");
        ASSERT_EQ(map->hudEntries.size(), postedBefore + 1);
        KVEShipsLogModel* entry = map->hudEntries.back();
        EXPECT_EQ(entry->getEntryTypeId(), 2);
        EXPECT_EQ(entry->getLogEntry(), "Bribe fails to impress during mission");
        EXPECT_EQ(entry->getSubtitle(), row.text);
    }
}
