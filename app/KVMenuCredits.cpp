#include "app/KVMenuCredits.h"

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "models/KVEBackerModel.h"
#include "ui/lists/KVEGridView.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;

namespace {

// A Backer row with this feature code heads a section.
constexpr int kHeadingFeatureCode = -1;

constexpr int kColumns = 3;
constexpr float kScreenMargin = 100;
constexpr float kGridX = 50;
constexpr float kCellHeight = 60;
constexpr float kBackInsetX = 120;
constexpr float kBackInsetY = 36;
constexpr float kTitleDrop = 41;
constexpr float kTitleWidth = 300;
constexpr float kTitleScale = 1.2f;
constexpr int kTopZ = 5;
const char* const kHeadingFont = "fonts/font_kvx_table4_title.fnt";

}  // namespace

// Creation ---------------------------------------------------------------------

KVMenuCredits* KVMenuCredits::create() {
    auto* screen = new KVMenuCredits();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVMenuCredits::KVMenuCredits() = default;

KVMenuCredits::~KVMenuCredits() {
    if (m_items != nullptr) {
        m_items->release();
    }
}

bool KVMenuCredits::init() {
    if (!KVLayer::init()) {
        return false;
    }
    openDataDb();
    engine::CCArray* backers = getDataDb()->readBackers();
    setItems(backers);
    setItemCount(backers != nullptr ? static_cast<int>(backers->count()) : 0);
    if (getItemCount() > 0) {
        setSelectedIndex(0);
    }
    buildScreen();
    return true;
}

void KVMenuCredits::buildScreen() {
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    const CCSize gridSize(size.width - kScreenMargin, size.height - kScreenMargin);
    setCellWidth(gridSize.width / kColumns);
    setCellHeight(kCellHeight);
    KVEGridView* grid = KVEGridView::create(this, gridSize, kColumns, CCSize(getCellWidth(), getCellHeight()), 0,
                                            getItemCount());
    grid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    grid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    grid->setDelegate(this);
    grid->setPosition(CCPoint(kGridX, 0));
    grid->reloadData();
    addChildWithZ(grid, kTopZ);
    setGridView(grid);
    setScrollOffset(grid->getContentOffset());

    engine::CCMenuItemSprite* back =
        menuItem("btn_floating_back", this, menu_selector(KVMenuCredits::onBack), kCreditsBackTag, true);
    engine::CCMenu* menu = engine::CCMenu::create(back, nullptr);
    menu->setPosition(CCPoint(size.width - kBackInsetX, size.height - kBackInsetY));
    addChildWithZ(menu, kTopZ);

    CCLabelBMFont* title = label("CREDITS", kCreditsTitleTag, kKWGFontTitle, kTitleWidth);
    title->setAlignment(engine::kCCTextAlignmentCenter);
    title->setScale(kTitleScale);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(size.width / 2, size.height - kTitleDrop));
    addChildWithZ(title, kTopZ);
}

// Cells ------------------------------------------------------------------------

CCSize KVMenuCredits::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(getCellWidth() * kColumns, getCellHeight());
}

CCNode* KVMenuCredits::itemForIndex(KVEGridView*, int index, CCNode* node) {
    if (m_items == nullptr || index < 0 || index >= static_cast<int>(m_items->count())) {
        return node;
    }
    CCNode* cell = node != nullptr ? node : makeCell();
    fillCell(cell, static_cast<KVEBackerModel*>(m_items->objectAtIndex(index)));
    return cell;
}

CCNode* KVMenuCredits::makeCell() {
    CCNode* cell = CCNode::create();
    cell->setContentSize(CCSize(getCellWidth(), getCellHeight()));
    cell->addChildKeepZ(label("", kCreditsHeadingTag, kHeadingFont, getCellWidth()));
    cell->addChildKeepZ(label("", kCreditsNameTag, kKWGFontSmallBlue, getCellWidth()));
    return cell;
}

void KVMenuCredits::fillCell(CCNode* cell, KVEBackerModel* backer) {
    const bool heading = backer->getFeaturecode() == kHeadingFeatureCode;
    for (int tag : {kCreditsHeadingTag, kCreditsNameTag}) {
        auto* text = static_cast<CCLabelBMFont*>(cell->getChildByTag(tag));
        text->setString(backer->getDisplayName().c_str());
        text->setVisible(heading == (tag == kCreditsHeadingTag));
    }
}

void KVMenuCredits::itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int) {}
void KVMenuCredits::scrollViewDidScroll(engine::extension::CCScrollView*) {}
void KVMenuCredits::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Accessors --------------------------------------------------------------------

KVEOptionsDelegate* KVMenuCredits::getCloseListener() { return m_closeListener; }
void KVMenuCredits::setCloseListener(KVEOptionsDelegate* listener) { m_closeListener = listener; }
float KVMenuCredits::getCellWidth() { return m_cellWidth; }
void KVMenuCredits::setCellWidth(float width) { m_cellWidth = width; }
float KVMenuCredits::getCellHeight() { return m_cellHeight; }
void KVMenuCredits::setCellHeight(float height) { m_cellHeight = height; }
KVEGridView* KVMenuCredits::getGridView() { return m_gridView; }
void KVMenuCredits::setGridView(KVEGridView* grid) { m_gridView = grid; }
CCPoint KVMenuCredits::getScrollOffset() { return m_scrollOffset; }
void KVMenuCredits::setScrollOffset(const CCPoint& offset) { m_scrollOffset = offset; }
int KVMenuCredits::getItemCount() { return m_itemCount; }
void KVMenuCredits::setItemCount(int count) { m_itemCount = count; }
int KVMenuCredits::getSelectedIndex() { return m_selectedIndex; }
void KVMenuCredits::setSelectedIndex(int index) { m_selectedIndex = index; }
engine::CCArray* KVMenuCredits::getItems() { return m_items; }

void KVMenuCredits::setItems(engine::CCArray* items) {
    if (items != nullptr) {
        items->retain();
    }
    if (m_items != nullptr) {
        m_items->release();
    }
    m_items = items;
}

// Leaving ----------------------------------------------------------------------

void KVMenuCredits::onBack(CCObject* sender) { goToMainMenuWithTap(sender); }

// The opener hears the back key too and rebuilds itself.
void KVMenuCredits::keyBackClicked() { removeFromParent(); }

void KVMenuCredits::keyReleased(int keyCode) {
    if (m_gridView != nullptr) {
        scrollByKey(keyCode, m_gridView, m_gridView->minContainerOffset().y, getCellHeight());
    }
}

void KVMenuCredits::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
}

void KVMenuCredits::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}
