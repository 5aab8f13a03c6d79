/*
 * Lists the saved captains and lets the player launch, delete or restore one. init() reads the
 * games and builds the list, the bottom bar and the details of the first captain. From then on
 * m_selectedIndex names the current captain, and the actions get its row through selectedRow().
 * Choosing another captain rebuilds the details, whose portrait, banner, icon and slot list hang
 * under m_detailContainer. Questions go out through showDialog() and come back to onDialogResult()
 * by number. launchBlocker() decides whether a captain can be launched, for the button, the
 * details and the launch alike.
 */
#include "app/KVMenuManageGames.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/KVCaptainDeleter.h"
#include "app/KVMenuManageGamesCell.h"
#include "app/KVSaveSlotCard.h"
#include "app/KVSaveSlotRestorer.h"
#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "app/KVStartupCheck.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVECoreDb.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "game/map/KVScreens.h"
#include "game/story/KVSpineManager.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "models/KVECoreDataModel.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "platform/base/CCLog.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameFormat.h"
#include "rules/PortraitParts.h"
#include "rules/StorageFailureText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"
#include "platform/KeyCodeTable.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr const char* kTitleFont = kKVFontModalTitle;
constexpr const char* kBodyFont = kKVFontBody;
// onDialogResult() tells the dialogs apart by these numbers. Zero has to stay free, since the key
// handlers read a dialog id of 0 as no dialog being open. The launch-failed dialog needs no branch
// there, because its answer changes nothing.
constexpr int kDeleteDialog = 9;
constexpr int kRestoreDialog = 10;
constexpr int kLaunchFailedDialog = 11;
constexpr int kSpaceKey = 32;
constexpr int kDetailHoverGroup = 1;
// Tags of a list cell's children, by which fillCell() finds them again in a reused cell.
constexpr int kBannerTag = 124;
constexpr int kNameTag = 200;
constexpr int kLineTag = 202;
constexpr int kLevelTag = 203;
constexpr int kLevelBoxTag = 204;
constexpr int kCopyTag = 502;
constexpr int kBottomMenuTag = 9972;
// How far the details pane steps left for the slot list. The pane's right edge then stands 20 +
// 375 = 395 points from the screen's right edge, and the cards begin at 355, which leaves 40
// points between them.
constexpr float kSlotPanelShift = 375;
// Width a detail line may take: the 380-point panel less the column's
// 28-point inset and a margin.
constexpr float kDetailLineRoom = 340;
// Room between the captain's portrait and the details pane.
constexpr float kPortraitClearance = 20;
// The spark round the top row: its scale, and how far outside the row it runs.
constexpr float kSparkScale = 0.5f;
// The spark's path is this much larger than the row on every side, so its width and height each
// grow by twice the outset, 12 points.
constexpr float kSparkOutset = 6;
// The list's frame in its column, and the details pane's width and its
// margin from the right edge.
constexpr float kListFrameX = 10;
constexpr float kListFrameWidth = 420;
constexpr float kDetailPaneWidth = 380;
constexpr float kDetailPaneMargin = 20;
// A dead captain's mark fits in this square in its row's top-right corner,
// above the level box.
constexpr float kDangerSize = 28;
// The big name's line (faction banner, name, profession icon): the room
// kept from the list's frame and the details pane, the gap between the name
// and its banner or icon, the shortest reach of those from the screen's
// middle, and the name's scale when it fits.
constexpr float kBigNameClearance = 12;
constexpr float kBigNameIconGap = 8;
constexpr float kBigNameIconMinReach = 160;
constexpr float kBigNameScale = 1.25f;
// Room the details pane keeps, while the slot list is open, from the big
// name's line and the bottom bar below it and the screen's title above it.
constexpr float kPaneClearance = 10;
// The pane's slide as the slot list opens or shuts, in seconds.
constexpr float kPaneSlideTime = 0.25f;

// Whether the box spans some of the columns from left to right.
bool spansColumns(const engine::CCRect& box, float left, float right) {
    // A box without width, such as that of an empty label, spans nothing, and a box that only
    // touches one of the edges does not count either.
    return box.size.width > 0 && box.getMaxX() > left && box.getMinX() < right;
}

// The captain's starting profession, or -1 when the save never set one
// (professions are numbered from 100).
int startingProfession(KVECoreDataModel* row) {
    // atoi() gives 0 for text that is not a number, so such a text ends as -1 like an empty one.
    // "104" gives 104, while "7" is under 100 and gives -1.
    const int profession = std::atoi(row->getGame_setup2().c_str());
    return !row->getGame_setup2().empty() && profession >= 100 ? profession : -1;
}

int listHeight(float screenHeight) {
    // A screen 768 points high gives 631 * 0.6 + 83 = 461 after the cast. At 668 points and below
    // the minimum of 402 takes over.
    return std::max(402, static_cast<int>((screenHeight - 137) * 0.6f + 83));
}

std::string format(const char* pattern, const std::string& a, const std::string& b = "") {
    // The pattern may hold one or two %s and no other conversion, as both arguments go in as C
    // strings. When the second is left out, a pattern with a single %s simply ignores it.
    return engine::CCString::createWithFormat(pattern, a.c_str(), b.c_str())->getCString();
}

// The looping stand of the captain's portrait, by weapon type.
const char* manageGamesStandAnimation(int weaponType) {
    // Weapon types without a case of their own take the sabre stand, so the portrait has an
    // animation name for every number.
    switch (weaponType) {
    case 2:
        return "Stand weapon_lmg";
    case 3:
        return "Stand weapon_pistol";
    case 4:
        return "Stand weapon_sniper";
    case 5:
        return "Stand weapon_snubber";
    default:
        return "Stand weapon_blade_sabre";
    }
}

}  // namespace

// ---- Creation

KVMenuManageGames::KVMenuManageGames() = default;

KVMenuManageGames::~KVMenuManageGames() {
    // The games and the spine manager are the members whose setters retain them, so they are
    // released here. The layers, labels and buttons are held by the node tree and go with it.
    if (m_games != nullptr) {
        m_games->release();
    }
    if (m_spineManager != nullptr) {
        m_spineManager->release();
    }
}

KVMenuManageGames* KVMenuManageGames::create() {
    auto* screen = new KVMenuManageGames();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

bool KVMenuManageGames::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    // Both databases are needed before the list is built: the core one holds the saved games, and
    // the game data gives the profession names that fillCell() writes into the rows.
    openDataDb();
    openCoreDb();
    setSpineManager(KVSpineManager::create());
    setGames(getCoreDb()->readSavedGames());
    setGameCount(static_cast<int>(m_games->count()));
    // The first captain is selected before the table is made, so its row is highlighted from the
    // first load. An index of -1 stands for no selection throughout this class.
    if (m_gameCount > 0) {
        setSelectedIndex(0);
    }
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    setScreenSize(size);
    addCoverBackground(size, this, "tiles/Blue-planet-and-interior.jpg", -1);
    addScreenBorders(size, this);
    // The hover layer has to exist before the details are built, because buildDetailPane() clears
    // a hover group on it without a null check. Its z of 1000 keeps it over everything else added
    // here.
    setHoverLayer(KVXHoverLayer::create());
    addChildWithZ(m_hoverLayer, 1000);

    engine::CCLabelBMFont* heading = label("Load Saved Captain", -1, kTitleFont, 0);
    heading->setScale(1.2f);
    heading->setAnchorPoint(CCPoint(0.5f, 1));
    heading->setPosition(CCPoint(size.width / 2, size.height - (isCompactLayout(-1) ? 20 : 41)));
    addChild(heading, 5, kHeadingTag);

    // These two make the delete and launch buttons. setCaptainButtonsEnabled() uses both without a
    // check, so they must come before the selection is shown below, as must the title label.
    addListColumn(size);
    addBottomBar(size);

    setTitleLabel(label("", -1, kTitleFont, 0));
    m_titleLabel->setScale(kBigNameScale);
    m_titleLabel->setAnchorPoint(CCPoint(0.5f, 0));
    m_titleLabel->setPosition(CCPoint(size.width / 2, 118));
    addChildWithZ(m_titleLabel, 5);

    if (m_selectedIndex != -1) {
        setCaptainButtonsEnabled(true);
        m_titleLabel->setString(selectedRow()->getGame_title().c_str());
        buildDetailPane();
    }
    return true;
}

void KVMenuManageGames::addListColumn(const CCSize& size) {
    const int listH = listHeight(size.height);
    engine::CCLayer* column = engine::CCLayer::create();
    // Centres the column by its list height plus 137: on a screen 768 points high that is 461 +
    // 137 = 598, so the column starts 85 points up.
    column->setPosition(CCPoint(listColumnX(), (size.height - (listH + 137)) / 2));
    addChildWithZ(column, 2);

    setTableView(makeTableView(this, CCSize(static_cast<float>(m_cellWidth), static_cast<float>(listH)), this));
    m_tableView->setPosition(CCPoint(28, 82));
    column->addChildWithZ(m_tableView, 2);
    m_tableView->reloadData();

    auto* frame = frameWithInsets("ui_table1.png", engine::CCRect(170, 208, 10, 10));
    frame->setContentSize(CCSize(kListFrameWidth, static_cast<float>(listH + 153)));
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(CCPoint(kListFrameX, 0));
    column->addChildWithZ(frame, 1);

    // A spark runs once round the top row to draw the eye to the list: a
    // small one, on a path just outside the row, so it crosses none of the
    // row's texts.
    engine::CCSprite* spark = engine::CCSprite::createWithSpriteFrameName("hwjump_stars2.png");
    spark->setScale(kSparkScale);
    spark->setPosition(CCPoint(28 - kSparkOutset, static_cast<float>(82 + listH) + kSparkOutset));
    const float w = static_cast<float>(m_cellWidth) + 2 * kSparkOutset;
    const float h = static_cast<float>(m_cellHeight) + 2 * kSparkOutset;
    // The four moves cancel out, so after 1.4 seconds the spark is back at the top-left corner
    // where it started, and then it removes itself. The closing null ends the argument list.
    spark->runAction(engine::CCSequence::create(
        engine::CCMoveBy::create(0.3f, CCPoint(w, 0)), engine::CCMoveBy::create(0.4f, CCPoint(0, -h)),
        engine::CCMoveBy::create(0.3f, CCPoint(-w, 0)), engine::CCMoveBy::create(0.4f, CCPoint(0, h)),
        engine::CCRemoveSelf::create(true), nullptr));
    column->addChildWithZ(spark, 3);

    setDeleteButton(menuButtonWithHover("btn_delete_game", this, menu_selector(KVMenuManageGames::confirmDeleteCaptain),
                                        "Delete Captain", "Permanently delete an existing Captain", "", this));
    // Delete stays off until a captain is selected; setCaptainButtonsEnabled() then turns it on.
    m_deleteButton->setEnabled(false);
    engine::CCMenu* deleteMenu = engine::CCMenu::create(m_deleteButton, nullptr);
    deleteMenu->setPosition(CCPoint(220, 45));
    column->addChildWithZ(deleteMenu, 3);
    engine::CCMenuItemSprite* newCaptain =
        menuButtonWithHover("btn_newgame", this, menu_selector(KVMenuManageGames::openNewCaptain), "New Captain",
                            "Begin a new career as an aspiring Kelvari", "", this);
    engine::CCMenu* newMenu = engine::CCMenu::create(newCaptain, nullptr);
    newMenu->setPosition(CCPoint(220, static_cast<float>(listH + 118)));
    column->addChildWithZ(newMenu, 3);

    // The offset right after a load is kept for keyReleased(), which hands it to scrollByKey(). It
    // depends on the number of rows, so deleteSelectedCaptain() takes it again.
    setListTopOffset(static_cast<int>(m_tableView->getContentOffset().y));
}

void KVMenuManageGames::addBottomBar(const CCSize& size) {
    engine::CCMenuItemSprite* cancel =
        menuButtonWithHover("btn_minigameblue2_left", this, menu_selector(KVLayer::goToMainMenuWithTap), "Cancel",
                            "Return to Main Menu", "Esc", this);
    setLaunchButton(menuButtonWithHover("btn_minigameblue2_right", this,
                                        menu_selector(KVMenuManageGames::launchSelectedCaptain), "Launch Captain",
                                        "Ply the stars, make your fortune, struggle to survive", "Space", this));
    // Off for a captain whose files do not read: drawn in the button's own
    // disabled look, not as one a tap would press.
    m_launchButton->setDisabledImage(
        engine::CCSprite::createWithSpriteFrameName("btn_minigameblue2_right_disabled.png"));
    m_launchButton->setEnabled(false);
    const struct {
        engine::CCMenuItemSprite* item;
        const char* normal;
        const char* pressed;
        float x;
    } words[] = {
        {cancel, "btn_text_cancelblue_normal.png", "btn_text_cancelblue_pressed.png", 148},
        {m_launchButton, "btn_text_launch_normal.png", "btn_text_launch_pressed.png", 72},
    };
    for (const auto& word : words) {
        // The words are sprites of their own, laid on each image of the button, so they come and
        // go with the state the button shows. Each image needs its own copy, since a node can have
        // only one parent.
        std::vector<std::pair<engine::CCNode*, const char*>> images = {{word.item->getNormalImage(), word.normal},
                                                                       {word.item->getSelectedImage(), word.pressed}};
        // Only the launch button is given a disabled picture, and there it carries the pressed
        // form of its words.
        if (word.item == m_launchButton) {
            images.push_back({word.item->getDisabledImage(), word.pressed});
        }
        for (const auto& [image, frame] : images) {
            // A state for which the button has no image gets no words.
            if (image != nullptr) {
                engine::CCSprite* text = engine::CCSprite::createWithSpriteFrameName(frame);
                text->setPosition(CCPoint(word.x, 40));
                image->addChildKeepZ(text);
            }
        }
    }
    engine::CCMenu* menu = engine::CCMenu::create(cancel, m_launchButton, nullptr);
    KVBottomBar::place(this, menu, size.width / 2, 532, 3, 4, kBottomMenuTag);
}

// ---- The captain list

engine::CCSize KVMenuManageGames::cellSizeForTable(engine::extension::CCTableView* table) {
    return cellSize(table);
}
engine::extension::CCTableViewCell* KVMenuManageGames::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    return cellAtIndex(table, index);
}
unsigned int KVMenuManageGames::numberOfCellsInTableView(engine::extension::CCTableView* table) {
    return numberOfCells(table);
}
void KVMenuManageGames::tableCellTouched(engine::extension::CCTableView* table,
                                         engine::extension::CCTableViewCell* cell) {
    onCellTouched(table, cell);
}

engine::CCSize KVMenuManageGames::cellSize(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVMenuManageGames::numberOfCells(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_gameCount);
}

engine::extension::CCTableViewCell* KVMenuManageGames::cellAtIndex(engine::extension::CCTableView* table,
                                                                   unsigned int index) {
    // A cell from the queue already has its children and only needs new contents. The fresh flag
    // tells fillCell() whether to build them first.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    const bool fresh = cell == nullptr;
    if (fresh) {
        cell = KVMenuManageGamesCell::create();
    }
    fillCell(cell, index, fresh);
    return cell;
}

// Fills a cell for one captain. A fresh cell gets all its children with their places and tags; a
// reused one only has its banner and highlight changed. The texts, the danger mark and the widths
// are then set for both, so nothing of the captain shown before is left.
void KVMenuManageGames::fillCell(engine::extension::CCTableViewCell* cell, unsigned int index, bool fresh) {
    auto* row = static_cast<KVECoreDataModel*>(m_games->objectAtIndex(index));
    const bool selected = static_cast<int>(index) == m_selectedIndex;
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    // The faction, then the profession when the captain chose one.
    const int profession = startingProfession(row);
    const std::string line = profession < 0 ? std::string(factionShortName(row->getFactionId()))
                                            : format("%s %s", factionShortName(row->getFactionId()),
                                                     getDataDb()->readJobConfigName(profession, false));
    const std::string level = "Lvl " + std::to_string(row->getLevel());
    if (fresh) {
        cell->addChildKeepZ(rowBackground(w, h));
        cell->addChildKeepZ(rowHighlight(w, h, selected));
        engine::CCNode* levelBox = rightBoxRow(w, h);
        levelBox->setTag(kLevelBoxTag);
        cell->addChildKeepZ(levelBox);
        engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(factionBannerImage(row->getFactionId()));
        banner->setScale(0.32f);
        banner->setAnchorPoint(CCPoint(0, 0));
        banner->setPosition(CCPoint(6, 8));
        cell->addChild(banner, 1, kBannerTag);
        engine::CCSprite* danger = engine::CCSprite::createWithSpriteFrameName("icon_prop_officer_danger.png");
        // The longer side is brought to 28 points: a mark of 56 by 40 is scaled by 0.5 and becomes
        // 28 by 20.
        danger->setScale(kDangerSize / std::max(danger->getContentSize().width, danger->getContentSize().height));
        danger->setAnchorPoint(CCPoint(1, 1));
        danger->setPosition(CCPoint(w - 4, h - 1));
        cell->addChild(danger, 1, kDangerTag);
        cell->addChild(label("", kNameTag, kTitleFont, 0), 1, kNameTag);
        cell->getChildByTag(kNameTag)->setPosition(CCPoint(45, 46));
        cell->addChild(label("", kLineTag, kKVFontBodySmallBlue, 0), 1, kLineTag);
        cell->getChildByTag(kLineTag)->setPosition(CCPoint(55, 12));
        engine::CCLabelBMFont* levelLabel = label("", kLevelTag, kKVFontYellow, 0);
        // Anchored at its right end, the level grows to the left as its text gets longer, which is
        // why the line beside it has to be fitted to the level's real width.
        levelLabel->setAnchorPoint(CCPoint(1, 0));
        levelLabel->setPosition(CCPoint(w - 8, 14));
        cell->addChild(levelLabel, 1, kLevelTag);
    } else {
        // The banner sprite keeps its place and scale, and only its picture is changed.
        setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(kBannerTag)),
                       factionBannerImage(row->getFactionId()), true);
        if (engine::CCNode* highlight = cell->getChildByTag(kKWGTagRowHighlight)) {
            highlight->setVisible(selected);
        }
    }
    // Any status other than 0 means a dead captain, the same test that makes the details say
    // "Died".
    cell->getChildByTag(kDangerTag)->setVisible(row->getStatus() != 0);
    auto* nameLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kNameTag));
    auto* lineLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kLineTag));
    auto* levelLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kLevelTag));
    lineLabel->setString(line.c_str());
    // The level needs its text before the line is fitted below, because its width decides where
    // the line must stop.
    levelLabel->setString(level.c_str());
    // A long name stops short of the level box (the danger mark stands
    // over the box's right end), the faction and profession line short of
    // the level: the name's line comes down over the box's top edge.
    constexpr float kGap = 6;
    const float nameRight = cell->getChildByTag(kLevelBoxTag)->boundingBox().getMinX() - kGap;
    // The name is given whole at each fill, so a reused cell is fitted to the new captain's name
    // and not to what was left of the last one.
    fitNameToWidth(nameLabel, row->getGame_title(), nameRight - nameLabel->getPositionX());
    // With the level ending at 292 and 40 points wide, a line starting at 55 gets 292 - 40 - 6 -
    // 55 = 191 points.
    fitLabelToWidth(lineLabel,
                    levelLabel->getPositionX() - levelLabel->getContentSize().width - kGap - lineLabel->getPositionX());
}

void KVMenuManageGames::onCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    // A tap on the captain already chosen only makes a sound. For another one the index is moved
    // first, since both the buttons and the details read the captain through selectedRow().
    if (index == m_selectedIndex) {
        playSfx1();
    } else {
        playSfx20();
        setSelectedIndex(index);
        setCaptainButtonsEnabled(true);
        buildDetailPane();
    }
    // The reload moves the highlight, which fillCell() sets from m_selectedIndex, off the old row
    // and onto the new one.
    reloadKeepingOffset();
}

void KVMenuManageGames::reloadKeepingOffset() {
    // Reloading may move the list, so the offset is read before it and put back after it, without
    // animation, and the player's place is kept.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
}

KVECoreDataModel* KVMenuManageGames::selectedRow() {
    // Null when nothing is selected or the index lies outside the list; the cast gives null as
    // well for an element of another type. The actions on this screen test for it before they use
    // the row.
    if (m_games == nullptr || m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_games->count())) {
        return nullptr;
    }
    return dynamic_cast<KVECoreDataModel*>(m_games->objectAtIndex(static_cast<unsigned int>(m_selectedIndex)));
}

// Launch only for a captain whose save and galaxy read: the list says why
// not, and nothing is changed until the player restores a slot.
void KVMenuManageGames::setCaptainButtonsEnabled(bool enabled) {
    KVECoreDataModel* row = selectedRow();
    // launchBlocker() reads the captain's files, so it is asked last, once the button is wanted
    // and there is a row. Delete below does not depend on it: a captain whose files do not read
    // can still be deleted.
    m_launchButton->setEnabled(enabled && row != nullptr && launchBlocker(row).empty());
    m_deleteButton->setEnabled(enabled);
}

// Returns the sentence that tells the player why the captain cannot be launched, or an empty
// string when it can be. The save is tested before the galaxy, so when both are damaged the player
// reads about the save, which a slot may bring back.
std::string KVMenuManageGames::launchBlocker(KVECoreDataModel* row) {
    const std::string savePath = KWGGameDb::gameDbPath(row->getId());
    if (!KVSaveSlotSummary::read(savePath).isReadable()) {
        // This number is only used in the text; nothing is restored here. Zero means that no slot
        // will do.
        const int goodSlot = firstRestorableSlot(savePath, row);
        if (goodSlot == 0) {
            return "This captain's save is missing or damaged, so the captain cannot be launched, and no Save Slot "
                   "holds a good copy of the game.";
        }
        return "This captain's save is missing or damaged, so the captain cannot be launched. Save Slot #" +
               std::to_string(goodSlot) + " holds a good copy: open the Save Slots to restore it.";
    }
    if (!KVStartupCheck::isGalaxyPlayable(row)) {
        return "This captain's galaxy file is missing or damaged, so the captain cannot be launched.";
    }
    return "";
}

// The first slot the player could restore over the captain's save; 0 when
// none holds a good copy of this captain's game.
int KVMenuManageGames::firstRestorableSlot(const std::string& savePath, KVECoreDataModel* row) {
    for (int slot = KVSaveSlots::kFirstSlot; slot <= KVSaveSlots::kLastSlot; ++slot) {
        const KVSaveSlotSummary summary = KVSaveSlotSummary::read(KVSaveSlots::slotPath(savePath, slot));
        // A slot counts only if it reads, is not past its cut-off and belongs to this captain. The
        // slot named in the message is therefore one that showSaveSlotList() also shows.
        if (summary.isReadable() && !summary.isPastCutOff() && KVSaveSlotRestorer::belongsTo(summary, row)) {
            return slot;
        }
    }
    return 0;
}

// ---- Details

void KVMenuManageGames::buildDetailPane() {
    // Rebuilds the details from scratch for the selected captain, after a new choice, a deletion
    // or a restored slot. With nothing selected the pane is left as it is.
    KVECoreDataModel* row = selectedRow();
    if (row == nullptr) {
        return;
    }
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    // The member is a bare pointer to a child of the container. It is cleared before the container
    // drops its children, or showSaveSlotList() would later try to remove a layer that is gone.
    setSlotListLayer(nullptr);
    if (m_detailContainer == nullptr) {
        setDetailContainer(engine::CCLayer::create());
        // Under the bottom bar (z 3): the announcement plate hangs below the
        // captain's name and its lower part belongs behind Cancel and Launch.
        addChildWithZ(m_detailContainer, 2);
    } else {
        // The container itself is kept, and with it its place under the bottom bar. Its children
        // are removed with cleanup, which also stops their running actions.
        m_detailContainer->removeAllChildren(true);
    }
    setDetailContent(engine::CCLayer::create());
    // The old panel went with the old content. placeDetailContent() measures this member, so it
    // stays null until the new panel is made.
    m_detailPanel = nullptr;
    // The hovers of the banner and the profession icon were added under this group number, so they
    // are removed together before addBannerAndIcons() adds new ones.
    m_hoverLayer->removeHoverGroup(kDetailHoverGroup);

    engine::CCSprite* announcement = engine::CCSprite::createWithSpriteFrameName("ui_overlay_announcement.png");
    announcement->setAnchorPoint(CCPoint(0.5f, 1));
    announcement->setPosition(CCPoint(size.width / 2, 118));
    m_detailContainer->addChildKeepZ(announcement);
    m_titleLabel->setString(row->getGame_title().c_str());
    addBannerAndIcons(row);

    // The column is built before the pane is placed, because addSaveSlotAccess() may shut the slot
    // panel on the way, and both the pane's place and the slot list below go by that flag.
    KVELinearLayer* column = detailColumn(row);
    // On a screen 768 points high this is 631 * 0.6 + 200 = 578 after the cast: the column then
    // starts at 588, the name stands at 598 and the panel's top is at 638.
    const int k = std::max(402, static_cast<int>((size.height - 137) * 0.6f + 200));
    column->setPosition(CCPoint(28, static_cast<float>(k + 10)));
    m_detailContent->addChildWithZ(column, 2);
    // The column places its lines when it enters the stage; the panel
    // behind it is sized now, from the height the lines will take.
    const float columnHeight = static_cast<float>(column->getTotalHeight());
    auto* back = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg7.png");
    // The panel's top is 50 points above the column's. The 68 points added to the height therefore
    // leave 18 below the last line.
    back->setContentSize(CCSize(380, columnHeight + 68));
    back->setAnchorPoint(CCPoint(0, 1));
    back->setPosition(CCPoint(0, static_cast<float>(k + 60)));
    m_detailContent->addChildWithZ(back, 1);
    m_detailPanel = back;
    // One line on the panel's head: a long name is shrunk, not wrapped up
    // past the panel's top.
    engine::CCLabelBMFont* name = label("", -1, kTitleFont, 0);
    fitNameToWidth(name, row->getGame_title(), 370);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setPosition(CCPoint(190, static_cast<float>(k + 20)));
    m_detailContent->addChildWithZ(name, 2);

    // Scaled about its own corner when it shrinks into the room it has.
    m_detailContent->setAnchorPoint(CCPoint(0, 0));
    m_detailContainer->addChildWithZ(m_detailContent, 2);
    // Needs the panel, the title line and the bottom bar in place, as it measures them all. The
    // pane goes straight to its place here, without a slide.
    placeDetailContent(false);
    // A slot list left open stays open when another captain is chosen, and is filled again for
    // that captain.
    if (m_slotPanelOpen) {
        showSaveSlotList();
    }

    const bool compact = isCompactLayout(-1);
    setPortraitNode(buildPortrait(row->getGame_setup1()));
    m_portraitNode->setAnchorPoint(CCPoint(0.5f, 0));
    m_portraitNode->setPosition(CCPoint(size.width / 2, compact ? 152 : 172));
    // The height is settled before the width, since a shrunken figure is also narrower and the
    // overlap with the pane is measured next. The portrait has no parent yet, so its place is
    // reckoned in the container it is about to join.
    keepPortraitUnderHeading();
    // On a narrow screen (a tablet's) the pane comes in over the portrait's
    // weapon hand: the portrait then steps left until it clears the pane.
    const float paneLeft = size.width - (kDetailPaneWidth + kDetailPaneMargin);
    // On a screen 1024 points wide the pane begins at 624 and the portrait may reach 604. One that
    // reaches 650 overlaps by 46, so its middle moves from 512 to 466.
    const float overlap = m_portraitNode->boundingBox().getMaxX() - (paneLeft - kPortraitClearance);
    if (overlap > 0) {
        m_portraitNode->setPositionX(size.width / 2 - overlap);
    }
    // A compact screen has no room for the portrait beside the open slot list. toggleSaveSlots()
    // hides and shows it by the same rule.
    if (compact && m_slotPanelOpen) {
        m_portraitNode->setVisible(false);
    }
    m_detailContainer->addChildWithZ(m_portraitNode, 2);
}

// On a short screen (a phone's) a tall figure would stand up under the
// screen's title: it shrinks about its feet until its head clears it.
void KVMenuManageGames::keepPortraitUnderHeading() {
    CCNode* heading = getChildByTag(kHeadingTag);
    CCNode* parent = m_portraitNode->getParent() != nullptr ? m_portraitNode->getParent() : m_detailContainer;
    if (heading == nullptr || parent == nullptr) {
        return;
    }
    // The heading and the portrait hang under different parents, so the heading's foot is taken
    // through world coordinates into the space the portrait is placed in.
    const CCPoint foot = heading->convertToWorldSpace(CCPoint(0, 0));
    const float roof = parent->convertToNodeSpace(foot).y - kPortraitClearance;
    const float feet = m_portraitNode->getPositionY();
    const float top = m_portraitNode->boundingBox().getMaxY();
    // Nothing is done when the head already clears the heading, when the figure has no height
    // above its feet, as with an empty node, or when there is no room above the feet. Past this
    // test both differences below are positive.
    if (top <= roof || top <= feet || roof <= feet) {
        return;
    }
    // With the feet at 172, the top at 672 and the roof at 572 the figure is scaled by 400 / 500 =
    // 0.8, and its top comes to 572. The factor is multiplied into the present scales, so the
    // figure keeps its proportions.
    const float shrink = (roof - feet) / (top - feet);
    m_portraitNode->setScaleX(m_portraitNode->getScaleX() * shrink);
    m_portraitNode->setScaleY(m_portraitNode->getScaleY() * shrink);
}

void KVMenuManageGames::addBannerAndIcons(KVECoreDataModel* row) {
    engine::CCSprite* banner =
        engine::CCSprite::createWithSpriteFrameName(factionSmallBannerImage(row->getFactionId()));
    banner->setAnchorPoint(CCPoint(1, 0.5f));
    m_detailContainer->addChild(banner, 3, kTitleBannerTag);
    m_hoverLayer->addHover(
        banner, KVHover::create("Faction Heritage",
                                format("Captain's Charter granted by %s", factionShortName(row->getFactionId())), "",
                                kDetailHoverGroup, ""));
    engine::CCSprite* icon = nullptr;
    const int profession = startingProfession(row);
    if (profession >= 0) {
        icon = engine::CCSprite::createWithSpriteFrameName(getDataDb()->readJobConfigIcon(profession).c_str());
    }
    // There is no icon for a captain without a starting profession, nor when the icon's frame is
    // not found. placeTitleLine() takes null for it and lays the line out with the banner alone.
    if (icon != nullptr) {
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        m_detailContainer->addChild(icon, 3, kTitleIconTag);
        m_hoverLayer->addHover(
            icon, KVHover::create("Starting Profession",
                                  format("Started career as a %s", getDataDb()->readJobConfigName(profession, false)),
                                  "", kDetailHoverGroup, ""));
    }
    placeTitleLine(banner, icon);
}

// The big name sits on the screen's middle with the faction banner on its
// left and the profession icon on its right, the whole line between the
// list's frame and the details pane: a long name is shrunk until it fits.
void KVMenuManageGames::placeTitleLine(engine::CCNode* banner, engine::CCNode* icon) {
    const float half = getScreenWidth() / 2.0f;
    const float listRight = listColumnX() + kListFrameX + kListFrameWidth;
    const float paneLeft = getScreenWidth() - (kDetailPaneWidth + kDetailPaneMargin);
    // The tighter of the two sides counts for both, so that the name can stay on the middle. On a
    // screen 1600 points wide with the list column at 80, the list ends at 510 and the pane begins
    // at 1200: 290 points on the left against 400 on the right, and 278 after the clearance.
    const float halfRoom = std::min(half - listRight, paneLeft - half) - kBigNameClearance;
    const float iconRoom =
        std::max(banner->getContentSize().width, icon != nullptr ? icon->getContentSize().width : 0.0f);
    // In the same example, with a banner and icon up to 40 wide, the name gets 2 * (278 - 40 - 8)
    // = 460 points.
    const float titleRoom = 2 * (halfRoom - iconRoom - kBigNameIconGap);
    KVECoreDataModel* row = selectedRow();
    // The name is taken from the row again, because the label may already hold a text that an
    // earlier fit has cut short.
    fitNameToWidth(m_titleLabel, row != nullptr ? row->getGame_title() : std::string(m_titleLabel->getString()),
                   titleRoom, kBigNameScale);
    const float titleHalf = m_titleLabel->getContentSize().width * m_titleLabel->getScale() / 2;
    // The banner and icon stand 8 points off the name, but no nearer the middle than 160, so a
    // short name does not draw them in. The last limit, 278 - 40 = 238 in the example, wins over
    // both and keeps them off the list and the pane.
    const float reach = std::min(std::max(kBigNameIconMinReach, titleHalf + kBigNameIconGap), halfRoom - iconRoom);
    banner->setPosition(CCPoint(half - reach, 128));
    if (icon != nullptr) {
        icon->setPosition(CCPoint(half + reach, 138));
    }
}

float KVMenuManageGames::listColumnX() {
    // addListColumn() places the column by this, and placeTitleLine() works out the column's right
    // edge from it, so the two stay in step.
    return isCompactLayout(-1) ? 0 : 80;
}

KVELinearLayer* KVMenuManageGames::detailColumn(KVECoreDataModel* row) {
    KVELinearLayer* column = KVELinearLayer::create();
    // A line wraps, and a word too long to wrap shrinks, inside the panel
    // behind the column (lines 370 wide would cross its edge).
    const auto line = [&](const std::string& text, const char* font) {
        // The label is fitted after it is made with the same width, for the case of a single word
        // that is longer than the line.
        engine::CCLabelBMFont* detailLine = label(text.c_str(), -1, font, kDetailLineRoom);
        fitLabelToWidth(detailLine, kDetailLineRoom);
        column->addNode(detailLine);
    };
    // Kept in UTC, so that the list sorts alike whatever the clock's zone;
    // read in the player's own time.
    line(format("%s at %s", row->getStatus() != 0 ? "Died" : "Last played", localDateTimeText(row->getPlayDate())),
         kBodyFont);
    line(engine::CCString::createWithFormat("Level %d at %s", row->getLevel(), formatGameDate(row->getTurn()))
             ->getCString(),
         kBodyFont);
    // A name too long to shrink into the line keeps its start, cut with
    // "...", rather than shrinking out of sight.
    engine::CCLabelBMFont* shipLine = label("", -1, kBodyFont, 0);
    fitNameToWidth(shipLine, "Flying \"" + row->getShipName() + "\"", kDetailLineRoom);
    column->addNode(shipLine);
    line("Game Config (ID " + std::to_string(row->getId()) + ")", kKVFontTableTitle);
    line(format("Playing on %s Difficulty", difficultyName(row->getDifficult())), kBodyFont);
    line(format("Playing on '%s'", row->getName()), kBodyFont);
    line(format("Map Seed: %s", row->getMapSeed()), kBodyFont);
    // The sentence a launch would show as a toast stands here in red, so the player can see why
    // the launch button is off.
    const std::string blocker = launchBlocker(row);
    if (!blocker.empty()) {
        line(blocker, kKVFontBodyRed);
    }

    engine::CCMenuItemSprite* copy =
        menuItemFromFrame("btn_copy_normal.png", this, menu_selector(KVMenuManageGames::copyMapSeed), kCopyTag, false);
    // The row is as tall as its button, which would otherwise reach up over
    // the seed's line.
    const float copyHeight = copy->getContentSize().height;
    engine::CCNode* copyRow = engine::CCNode::create();
    copyRow->setContentSize(CCSize(370, copyHeight));
    copy->attachHover(KVHover::create("Copy Map Seed String",
                                      "Click here to copy this string to your Clipboard. Share this string with "
                                      "other players so they can create the same map you are playing on.",
                                      "", 0, ""),
                      this);
    engine::CCMenu* copyMenu = engine::CCMenu::create(copy, nullptr);
    copyMenu->setPosition(CCPoint(175, copyHeight / 2));
    copyRow->addChildKeepZ(copyMenu);
    column->addNode(copyRow);
    // Comes last, so that the slot button stands at the column's foot; it may also add a note
    // instead of a button, or nothing.
    addSaveSlotAccess(row, column);
    return column;
}

void KVMenuManageGames::addSaveSlotAccess(KVECoreDataModel* row, engine::CCNode* columnNode) {
    // The cast is unchecked, so callers have to pass a KVELinearLayer, as detailColumn() does.
    auto* column = static_cast<KVELinearLayer*>(columnNode);
    const std::string savePath = KWGGameDb::gameDbPath(row->getId());
    const KVSaveSlotSummary save = KVSaveSlotSummary::read(savePath);
    // A damaged live save keeps its slots within reach: restoring one is
    // how the player gets the game back.
    if (!save.isReadable() && KVSaveSlots::countSlots(savePath) == 0) {
        return;
    }
    // A permadeath game without slots gets an explanation instead of the button, and the panel is
    // shut so that no list opens for it. A readable game of any other mode keeps the button even
    // while it has no slots.
    if (save.isReadable() && save.getDefeatMode() == KVSaveSlots::kPermadeathMode &&
        KVSaveSlots::countSlots(savePath) == 0) {
        column->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
        column->addNode(
            label("There are no Save Slots for this game. Remember for this difficulty, Save Slots must "
                  "be made before 210.15 AE.",
                  -1, kKVFontBodySmallBlue, kDetailLineRoom));
        setSlotPanelOpen(false);
        return;
    }
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(370, 60));
    engine::CCMenuItemSprite* slots = menuItemFromFrame("btn_newgame_saveslots_normal", this,
                                                        menu_selector(KVMenuManageGames::toggleSaveSlots), -1, true);
    engine::CCMenu* menu = engine::CCMenu::create(slots, nullptr);
    menu->setPosition(CCPoint(165, 20));
    holder->addChildKeepZ(menu);
    column->addNode(holder);
}

engine::CCNode* KVMenuManageGames::buildPortrait(const std::string& appearance) {
    // One saved string holds the captain's whole look; it is parsed into the parts from which the
    // skeleton is put together and the stand is chosen.
    const PortraitAppearance looks = parseAppearance(appearance);
    spine::SkeletonAnimation* figure =
        m_spineManager->createCreatureSkeleton(1, looks.skin, looks.face, looks.accessory, looks.weapon1, looks.weapon2,
                                               looks.image1, looks.image2, looks.weaponType);
    if (figure == nullptr) {
        // Unreadable skeleton files leave an empty place, not a broken screen.
        return engine::CCNode::create();
    }
    // Without a saved appearance the figure is made but kept hidden, so buildDetailPane() can
    // place and measure it like any other.
    figure->setVisible(!appearance.empty());
    m_spineManager->scaleAttachment(figure, engine::CCDirector::sharedDirector()->getWinSize(), looks.skin, 1);
    figure->setAnimation(0, manageGamesStandAnimation(looks.weaponType), true);
    // Posed at once, so the pane can measure the figure it places.
    figure->update(0);
    return figure;
}

// ---- Save slots

void KVMenuManageGames::toggleSaveSlots(engine::CCObject*) {
    const bool compact = isCompactLayout(-1);
    // The flag is changed before placeDetailContent() runs, because that method picks the pane's
    // goal by it.
    if (m_slotPanelOpen) {
        setSlotPanelOpen(false);
        // Taps are off while the pane slides back. The slide takes 0.25 seconds and input returns
        // after 0.3; when the panel opens, showSaveSlotList() does its own waiting.
        setInputEnabled(false);
        placeDetailContent(true);
        enableInputAfter(0.3f);
        if (compact && m_portraitNode != nullptr) {
            m_portraitNode->setVisible(true);
        }
    } else {
        setSlotPanelOpen(true);
        placeDetailContent(true);
        if (compact && m_portraitNode != nullptr) {
            m_portraitNode->setVisible(false);
        }
    }
    // Called for both directions: with the panel shut it only takes the old list away.
    showSaveSlotList();
}

// The details pane stands at the right edge while the slot list is shut.
// While it is open the pane steps left of the list; where it would then come
// down over the big name's line or the bottom bar (a short screen's) it
// rises clear of them, shrunk, if it must, into the room left under the
// screen's title.
void KVMenuManageGames::placeDetailContent(bool animated) {
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    // On a screen of 1600 by 900 the pane stands at (1200, 34) while the list is shut, and at x =
    // 825 while it is open. The height is reckoned for a band of 900 points in the middle of the
    // screen, as it is for the slot cards.
    CCPoint position(size.width - (kDetailPaneWidth + kDetailPaneMargin), (size.height - 900) / 2 + 34);
    float scale = 1;
    if (m_slotPanelOpen && m_detailPanel != nullptr) {
        position.x -= kSlotPanelShift;
        // The panel's box is in the content layer's own coordinates, so adding the goal position
        // tells where the panel would stand unscaled. The content's present position plays no
        // part, as it may be in the middle of a slide.
        const engine::CCRect panel = m_detailPanel->boundingBox();
        const float left = position.x + panel.getMinX();
        const float right = position.x + panel.getMaxX();
        const float floor = paneFloor(left, right) + kPaneClearance;
        if (position.y + panel.getMinY() < floor) {
            const float roof = paneRoof(left, right, size.height) - kPaneClearance;
            // Take a floor of 200, a roof of 600 and a panel 500 high whose foot is at 100 in the
            // layer: the scale is 400 / 500 = 0.8 and y becomes 200 - 80 = 120, so the panel runs
            // from 200 to 600. The limit of 1 keeps the pane from growing when there is room to
            // spare.
            scale = std::min(1.0f, (roof - floor) / panel.size.height);
            position.y = floor - scale * panel.getMinY();
        }
    }
    // A slide still under way would pull the pane on towards its old goal, even after it has been
    // set in place at once.
    m_detailContent->stopAllActions();
    if (!animated) {
        m_detailContent->setPosition(position);
        m_detailContent->setScale(scale);
        return;
    }
    // The move and the scaling run side by side for the same time, so the pane is at its place and
    // size together.
    m_detailContent->runAction(engine::CCSpawn::createWithTwoActions(engine::CCMoveTo::create(kPaneSlideTime, position),
                                                                     engine::CCScaleTo::create(kPaneSlideTime, scale)));
}

// The top of whatever stands low on the screen between left and right: the
// big name, its banner and icon, and the bottom bar.
float KVMenuManageGames::paneFloor(float left, float right) {
    // The bar, the banner and the icon are looked up by tag and may be missing, hence the null
    // test below. The boxes of the screen's children and the container's can be compared directly,
    // because the container is left at the origin.
    engine::CCNode* low[] = {m_titleLabel, getChildByTag(kKVBottomBarTag),
                             m_detailContainer->getChildByTag(kTitleBannerTag),
                             m_detailContainer->getChildByTag(kTitleIconTag)};
    // Stays 0, the screen's bottom, when nothing stands in these columns.
    float floor = 0;
    for (engine::CCNode* node : low) {
        if (node != nullptr && node->isVisible() && spansColumns(node->boundingBox(), left, right)) {
            floor = std::max(floor, node->boundingBox().getMaxY());
        }
    }
    return floor;
}

// The foot of the screen's title where it stands between left and right;
// else the screen's top.
float KVMenuManageGames::paneRoof(float left, float right, float screenHeight) {
    engine::CCNode* heading = getChildByTag(kHeadingTag);
    // A heading outside the pane's columns does not limit it, even when the pane rises to the same
    // height.
    if (heading != nullptr && spansColumns(heading->boundingBox(), left, right)) {
        return heading->boundingBox().getMinY();
    }
    return screenHeight;
}

void KVMenuManageGames::enableInput() {
    setInputEnabled(true);
}

void KVMenuManageGames::enableInputAfter(float seconds) {
    // The wait is an action of this layer, so it ends with the layer and needs no cancelling when
    // the screen is left.
    runAction(engine::CCSequence::create(
        engine::CCDelayTime::create(seconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVMenuManageGames::enableInput)), nullptr));
}

void KVMenuManageGames::showSaveSlotList() {
    // The list is built anew each time, never updated. The pointer is cleared together with the
    // removal, so a return just below leaves no trace of the old list.
    if (m_slotListLayer != nullptr) {
        m_slotListLayer->removeFromParentAndCleanup(true);
        setSlotListLayer(nullptr);
    }
    KVECoreDataModel* row = selectedRow();
    if (!m_slotPanelOpen || row == nullptr) {
        return;
    }
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    // Taps are off until the cards have come in; the call at the end of this method turns them on
    // again after 0.7 seconds.
    setInputEnabled(false);
    setSlotListLayer(engine::CCLayer::create());
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(10);
    const std::string savePath = KWGGameDb::gameDbPath(row->getId());
    for (int slot = KVSaveSlots::kFirstSlot; slot <= KVSaveSlots::kLastSlot; ++slot) {
        const KVSaveSlotSummary summary = KVSaveSlotSummary::read(KVSaveSlots::slotPath(savePath, slot));
        // A readable slot past its cut-off is left out altogether. A slot that does not read keeps
        // its card, but a tap on it goes to ignoreTap().
        if (summary.isReadable() && summary.isPastCutOff()) {
            continue;
        }
        const engine::SEL_MenuHandler action = summary.isReadable()
                                                   ? menu_selector(KVMenuManageGames::confirmRestoreSlot)
                                                   : menu_selector(KVMenuManageGames::ignoreTap);
        engine::CCNode* parts[] = {
            KVSaveSlotCard::heading(summary, slot, *this),
            KVSaveSlotCard::card(summary, slot, "btn_newgame_restore_normal", this, action, *this),
        };
        for (engine::CCNode* part : parts) {
            part->setVisible(true);
            // The cards come in one after another: slot 1 waits 0.15 seconds and slot 2 waits 0.3,
            // and each then fades in for 0.3.
            part->runAction(engine::CCSequence::create(engine::CCDelayTime::create(slot * 0.15f),
                                                       engine::CCFadeIn::create(0.3f), nullptr));
            stack->addNode(part);
        }
    }
    if (isCompactLayout(-1)) {
        // The stack knows its height only once it is placed, and its cards
        // hang below its origin: the view scrolls a holder as tall as the
        // cards will be, the stack at its top, so a drag moves them over
        // their whole length and lets go with the cards in the view.
        const float height = static_cast<float>(stack->getTotalHeight());
        engine::CCNode* holder = engine::CCNode::create();
        stack->setPosition(CCPoint(0, height));
        holder->addChildKeepZ(stack);
        attachScrollView(holder, CCSize(356, size.height - 8), CCSize(356, height), CCPoint(size.width - 355, 4),
                         m_slotListLayer);
    } else {
        // On a screen 1080 points high the stack starts at 1080 - 90 = 990, the top of a centred
        // band of 900 points.
        stack->setPosition(CCPoint(size.width - 355, size.height - (size.height - 900) / 2));
        m_slotListLayer->addChildKeepZ(stack);
    }
    // As a child of the container the list goes away with the other details when buildDetailPane()
    // empties it. Its z of 4 puts it over the pane at 2 and the banner and icon at 3.
    m_detailContainer->addChildWithZ(m_slotListLayer, 4);
    enableInputAfter(0.7f);
}

void KVMenuManageGames::ignoreTap(engine::CCObject*) {}

void KVMenuManageGames::confirmRestoreSlot(engine::CCObject* sender) {
    const int slot = KVSaveSlotCard::slotOf(sender);
    // Zero stands for no slot, here as in m_restoreSlot.
    if (slot == 0) {
        return;
    }
    // The dialog reports back only its own number and the answer, so the slot is kept here until
    // onDialogResult() needs it.
    setRestoreSlot(slot);
    showDialog(kRestoreDialog, "btn_yes", "btn_no", "",
               engine::CCString::createWithFormat("Restore Saved Slot #%d", slot)->getCString(),
               "Are you sure you want to overwrite your current saved game with the contents of this Saved Slot?.",
               "This operation is permanent and cannot be undone. Please consider the decision carefully.", this);
}

bool KVMenuManageGames::restoreSaveSlot(int captainId, int slot) {
    KVECoreDataModel* row = selectedRow();
    // The restorer is handed the selected row, so a call for any other captain is refused rather
    // than carried out on the wrong one.
    if (row == nullptr || row->getId() != captainId) {
        return false;
    }
    const bool restored = KVSaveSlotRestorer::restore(*getCoreDb(), row, slot) == KVSaveSlotRestorer::Result::Restored;
    if (restored) {
        // The cells are filled again from their rows, and the list stays where the player had
        // scrolled it.
        reloadKeepingOffset();
    }
    return restored;
}

// ---- Actions

void KVMenuManageGames::launchSelectedCaptain(engine::CCObject*) {
    KVECoreDataModel* row = selectedRow();
    if (row == nullptr) {
        return;
    }
    // Asked again at the moment of launch: the space key gets here without the button, and the
    // files may have changed since the details were built.
    const std::string blocker = launchBlocker(row);
    if (!blocker.empty()) {
        showToast(blocker.c_str());
        return;
    }
    playSfx1();
    playSfx8();
    // Keeps a second tap from starting another launch. Input comes back only if the launch fails,
    // since otherwise the loading scene follows.
    setInputEnabled(false);
    const int captainId = row->getId();
    const int mode = row->getStatus();
    try {
        // All games are deactivated before this one is activated, so it is left as the only active
        // one. In the other order its own mark would be cleared again.
        getCoreDb()->deactivateGames();
        getCoreDb()->activateGame(captainId);
        closeCoreDb();
        if (row->getMapSeed() == KVStartupCheck::kDefaultGalaxySeed) {
            // The default galaxy's file is made on first use.
            KWGMapDb map;
            map.open(KVStartupCheck::kDefaultGalaxy, 1);
            map.close();
        }
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The captain %d could not be launched: %s", captainId, error.errorMessage());
        std::error_code ignored;
        // This form of exists() reports trouble through its argument instead of throwing, so the
        // look at the player file does not raise a new error while the first is being handled. Its
        // answer helps to tell the causes apart for the message.
        const StorageFailureText::Cause cause = StorageFailureText::causeOf(
            error.errorCode(), std::filesystem::exists(KVECoreDb::playerFilePath(), ignored));
        setInputEnabled(true);
        showDialog(kLaunchFailedDialog, "btn_continue", "", "", StorageFailureText::title(cause),
                   StorageFailureText::sentence(cause, "the captain could not be launched", "launch the captain again"),
                   "", this);
        return;
    }
    // The loading scene gets the captain's status as its mode, 0 for a living captain.
    KVScreenArgs args;
    args.id = captainId;
    args.mode = mode;
    args.caller = this;
    KVScreens::open(KVScreenId::LoadingScene, args);
}

void KVMenuManageGames::confirmDeleteCaptain(engine::CCObject*) {
    playSfx24();
    // Nothing is deleted yet: onDialogResult() calls deleteSelectedCaptain() once the answer is
    // yes.
    showDialog(kDeleteDialog, "btn_yes", "btn_no", "", "Delete Captain",
               "Are you sure you want to permanently delete this Captain and its Save Slots? This cannot be undone.",
               "", this);
}

void KVMenuManageGames::deleteSelectedCaptain() {
    KVECoreDataModel* row = selectedRow();
    if (row == nullptr) {
        return;
    }
    try {
        // The stored captain goes first, and the list is changed only if that worked, so a failure
        // leaves the screen as it was.
        KVCaptainDeleter::deleteCaptain(*getCoreDb(), row->getId());
    } catch (const CppSQLite3Exception&) {
        showToast("The captain could not be deleted.");
        return;
    }
    // The list may hold the last reference to the row, so the row must not be used after this
    // line.
    m_games->removeObject(row, true);
    setGameCount(static_cast<int>(m_games->count()));
    // The old index would now point at the next captain or past the end, so the selection is
    // cleared and both buttons are switched off until a new one is made.
    setSelectedIndex(-1);
    setCaptainButtonsEnabled(false);
    m_titleLabel->setString("");
    // Without captains there is nothing left to show, so the screen gives way to the main menu.
    if (m_gameCount == 0) {
        goToMainMenu();
        return;
    }
    // The selection is set before the reload so that the first row is drawn highlighted. The top
    // offset is measured after it, because it changes with the number of rows.
    setSelectedIndex(0);
    m_tableView->reloadData();
    setListTopOffset(static_cast<int>(m_tableView->getContentOffset().y));
    buildDetailPane();
    setCaptainButtonsEnabled(true);
}

void KVMenuManageGames::openNewCaptain(engine::CCObject*) {
    playSfx1();
    // Input is not turned on again in this method, so a second tap cannot open the new game screen
    // twice.
    setInputEnabled(false);
    KVScreenArgs args;
    args.caller = this;
    KVScreens::open(KVScreenId::NewGame, args);
}

void KVMenuManageGames::copyMapSeed(engine::CCObject*) {
    playSfx78();
    KVECoreDataModel* row = selectedRow();
    if (row == nullptr || row->getId() == -1) {
        return;
    }
    showToast("Map seed copied to clipboard.");
    NativeInterface bridge;
    bridge.setClipboardText(row->getMapSeed().c_str());
}

void KVMenuManageGames::onDialogResult(int dialogId, int result) {
    // The selection is tested again when the answer arrives, as the question itself names no
    // captain.
    if (dialogId == kDeleteDialog && result == kKVEDialogYes && m_selectedIndex != -1) {
        deleteSelectedCaptain();
    } else if (dialogId == kRestoreDialog) {
        KVECoreDataModel* row = selectedRow();
        if (result == kKVEDialogYes && row != nullptr) {
            if (restoreSaveSlot(row->getId(), m_restoreSlot)) {
                showToast("Save Slot restored");
                // The panel is shut before the rebuild, because buildDetailPane() opens the slot
                // list again when the flag is still set. The rebuild also reads the restored save
                // for the text of the details.
                setSlotPanelOpen(false);
                buildDetailPane();
            } else {
                showToast("Save Slot failed");
            }
        }
        // The slot is forgotten after a yes as after a no, so a later answer cannot act on an old
        // choice.
        setRestoreSlot(0);
    }
}

// ---- Keys and lifecycle

void KVMenuManageGames::keyBackClicked() {
    // While a dialog is open the back key is left to the base class. Only without one does it
    // leave for the main menu.
    if (getDialogId() != 0) {
        KVLayer::keyBackClicked();
        return;
    }
    goToMainMenu();
}

void KVMenuManageGames::keyReleased(int keyCode) {
    if (keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown) {
        scrollByKey(keyCode, m_tableView, static_cast<float>(m_listTopOffset), -1);
    } else if (keyCode == kSpaceKey && getDialogId() == 0) {
        // Space is the launch button's shortcut. While a dialog is open it falls through to the
        // base instead, so a key meant for the dialog does not launch the captain.
        launchSelectedCaptain(nullptr);
    } else {
        KVLayer::keyReleased(keyCode);
    }
}

// ---- State accessors

int KVMenuManageGames::getCellWidth() {
    return m_cellWidth;
}
void KVMenuManageGames::setCellWidth(int width) {
    m_cellWidth = width;
}
int KVMenuManageGames::getCellHeight() {
    return m_cellHeight;
}
void KVMenuManageGames::setCellHeight(int height) {
    m_cellHeight = height;
}
engine::CCLayer* KVMenuManageGames::getDetailContainer() {
    return m_detailContainer;
}
void KVMenuManageGames::setDetailContainer(engine::CCLayer* layer) {
    // Stores the pointer without retaining it, as do the other setters for layers, labels and
    // buttons. The node tree keeps these alive, so a pointer has to be cleared or replaced when
    // its node is removed.
    m_detailContainer = layer;
}
engine::CCLayer* KVMenuManageGames::getDetailContent() {
    return m_detailContent;
}
void KVMenuManageGames::setDetailContent(engine::CCLayer* layer) {
    m_detailContent = layer;
}
engine::CCLayer* KVMenuManageGames::getSlotListLayer() {
    return m_slotListLayer;
}
void KVMenuManageGames::setSlotListLayer(engine::CCLayer* layer) {
    m_slotListLayer = layer;
}
KVXHoverLayer* KVMenuManageGames::getHoverLayer() {
    return m_hoverLayer;
}
KVSpineManager* KVMenuManageGames::getSpineManager() {
    return m_spineManager;
}
void KVMenuManageGames::setSpineManager(KVSpineManager* manager) {
    // Retained before the old one is released, so that setting the same manager again does not
    // destroy it.
    if (manager != nullptr) {
        manager->retain();
    }
    if (m_spineManager != nullptr) {
        m_spineManager->release();
    }
    m_spineManager = manager;
}
void KVMenuManageGames::setHoverLayer(KVXHoverLayer* layer) {
    m_hoverLayer = layer;
}
engine::CCNode* KVMenuManageGames::getPortraitNode() {
    return m_portraitNode;
}
void KVMenuManageGames::setPortraitNode(engine::CCNode* node) {
    m_portraitNode = node;
}
engine::CCLabelBMFont* KVMenuManageGames::getTitleLabel() {
    return m_titleLabel;
}
void KVMenuManageGames::setTitleLabel(engine::CCLabelBMFont* label) {
    m_titleLabel = label;
}
engine::extension::CCTableView* KVMenuManageGames::getTableView() {
    return m_tableView;
}
void KVMenuManageGames::setTableView(engine::extension::CCTableView* table) {
    m_tableView = table;
}
int KVMenuManageGames::getListTopOffset() {
    return m_listTopOffset;
}
void KVMenuManageGames::setListTopOffset(int offset) {
    m_listTopOffset = offset;
}
engine::CCArray* KVMenuManageGames::getGames() {
    return m_games;
}
void KVMenuManageGames::setGames(engine::CCArray* games) {
    // The same order as in setSpineManager(): retain first, then release. Neither the row count
    // nor the selection follows by itself, so callers set both after changing the list.
    if (games != nullptr) {
        games->retain();
    }
    if (m_games != nullptr) {
        m_games->release();
    }
    m_games = games;
}
int KVMenuManageGames::getGameCount() {
    return m_gameCount;
}
void KVMenuManageGames::setGameCount(int count) {
    m_gameCount = count;
}
int KVMenuManageGames::getSelectedIndex() {
    return m_selectedIndex;
}
void KVMenuManageGames::setSelectedIndex(int index) {
    // Only the number changes here. The caller refreshes the buttons, the details and the list's
    // highlight.
    m_selectedIndex = index;
}
int KVMenuManageGames::getRestoreSlot() {
    return m_restoreSlot;
}
void KVMenuManageGames::setRestoreSlot(int slot) {
    m_restoreSlot = slot;
}
engine::CCMenuItemSprite* KVMenuManageGames::getLaunchButton() {
    return m_launchButton;
}
void KVMenuManageGames::setLaunchButton(engine::CCMenuItemSprite* button) {
    m_launchButton = button;
}
engine::CCMenuItemSprite* KVMenuManageGames::getDeleteButton() {
    return m_deleteButton;
}
void KVMenuManageGames::setDeleteButton(engine::CCMenuItemSprite* button) {
    m_deleteButton = button;
}
bool KVMenuManageGames::isSlotPanelOpen() {
    return m_slotPanelOpen;
}
void KVMenuManageGames::setSlotPanelOpen(bool open) {
    // Only records the state. Nothing moves until placeDetailContent() and showSaveSlotList() are
    // called.
    m_slotPanelOpen = open;
}
