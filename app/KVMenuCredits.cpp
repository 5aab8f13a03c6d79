/*
 * Lays the Backer rows out in a three-column grid that scrolls. init() reads the rows, then
 * buildScreen() sizes the cells and has layOutPlaces() map each grid place to a row, with -1 for
 * the gaps around headings. The grid counts and asks by place, and itemForIndex() turns the place
 * into a row through that map. The map therefore has to be built after the rows are set and before
 * the grid is made, and built again if the rows change.
 */
#include "app/KVMenuCredits.h"

#include <utility>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "models/KVEBackerModel.h"
#include "ui/base/KVStyle.h"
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
// Above the screen's bottom border, so the last row is whole.
constexpr float kGridBottom = 24;
constexpr float kCellHeight = 60;
constexpr float kBackInsetX = 120;
constexpr float kBackInsetY = 36;
constexpr float kTitleDrop = 41;
constexpr float kTitleWidth = 300;
constexpr float kTitleScale = 1.2f;
constexpr int kTopZ = 5;
const char* const kHeadingFont = kKVFontTableTitle;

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
    // Only the array is released here: the grid belongs to the layer's children, and the close
    // listener was never retained.
    if (m_items != nullptr) {
        m_items->release();
    }
}

bool KVMenuCredits::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    openDataDb();
    engine::CCArray* backers = getDataDb()->readBackers();
    setItems(backers);
    // A null list counts as no rows, and layOutPlaces() treats it the same way, so the screen
    // still opens with its title and an empty grid.
    setItemCount(backers != nullptr ? static_cast<int>(backers->count()) : 0);
    if (getItemCount() > 0) {
        setSelectedIndex(0);
    }
    buildScreen();
    return true;
}

void KVMenuCredits::buildScreen() {
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    // On a screen of 1024 by 768 the grid is 924 by 644, which makes each column 308 wide.
    const CCSize gridSize(size.width - kScreenMargin, size.height - kScreenMargin - kGridBottom);
    setCellWidth(gridSize.width / kColumns);
    setCellHeight(kCellHeight);
    // The grid is given the number of places when it is made, so the places have to be laid out
    // first.
    layOutPlaces();
    KVEGridView* grid =
        KVEGridView::create(this, gridSize, kColumns, CCSize(getCellWidth(), getCellHeight()), 0, getPlaceCount());
    grid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    grid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    grid->setDelegate(this);
    grid->setPosition(CCPoint(kGridX, kGridBottom));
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
    // One table cell is a whole row of the grid, three columns wide, while makeCell() builds the
    // node for a single column.
    return CCSize(getCellWidth() * kColumns, getCellHeight());
}

// Maps grid places to rows. For the rows heading, name, name, heading, name the places become 0,
// -1, -1, 1, 2, -1, 3, -1, -1, 4: the second heading first fills up the row before it, then its
// own.
void KVMenuCredits::layOutPlaces() {
    m_places.clear();
    auto toRowStart = [this]() {
        // At the start of a row this adds nothing, so a heading at the top or right after another
        // heading leaves no blank row above it.
        while (m_places.size() % kColumns != 0) {
            m_places.push_back(-1);
        }
    };
    const int count = m_items != nullptr ? static_cast<int>(m_items->count()) : 0;
    for (int i = 0; i < count; ++i) {
        const bool heading =
            static_cast<KVEBackerModel*>(m_items->objectAtIndex(i))->getFeaturecode() == kHeadingFeatureCode;
        if (heading) {
            toRowStart();
        }
        m_places.push_back(i);
        if (heading) {
            toRowStart();
        }
    }
}

// The gaps push later rows along, so the place has to be searched for: in the example at
// layOutPlaces(), row 3 stands at place 6.
int KVMenuCredits::placeOfItem(int index) const {
    for (size_t place = 0; place < m_places.size(); ++place) {
        if (m_places[place] == index) {
            return static_cast<int>(place);
        }
    }
    return -1;
}

CCNode* KVMenuCredits::itemForIndex(KVEGridView*, int index, CCNode* node) {
    // Asked for a place outside the map, the grid gets back the node it offered, which may be
    // null.
    if (index < 0 || index >= getPlaceCount()) {
        return node;
    }
    CCNode* cell = node != nullptr ? node : makeCell();
    const int item = m_places[index];
    // A gap is filled with a null backer, which clears whatever a reused cell showed before.
    fillCell(cell, item >= 0 ? static_cast<KVEBackerModel*>(m_items->objectAtIndex(item)) : nullptr);
    return cell;
}

CCNode* KVMenuCredits::makeCell() {
    CCNode* cell = CCNode::create();
    cell->setContentSize(CCSize(getCellWidth(), getCellHeight()));
    // Each cell gets a label in both fonts, so one that held a name can later hold a heading;
    // fillCell() chooses which of them shows.
    for (auto [tag, font] :
         {std::make_pair(kCreditsHeadingTag, kHeadingFont), std::make_pair(kCreditsNameTag, kKWGFontSmallBlue)}) {
        CCLabelBMFont* text = label("", tag, font, getCellWidth());
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(0, getCellHeight() / 2));
        cell->addChildKeepZ(text);
    }
    return cell;
}

// An empty place (no backer) shows neither label.
void KVMenuCredits::fillCell(CCNode* cell, KVEBackerModel* backer) {
    const bool heading = backer != nullptr && backer->getFeaturecode() == kHeadingFeatureCode;
    for (int tag : {kCreditsHeadingTag, kCreditsNameTag}) {
        auto* text = static_cast<CCLabelBMFont*>(cell->getChildByTag(tag));
        text->setString(backer != nullptr ? backer->getDisplayName().c_str() : "");
        // For a heading the two comparisons agree on the heading label only, for a name on the
        // name label only. A gap fails the first test for both.
        text->setVisible(backer != nullptr && heading == (tag == kCreditsHeadingTag));
    }
}

void KVMenuCredits::itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int) {}
void KVMenuCredits::scrollViewDidScroll(engine::extension::CCScrollView*) {}
void KVMenuCredits::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Accessors --------------------------------------------------------------------

KVEOptionsDelegate* KVMenuCredits::getCloseListener() {
    return m_closeListener;
}
void KVMenuCredits::setCloseListener(KVEOptionsDelegate* listener) {
    m_closeListener = listener;
}
float KVMenuCredits::getCellWidth() {
    return m_cellWidth;
}
void KVMenuCredits::setCellWidth(float width) {
    m_cellWidth = width;
}
float KVMenuCredits::getCellHeight() {
    return m_cellHeight;
}
void KVMenuCredits::setCellHeight(float height) {
    m_cellHeight = height;
}
KVEGridView* KVMenuCredits::getGridView() {
    return m_gridView;
}
void KVMenuCredits::setGridView(KVEGridView* grid) {
    m_gridView = grid;
}
CCPoint KVMenuCredits::getScrollOffset() {
    return m_scrollOffset;
}
void KVMenuCredits::setScrollOffset(const CCPoint& offset) {
    m_scrollOffset = offset;
}
int KVMenuCredits::getItemCount() {
    return m_itemCount;
}
void KVMenuCredits::setItemCount(int count) {
    m_itemCount = count;
}
int KVMenuCredits::getSelectedIndex() {
    return m_selectedIndex;
}
void KVMenuCredits::setSelectedIndex(int index) {
    m_selectedIndex = index;
}
engine::CCArray* KVMenuCredits::getItems() {
    return m_items;
}

void KVMenuCredits::setItems(engine::CCArray* items) {
    // The new array is retained before the old one is released, so setting the same array again
    // cannot destroy it in between.
    if (items != nullptr) {
        items->retain();
    }
    if (m_items != nullptr) {
        m_items->release();
    }
    m_items = items;
}

// Leaving ----------------------------------------------------------------------

void KVMenuCredits::onBack(CCObject* sender) {
    goToMainMenuWithTap(sender);
}

// The opener hears the back key too and rebuilds itself.
void KVMenuCredits::keyBackClicked() {
    // Leaving the parent may drop the last reference to this screen, so nothing may touch its
    // members after this call.
    removeFromParent();
}

void KVMenuCredits::keyReleased(int keyCode) {
    if (m_gridView != nullptr) {
        scrollByKey(keyCode, m_gridView, m_gridView->minContainerOffset().y, getCellHeight());
    }
}
