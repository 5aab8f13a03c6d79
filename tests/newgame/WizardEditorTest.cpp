// The template editor and its list sub-screens on a headless stage: rows
// ranked from the record's priorities, moving rows up past locked ones with
// the attribute reset, the contacts list's ordered choice, and Save on the
// profession and ship lists writing the record only with a selection, and
// the ship list's title and way back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WizardScreenFixture.h"
#include "game/newgame/KVNewGameKit.h"
#include "tests/support/NodeSearch.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameContacts.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVNewGameProfession.h"
#include "game/newgame/KVNewGameShipList.h"
#include "game/newgame/KVNewGameSummary.h"
#include "models/KVEContactModel.h"
#include "models/KVEShipTypeModel.h"
#include "ui/lists/KVEGenericTableItem.h"

using wizardtest::WizardScreenTest;

namespace {

// The least a screen needs from its owner: the draft record and the delegate calls. The draft
// comes from the base class, so a test reads through wizard.getDraft() what a screen has written.
class WizardWizardEditor : public KVNewGameDelegate {
public:
    // There is no template list behind these screens, so a refresh has nothing to do.
    void refreshTemplates(int) override {}
};

}  // namespace

// Puts one screen or several straight onto the running scene, without the start screen that
// normally leads to them.
class WizardEditorTest : public WizardScreenTest {
protected:
    void SetUp() override {
        WizardScreenTest::SetUp();
        // The base opens the stage at 1024 x 768, so the wider window has to be set after it and
        // before a screen is created.
        setWindowSize(1920, 1080);
    }

    // Adds the screen above the scene's own content and runs one frame, so that it has been on
    // stage for a step before a test reads or taps it. Earlier screens are not removed: a second
    // call leaves both on the scene.
    template <class Screen>
    Screen* show(Screen* screen) {
        wizardtest::runningScene()->addChildWithZ(screen, 1);
        frame();
        return screen;
    }

    // The category of each of the five rows from the top down, so index 0 is priority A and index
    // 4 is priority E.
    std::vector<int> rowTypes(KVNewGamePriorityList* editor) {
        std::vector<int> types;
        for (int i = 0; i < 5; ++i) {
            types.push_back(editor->rowAt(i)->getType());
        }
        return types;
    }

    // Screens are handed its address. As a fixture member it outlives TearDown, which closes the
    // stage holding them.
    WizardWizardEditor wizard;
};

// Follows one order of rows through a move that succeeds and two that must not, with the locks
// changed in between.
TEST_F(WizardEditorTest, RowsFollowTheRecordsPrioritiesAndMovesSkipLockedRows) {
    KVNewGamePriorityList* editor = show(KVNewGamePriorityList::create(&wizard));
    // A fresh record: Experience A, Ship B, Contacts C, Attributes D, Skills E.
    EXPECT_EQ(rowTypes(editor), (std::vector<int>{3, 4, 5, 1, 2}));
    EXPECT_EQ(editor->rowAt(1)->getText(), "No ship selected.");
    EXPECT_EQ(editor->rowAt(4)->getText(), "No Skill pts to assign");

    // Lock B and C; D's arrow swaps D with A.
    engine::CCArray* menus = editor->getRowsLayer()->getChildren();
    // The rows layer holds its buttons in one menu per column, mixed with other nodes. Only menus
    // are counted, and the third of them (index 2) carries the lock buttons, one for each row.
    std::vector<engine::CCNode*> lockColumn;
    int menuIndex = 0;
    for (unsigned int i = 0; i < menus->count(); ++i) {
        if (auto* menu = dynamic_cast<engine::CCMenu*>(menus->objectAtIndex(i))) {
            if (menuIndex++ == 2) {
                for (unsigned int j = 0; j < menu->getChildren()->count(); ++j) {
                    lockColumn.push_back(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(j)));
                }
            }
        }
    }
    // The taps below index up to 2, and a wrong column would make them press other buttons, so the
    // size is checked first.
    ASSERT_EQ(lockColumn.size(), 5u);
    tapNode(lockColumn[1]);
    tapNode(lockColumn[2]);
    // A value1 other than zero marks a locked row.
    ASSERT_NE(editor->rowAt(1)->getValue1(), 0);
    ASSERT_NE(editor->rowAt(2)->getValue1(), 0);

    KVEGameNewCharacterModel* record = wizard.getDraft();
    // A value that differs from the base of priority A (14), so that the reset caused by the move
    // can be seen.
    record->setAttStrength(20);
    // Row 3 passes the locked rows 2 and 1 and trades places with row 0: {3, 4, 5, 1, 2} becomes
    // {1, 4, 5, 3, 2}. The rows between them do not shift.
    editor->moveUp(3);
    advance(0.3f);
    EXPECT_EQ(rowTypes(editor), (std::vector<int>{1, 4, 5, 3, 2}));
    // Priorities count from 1, so the top row is stored as 1 and the fourth as 4. Both ends of the
    // swap must reach the record.
    EXPECT_EQ(record->getPriorityAttributes(), 1);
    EXPECT_EQ(record->getPriorityProfession(), 4);
    EXPECT_EQ(record->getAttStrength(), 14) << "moving Attributes resets them to the new base";
    EXPECT_EQ(editor->rowAt(0)->getText(), "0/52 Attribute pts added to 14 min and 30 max");

    // A locked row's own arrow, and an arrow with only locked rows above.
    editor->moveUp(1);
    advance(0.3f);
    EXPECT_EQ(rowTypes(editor), (std::vector<int>{1, 4, 5, 3, 2}));
    // Each tap flips a lock, and the buttons belong to positions, not to the categories that
    // moved. After the three taps only the top row is locked.
    tapNode(lockColumn[0]);
    tapNode(lockColumn[1]);
    tapNode(lockColumn[2]);  // B and C unlocked again, A locked
    editor->moveUp(1);
    advance(0.3f);
    EXPECT_EQ(rowTypes(editor), (std::vector<int>{1, 4, 5, 3, 2})) << "nothing above B is unlocked";
}

// A list screen opened over the editor hides the editor's rows: the popup
// a finger held up on a row's button goes with them, and the finger's
// release presses nothing.
TEST_F(WizardEditorTest, AListOpenedOverTheRowsTakesAHeldButtonsPopupDown) {
    KVNewGamePriorityList* editor = show(KVNewGamePriorityList::create(&wizard));
    engine::CCMenuItem* held = nullptr;
    // A depth-first walk with its own stack, ending at the first enabled item that has a popup.
    // Which button that is does not matter to the test.
    std::vector<engine::CCNode*> stack = {editor->getRowsLayer()};
    while (!stack.empty() && held == nullptr) {
        engine::CCNode* node = stack.back();
        stack.pop_back();
        auto* item = dynamic_cast<engine::CCMenuItem*>(node);
        if (item != nullptr && item->showsHover() && item->isEnabled()) held = item;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) stack.push_back(child);
    }
    ASSERT_NE(held, nullptr);
    // Taken while the row is still shown, because the release has to land on the very point where
    // the press began.
    const engine::CCPoint at = worldCentre(held);
    touchBegin(at.x, at.y);
    // The popup comes from holding, so the finger stays down for 30 frames before it is looked
    // for.
    frames(30);
    ASSERT_TRUE(held->getHover()->isVisible()) << "the held button shows its popup";
    // Kept to compare with after the release: an arrow pressed by mistake would reorder the rows.
    const std::vector<int> before = rowTypes(editor);
    // Called directly because the finger is still down on another button.
    editor->openAttributes();
    frames(2);
    EXPECT_FALSE(held->getHover()->isVisible()) << "the popup stays over the list";
    touchEnd(at.x, at.y);
    frame();
    EXPECT_EQ(rowTypes(editor), before) << "the release pressed the hidden button";
}

TEST_F(WizardEditorTest, ContactsAreChosenInOrderAndRenumbered) {
    KVNewGameContacts* screen = show(KVNewGameContacts::create(&wizard));
    ASSERT_GE(screen->getContactCount(), 4);
    // Pins the end of the list: the contact with id 41 comes last.
    EXPECT_EQ(screen->contactAt(screen->getContactCount() - 1)->getId(), 41);
    engine::CCArray* chosen = wizard.getDraft()->getContacts();
    // Touches rows 0, 1 and 2, which gives them the orders 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        screen->onCellTouched(i);
    }
    ASSERT_EQ(chosen->count(), 3u);
    // Compares pointers, not contents: the selection marks read from the list below belong to the
    // same objects the record holds.
    EXPECT_EQ(chosen->objectAtIndex(0), screen->contactAt(0)) << "the list's own objects go into the record";
    // A second touch takes the contact out again, and those chosen after it close the gap: order 2
    // becomes 1 and 3 becomes 2.
    screen->onCellTouched(0);
    ASSERT_EQ(chosen->count(), 2u);
    EXPECT_FALSE(screen->contactAt(0)->getIsSelected());
    EXPECT_EQ(screen->contactAt(1)->getSelectionOrder(), 1);
    EXPECT_EQ(screen->contactAt(2)->getSelectionOrder(), 2);
}

TEST(KVNewGameContactsOrder, OrderLabels) {
    // The cases sit on the edges of the ranges: 0 means not chosen and gives no text, 3 is the
    // last local place and 4 the first that is not, 10 is the last with a number and 11 falls back
    // to "~".
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1, "1st / Local Quad"},
        {3, "3rd / Local Quad"},
        {4, "4th / Not Local"},
        {10, "10th / Not Local"},
        {11, "~ / Not Local"},
    };
    for (const auto& [order, text] : cases) {
        EXPECT_EQ(KVNewGameContacts::orderText(order), text) << order;
    }
}

// Saves each list through its handler and looks at the record after every step.
TEST_F(WizardEditorTest, ListSavesWriteTheRecordOnlyWithASelection) {
    KVEGameNewCharacterModel* record = wizard.getDraft();
    KVNewGameShipList* ships = show(KVNewGameShipList::create(&wizard));
    ASSERT_GT(ships->getShipTypeCount(), 0);
    // With -1, nothing is selected, and Save must then leave the record's ship null.
    EXPECT_EQ(ships->getSelectedIndex(), -1);
    ships->onSave(nullptr);
    EXPECT_EQ(record->getShip(), nullptr);
    ships->onCellTouched(0);
    ships->onSave(nullptr);
    // The record takes the list's own ship object, so the pointers are equal.
    EXPECT_EQ(record->getShip(), ships->shipTypeAt(0));

    KVNewGameProfession* professions = show(KVNewGameProfession::create(&wizard));
    // Unlike the ship list, this one opens with the record's profession already selected. The
    // check also guards the calls through the entry that follow.
    ASSERT_NE(professions->entryAt(professions->getSelectedIndex()), nullptr);
    EXPECT_EQ(professions->entryAt(professions->getSelectedIndex())->getItemId(), record->getProfessionId());
    // Any row but the selected one: 1 when row 0 is selected, otherwise 0. Saving the same row
    // again would pass even if Save wrote nothing.
    const int other = professions->getSelectedIndex() == 0 ? 1 : 0;
    professions->onCellTouched(other);
    professions->onSave(nullptr);
    EXPECT_EQ(record->getProfessionId(), professions->entryAt(other)->getItemId());
}

// The ship list opened from the editor is titled and has a way back:
// Back, alone before a ship is chosen and left of Save after, and the back
// key each close it and leave the record's ship as it was.
TEST_F(WizardEditorTest, TheShipListIsTitledAndBackLeavesItWithTheShipUnchanged) {
    KVNewGamePriorityList* editor = show(KVNewGamePriorityList::create(&wizard));
    KVEGameNewCharacterModel* record = wizard.getDraft();
    // Opens the list by the editor's own call and returns it as the sub-screen. The result is null
    // when no sub-screen is open or it is of another class.
    auto openShips = [&]() {
        editor->openShipList();
        frame();
        return dynamic_cast<KVNewGameShipList*>(editor->getSubScreen());
    };
    // Gives the Back item only when its menu holds exactly one, so an extra button there fails the
    // test as well.
    auto backOf = [](KVNewGameShipList* ships) -> engine::CCMenuItem* {
        engine::CCNode* menu = ships->getChildByTag(kKVShipListBackMenuTag);
        std::vector<engine::CCMenuItem*> items = childrenOf<engine::CCMenuItem>(menu);
        return items.size() == 1 ? items.front() : nullptr;
    };

    KVNewGameShipList* ships = openShips();
    ASSERT_NE(ships, nullptr);
    EXPECT_TRUE(showsLabelText(ships, "Choose a Starting Ship"));
    ASSERT_NE(backOf(ships), nullptr) << "no way back before a ship is chosen";
    tapNode(backOf(ships));
    // Closing is given a moment before the editor is asked again.
    advance(0.2f);
    EXPECT_EQ(editor->getSubScreen(), nullptr) << "Back leaves the list";

    ships = openShips();
    ASSERT_NE(ships, nullptr);
    // The touch only selects. The ship would reach the record through Save, which this test never
    // presses.
    ships->onCellTouched(0);
    frame();
    engine::CCMenuItem* back = backOf(ships);
    ASSERT_NE(back, nullptr);
    // Save sits in the common bar, a menu apart from Back's, so the two are found by different
    // tags.
    std::vector<engine::CCMenuItem*> bar = childrenOf<engine::CCMenuItem>(ships->getChildByTag(kKVNewGameBarMenuTag));
    ASSERT_EQ(bar.size(), 1u) << "Save";
    // Compares Back's right edge with Save's left edge, each taken as the centre plus or minus
    // half the width, so touching or overlapping buttons fail.
    EXPECT_LT(worldCentre(back).x + back->getContentSize().width / 2,
              worldCentre(bar.front()).x - bar.front()->getContentSize().width / 2)
        << "Back stands left of Save, clear of it";
    EXPECT_FLOAT_EQ(worldCentre(back).y, worldCentre(bar.front()).y);
    tapNode(back);
    advance(0.2f);
    EXPECT_EQ(editor->getSubScreen(), nullptr);
    EXPECT_EQ(record->getShip(), nullptr) << "Back saved the ship touched";

    // A third opening, left by the key this time, which must behave as the button does.
    ASSERT_NE(openShips(), nullptr);
    backKey();
    advance(0.2f);
    EXPECT_EQ(editor->getSubScreen(), nullptr) << "the back key leaves the list";
    EXPECT_EQ(record->getShip(), nullptr);
}

TEST(KVNewGameSummarySkills, SkillsAreDealtLeftThenRightInTheFixedOrder) {
    // A fresh record has no skills, and those at zero are left out, so both columns start empty.
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    std::string left;
    std::string right;
    KVNewGameSummary::skillColumns(record, left, right);
    EXPECT_EQ(left, "");
    EXPECT_EQ(right, "");
    // Stealth is set first yet lands on the right: the order of dealing is fixed and does not
    // follow the order of the setters.
    record->setSkStealth(2);
    record->setSkLightFirearms(4);
    // The same strings are passed again, and the expected text holds each skill once, so a call
    // replaces what they held.
    KVNewGameSummary::skillColumns(record, left, right);
    EXPECT_EQ(left, " 4 Pistols\n");
    EXPECT_EQ(right, " 2 Stealth\n");
    record->setSkShipOps(1);
    record->setSkNavigation(10);
    KVNewGameSummary::skillColumns(record, left, right);
    // Ship Ops and Navigation are dealt before the two earlier skills, so the order is Ship Ops
    // left, Navigation right, Pistols left, Stealth right. Levels are padded to two characters ("
    // 1", "10"), and the space after some names is part of the text.
    EXPECT_EQ(left, " 1 Ship Ops \n 4 Pistols\n");
    EXPECT_EQ(right, "10 Navigation \n 2 Stealth\n");
}
