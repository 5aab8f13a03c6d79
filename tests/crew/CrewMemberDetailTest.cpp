// A crew member's detail over a launched captain's crew: the personal
// file's words for seeded figures, looking at a lucky member late in a
// career (no draw, the luck stays), dismissal asked first, and the weapon
// and gear lists: equipping kept across quit and continue, the off-hand
// blade rule, and a weapon bought from a dealer's list, paid and equipped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "game/crew/KVCrewStatsSheet.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewGearList.h"
#include "game/crew/KVStatusCrewWeaponList.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "ui/base/KVLayer.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"

namespace {

// SQL in these tests is built by joining strings, so a numeric id has to become text first.
std::string detailId(int value) {
    return std::to_string(value);
}

// The texts of the labels under node.
std::vector<std::string> detailTexts(engine::CCNode* node) {
    std::vector<std::string> texts;
    // The size handed over is 100000 units a side, far larger than any screen the tests lay out.
    for (const layoutcheck::PlacedLabel& placed : layoutcheck::placedLabels(node, engine::CCSize(1e5f, 1e5f))) {
        texts.push_back(placed.text);
    }
    return texts;
}

// Compares whole labels, not fragments, so padding and trailing spaces count: " 12 Strength"
// matches but "12 Strength" does not. A false result says only that no label has exactly this
// text, so a check that something is absent must keep the title's precise wording.
bool detailShows(engine::CCNode* node, const std::string& text) {
    for (const std::string& shown : detailTexts(node)) {
        if (shown == text) return true;
    }
    return false;
}

class CrewMemberDetailTest : public CrewStage {
protected:
    // A fatal assertion inside a helper returns from that helper alone. The wrapper passes the
    // failure on to SetUp, and GoogleTest then skips the test body, so no test runs on a
    // half-opened stage.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1742, 980)); }

    // A plain crew member of the ship (not the captain).
    KVEGameCharacterModel* plainMember() {
        // Takes the first match in crew order. The story id must be 0, so a member given a story
        // id by a test no longer qualifies while crew() hands out that same object. Null when
        // nobody fits, which is why the tests assert the result before using it.
        for (KVEGameCharacterModel* member : crew()) {
            if (member->getCrewTypeId() == 3 && member->getStoryCharacterId() == 0) return member;
        }
        return nullptr;
    }
    // The index of the row whose item has this catalogue id; -1 when none.
    template <class Model>
    int rowOf(KVStatusCrewItemList* list, int itemId) {
        // The cast is unchecked, so Model must be the type the list really holds: KVEWeaponModel
        // for a weapon list, KVEGearModel for a gear list. The result is a row index, the value
        // touchItem expects, and not the catalogue id. With duplicates the lowest row wins.
        for (int i = 0; i < list->getItemCount(); ++i) {
            if (static_cast<Model*>(list->getItems()->objectAtIndex(i))->getId() == itemId) return i;
        }
        return -1;
    }
    // An item whose gameCharacterId is 0 belongs to nobody and lies in the stash. This counts
    // rows, not itemQty, so one row holding two pieces counts as 1.
    int stash(const char* table, int itemId) {
        return saved(std::string("SELECT count(*) FROM ") + table +
                     " WHERE gameCharacterId = 0 AND itemId = " + detailId(itemId));
    }
};

// ---- The personal file's words

struct SkillCase {
    const char* name;
    // Pointers to member functions let one loop drive a different skill in each case: the job's
    // points go on the job model, the innate points on the character.
    void (KVEJobModel::*setJob)(int);
    void (KVEGameCharacterModel::*setInnate)(int);
    int job;
    int innate;
    const char* text;  // empty: no row
    const char* note;  // "combat", "officer" or ""
};

// The job figure comes first, right-aligned to two characters, and the total follows in brackets
// only when innate points add to it: job 4 and innate 2 give " 4 (6) Pistols", job 5 and innate 0
// give " 5 Blades". Innate points alone are enough for a row, as in " 0 (3) Pilot ", while zero in
// both gives none.
TEST(CrewStatsSheetTest, ASkillRowShowsTheJobSkillAndTheTotalWithItsNote) {
    // The trailing space after Pilot and Repair is part of the expected text; the other rows end
    // without one.
    const SkillCase cases[] = {
        {"pilot from innate only", &KVEJobModel::setSkPilot, &KVEGameCharacterModel::setSkPilot, 0, 3, " 0 (3) Pilot ",
         "officer"},
        {"pistols with a bonus", &KVEJobModel::setSkLightFirearms, &KVEGameCharacterModel::setSkLightFirearms, 4, 2,
         " 4 (6) Pistols", "combat"},
        {"repair with a bonus", &KVEJobModel::setSkRepair, &KVEGameCharacterModel::setSkRepair, 3, 2, " 3 (5) Repair ",
         "officer"},
        {"blades without a bonus", &KVEJobModel::setSkMelee, &KVEGameCharacterModel::setSkMelee, 5, 0, " 5 Blades", ""},
        {"stealth from jobs", &KVEJobModel::setSkStealth, &KVEGameCharacterModel::setSkStealth, 12, 0, "12 Stealth",
         ""},
        {"nothing at all", &KVEJobModel::setSkDoctor, &KVEGameCharacterModel::setSkDoctor, 0, 0, "", ""},
    };
    for (const SkillCase& c : cases) {
        // A new member and new job figures for each case leave one skill at most above zero, so
        // the row found can only come from the skill under test.
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        KVEJobModel* jobs = KVEJobModel::create();
        (jobs->*c.setJob)(c.job);
        (member->*c.setInnate)(c.innate);
        member->setJobBonus(jobs);
        const std::vector<KVCrewSkillRow> rows = KVCrewStatsSheet::skillRows(*member);
        // A case without text expects no row at all, and must leave the round here because there
        // is no rows[0] to read below.
        if (std::string(c.text).empty()) {
            EXPECT_TRUE(rows.empty()) << c.name;
            continue;
        }
        // This has to be a fatal check: indexing an empty vector is undefined behaviour.
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0].text, c.text) << c.name;
        // The two notes are told apart by a fragment of their hover text. Both comparisons run for
        // each case, so an empty note demands that neither fragment appears, and a combat skill
        // must not carry the officer note as well.
        const bool combatNote = rows[0].hover.find("used during crew combat") != std::string::npos;
        const bool officerNote = rows[0].hover.find("ONLY used in Ship Operations") != std::string::npos;
        EXPECT_EQ(combatNote, std::string(c.note) == "combat") << c.name;
        EXPECT_EQ(officerNote, std::string(c.note) == "officer") << c.name;
    }
}

// The column follows the rows actually produced, not the position of the skill in the full list.
// Three rows therefore fall in columns 1, 2, 1 even though skills without points lie between them.
TEST(CrewStatsSheetTest, SkippedSkillsDoNotAdvanceTheColumns) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    KVEJobModel* jobs = KVEJobModel::create();
    jobs->setSkShipOps(1);    // column 1
    jobs->setSkRepair(2);     // column 2 (Pilot and Navigation have no row)
    // Gunnery has only an innate point, so its row reads 0 for the job and 1 for the total.
    member->setSkGunnery(1);  // column 1
    member->setJobBonus(jobs);
    const std::vector<KVCrewSkillRow> rows = KVCrewStatsSheet::skillRows(*member);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].column, 1);
    EXPECT_EQ(rows[1].column, 2);
    EXPECT_EQ(rows[2].column, 1);
    EXPECT_EQ(rows[2].text, " 0 (1) Gunnery ");
}

// Each pair holds the text produced and the text wanted. The cases sit on both sides of a limit
// where there is one: a gap of 4 turns (104 against 100) still counts as fully paid, a gap of 5
// does not. For that second case only the first ten characters are compared.
TEST(CrewStatsSheetTest, TheSentencesFollowTheirThresholds) {
    // In trainingText the first two numbers give the open ranks (1 of 3 leaves +2) and the next
    // two the open talents (0 of 2 leaves +2). The last two are jobs held and jobs allowed: 2 of 3
    // suggests a final job, 1 of 3 additional ones, 3 of 3 nothing. A true flag drops the job
    // advice, and so does having no rank to train, hence the empty text for 2 of 2 ranks despite 1
    // of 3 jobs. positionText counts from zero, so 2 reads as Position 3.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {KVCrewStatsSheet::lastPaidText(104, 100), "Fully paid"},
        {KVCrewStatsSheet::lastPaidText(105, 100).substr(0, 10), "Last Paid "},
        {KVCrewStatsSheet::trainingText(2, 3, 1, 1, false, 2, 3),
         "Ready to train +1 Job Rank. Captains and Officers may train up to 3 Jobs, consider training a final Job. "},
        {KVCrewStatsSheet::trainingText(1, 3, 1, 1, false, 1, 3),
         "Ready to train +2 Job Ranks. Captains and Officers may train up to 3 Jobs, consider training in additional "
         "Jobs. "},
        {KVCrewStatsSheet::trainingText(1, 2, 0, 2, false, 3, 3),
         "Ready to train +1 Job Rank. Ready to train +2 new Talents from a Job. "},
        {KVCrewStatsSheet::trainingText(1, 2, 0, 1, true, 1, 3),
         "Ready to train +1 Job Rank. Ready to train +1 new Talent from a Job. "},
        {KVCrewStatsSheet::trainingText(2, 2, 1, 1, false, 1, 3), ""},
        {KVCrewStatsSheet::hiddenTraitsText("Ada Vey", 120, 1),
         "Ada Vey has 1 Trait that is currently unknown. A woman of intrigue."},
        {KVCrewStatsSheet::hiddenTraitsText("Bo Hal", 100, 2),
         "Bo Hal has 2 Traits that are currently unknown. A man of intrigue."},
        {KVCrewStatsSheet::hiddenTraitsText("Bo Hal", 100, 0), ""},
        {KVCrewStatsSheet::promotionText("Bo Hal", 1, false),
         "With 1 Officer Cabin unoccupied, you could promote Bo Hal to a ship's officer."},
        {KVCrewStatsSheet::promotionText("Bo Hal", 2, false),
         "With 2 Officer Cabins unoccupied, you could promote Bo Hal to a ship's officer."},
        {KVCrewStatsSheet::promotionText("Bo Hal", 2, true),
         "Crew members of this Job type cannot be promoted to a ship's officer."},
        {KVCrewStatsSheet::initiativeText(5, 9, 2), "Initiative Range (5-9)+2"},
        {KVCrewStatsSheet::initiativeText(5, 9, -1), "Initiative Range (5-9)-1"},
        {KVCrewStatsSheet::deathSaveText(37), "Death Save: 37%"},
        {KVCrewStatsSheet::positionText(2), "Prefers Position 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first, c.second);
    }
}

TEST_F(CrewMemberDetailTest, ThePersonalFileShowsASeededMembersFigures) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    // The six values all differ, so a row that showed another attribute's figure would be caught.
    // The single-digit ones also pin the alignment: 9 appears as "  9 Charisma", 12 as " 12
    // Strength".
    member->setAttStrength(12);
    member->setAttCharisma(9);
    member->setAttQuickness(15);
    member->setAttWisdom(8);
    member->setAttFortitude(20);
    member->setAttResilience(11);
    // The base chance comes from the game data rather than being fixed here. The expected death
    // save is that base plus 11, the resilience set just above.
    const int base = map->getGameData()->getBaseDeathChance();
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    engine::CCNode* file = detail->getStatsContent();
    ASSERT_NE(file, nullptr);
    // Health, morale and level are built from the member's own getters, since the test does not
    // seed them. A member without a first weapon is expected to show "Weapon: " with nothing after
    // it.
    const std::vector<std::string> expected = {
        " 12 Strength",
        "  9 Charisma",
        " 15 Quickness",
        "  8 Wisdom",
        " 20 Fortitude",
        " 11 Resilience",
        "Attributes",
        "Skills",
        "Traits and Background",
        "Combat Stats",
        "Effects Summary",
        "Crew's Salary",
        KVCrewStatsSheet::deathSaveText(base + 11),
        KVCrewStatsSheet::barLabel("HP", member->getHealth(), member->getMaxHealth()),
        KVCrewStatsSheet::barLabel("Morale", member->getSpirit(), member->getMaxSpirit()),
        KVCrewStatsSheet::levelHead(member->getLevel()),
        "Weapon: " + (member->getWeapon1() != nullptr ? member->getWeapon1()->getWeaponName() : std::string()),
    };
    for (const std::string& text : expected) {
        // A failure prints every label found, which shows at once whether a text is missing or
        // merely spaced differently.
        EXPECT_TRUE(detailShows(file, text)) << "missing \"" << text << "\" in\n"
                                             << ::testing::PrintToString(detailTexts(file));
    }
}

// ---- Looking changes nothing

TEST_F(CrewMemberDetailTest, LookingAtALuckyMemberLateInACareerDrawsNothingAndKeepsTheLuck) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    // Gives the member trait 140, already known to the captain, directly in the save. It must be
    // there before the screen is built, because the death save expected at the end includes it.
    changeSave("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) VALUES (" +
               detailId(member->getId()) + ", 140, 1, 0)");
    map->getGameData()->setTurn(2000);
    const int base = map->getGameData()->getBaseDeathChance();
    // Seeding, drawing once and seeding again with the same number rewinds the generator. The next
    // draw must then repeat firstDraw unless something drew in between, which covers creating and
    // showing the screen as well as the rebuilds.
    setRandomSeed(4242);
    const int firstDraw = randomBelow(1 << 20);
    setRandomSeed(4242);
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    // One look could miss an effect that strikes only now and then, so the panel is rebuilt eight
    // more times before the generator and the trait are checked.
    for (int rebuild = 0; rebuild < 8; ++rebuild) {
        detail->buildStatsPanel();
    }
    EXPECT_EQ(randomBelow(1 << 20), firstDraw) << "looking at the member drew a number";
    EXPECT_EQ(committed("SELECT count(*) FROM GameCharacterTrait WHERE traitId = 140 AND gameCharacterId = " +
                        detailId(member->getId())),
              1);
    // The known trait is worth 25 points on top of the base chance and the member's resilience.
    EXPECT_TRUE(detailShows(detail->getStatsContent(),
                            KVCrewStatsSheet::deathSaveText(base + member->getAttResilience() + 25)));
}

// ---- Dismissal

// A panel opened over the personal file hides its buttons: the popup a
// finger held up on one of them goes with them, and the finger's release
// then presses nothing.
TEST_F(CrewMemberDetailTest, APanelOpenedOverTheFileTakesAHeldButtonsPopupDown) {
    // The equipment and studio panels each hide the file's buttons, so the same held touch is
    // tried against both.
    for (int panel : {kKVCrewDetailEquipment, kKVCrewDetailStudio}) {
        KVStatusCrewDetail* detail = KVStatusCrewDetail::create(map->getShipSprite()->getCaptain(), map.get());
        ASSERT_NO_FATAL_FAILURE(show(detail));
        engine::CCMenuItem* train = menuItemCaptioned(detail, "Train New Talents");
        ASSERT_NE(train, nullptr);
        // Checked before the popup is fetched, because the lines below call straight through
        // getHover().
        ASSERT_TRUE(train->showsHover());
        // The point is taken while the button is still in view. The release further down uses the
        // same point, so it lands exactly where the hidden button lies.
        const engine::CCPoint at = worldCentre(train);
        touchBegin(at.x, at.y);
        // The finger rests for half a second of game time, long enough for the popup to appear.
        advance(0.5f);
        ASSERT_TRUE(train->getHover()->isVisible()) << "the held button shows its popup";
        if (panel == kKVCrewDetailEquipment) {
            detail->toggleEquipmentPanel(nullptr);
        } else {
            detail->toggleStudioPanel(nullptr);
        }
        advance(0.2f);
        EXPECT_FALSE(train->getHover()->isVisible()) << "panel " << panel << ": the popup stays over it";
        touchEnd(at.x, at.y);
        advance(0.2f);
        // The open panel is the witness: had the release reached the training button, another
        // panel would be open instead of this one.
        EXPECT_EQ(detail->getOpenPanel(), panel) << "the release pressed the hidden button";
        // The old screen goes before the next round, so its buttons cannot take that round's
        // touches.
        detail->removeFromParentAndCleanup(true);
        advance(0.1f);
    }
}

TEST_F(CrewMemberDetailTest, ADismissalIsAskedFirstAndOnlyAYesDismisses) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    const int characterId = member->getGameCharacterId();
    const std::string present = "SELECT count(*) FROM GameCharacter WHERE gameCharacterId = " + detailId(characterId);
    // A non-zero zone puts the ship on the ground, where the dismissal can be asked; with zone 0
    // another dialog comes up.
    map->setLandedZoneId(1);
    map->getGameData()->setTurn(600);
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    detail->askDismiss(nullptr);
    EXPECT_TRUE(detailShows(detail, "Dismiss Crew")) << "the dismissal is asked";
    EXPECT_EQ(committed(present), 1) << "asking dismisses nobody";
    // Only answer 1 is a yes. The other answers go first because the yes removes the member, after
    // which there would be nothing left to refuse.
    for (int answer : {2, -1}) {
        detail->onDialogResult(kKVCrewDetailDismissDialog, answer);
        EXPECT_EQ(committed(present), 1) << "answer " << answer;
    }
    detail->onDialogResult(kKVCrewDetailDismissDialog, 1);
    EXPECT_EQ(saved(present), 0);
    // A dismissal takes one turn: 600 becomes 601.
    EXPECT_EQ(saved("SELECT turn FROM GameData"), 601);
    EXPECT_EQ(saved("SELECT count(*) FROM CaptainsLog WHERE entryTypeId = 8 AND logEntry LIKE 'Dismissed %'"), 1);
    // The save and the crew held in memory are separate, so the loaded crew is searched too: a
    // member deleted only from the database would still be found here.
    for (KVEGameCharacterModel* other : crew()) {
        EXPECT_NE(other->getGameCharacterId(), characterId) << "the ship's crew still holds the member";
    }
}

// Sending the prince's daughter away fails her father's mission: the
// block that says so comes due at once at any region, world and zone.
TEST_F(CrewMemberDetailTest, DismissingTheProtectedDaughterPlantsHerFathersBlockEverywhere) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    // The story id is what makes this plain member the daughter, so it is set before the screen is
    // created and the dismissal confirmed.
    member->setStoryCharacterId(5000);
    map->setLandedZoneId(1);
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    detail->askDismiss(nullptr);
    detail->onDialogResult(kKVCrewDetailDismissDialog, 1);
    // In each table -1 stands for any place, and a turn of -1 means due at once. Exactly one row
    // is wanted per table, so planting the block twice would fail as well.
    for (const char* rows : {"GameBlock WHERE regionId = -1", "GameBlockPlanet WHERE mapPlanetId = -1",
                             "GameBlockZone WHERE mapZoneId = -1"}) {
        EXPECT_EQ(saved(std::string("SELECT count(*) FROM ") + rows + " AND turn = -1 AND blockId = 5230"), 1) << rows;
    }
}

// The matriarch's son stays aboard while the prince's price is named (113)
// and the captain's word to hand him over (115) stands unsettled (125).
TEST_F(CrewMemberDetailTest, TheWordToHandTheSonOverRefusesHisDismissal) {
    struct Case {
        const char* flags;
        const char* asked;
    };
    // Each pair is a state type and its status. The promise binds only with 113 and 115 present
    // and 125 absent: the second case lacks the word, the third has it settled, and both fall back
    // to the ordinary question.
    const Case cases[] = {
        {"(113, 1), (115, 1)", "Pending Promise"},
        {"(113, 1)", "Dismiss Crew"},
        {"(113, 1), (115, 1), (125, 1)", "Dismiss Crew"},
    };
    map->setLandedZoneId(1);
    for (const Case& c : cases) {
        // All three states are cleared first, otherwise 115 from the first case would linger into
        // the second, which sets only 113.
        changeSave(std::string("DELETE FROM GameState WHERE stateType IN (113, 115, 125); INSERT INTO GameState "
                               "(stateType, stateStatus) VALUES ") +
                   c.flags + ";");
        KVEGameCharacterModel* member = plainMember();
        ASSERT_NE(member, nullptr);
        member->setStoryCharacterId(102);
        KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
        ASSERT_NO_FATAL_FAILURE(show(detail));
        detail->askDismiss(nullptr);
        EXPECT_TRUE(detailShows(detail, c.asked)) << c.flags;
        // The dialog is closed with a no, so the member is still aboard whichever question was
        // asked.
        detail->onDialogResult(kKVCrewDetailDismissDialog, -1);
        detail->removeFromParentAndCleanup(true);
        advance(0.1f);
    }
}

TEST_F(CrewMemberDetailTest, InSpaceTheDismissalIsRefused) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    map->setLandedZoneId(0);
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    detail->askDismiss(nullptr);
    // In space the same command brings up this title in place of "Dismiss Crew".
    EXPECT_TRUE(detailShows(detail, "To the Airlock?"));
    detail->onDialogResult(kKVCrewDetailDismissDialog, -1);
    EXPECT_EQ(committed("SELECT count(*) FROM GameCharacter WHERE _id = " + detailId(member->getId())), 1);
}

// A fight pending when the screen opens locks the member's equipment, looks
// and name for as long as the screen lives, even once the fight is over; a
// screen opened in peace opens the equipment.
TEST_F(CrewMemberDetailTest, AScreenOpenedDuringAFightKeepsEquipmentLooksAndNameLocked) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    // The pending fight is written before the screen is created and deleted once it is shown. The
    // lock must therefore come from what the screen learned on opening; looking the fight up again
    // at each command would find none and let the commands through.
    changeSave("DELETE FROM GameCombatPending; INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    KVStatusCrewDetail* locked = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(locked));
    changeSave("DELETE FROM GameCombatPending;");
    const struct {
        const char* name;
        void (KVStatusCrewDetail::*command)(engine::CCObject*);
        const char* toast;
    } cases[] = {
        {"Equipment", &KVStatusCrewDetail::toggleEquipmentPanel, "Equipment is locked during combat"},
        {"Visual Studio", &KVStatusCrewDetail::toggleStudioPanel, "Customization is locked during combat"},
        {"Rename", &KVStatusCrewDetail::startRename, "Customization is locked during combat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the toast of the previous case. Two cases share the same wording, so a leftover
        // could pass for the new refusal.
        locked->removeChildByTag(kKVToastTag, true);
        (locked->*c.command)(nullptr);
        // The cast gives null both when no toast exists and when the tagged child is not a label,
        // so one check covers both.
        auto* toast = dynamic_cast<engine::CCLabelBMFont*>(locked->getChildByTag(kKVToastTag));
        ASSERT_NE(toast, nullptr) << "the refusal is told";
        EXPECT_STREQ(toast->getString(), c.toast);
        EXPECT_EQ(locked->getOpenPanel(), kKVCrewDetailStats) << "the stats stay";
    }

    // Same member, but a new screen made after the fight is gone, which shows that the lock
    // belongs to the screen and not to the member.
    KVStatusCrewDetail* free = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(free));
    free->toggleEquipmentPanel(nullptr);
    EXPECT_EQ(free->getOpenPanel(), kKVCrewDetailEquipment);
    EXPECT_EQ(free->getChildByTag(kKVToastTag), nullptr);
}

// ---- The weapon and gear lists

TEST_F(CrewMemberDetailTest, EquippedWeaponAndGearAreKeptAcrossQuitAndContinue) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    // Only the number is carried across the reload; the models are looked up again by this id
    // afterwards.
    const int memberId = member->getId();
    const int gearId = 3;  // a Deflector Belt
    // One Deflector Belt owned by nobody, so the gear list has something to offer.
    changeSave("INSERT INTO GameGear (itemId, itemQty, gameCharacterId, optionId) VALUES (3, 1, 0, 0)");
    KVStatusCrewWeaponList* weapons = KVStatusCrewWeaponList::create(member, kKVEquipListEquip, 0, map.get());
    ASSERT_NO_FATAL_FAILURE(show(weapons));
    const int carbine = rowOf<KVEWeaponModel>(weapons, 2);  // a locker carbine
    ASSERT_GE(carbine, 0);
    weapons->touchItem(carbine);
    KVStatusCrewGearList* gear = KVStatusCrewGearList::create(memberId, kKVEquipListEquip, map.get());
    ASSERT_NO_FATAL_FAILURE(show(gear));
    const int row = rowOf<KVEGearModel>(gear, gearId);
    ASSERT_GE(row, 0);
    gear->touchItem(row);
    // Quit at the next save point and continue.
    map->commitGame();
    // The old game is dropped before the controller opens again, so what is checked below comes
    // from the save and not from models still in memory.
    map.reset();
    openController();
    KVEGameCharacterModel* again = nullptr;
    for (KVEGameCharacterModel* other : crew()) {
        if (other->getId() == memberId) again = other;
    }
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getWeapon1Id(), 2);
    // The first gear slot is stored under the name move1.
    EXPECT_EQ(again->getMove1Id(), gearId);
    // The only belt has left the stash, so equipping moved it rather than copying it.
    EXPECT_EQ(stash("GameGear", gearId), 0);
}

struct BladeCase {
    const char* name;
    int primary;      // the weapon picked for the main hand
    bool keepsBlade;  // the off-hand blade stays
};

TEST_F(CrewMemberDetailTest, AnOwnedBladeLeavesTheOffHandForAnythingButAPistolAndGoesToTheStash) {
    // The knife is an owned item, so when it leaves the hand it must turn up in the stash instead
    // of vanishing.
    const int ownedKnife = 65;  // group 100
    const BladeCase cases[] = {
        {"a carbine", 2, false},
        {"a sabre", 1, false},
        {"a pistol", 4, true},
    };
    for (const BladeCase& c : cases) {
        KVEGameCharacterModel* member = plainMember();
        ASSERT_NE(member, nullptr);
        // Each round starts from a pistol with the knife beside it, the pairing that is allowed.
        // The ids are set first, loadDataModels then fetches the matching weapons, and
        // updateCharacterGear writes them out before the list is built.
        member->setWeapon1Id(4);
        member->setWeapon2Id(ownedKnife);
        member->loadDataModels(*map->getDataDb());
        map->getGameDb()->updateCharacterGear(member);
        // Earlier rounds put knives into the stash, so each round compares with its own starting
        // count rather than with zero.
        const int before = stash("GameWeapon", ownedKnife);
        KVStatusCrewWeaponList* list = KVStatusCrewWeaponList::create(member, kKVEquipListEquip, 0, map.get());
        ASSERT_NO_FATAL_FAILURE(show(list));
        const int row = rowOf<KVEWeaponModel>(list, c.primary);
        ASSERT_GE(row, 0) << c.name;
        list->touchItem(row);
        map->commitGame();
        // Zero means an empty off hand.
        EXPECT_EQ(saved("SELECT weapon2Id FROM Character WHERE _id = " + detailId(member->getId())),
                  c.keepsBlade ? ownedKnife : 0)
            << c.name;
        EXPECT_EQ(stash("GameWeapon", ownedKnife), before + (c.keepsBlade ? 0 : 1)) << c.name;
    }
}

TEST_F(CrewMemberDetailTest, TheSecondHandListsOnlyBladesAndTheFirstNone) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    for (int mode : {kKVEquipListEquip, kKVEquipListEquipSecond}) {
        KVStatusCrewWeaponList* list = KVStatusCrewWeaponList::create(member, mode, 0, map.get());
        ASSERT_NE(list, nullptr);
        // An empty list would pass the loop below without checking anything, so it must fail here.
        ASSERT_GT(list->getItemCount(), 0);
        for (int i = 0; i < list->getItemCount(); ++i) {
            const int type = static_cast<KVEWeaponModel*>(list->getItems()->objectAtIndex(i))->getWeaponType();
            // Weapon type 6 is the blade. Comparing the two conditions checks both directions at
            // once: each row of the second-hand list is a blade, and no row of the first-hand list
            // is.
            EXPECT_EQ(type == 6, mode == kKVEquipListEquipSecond) << "mode " << mode << " row " << i;
        }
    }
}

TEST_F(CrewMemberDetailTest, ABoughtWeaponIsPaidForAndCanBeEquippedFromTheStash) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    const int pistol = 62;  // a dealer's Service Pistol, $150, level 1
    // The money is chosen to cover the price with a remainder: 1000 less 150 leaves the 850
    // checked below.
    map->getGameData()->setMoney(1000);
    // A dealer's list serves no particular member, hence the null. Its stock is not loaded on
    // creation; the level limit is set first and loadItems then fills the rows.
    KVStatusCrewWeaponList* dealer = KVStatusCrewWeaponList::create(nullptr, kKVEquipListBuy, 100, map.get());
    ASSERT_NO_FATAL_FAILURE(show(dealer));
    EXPECT_EQ(dealer->getItemCount(), 0) << "the stock comes with loadItems";
    dealer->setLevelLimit(4);
    dealer->loadItems();
    const int row = rowOf<KVEWeaponModel>(dealer, pistol);
    ASSERT_GE(row, 0);
    dealer->touchItem(row);
    // Touching the row only opens the question. Answer 1 makes the purchase.
    dealer->onDialogResult(kKVEquipListBuyDialog, 1);
    EXPECT_EQ(saved("SELECT money FROM GameData"), 850) << "the purchase is committed";
    EXPECT_EQ(stash("GameWeapon", pistol), 1);
    // Created after the purchase, so the pistol just bought is among its rows.
    KVStatusCrewWeaponList* equip = KVStatusCrewWeaponList::create(member, kKVEquipListEquip, 0, map.get());
    ASSERT_NO_FATAL_FAILURE(show(equip));
    const int owned = rowOf<KVEWeaponModel>(equip, pistol);
    ASSERT_GE(owned, 0) << "the stash lists the bought pistol";
    EXPECT_EQ(static_cast<KVEWeaponModel*>(equip->getItems()->objectAtIndex(owned))->getQuantity(), 1);
    equip->touchItem(owned);
    EXPECT_EQ(committed("SELECT weapon1Id FROM Character WHERE _id = " + detailId(member->getId())), pistol);
    EXPECT_EQ(stash("GameWeapon", pistol), 0);
}

TEST_F(CrewMemberDetailTest, ADealerRefusesWhatIsOutOfReachOrTooDear) {
    // One dollar short of the pistol's price. With a level limit of 1 the level 1 pistol is within
    // reach, so money alone stands in its way.
    map->getGameData()->setMoney(149);
    KVStatusCrewWeaponList* dealer = KVStatusCrewWeaponList::create(nullptr, kKVEquipListBuy, 100, map.get());
    ASSERT_NO_FATAL_FAILURE(show(dealer));
    dealer->setLevelLimit(1);
    dealer->loadItems();
    const int pistol = rowOf<KVEWeaponModel>(dealer, 62);     // level 1, $150
    const int railRifle = rowOf<KVEWeaponModel>(dealer, 73);  // level 3
    // Goods beyond the captain's means or level are still listed; the refusal comes on touching
    // them.
    ASSERT_GE(pistol, 0);
    ASSERT_GE(railRifle, 0);
    dealer->touchItem(pistol);
    dealer->touchItem(railRifle);
    EXPECT_FALSE(detailShows(dealer, "Purchase Service Pistol")) << "a purchase out of means is not offered";
    EXPECT_FALSE(detailShows(dealer, "Purchase Rail Rifle")) << "a purchase out of reach is not offered";
    map->commitGame();
    // Neither item may reach the stash, and the money below must stay at 149.
    EXPECT_EQ(stash("GameWeapon", 62) + stash("GameWeapon", 73), 0);
    EXPECT_EQ(map->getGameData()->getMoney(), 149);
    EXPECT_EQ(KVStatusCrewItemList::salePrice(99), 59);
}

TEST_F(CrewMemberDetailTest, TwoGearOfOneTypeAreRefusedAndAReplacedPieceGoesBackToTheStash) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    const int first = 1;     // a Targeting Scope, gear type 1
    const int sameType = 2;  // a Balanced Grip, gear type 1
    // Slot one holds the scope and slot two is empty, so the grip's type is already worn when it
    // is offered for slot two.
    changeSave("UPDATE Character SET move1Id = " + detailId(first) +
               ", move2Id = 0 WHERE _id = " + detailId(member->getId()));
    changeSave("INSERT INTO GameGear (itemId, itemQty, gameCharacterId, optionId) VALUES (" + detailId(sameType) +
               ", 1, 0, 0)");
    KVStatusCrewGearList* second = KVStatusCrewGearList::create(member->getId(), kKVEquipListEquipSecond, map.get());
    ASSERT_NO_FATAL_FAILURE(show(second));
    second->touchItem(rowOf<KVEGearModel>(second, sameType));
    // Refused outright: the slot stays empty and the grip stays in the stash, neither lost nor
    // doubled.
    EXPECT_EQ(committed("SELECT move2Id FROM Character WHERE _id = " + detailId(member->getId())), 0);
    EXPECT_EQ(stash("GameGear", sameType), 1);
    // The same grip is accepted for slot one, because the only piece of its type is the one it
    // replaces. The scope and the grip change places between member and stash.
    KVStatusCrewGearList* firstSlot = KVStatusCrewGearList::create(member->getId(), kKVEquipListEquip, map.get());
    ASSERT_NO_FATAL_FAILURE(show(firstSlot));
    firstSlot->touchItem(rowOf<KVEGearModel>(firstSlot, sameType));
    EXPECT_EQ(committed("SELECT move1Id FROM Character WHERE _id = " + detailId(member->getId())), sameType);
    EXPECT_EQ(stash("GameGear", first), 1) << "the replaced piece is back in the stash";
    EXPECT_EQ(stash("GameGear", sameType), 0);
}

}  // namespace
