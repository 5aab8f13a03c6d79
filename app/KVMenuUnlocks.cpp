/*
 * Shows every unlock as a scrolling grid of cards, earned or locked, and reconciles two records of
 * what was earned: the core database and the platform's achievements. Opening the screen runs in a
 * fixed order: the database is opened, loadItems builds one item per unlock in display order, then
 * buildScreen makes the grid from that item count. The grid calls back for cells as they come into
 * view, and itemForIndex fills a new or reused cell from the item at that position. The cell
 * builder and the cell filler find the same parts through shared tags.
 */
#include "app/KVMenuUnlocks.h"

#include <algorithm>

#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEUnlock2Model.h"
#include "platform/GameAchievements.h"
#include "rules/AwardTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGridView.h"
#include "ui/panels/KWGCardParts.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// The earned unlocks of play are rows of this type.
constexpr int kPlayUnlockType = 1;
// A row added because the platform already held the achievement.
constexpr int kAchievementGameId = 1;

// The position is the place in the grid and the value is the unlock's id, so position 0 shows
// unlock 19. Each id from 0 to 33 stands here once. If kUnlockCount grows without a new entry, the
// tail is filled with zeros and unlock 0 appears again.
const int kDisplayOrder[kUnlockCount] = {19, 18, 28, 27, 33, 15, 16, 17, 20, 21, 22, 23, 24, 32, 2,  3,  0,
                                         4,  5,  6,  7,  13, 14, 10, 11, 8,  9,  25, 26, 29, 30, 31, 12, 1};

// Screen geometry.
constexpr float kMenuUnlocksScreenMargin = 100;
// The grid starts above the Back button (80 high, centred on the panel's
// bottom edge 60 above the screen's), so its last row is never under it,
// and ends where it always did, 120 below the top.
constexpr float kMenuUnlocksGridBottom = 104;
// The 104 below the grid plus 120 above it. On a screen 640 high the grid is 416 high and runs
// from 104 to 520.
constexpr float kGridHeightMargin = 224;
constexpr float kMinCellWidth = 600;
constexpr float kMenuUnlocksCellHeight = 160;
// Split evenly by centring the panel: 60 above it and 60 below.
constexpr float kPanelHeightMargin = 120;
constexpr float kPanelExtraWidth = 20;
constexpr float kMenuUnlocksTitleDrop = 16;
constexpr float kMenuUnlocksTitleWidth = 300;
// Added to the scale and not multiplied, so a cover scale of 1.2 becomes 1.55.
constexpr float kBackgroundExtraScale = 0.35f;
constexpr int kBackgroundTag = 1000;
constexpr int kPanelZ = 2;
// Above kPanelZ, so the cells are drawn over the panel.
constexpr int kGridZ = 5;

// Cell look.
constexpr GLubyte kLockedPictureOpacity = 156;
constexpr float kRequirementWidth = 315;
constexpr float kRewardWidth = 290;
// The side of the square an unlock's icon is fitted into, its top-left
// corner at (5, height - 5): clear of the name 72 points in and of the
// requirement under it.
constexpr float kIconSide = 62;
// A tint multiplies the picture's colours, so 64 of 255 leaves about a quarter of the brightness.
const engine::ccColor3B kLockedIconColour = {64, 64, 64};
const char* const kRewardFont = kKVFontTableTitle;

// The cast is unchecked: the type asked for must be the one makeCell stored under that tag.
template <typename T>
T* part(CCNode* cell, int tag) {
    return static_cast<T*>(cell->getChildByTag(tag));
}

// Returns the same sprite so the call can sit inside addChild. The sprite must not be null.
CCSprite* placedSprite(CCSprite* sprite, const CCPoint& anchor, const CCPoint& position, int tag) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setTag(tag);
    return sprite;
}

}  // namespace

// Creation ---------------------------------------------------------------------

KVMenuUnlocks* KVMenuUnlocks::create() {
    auto* screen = new KVMenuUnlocks();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// The scene is returned even when the screen could not be created; it is then empty.
engine::CCScene* KVMenuUnlocks::scene() {
    engine::CCScene* scene = engine::CCScene::create();
    if (KVMenuUnlocks* screen = create()) {
        scene->addChildKeepZ(screen);
    }
    return scene;
}

KVMenuUnlocks::KVMenuUnlocks() = default;

// Gives back the reference taken by setItems.
KVMenuUnlocks::~KVMenuUnlocks() {
    if (m_items != nullptr) {
        m_items->release();
    }
}

const int* KVMenuUnlocks::displayOrder() {
    return kDisplayOrder;
}

// loadItems needs the open database, and buildScreen needs the item count that loadItems sets, so
// these steps cannot be swapped.
bool KVMenuUnlocks::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    openCoreDb();
    loadItems();
    buildScreen();
    return true;
}

// Each unlock falls in one of three cases. A database row marks it earned and sends the
// achievement if the platform lacks it; an achievement without a row marks it earned and adds the
// row; with neither, it stays locked but is still listed.
void KVMenuUnlocks::loadItems() {
    KVXCoreDb* core = getCoreDb();
    engine::CCDictionary* earned = core->readUnlock2sDict(kPlayUnlockType);
    engine::CCArray* items = engine::CCArray::create();
    for (int index : kDisplayOrder) {
        KVEUnlock2Model* item = KVEUnlock2Model::create();
        item->setLockId(index);
        if (earned != nullptr && earned->objectForIntKey(index) != nullptr) {
            item->setUnlocked(true);
            if (!hasAchievement(index)) {
                submitAchievement(index);
            }
        } else if (hasAchievement(index)) {
            // Earned on another device: the record here catches up.
            item->setUnlocked(true);
            // A separate object from the displayed item, stored under the same type that the read
            // above asks for.
            KVEUnlock2Model* row = KVEUnlock2Model::create();
            row->setLockId(index);
            row->setGameId(kAchievementGameId);
            row->setUnlockTypeId(kPlayUnlockType);
            core->insertUnlock2(row);
        }
        items->addObject(item);
    }
    // The array is autoreleased, so it outlives this call only through the reference setItems
    // takes.
    setItems(items);
    setItemCount(static_cast<int>(items->count()));
    setShowAll(true);
}

void KVMenuUnlocks::buildScreen() {
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    addCoverBackground(size, this, "tiles/Spacebox_1.jpg", kBackgroundTag);
    if (CCNode* background = getChildByTag(kBackgroundTag)) {
        background->setScale(background->getScale() + kBackgroundExtraScale);
    }
    addScreenBorders(size, this);

    const float gridWidth = size.width - kMenuUnlocksScreenMargin;
    // A third of the grid width, rounded down so that three cells still fit, but at least 600. A
    // screen 2048 wide gives 1948 / 3 = 649 and three columns; one 1400 wide gives 433, raised to
    // 600, and two columns.
    setCellWidth(std::max(kMinCellWidth, static_cast<float>(static_cast<int>(gridWidth / 3))));
    setCellHeight(kMenuUnlocksCellHeight);
    const int columns = static_cast<int>(gridWidth / getCellWidth());
    const float columnsWidth = columns * getCellWidth();

    KVEGridView* grid = KVEGridView::create(this, CCSize(gridWidth, size.height - kGridHeightMargin), columns,
                                            CCSize(getCellWidth(), getCellHeight()), 0, getItemCount());
    grid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    grid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    grid->setDelegate(this);
    // Centres the columns and not the wider view: two columns of 600 on a 1400 screen start at
    // 100.
    grid->setPosition(CCPoint((size.width - columnsWidth) / 2, kMenuUnlocksGridBottom));
    grid->reloadData();
    addChildWithZ(grid, kGridZ);
    setGridView(grid);
    // Read after the reload, which lays out the content and so settles the starting offset.
    setScrollOffset(grid->getContentOffset());

    addPanel(size, columnsWidth);
}

void KVMenuUnlocks::addPanel(const CCSize& size, float columnsWidth) {
    const CCSize panelSize(columnsWidth + kPanelExtraWidth, size.height - kPanelHeightMargin);
    // The rect is the stretchable middle of the frame; the corners keep their size at any panel
    // size.
    auto* panel = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets("ui_hoverbox_1.png",
                                                                                        engine::CCRect(98, 99, 10, 2));
    panel->setContentSize(panelSize);
    panel->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChildWithZ(panel, kPanelZ);

    CCLabelBMFont* title = label("UNLOCKS", -1, kKVFontBodyYellow, kMenuUnlocksTitleWidth);
    title->setAlignment(engine::kCCTextAlignmentCenter);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(size.width / 2, size.height / 2 + panelSize.height / 2 - kMenuUnlocksTitleDrop));
    addChildWithZ(title, kPanelZ);

    engine::CCMenuItemSprite* back = menuItem("btn_minigameblue", this, menu_selector(KVMenuUnlocks::onBack));
    // Each state image gets its own word sprite, since a node can have only one parent. The word
    // then shows and hides with its image.
    for (auto [image, word] : {std::make_pair(back->getNormalImage(), "btn_text_backblue_normal.png"),
                               std::make_pair(back->getSelectedImage(), "btn_text_backblue_pressed.png")}) {
        CCSprite* overlay = CCSprite::createWithSpriteFrameName(word);
        overlay->setPosition(CCPoint(image->getContentSize().width / 2, image->getContentSize().height / 2));
        image->addChildKeepZ(overlay);
    }
    back->setTag(kUnlocksBackTag);
    // The item list is variadic and must end with null.
    engine::CCMenu* menu = engine::CCMenu::create(back, nullptr);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2 - panelSize.height / 2));
    addChildWithZ(menu, kGridZ);
}

// Cells ------------------------------------------------------------------------

CCSize KVMenuUnlocks::cellSizeForTable(engine::extension::CCTableView* table) {
    auto* grid = dynamic_cast<KVEGridView*>(table);
    const int columns = grid != nullptr ? grid->getColumns() : 1;
    return CCSize(getCellWidth() * columns, getCellHeight());
}

// A node passed in is a cell to reuse; null asks for a new one. An index outside the list returns
// the node untouched, which may be null.
CCNode* KVMenuUnlocks::itemForIndex(KVEGridView*, int index, CCNode* node) {
    if (m_items == nullptr || index < 0 || index >= static_cast<int>(m_items->count())) {
        return node;
    }
    CCNode* cell = node != nullptr ? node : makeCell();
    fillCell(cell, static_cast<KVEUnlock2Model*>(m_items->objectAtIndex(index)), index);
    return cell;
}

// Builds the parts without any unlock's state. Every tag set here is one fillCell looks up, so
// both must change together.
CCNode* KVMenuUnlocks::makeCell() {
    const float width = getCellWidth();
    const float height = getCellHeight();
    CCNode* cell = CCNode::create();
    cell->setContentSize(CCSize(width, height));
    cell->addChildKeepZ(rowBackground(width, height));
    cell->addChildKeepZ(rowHighlight(width, height, false));
    // The pictures of the first unlock stand in until the cell is filled.
    cell->addChildKeepZ(placedSprite(CCSprite::createWithSpriteFrameName(unlockIcon(kDisplayOrder[0])), CCPoint(0, 1),
                                     CCPoint(5, height - 5), kUnlockCellIconTag));
    // Both crowns share the bottom right corner and fillCell shows one of them. Their z of 2 keeps
    // them over the picture, which is added later.
    cell->addChild(placedSprite(CCSprite::createWithSpriteFrameName("unlock_crown.png"), CCPoint(1, 0),
                                CCPoint(width - 4, 2), kUnlockCellEarnedCrownTag),
                   2, kUnlockCellEarnedCrownTag);
    cell->addChild(placedSprite(CCSprite::createWithSpriteFrameName("lock_crown.png"), CCPoint(1, 0),
                                CCPoint(width - 4, 2), kUnlockCellLockedCrownTag),
                   2, kUnlockCellLockedCrownTag);
    cell->addChildKeepZ(placedSprite(CCSprite::create(unlockPicture(kDisplayOrder[0])), CCPoint(1, 0.5f),
                                     CCPoint(width, height / 2), kUnlockCellPictureTag));

    CCLabelBMFont* name = label("", kUnlockCellNameTag, kKWGFontBody, 0);
    name->setAnchorPoint(CCPoint(0, 1));
    name->setPosition(CCPoint(72, height - 5));
    cell->addChildKeepZ(name);
    CCLabelBMFont* requirement = label("", kUnlockCellRequirementTag, kKWGFontSmallBlue, kRequirementWidth);
    requirement->setAnchorPoint(CCPoint(0, 1));
    requirement->setPosition(CCPoint(76, height - 32));
    cell->addChildKeepZ(requirement);
    CCLabelBMFont* reward = label("", kUnlockCellRewardTag, kRewardFont, kRewardWidth);
    reward->setAnchorPoint(CCPoint(0, 0.5f));
    reward->setPosition(CCPoint(76, 26));
    cell->addChildKeepZ(reward);
    return cell;
}

// Cells are reused, so each property is set for both the earned and the locked case; setting only
// one would leave the last unlock's look behind. The index is the place in the list, while the
// unlock id picks texts and art.
void KVMenuUnlocks::fillCell(CCNode* cell, KVEUnlock2Model* item, int index) {
    const int unlock = item->getLockId();
    const bool earned = item->getUnlocked();
    if (CCNode* highlight = cell->getChildByTag(kKWGTagRowHighlight)) {
        highlight->setVisible(index == getSelectedIndex());
    }

    auto* icon = part<CCSprite>(cell, kUnlockCellIconTag);
    setSpriteImage(icon, unlockIcon(unlock), true);
    // Fitted after the image change, because the new image may have another size.
    KWGCardParts::fitIcon(icon, kIconSide);
    icon->setColor(earned ? engine::ccWHITE : kLockedIconColour);
    part<CCNode>(cell, kUnlockCellEarnedCrownTag)->setVisible(earned);
    part<CCNode>(cell, kUnlockCellLockedCrownTag)->setVisible(!earned);

    auto* picture = part<CCSprite>(cell, kUnlockCellPictureTag);
    setSpriteImage(picture, unlockPicture(unlock), false);
    picture->setOpacity(earned ? 255 : kLockedPictureOpacity);
    // Pictures taller than the cell are shown at the cell's height.
    const float pictureHeight = picture->getContentSize().height;
    // A picture 200 high in a cell of 160 gets 160 / 200 = 0.8. The 1.0 also clears the scale a
    // reused cell had before.
    picture->setScale(pictureHeight > getCellHeight() ? getCellHeight() / pictureHeight : 1.0f);

    part<CCLabelBMFont>(cell, kUnlockCellNameTag)->setString(unlockName(unlock));
    // The %s arguments pass through a variadic call, so both text functions must return plain C
    // strings.
    part<CCLabelBMFont>(cell, kUnlockCellRequirementTag)
        ->setString(
            engine::CCString::createWithFormat("%s on %s", unlockRequirementText(unlock), unlockDifficultyText(unlock))
                ->getCString());
    part<CCLabelBMFont>(cell, kUnlockCellRewardTag)->setString(unlockRewardText(unlock));
}

// Tapping a card does nothing, and the selected index stays as it is.
void KVMenuUnlocks::itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int) {}
void KVMenuUnlocks::scrollViewDidScroll(engine::extension::CCScrollView*) {}
void KVMenuUnlocks::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Accessors --------------------------------------------------------------------

bool KVMenuUnlocks::isShowAll() {
    return m_showAll;
}
void KVMenuUnlocks::setShowAll(bool showAll) {
    m_showAll = showAll;
}
float KVMenuUnlocks::getCellWidth() {
    return m_cellWidth;
}
// makeCell and cellSizeForTable read this when called, so it is set before the grid is made; cells
// already built keep their width.
void KVMenuUnlocks::setCellWidth(float width) {
    m_cellWidth = width;
}
float KVMenuUnlocks::getCellHeight() {
    return m_cellHeight;
}
void KVMenuUnlocks::setCellHeight(float height) {
    m_cellHeight = height;
}
KVEGridView* KVMenuUnlocks::getGridView() {
    return m_gridView;
}
// Takes no reference; the grid lives as a child of this screen.
void KVMenuUnlocks::setGridView(KVEGridView* grid) {
    m_gridView = grid;
}
CCPoint KVMenuUnlocks::getScrollOffset() {
    return m_scrollOffset;
}
// Only stores the value; the grid does not move.
void KVMenuUnlocks::setScrollOffset(const CCPoint& offset) {
    m_scrollOffset = offset;
}
engine::CCArray* KVMenuUnlocks::getItems() {
    return m_items;
}

// The new array is retained before the old one is released, so passing the current array again
// cannot free it. Null clears the list.
void KVMenuUnlocks::setItems(engine::CCArray* items) {
    if (items != nullptr) {
        items->retain();
    }
    if (m_items != nullptr) {
        m_items->release();
    }
    m_items = items;
}

int KVMenuUnlocks::getItemCount() {
    return m_itemCount;
}
void KVMenuUnlocks::setItemCount(int count) {
    m_itemCount = count;
}
int KVMenuUnlocks::getSelectedIndex() {
    return m_selectedIndex;
}
// Cells already shown keep their highlight until fillCell runs for them again.
void KVMenuUnlocks::setSelectedIndex(int index) {
    m_selectedIndex = index;
}

// Leaving ----------------------------------------------------------------------

void KVMenuUnlocks::onBack(CCObject* sender) {
    navigateBackWithTapSlow(sender);
}

void KVMenuUnlocks::keyBackClicked() {
    navigateBack(false);
}

// Scrolls by one cell height. The lower limit is the view height less the content height: 34
// unlocks in two columns make 17 rows or 2720, so a view of 416 gives -2304.
void KVMenuUnlocks::keyReleased(int keyCode) {
    if (m_gridView != nullptr) {
        scrollByKey(keyCode, m_gridView, m_gridView->minContainerOffset().y, getCellHeight());
    }
}
