// The new-game wizard's screens on a headless stage: the start screen lists
// the captain templates, every category screen of the template editor opens
// by taps and hands back to the editor, the editor returns to the start
// screen, copying and deleting a template keep the core database's Template
// rows and files in step, and the attribute and skill sliders stay inside
// the allowances of their priority.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "WizardScreenFixture.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGame.h"
#include "game/newgame/KVNewGameAttributes.h"
#include "game/newgame/KVNewGameContacts.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVNewGameProfession.h"
#include "game/newgame/KVNewGameShipList.h"
#include "game/newgame/KVNewGameSkills.h"
#include "game/newgame/KVNewGameSummary.h"
#include "models/KVETemplateModel.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using wizardtest::WizardScreenTest;

namespace {

// A record holder standing in for the start screen.
class WizardWizardScreens : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

// The menus among a node's direct children, in child order; deeper ones are not searched. A node
// without a children array gives an empty list.
std::vector<engine::CCMenu*> menusOf(engine::CCNode* node) {
    std::vector<engine::CCMenu*> menus;
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* menu = dynamic_cast<engine::CCMenu*>(children->objectAtIndex(i))) {
            menus.push_back(menu);
        }
    }
    return menus;
}

// Gives null for a null menu, a menu without children or an index past the end. tapNode then
// reports a test failure instead of following a bad pointer.
engine::CCNode* itemOf(engine::CCNode* menu, unsigned int index) {
    engine::CCArray* items = menu != nullptr ? menu->getChildren() : nullptr;
    return items != nullptr && index < items->count() ? static_cast<engine::CCNode*>(items->objectAtIndex(index))
                                                      : nullptr;
}

std::string labelTextWizardScreens(KVNewGameSliderScreen* screen, int tag) {
    engine::CCArray* cells = screen->getLayout()->getNodes();
    for (unsigned int i = 0; i < cells->count(); ++i) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(cells->objectAtIndex(i));
        if (label != nullptr && label->getTag() == tag) {
            return label->getString();
        }
    }
    return "<none>";
}

}  // namespace

// Runs the real start screen and keeps a core database handle of its own beside it, so that tests
// can compare what the screen lists with the rows stored.
class StartScreenTest : public WizardScreenTest {
protected:
    void SetUp() override {
        WizardScreenTest::SetUp();
        core.open();
        // The director changes scenes as it runs, so time has to pass before onStage can find the
        // new screen.
        director->replaceScene(KVNewGame::scene());
        advance(0.1f);
        start = onStage<KVNewGame>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so tests use start
        // without checking it.
        ASSERT_NE(start, nullptr);
    }
    void TearDown() override {
        // The handle is closed first, while the stage is up and the temporary home still exists.
        core.close();
        WizardScreenTest::TearDown();
    }

    // Copy and Edit, then the editor once its fade is over.
    KVNewGamePriorityList* openEditor(engine::CCNode* button) {
        // Returns null when the press did not lead to the editor, which is what callers assert on.
        // The start screen is then no longer in the running scene.
        tapNode(button);
        advance(0.5f);
        return onStage<KVNewGamePriorityList>();
    }

    KVXCoreDb core;
    // Stays valid while the editor is shown: tests compare it with the screen found after coming
    // back, and it must be the same object.
    KVNewGame* start = nullptr;
};

// Checks the screen as it opens, then again with nothing selected.
TEST_F(StartScreenTest, ListsTheStoredTemplatesWithTheFirstLoaded) {
    EXPECT_EQ(start->getTemplateCount(), core.countTemplates());
    ASSERT_GT(start->getTemplateCount(), 0);
    EXPECT_EQ(start->getSelectedIndex(), 0);
    EXPECT_TRUE(start->getCopyButton()->isEnabled());
    EXPECT_TRUE(start->getDeleteButton()->isEnabled());
    EXPECT_TRUE(start->getLaunchButton()->isEnabled()) << "a built-in template is a complete record";
    // The pane is fetched once and asked again after the touch: it is hidden, not removed.
    engine::CCNode* pane = start->getChildByTag(kKVSummaryPaneTag);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());

    // Touching the selected template again deselects it and hides the pane.
    start->onCellTouched(0);
    // Without a selection there is nothing to copy, delete or launch, so all three buttons go off
    // together.
    EXPECT_EQ(start->getSelectedIndex(), -1);
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(start->getLaunchButton()->isEnabled());
    EXPECT_FALSE(start->getCopyButton()->isEnabled());
    EXPECT_FALSE(start->getDeleteButton()->isEnabled());
}

TEST_F(StartScreenTest, EveryCategoryScreenOpensByTapsAndReturns) {
    KVNewGamePriorityList* editor = openEditor(start->getCopyButton());
    ASSERT_NE(editor, nullptr);
    // onStage searches the running scene only, and that is now the editor's.
    EXPECT_EQ(onStage<KVNewGame>(), nullptr);
    // The edit buttons are the fourth column of the rows layer.
    std::vector<engine::CCMenu*> columns = menusOf(editor->getRowsLayer());
    // Column 3 is indexed below, so a layout with another number of menus stops the test here.
    ASSERT_EQ(columns.size(), 4u);
    // Goes by position and asks each row for its category, so the loop does not depend on the
    // order of priorities in the copied template.
    for (int position = 0; position < 5; ++position) {
        const int category = editor->rowAt(position)->getType();
        tapNode(itemOf(columns[3], static_cast<unsigned int>(position)));
        // An assertion, because the screen pointer is used right after it.
        ASSERT_TRUE(editor->isSubScreenOpen()) << "row " << position;
        engine::CCNode* screen = editor->getSubScreen();
        switch (category) {
        case KVNewGameCategoryAttributes:
            EXPECT_NE(dynamic_cast<KVNewGameAttributes*>(screen), nullptr);
            break;
        case KVNewGameCategorySkills:
            EXPECT_NE(dynamic_cast<KVNewGameSkills*>(screen), nullptr);
            break;
        case KVNewGameCategoryExperience:
            EXPECT_NE(dynamic_cast<KVNewGameProfession*>(screen), nullptr);
            break;
        case KVNewGameCategoryShip:
            EXPECT_NE(dynamic_cast<KVNewGameShipList*>(screen), nullptr);
            break;
        // Contacts is the one category left after the four named above.
        default:
            EXPECT_NE(dynamic_cast<KVNewGameContacts*>(screen), nullptr);
            break;
        }
        // The editor's own content is hidden while a sub-screen is open and has to come back when
        // it closes.
        EXPECT_FALSE(editor->getContentLayer()->isVisible());
        // Save is the last button of the sub-screen's bar.
        engine::CCNode* bar = screen->getChildByTag(1001);
        ASSERT_NE(bar, nullptr);
        // Taken from the end because the bars need not hold the same number of buttons. Save also
        // closes the sub-screen, so the next pass starts from the editor again.
        tapNode(itemOf(bar, bar->getChildrenCount() - 1));
        frame();
        EXPECT_FALSE(editor->isSubScreenOpen()) << "row " << position;
        EXPECT_TRUE(editor->getContentLayer()->isVisible());
    }
    // Esc leaves the editor for the start screen without saving.
    const int before = core.countTemplates();
    // With no sub-screen open, the key leaves the editor itself. The copy was never saved, so the
    // number of stored rows must not change.
    backKey();
    advance(0.5f);
    EXPECT_EQ(onStage<KVNewGamePriorityList>(), nullptr);
    EXPECT_EQ(onStage<KVNewGame>(), start);
    EXPECT_EQ(core.countTemplates(), before);
}

TEST_F(StartScreenTest, NewTemplateTwiceKeepsOneUnsavedEntry) {
    const int stored = start->getTemplateCount();
    KVNewGamePriorityList* editor = openEditor(start->getNewTemplateButton());
    ASSERT_NE(editor, nullptr);
    char name[32];
    // The default name carries the number of templates listed before the new one: with 5 stored it
    // is "Template 5".
    std::snprintf(name, sizeof(name), "Template %d", stored);
    EXPECT_EQ(editor->templateName(), name);
    EXPECT_FALSE(editor->getSaveButton()->isEnabled()) << "a fresh record has no ship";
    backKey();
    advance(0.5f);
    ASSERT_EQ(onStage<KVNewGame>(), start);
    // Leaving without saving keeps the new record as one more entry in the list.
    EXPECT_EQ(start->getTemplateCount(), stored + 1);
    // Remembered as a pointer, to show that the second press reuses this record and does not make
    // another.
    KVEGameNewCharacterModel* record = start->getDraft();
    ASSERT_NE(openEditor(start->getNewTemplateButton()), nullptr);
    backKey();
    advance(0.5f);
    EXPECT_EQ(start->getTemplateCount(), stored + 1);
    EXPECT_EQ(start->getDraft(), record) << "reselecting the unsaved entry keeps its record";
    // Selecting a stored template drops the unsaved entry.
    start->onCellTouched(0);
    EXPECT_EQ(start->getTemplateCount(), stored);
}

TEST_F(StartScreenTest, APassingPointerDoesNotPressCopy) {
    hoverNode(start->getCopyButton());
    // As long as openEditor waits, so an editor opened by the hover would be on stage by now.
    advance(0.5f);
    EXPECT_EQ(onStage<KVNewGamePriorityList>(), nullptr);
    EXPECT_EQ(onStage<KVNewGame>(), start);
}

TEST_F(StartScreenTest, RenamingNamesTheSavedTemplateAndHoldsEsc) {
    KVNewGamePriorityList* editor = openEditor(start->getCopyButton());
    ASSERT_NE(editor, nullptr);
    // Called directly; from here until onKeyboardClosed the editor counts as renaming.
    editor->onRename(nullptr);
    ASSERT_TRUE(editor->isRenaming());
    // While renaming, the key must not leave the editor, or the copy would be lost halfway through
    // typing.
    backKey();
    advance(0.5f);
    EXPECT_EQ(onStage<KVNewGamePriorityList>(), editor) << "Esc with the keyboard open stays";
    // The name is delivered before the close, the order in which a keyboard reports them.
    editor->onTextEntered("Raider Run");
    editor->onKeyboardClosed();
    EXPECT_FALSE(editor->isRenaming());
    tapNode(editor->getSaveButton());
    advance(0.5f);
    ASSERT_EQ(onStage<KVNewGame>(), start);
    // A newly saved template is the last in the list.
    auto* saved = static_cast<KVETemplateModel*>(start->getTemplates()->objectAtIndex(start->getTemplateCount() - 1));
    EXPECT_EQ(saved->getName(), "Raider Run");
}

TEST_F(StartScreenTest, CopyAndEditSavesANewTemplateRowAndFile) {
    const int before = core.countTemplates();
    KVNewGamePriorityList* editor = openEditor(start->getCopyButton());
    ASSERT_NE(editor, nullptr);
    // A copy of a complete template can be saved at once, while a fresh record without a ship
    // cannot.
    ASSERT_TRUE(editor->getSaveButton()->isEnabled());
    tapNode(editor->getSaveButton());
    advance(0.5f);
    ASSERT_EQ(onStage<KVNewGame>(), start);
    EXPECT_EQ(core.countTemplates(), before + 1);
    ASSERT_EQ(start->getTemplateCount(), before + 1);
    // Indices count from 0, so the old count is the index of the new last entry: with 5 before
    // there are 6 now, and number 5 is selected.
    EXPECT_EQ(start->getSelectedIndex(), before);
    auto* saved = static_cast<KVETemplateModel*>(start->getTemplates()->objectAtIndex(before));
    // Each template has its file, found through its id. The copy must have its own, and the one
    // copied from must keep its file.
    EXPECT_TRUE(std::filesystem::exists(KVCaptainTemplate::filePath(saved->getId())));
    auto* original = static_cast<KVETemplateModel*>(start->getTemplates()->objectAtIndex(0));
    EXPECT_TRUE(std::filesystem::exists(KVCaptainTemplate::filePath(original->getId())));
}

TEST_F(StartScreenTest, DeleteRemovesTheTemplateRowAndFile) {
    const int before = core.countTemplates();
    auto* first = static_cast<KVETemplateModel*>(start->getTemplates()->objectAtIndex(0));
    // Id and path are taken before the deletion, since the list no longer holds this template
    // afterwards.
    const int id = first->getId();
    const std::string file = KVCaptainTemplate::filePath(id);
    ASSERT_TRUE(std::filesystem::exists(file));
    tapNode(start->getDeleteButton());
    // The button only asks; nothing is removed until the dialog is answered.
    ASSERT_NE(start->getDialogNode(), nullptr);
    start->onDialogYes(nullptr);
    EXPECT_EQ(core.countTemplates(), before - 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(start->getTemplateCount(), before - 1);
    // No neighbour takes over the selection, so the buttons that act on a selected template are
    // off, while New Template needs none and stays on.
    EXPECT_EQ(start->getSelectedIndex(), -1);
    EXPECT_FALSE(start->getDeleteButton()->isEnabled());
    EXPECT_FALSE(start->getCopyButton()->isEnabled());
    EXPECT_FALSE(start->getLaunchButton()->isEnabled());
    EXPECT_TRUE(start->getNewTemplateButton()->isEnabled());
}

TEST_F(StartScreenTest, DeclinedDeleteKeepsTheTemplate) {
    const int before = core.countTemplates();
    tapNode(start->getDeleteButton());
    ASSERT_NE(start->getDialogNode(), nullptr);
    // Declining must leave the selection in place as well as the row.
    start->onDialogNo(nullptr);
    EXPECT_EQ(core.countTemplates(), before);
    EXPECT_EQ(start->getSelectedIndex(), 0);
}

// The slider screens on a wide window, where they show two columns.
class SliderScreenTest : public WizardScreenTest {
protected:
    void SetUp() override {
        WizardScreenTest::SetUp();
        // Set after the base has opened its smaller stage and before show() creates a screen.
        setWindowSize(1920, 1080);
    }

    // Creates the screen on the shared draft. The record must be prepared first, because the
    // sliders and header take their starting values from it.
    template <class Screen>
    Screen* show() {
        Screen* screen = Screen::create(&wizard);
        runningSceneAdd(screen);
        frame();
        return screen;
    }

    void runningSceneAdd(engine::CCNode* node) { wizardtest::runningScene()->addChildWithZ(node, 1); }

    // Drags the slider's thumb far past one end of its track.
    void dragPast(engine::extension::CCControlSlider* slider, bool right) {
        engine::CCSprite* thumb = slider->getThumbSprite();
        const engine::CCSize size = thumb->getContentSize();
        const CCPoint from = thumb->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
        drag(from, CCPoint(right ? from.x + 2000 : 1, from.y));
    }

    // Owns the draft and outlives the screens that point to it.
    WizardWizardScreens wizard;
};

TEST_F(SliderScreenTest, AttributeSlidersKeepBetweenTheBaseAndThirty) {
    KVEGameNewCharacterModel* record = wizard.getDraft();
    // The priority goes first because the reset uses its base: priority 5 gives a base of 8 and 15
    // points to spend.
    record->setPriority(KVNewGameCategoryAttributes, 5);
    record->resetAttributes();
    record->setAttWisdom(5);  // below the base, as a hand-edited template may hold
    KVNewGameAttributes* screen = show<KVNewGameAttributes>();
    EXPECT_EQ(screen->getAttributeBase(), 8);
    EXPECT_EQ(screen->getAttributePoints(), 15);
    for (int id = 1; id <= 6; ++id) {
        engine::extension::CCControlSlider* slider = screen->sliderFor(id);
        ASSERT_NE(slider, nullptr) << id;
        // The allowed range is the same for all six sliders and does not depend on the points
        // left.
        EXPECT_EQ(slider->getMinimumAllowedValue(), 8);
        EXPECT_EQ(slider->getMaximumAllowedValue(), 30);
        EXPECT_GE(slider->getValue(), 8);
    }
    // The slider cannot stand below 8, but correcting its display must not write to the record.
    EXPECT_EQ(record->getAttWisdom(), 5) << "showing the slider at the base changes nothing";
    // Points are counted from the base: Wisdom gives 5 - 8 = -3 and the other five 0.
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderHeaderTag), "-3/15 Attributes Assigned");

    // Left first, then right, so both ends are reached by a real drag and the record follows each
    // time.
    dragPast(screen->sliderFor(1), false);
    EXPECT_EQ(record->getAttStrength(), 8);
    dragPast(screen->sliderFor(1), true);
    EXPECT_EQ(record->getAttStrength(), 30);
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderLabelTagBase + 1), "Strength 30");

    // Fractions are cut off, not rounded: 17.9 is stored and shown as 17.
    screen->sliderFor(2)->setValue(17.9f);
    EXPECT_EQ(record->getAttQuickness(), 17);
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderLabelTagBase + 2), "Quickness 17");

    screen->onReset(nullptr);
    // All six are back at 8, Wisdom included, so the sum of the differences is 0.
    EXPECT_EQ(record->attributePointsSpent(), 0);
    EXPECT_EQ(record->getAttWisdom(), 8);
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderHeaderTag), "0/15 Attributes Assigned");
}

TEST_F(SliderScreenTest, SkillSlidersKeepBetweenZeroAndTen) {
    KVEGameNewCharacterModel* record = wizard.getDraft();
    record->setPriority(KVNewGameCategorySkills, 3);
    // Above the slider's maximum on purpose. With Pilot's 2 the total is 14, which the header
    // shows against the 8 points of priority 3.
    record->setSkTactics(12);
    record->setSkPilot(2);  // no slider of its own
    KVNewGameSkills* screen = show<KVNewGameSkills>();
    EXPECT_EQ(screen->getSkillPoints(), 8);
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderHeaderTag), "14/8 Skill Points Assigned");
    // sliderFor gives null for a skill without a slider, though its points still count in the
    // header.
    EXPECT_EQ(screen->sliderFor(7), nullptr) << "Pilot has no slider";
    ASSERT_NE(screen->sliderFor(5), nullptr);
    EXPECT_EQ(screen->sliderFor(5)->getValue(), 10) << "a stored 12 shows at the maximum";
    // The slider is held at 10 while the record keeps its 12 until someone moves it.
    EXPECT_EQ(record->getSkTactics(), 12);

    // The sliders limit each skill, not the sum: Pistols reaches 10 although the 8 points are
    // already used up.
    dragPast(screen->sliderFor(1), true);
    EXPECT_EQ(record->getSkLightFirearms(), 10);
    dragPast(screen->sliderFor(1), false);
    EXPECT_EQ(record->getSkLightFirearms(), 0);

    // Cut down to 9, so the total is 9 + 2 for Pilot = 11, with Pistols back at 0.
    screen->sliderFor(5)->setValue(9.99f);
    EXPECT_EQ(record->getSkTactics(), 9);
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderLabelTagBase + 5), "Tactics 9");
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderHeaderTag), "11/8 Skill Bonus");

    screen->onReset(nullptr);
    // Tactics returns to 0 and only Pilot's 2 remain.
    EXPECT_EQ(record->skillPointsSpent(), 2) << "Reset leaves the skills without a slider";
    EXPECT_EQ(labelTextWizardScreens(screen, kKVSliderHeaderTag), "2/8 Skill Bonus");
}
