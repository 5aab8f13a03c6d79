// The difficulty picker over a stand-in profile screen on a headless stage:
// which row opens highlighted, row touches that apply a preset at once and
// close on a second touch, the custom editor's starting values and its
// steppers' bounds, and pointer hovers that must not act as taps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/extensions/CCScrollView.h"

#include "WizardScreenFixture.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/newgame/KVNewGameDifficulty.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "rules/DifficultyPresets.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

using wizardtest::WizardScreenTest;

// Stands in for the captain profile screen: keeps what it is handed and
// removes the picker as the profile does.
struct ProfileSpyNewGameDifficulty : KVNewGameProfileDelegate {
    // The preset number is copied at the moment of the call, so later edits to the record cannot
    // alter this history. The list shows how often the picker handed a record over, and in which
    // order.
    void applyDifficulty(KVNewGameDifficultyModel* difficulty) override {
        setDifficulty(difficulty);
        applied.push_back(difficulty->getPreset());
    }
    // The pointer is cleared with the removal, so a further close is still counted but never
    // touches the removed picker.
    void closeSubScreen() override {
        ++closed;
        if (picker != nullptr) {
            picker->removeFromParentAndCleanup(true);
            picker = nullptr;
        }
    }
    void setFaction(int) override {}
    void selectMap(int) override {}
    void reopenMapList() override {}
    // Set by the fixture's open; this is a plain pointer and does not keep the picker alive.
    KVNewGameDifficulty* picker = nullptr;
    std::vector<int> applied;
    int closed = 0;
};

// Walks the tree depth first and gathers the text of each bitmap font label, whether or not it is
// visible or scrolled into view.
void collectTexts(engine::CCNode* node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        texts.push_back(label->getString());
    }
    // A node may have no child array at all, which is why the loop condition tests for null before
    // it asks for the count.
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectTexts(static_cast<engine::CCNode*>(children->objectAtIndex(i)), texts);
    }
}

class DifficultyPickerTest : public WizardScreenTest {
protected:
    // The profile's openDifficulty with the profile holding the preset.
    KVNewGameDifficulty* open(int preset) {
        // The profile must hold its record before the picker is built, because the preset number
        // read back from it decides which row and pane open.
        profile.setDifficulty(difficultyPreset(preset));
        KVNewGameDifficulty* picker = KVNewGameDifficulty::create();
        EXPECT_NE(picker, nullptr);
        picker->setOwner(&profile);
        picker->buildDetailPane(profile.getDifficulty()->getPreset());
        // The picker has to be in the running scene, and some time has to pass, before taps can
        // reach it.
        wizardtest::runningScene()->addChildWithZ(picker, 100);
        profile.picker = picker;
        advance(0.1f);
        return picker;
    }

    // Row numbers are the same as preset numbers: 0 is Custom and 5 is Hard. The table returns
    // null for a row that has no cell at the moment.
    engine::extension::CCTableViewCell* row(KVNewGameDifficulty* picker, int index) {
        return picker->getTable()->cellAtIndex(static_cast<unsigned int>(index));
    }

    // A row without a cell counts as not highlighted, so a check for false also passes when the
    // row is not shown.
    bool highlighted(KVNewGameDifficulty* picker, int index) {
        engine::extension::CCTableViewCell* cell = row(picker, index);
        return cell != nullptr && cell->getChildByTag(kKWGTagRowHighlight)->isVisible();
    }

    // The whole label must match, so "50%" is not satisfied by a label reading "50% + Resilience".
    bool paneShows(KVNewGameDifficulty* picker, const std::string& text) {
        std::vector<std::string> texts;
        collectTexts(picker->getPane(), texts);
        for (const std::string& shown : texts) {
            if (shown == text) {
                return true;
            }
        }
        return false;
    }

    // Asks the profile each time, since applying a preset replaces the record. A pointer kept from
    // before then refers to the earlier one.
    KVNewGameDifficultyModel* record() { return profile.getDifficulty(); }

    ProfileSpyNewGameDifficulty profile;
};

TEST_F(DifficultyPickerTest, OpensOnTheProfilesPresetWithItsRowHighlighted) {
    KVNewGameDifficulty* picker = open(1);
    EXPECT_EQ(picker->getSelectedRow(), 1);
    // Goes over all six rows to prove that exactly one is highlighted, not merely that the right
    // one is.
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(highlighted(picker, index), index == 1) << index;
    }
    EXPECT_TRUE(paneShows(picker, "Basic"));
    EXPECT_TRUE(paneShows(picker, "\"Rich life among the stars\""));
    EXPECT_TRUE(paneShows(picker, difficultyRulesText(1)));
    EXPECT_TRUE(paneShows(picker, "Enemies at 60%"));
    EXPECT_TRUE(paneShows(picker, "+40% Bonus XP"));
    EXPECT_NE(picker->getCustomizeButton(), nullptr);
    EXPECT_TRUE(profile.applied.empty()) << "opening hands nothing back";
}

TEST_F(DifficultyPickerTest, TouchingHardAppliesItAtOnceAndASecondTouchCloses) {
    KVNewGameDifficulty* picker = open(1);
    // One touch is enough to apply; the Select button is not involved.
    tapNode(row(picker, 5));
    ASSERT_EQ(profile.applied, std::vector<int>{5});
    EXPECT_EQ(record()->getPreset(), 5);
    EXPECT_EQ(record()->getBaseDeathChance(), 40);
    // This is the risk figure of Hard. The 110% shown in the pane below is its enemy level, a
    // separate factor.
    EXPECT_EQ(record()->getHostileIndexPercent(), 114) << "the percent fields follow the new record";
    EXPECT_EQ(picker->getSelectedRow(), 5);
    EXPECT_TRUE(highlighted(picker, 5));
    EXPECT_FALSE(highlighted(picker, 1));
    EXPECT_TRUE(paneShows(picker, "Enemies at 110%"));
    EXPECT_EQ(profile.closed, 0);

    // The back key belongs to the profile: the picker keeps Hard applied.
    backKey();
    advance(0.1f);
    EXPECT_EQ(profile.closed, 0);
    EXPECT_EQ(record()->getPreset(), 5);

    tapNode(row(picker, 5));
    // The closing touch hands Hard over a second time before the picker goes, hence two entries
    // and a single close.
    EXPECT_EQ(profile.applied, (std::vector<int>{5, 5}));
    EXPECT_EQ(profile.closed, 1);
    advance(0.1f);
    EXPECT_EQ(onStage<KVNewGameDifficulty>(), nullptr);
}

TEST_F(DifficultyPickerTest, SelectClosesAndKeepsTheAppliedRecord) {
    KVNewGameDifficulty* picker = open(2);
    tapNode(row(picker, 3));
    // Kept so that the check below can tell the same record from an equal copy: Select must close
    // without applying anything again.
    KVNewGameDifficultyModel* chosen = record();
    tapNode(picker->getSelectButton());
    EXPECT_EQ(profile.closed, 1);
    EXPECT_EQ(record(), chosen);
    EXPECT_EQ(profile.applied, std::vector<int>{3});
    advance(0.1f);
}

TEST_F(DifficultyPickerTest, TheCustomRowStartsTheEditorFromTheCustomPreset) {
    KVNewGameDifficulty* picker = open(4);
    // Opened on preset 4 so that values taken over from the opening preset would show; the editor
    // must begin from the Custom preset's own figures.
    tapNode(row(picker, 0));
    ASSERT_EQ(profile.applied, std::vector<int>{0});
    EXPECT_EQ(record()->getBaseDeathChance(), 50);
    EXPECT_EQ(record()->getDefeatMode(), 2);
    // Ship and crew boost are stored as what remains of 1: a factor of 0.8 is shown in the pane as
    // a boost of 20%.
    EXPECT_EQ(record()->getCombatScale(), 0.8);
    EXPECT_EQ(record()->getCrewCombatScale(), 0.8);
    for (double factor :
         {record()->getGoldScale(), record()->getXpScale(), record()->getLvlScale(), record()->getHostileIndex()}) {
        EXPECT_EQ(factor, 1.0);
    }
    // The Custom pane is itself the editor, so it offers no Customize button.
    EXPECT_EQ(picker->getCustomizeButton(), nullptr);
    EXPECT_TRUE(paneShows(picker, "Captain Permadeath"));
    EXPECT_TRUE(paneShows(picker, "50% + Resilience"));
    EXPECT_TRUE(paneShows(picker, "20%")) << "ship and crew boost";
    EXPECT_TRUE(paneShows(picker, "100%")) << "enemy levels and risks";
    EXPECT_NE(picker->stepperButton(KVNewGameDifficulty::kProfitBoost, true), nullptr);
}

TEST_F(DifficultyPickerTest, CustomizeOnHardStartsFromHardsSettingsAsCustom) {
    KVNewGameDifficulty* picker = open(5);
    // Unlike a touch on the Custom row, this carries over the settings of the preset on show and
    // changes only its number to 0.
    tapNode(picker->getCustomizeButton());
    ASSERT_EQ(profile.applied, std::vector<int>{0});
    // A reference copy to compare with, since the profile's record is no longer marked as Hard.
    KVNewGameDifficultyModel* hard = difficultyPreset(5);
    EXPECT_EQ(record()->getPreset(), 0);
    EXPECT_EQ(record()->getGoldScale(), hard->getGoldScale());
    EXPECT_EQ(record()->getLvlScale(), hard->getLvlScale());
    EXPECT_EQ(record()->getHostileIndex(), hard->getHostileIndex());
    EXPECT_EQ(record()->getCombatScale(), hard->getCombatScale());
    EXPECT_EQ(record()->getBaseDeathChance(), 40);
    EXPECT_EQ(record()->getDefeatMode(), 2);
    EXPECT_EQ(record()->getHostileIndexPercent(), 114);
    EXPECT_EQ(picker->getSelectedRow(), 0);
    EXPECT_TRUE(highlighted(picker, 0));
    EXPECT_FALSE(highlighted(picker, 5));
    EXPECT_TRUE(paneShows(picker, "40% + Resilience"));
    EXPECT_TRUE(paneShows(picker, "110%")) << "Hard's enemy levels";

    // A step from there edits the profile's record in place.
    KVNewGameDifficultyModel* edited = record();
    picker->stepSetting(KVNewGameDifficulty::kRisks, 1);
    EXPECT_EQ(record(), edited);
    // One step is ten points: risks go from 114% to 124%, so the factor reads 1.24.
    EXPECT_EQ(record()->getHostileIndex(), 1.24);
    EXPECT_EQ(profile.applied, std::vector<int>{0}) << "steps hand nothing over";
}

TEST_F(DifficultyPickerTest, StepperButtonsStopAtTheirBounds) {
    KVNewGameDifficulty* picker = open(0);
    // The fixture puts the preset on the profile directly, so its percent fields are filled here
    // before any stepping.
    record()->scalesToPercent();
    // The steppers lie below the pane's fold: it is scrolled to show them,
    // as a player would before tapping.
    for (engine::CCNode* at = picker->stepperButton(KVNewGameDifficulty::kShipBoost, true); at != nullptr;
         at = at->getParent()) {
        if (auto* view = dynamic_cast<engine::extension::CCScrollView*>(at)) {
            view->setContentOffset(view->getContentOffset() + engine::CCPoint(0, 120), false);
            break;
        }
    }
    // Ship Boost from 20% up to its top of 50%, once more, then down to 0%.
    for (int press = 0; press < 4; ++press) {
        tapNode(picker->stepperButton(KVNewGameDifficulty::kShipBoost, true));
    }
    EXPECT_EQ(record()->getCombatScale(), 0.5);
    EXPECT_EQ(record()->getCombatScalePercent(), 50);
    EXPECT_TRUE(paneShows(picker, "50%"));
    for (int press = 0; press < 6; ++press) {
        tapNode(picker->stepperButton(KVNewGameDifficulty::kShipBoost, false));
    }
    EXPECT_EQ(record()->getCombatScale(), 1.0);
    EXPECT_EQ(record()->getCrewCombatScale(), 0.8) << "crew boost is a stepper of its own";

    // Custom already starts at mode 2, the highest, so a press upwards changes nothing.
    tapNode(picker->stepperButton(KVNewGameDifficulty::kDeathMode, true));
    EXPECT_EQ(record()->getDefeatMode(), 2);
    // Two presses go from mode 2 to 0; the third checks that it stops there.
    for (int press = 0; press < 3; ++press) {
        tapNode(picker->stepperButton(KVNewGameDifficulty::kDeathMode, false));
    }
    EXPECT_EQ(record()->getDefeatMode(), 0);
    EXPECT_TRUE(paneShows(picker, "Crew Permadeath"));
    EXPECT_TRUE(paneShows(picker, "Up to 4 Save Slots"));
}

TEST_F(DifficultyPickerTest, EverySettingStaysInsideItsRange) {
    struct Case {
        KVNewGameDifficulty::Setting setting;
        int direction;
        // A pointer to the getter lets each row name the factor it checks, so one loop serves all
        // the settings.
        double (KVNewGameDifficultyModel::*factor)() const;
        double bound;
    };
    // For crew boost the direction and the factor run opposite ways: stepping up lowers the factor
    // towards 0.5, a boost of 50%, and stepping down brings it back to 1.0. The other settings
    // rise and fall with the direction.
    const Case cases[] = {
        {KVNewGameDifficulty::kCrewBoost, 1, &KVNewGameDifficultyModel::getCrewCombatScale, 0.5},
        {KVNewGameDifficulty::kCrewBoost, -1, &KVNewGameDifficultyModel::getCrewCombatScale, 1.0},
        {KVNewGameDifficulty::kEnemyLevels, 1, &KVNewGameDifficultyModel::getLvlScale, 2.0},
        {KVNewGameDifficulty::kEnemyLevels, -1, &KVNewGameDifficultyModel::getLvlScale, 0.5},
        {KVNewGameDifficulty::kRisks, 1, &KVNewGameDifficultyModel::getHostileIndex, 2.0},
        {KVNewGameDifficulty::kRisks, -1, &KVNewGameDifficultyModel::getHostileIndex, 0.5},
        {KVNewGameDifficulty::kXpBoost, 1, &KVNewGameDifficultyModel::getXpScale, 1.8},
        {KVNewGameDifficulty::kXpBoost, -1, &KVNewGameDifficultyModel::getXpScale, 1.0},
        {KVNewGameDifficulty::kProfitBoost, 1, &KVNewGameDifficultyModel::getGoldScale, 1.5},
        {KVNewGameDifficulty::kProfitBoost, -1, &KVNewGameDifficultyModel::getGoldScale, 1.0},
    };
    KVNewGameDifficulty* picker = open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setting) * c.direction);
        // Each case starts from a new Custom record, swapped in while the picker stays open. This
        // works only because a step edits whatever record the profile holds at that moment.
        profile.setDifficulty(difficultyPreset(0));
        record()->scalesToPercent();
        // Enough to run past the end: risks at ten points a step need ten presses from 100 to
        // 200%, and the rest must be ignored.
        for (int press = 0; press < 20; ++press) {
            picker->stepSetting(c.setting, c.direction);
        }
        // The brackets around the member access are required, because the call would otherwise
        // bind before the pointer to the getter is applied.
        EXPECT_EQ((record()->*c.factor)(), c.bound);
    }
    profile.setDifficulty(difficultyPreset(0));
    // From 50% five presses reach 100%, and ten lead from there to 0%; twelve overshoot both ways.
    // The chance is held as a whole percentage, so no conversion comes first.
    for (int press = 0; press < 12; ++press) {
        picker->stepSetting(KVNewGameDifficulty::kDeathSave, 1);
    }
    EXPECT_EQ(record()->getBaseDeathChance(), 100);
    for (int press = 0; press < 12; ++press) {
        picker->stepSetting(KVNewGameDifficulty::kDeathSave, -1);
    }
    EXPECT_EQ(record()->getBaseDeathChance(), 0);
    EXPECT_TRUE(paneShows(picker, "0% + Resilience"));
}

TEST_F(DifficultyPickerTest, APassingPointerIsNoTap) {
    KVNewGameDifficulty* picker = open(1);
    // Each target would leave a trace if a hover were taken for a tap: row 5 and Customize would
    // hand over a record, while the selected row 1 and Select would close the picker.
    hoverNode(row(picker, 5));
    hoverNode(row(picker, 1));
    hoverNode(picker->getSelectButton());
    hoverNode(picker->getCustomizeButton());
    advance(0.1f);
    EXPECT_TRUE(profile.applied.empty());
    EXPECT_EQ(profile.closed, 0);
    EXPECT_EQ(picker->getSelectedRow(), 1);
    EXPECT_EQ(onStage<KVNewGameDifficulty>(), picker);
}

TEST_F(DifficultyPickerTest, TouchingTheSelectedCustomRowDropsTheEditsAndCloses) {
    KVNewGameDifficulty* picker = open(0);
    record()->scalesToPercent();
    picker->stepSetting(KVNewGameDifficulty::kDeathSave, 1);
    picker->stepSetting(KVNewGameDifficulty::kShipBoost, 1);
    // Makes sure the edit really took hold, from 50 to 60; otherwise the return to 50 below would
    // prove nothing.
    ASSERT_EQ(record()->getBaseDeathChance(), 60);
    // Custom is already the selected row, so this touch acts as the second one: it applies a new
    // Custom preset over the edited record and closes. That brings death save back to 50 and the
    // ship factor to 0.8.
    tapNode(row(picker, 0));
    EXPECT_EQ(profile.closed, 1);
    EXPECT_EQ(record()->getPreset(), 0);
    EXPECT_EQ(record()->getBaseDeathChance(), 50);
    EXPECT_EQ(record()->getCombatScale(), 0.8);
    advance(0.1f);
}

}  // namespace
