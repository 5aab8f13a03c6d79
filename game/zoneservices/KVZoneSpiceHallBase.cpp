/*
 * Lays out and runs a framed window with a crew table at the left and a scrolling detail pane at
 * the right. Setup goes from initSpiceHall, which stores the host and makes the shared helpers,
 * through the frame, rows and table to the detail pane; each step reads what earlier ones left in
 * frame, cellWidth and rows. Check box changes are kept in the crew models themselves, so a toggle
 * alters the model, updates the totals and reloads the table to redraw the boxes. After a service
 * the charge is made and saved first, then rows and pane are built again. Closing is left to the
 * zone delegate.
 */
#include "game/zoneservices/KVZoneSpiceHallBase.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "game/zoneservices/KVZoneSpiceHallBaseCell.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVScrollController.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverScroll.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kSpiceHallTitleTag = 14300;
// Tags crewCell gives a row's parts and uses to find them again when the cell is reused. They must
// stay distinct within a cell, because getChildByTag tells the parts apart by nothing else.
constexpr int kSpiceHallCheckedTag = 124;
constexpr int kSpiceHallUncheckedTag = 125;
constexpr int kSpiceHallJobIconTag = 126;
constexpr int kSpiceHallNameTag = 200;
constexpr int kSpiceHallValueTag = 201;
constexpr int kSpiceHallRoleTag = 202;
constexpr int kSpiceHallPriceTag = 203;
constexpr int kSpiceHallSecondTag = 206;
// Shared by the table and the detail pane's scroll view. Lower numbers are offered a touch first,
// so the pay button's menu, one below this at -1025, comes ahead of both.
constexpr int kSpiceHallTouchPriority = -1024;
const char* const kSpiceHallRoleFont = kKVFontTableTitle;
const char* const kSpiceHallYellowFont = kKVFontBodyYellow;

CCScale9Sprite* spiceHallNine(const char* frameName, const engine::CCRect& insets, const CCSize& size) {
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrameName(frameName);
    (void)insets;
    sprite->setContentSize(size);
    sprite->setAnchorPoint(CCPoint(0, 0));
    return sprite;
}

// Changes nothing when the cell has no child with the tag or the child is not a bitmap font label.
void spiceHallSetText(engine::CCNode* cell, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) label->setString(text.c_str());
}

// The label's scale that keeps it within room points.
void spiceHallFit(engine::CCNode* cell, int tag, float room) {
    // Content size does not include the node's scale, so the result is right however the label was
    // scaled before: 200 points of text in a room of 150 gives 0.75, and a later short text goes
    // back to 1. That matters for reused cells. The floor of 1 under the division covers an empty
    // text with no width.
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) {
        label->setScale(std::min(1.0f, room / std::max(1.0f, label->getContentSize().width)));
    }
}

}  // namespace

KVZoneSpiceHallBase::KVZoneSpiceHallBase() = default;

// Both pointers are still null when initSpiceHall refused its arguments, since started() then
// deletes the screen before they are made. Layers and nodes held as children are not released
// here.
KVZoneSpiceHallBase::~KVZoneSpiceHallBase() {
    if (rows != nullptr) rows->release();
    if (scrollController != nullptr) scrollController->release();
}

// Works in whole points and depends only on the window. For 1280 x 720 the frame is 1160 x 560 at
// (60, 94), the panes are 672 and 448 wide, the table is 654 x 346 at (93, 156) and the detail
// pane is 400 x 436 at (720, 62). The table's position already includes the frame's origin and the
// detail pane's does not, because they are added to different parents.
KVSpiceHallFrame KVZoneSpiceHallBase::standardFrame(const CCSize& window) {
    const int sw = static_cast<int>(window.width);
    const int sh = static_cast<int>(window.height);
    // The caps join the sloping part without a jump: 1720 - 120 is 1600 and 1030 - 180 is 850.
    // Below 980 x 740 the size stops shrinking at 860 x 560.
    int w = sw >= 1720 ? 1600 : std::max(sw, 980) - 120;
    int h = sh > 1030 ? 850 : std::max(sh, 740) - 180;
    // A handheld window smaller than the least frame gets the whole window.
    w = std::min(w, sw - 10);
    h = std::min(h, sh - 10);
    KVSpiceHallFrame frame;
    frame.leftWidth = static_cast<int>(0.6 * (w - 40));
    frame.rightWidth = static_cast<int>(0.4 * (w - 40));
    frame.frameSize = CCSize(static_cast<float>(w), static_cast<float>(h));
    // The frame sits 14 points above centre, but never so high that its top leaves the window. In
    // a window 480 high the frame is 470, so 5 + 14 = 19 is cut to 10 and the top edge lands
    // exactly at 480.
    const int y = std::min((sh - h) / 2 + 14, sh - h);
    frame.framePosition = CCPoint(static_cast<float>((sw - w) / 2), static_cast<float>(y));
    frame.tableSize = CCSize(static_cast<float>(frame.leftWidth - 18), static_cast<float>(h - 214));
    frame.tablePosition = CCPoint(frame.framePosition.x + 33, frame.framePosition.y + 62);
    frame.detailSize = CCSize(static_cast<float>(frame.rightWidth - 48), static_cast<float>(h - 124));
    frame.detailPosition = CCPoint(static_cast<float>(frame.leftWidth + 48), 62);
    return frame;
}

// Must succeed before any build method runs: they use frame, hoverLayer, scrollController and rows
// without checking them. On a null host or map it returns false with none of these made.
bool KVZoneSpiceHallBase::initSpiceHall(KVZoneDelegate* zone, KVRegionMap* map) {
    setTakesKeysWhileShown(true);
    if (zone == nullptr || map == nullptr) return false;
    zoneDelegate = zone;
    regionMap = map;
    adoptGameState(map);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    screenWidth = static_cast<int>(win.width);
    screenHeight = static_cast<int>(win.height);
    // Gets no parent here; buildModalFrame fills it and adds it to the screen, so that has to
    // follow in the same setup.
    frameLayer = engine::CCLayer::create();
    frame = standardFrame(win);
    hoverLayer = KVXHoverLayer::create();
    addChildWithZ(hoverLayer, 1000);
    // The scroll controller and the row array are not children of the screen, so each needs a
    // retain of its own, paired with the release in the destructor.
    scrollController = KVScrollController::create();
    scrollController->retain();
    rows = engine::CCArray::create();
    rows->retain();
    return true;
}

// The backdrop and frameLayer are both placed at the frame's origin, so the coordinates used for
// one hold for the other. Panels go on the backdrop at z 0; the title and close button go on
// frameLayer at z 1 and so draw over them.
void KVZoneSpiceHallBase::buildModalFrame(const std::string& title) {
    const float w = frame.frameSize.width;
    const float h = frame.frameSize.height;
    const float t = static_cast<float>(frame.leftWidth);
    const float u = static_cast<float>(frame.rightWidth);
    // The frame's panels lie on a backdrop of their own under the frame layer.
    engine::CCNode* backdrop = engine::CCNode::create();
    backdrop->setPosition(frame.framePosition);
    addChildWithZ(backdrop, 0);
    CCScale9Sprite* body = spiceHallNine("ui_table4_body.png", engine::CCRect(145, 110, 10, 10), CCSize(w, h - 74));
    body->setPosition(CCPoint(5, 0));
    backdrop->addChildWithZ(body, 1);
    CCScale9Sprite* top = CCScale9Sprite::createWithSpriteFrameName("ui_table4_top.png");
    top->setContentSize(CCSize(w + 6, top->getContentSize().height));
    top->setAnchorPoint(CCPoint(0, 0));
    top->setPosition(CCPoint(3, h - 74));
    backdrop->addChildWithZ(top, 1);
    engine::CCLabelBMFont* name = label(title.c_str(), kSpiceHallTitleTag, kKVFontTableTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCScale9Sprite* titleBox = CCScale9Sprite::createWithSpriteFrameName("ui_table4_titlebox.png");
    // The title is measured first so the box can grow with it, leaving 50 points at each side. A
    // short title gets the least box, 273 wide and centred at 144.5, which puts its left edge 8
    // points into the frame; a wider box keeps that same left edge and grows to the right.
    const float boxWidth = std::max(name->getContentSize().width + 100, 273.0f);
    titleBox->setContentSize(CCSize(boxWidth, titleBox->getContentSize().height));
    titleBox->setAnchorPoint(CCPoint(0.5f, 0));
    const float titleX = std::max(138.0f, boxWidth / 2 + 8);
    titleBox->setPosition(CCPoint(titleX, h - 64));
    backdrop->addChildWithZ(titleBox, 1);
    name->setPosition(CCPoint(titleX, h - 64 + titleBox->getContentSize().height / 2));
    frameLayer->addChildWithZ(name, 5);
    CCScale9Sprite* right = spiceHallNine("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), CCSize(u, h - 146));
    right->setPosition(CCPoint(t + 34, 56));
    backdrop->addChildWithZ(right, 1);
    hoverLayer->addHover(right, KVHoverScroll::create(1, scrollController, 1));
    CCScale9Sprite* left = spiceHallNine("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), CCSize(t, h - 146));
    left->setPosition(CCPoint(24, 56));
    backdrop->addChildWithZ(left, 1);
    CCScale9Sprite* well = spiceHallNine("ui_table5_inner.png", engine::CCRect(), CCSize(t - 12, h - 158));
    well->setPosition(CCPoint(30, 62));
    backdrop->addChildWithZ(well, 1);
    engine::CCMenuItemSprite* closeItem =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneSpiceHallBase::onCloseButton));
    engine::CCMenu* menu = engine::CCMenu::create(closeItem, nullptr);
    // With the standard frame the first value comes to h - 42, so the button lines up above the
    // detail pane. The h - 36 limit takes over only when a frame has a taller pane, and keeps the
    // button inside the top edge.
    menu->setPosition(CCPoint(w - 24, std::min(frame.detailPosition.y + frame.detailSize.height + 20, h - 36)));
    frameLayer->addChildWithZ(menu, 5);
    frameLayer->setPosition(frame.framePosition);
    addChildWithZ(frameLayer, 1);
}

// Needs cellWidth and cellHeight set already, as buildCrewScreen does, because the strip and its
// columns are measured from them. The strip stands directly on the table's top edge and is added
// to the screen, not the frame layer, since the table's position is in screen coordinates.
void KVZoneSpiceHallBase::addCrewTableHeader(const char* costTitle, engine::SEL_MenuHandler invert) {
    const float hx = frame.tablePosition.x;
    const float hy = frame.tablePosition.y + frame.tableSize.height;
    engine::CCNode* header = tableHeader(static_cast<float>(cellWidth), static_cast<float>(cellHeight));
    header->setPosition(CCPoint(hx, hy));
    addChildWithZ(header, 2);
    // A table 654 wide gives 172; from 682 up the width stays at 200.
    nameColumnWidth = std::min(static_cast<int>(frame.tableSize.width) - 82 - 400, 200);
    engine::CCLabelBMFont* who = label("Officer or Crew", 1001, kKWGFontTitle, 0);
    who->setAnchorPoint(CCPoint(0, 0));
    who->setPosition(CCPoint(70, 10));
    header->addChildWithZ(who, 101);
    engine::CCMenuItemSprite* box = menuItem("btn_option_checked", this, invert);
    box->setScale(0.8f);
    engine::CCMenu* menu = engine::CCMenu::create(box, nullptr);
    menu->setPosition(CCPoint(28, cellHeight / 2.0f));
    header->addChildWithZ(menu, 101);
    engine::CCLabelBMFont* cost = label(costTitle, 1002, kKWGFontTitle, 0);
    cost->setAnchorPoint(CCPoint(0.5f, 0));
    // The last 120 points of a row are the price column. The title is centred 60 from the right,
    // like the prices in crewCell, and shrinks to 108 so 6 points stay free at each side.
    cost->setPosition(CCPoint(cellWidth - 60.0f, 10));
    cost->setScale(std::min(1.0f, 108 / std::max(1.0f, cost->getContentSize().width)));
    header->addChildWithZ(cost, 101);
    const float lines[] = {frame.tablePosition.x + 1, hx + cellWidth - 120};
    for (float x : lines) {
        CCScale9Sprite* column = CCScale9Sprite::createWithSpriteFrameName("ui_table5_column.png");
        column->setContentSize(CCSize(column->getContentSize().width, frame.tableSize.height));
        column->setAnchorPoint(CCPoint(0, 0));
        column->setPosition(CCPoint(x, frame.tablePosition.y + 1));
        addChildWithZ(column, 5);
    }
}

// The order matters: the cell size comes before the header that is measured by it, and the rows
// come before addCrewTable, whose reloadData asks for the row count at once. The detail pane comes
// last because mounting it also runs updateTotals, which may need the rows.
void KVZoneSpiceHallBase::buildCrewScreen(const std::string& title, const char* costTitle,
                                          engine::SEL_MenuHandler invert) {
    cellWidth = static_cast<int>(frame.tableSize.width);
    cellHeight = 66;
    buildModalFrame(title);
    addCrewTableHeader(costTitle, invert);
    buildRows();
    addCrewTable();
    buildDetailPane();
}

void KVZoneSpiceHallBase::addCrewTable() {
    tableView = makeTableView(this, frame.tableSize, this);
    tableView->setTouchPriority(kSpiceHallTouchPriority);
    tableView->setPosition(frame.tablePosition);
    addChildWithZ(tableView, 3);
    tableView->reloadData();
    // The offset straight after a reload is the one that shows the first row, so it is noted as
    // the list's top before any scrolling.
    listTopOffset = static_cast<int>(tableView->getContentOffset().y);
    scrollController->setPrimaryView(tableView);
}

// costLabel lives inside the purchase holder, so it is cleared along with it; until a new holder
// is added setCostText does nothing. paneContent itself is kept, only emptied, because
// showDetailPane fills it again and reuses the scroll view. On the first call there is nothing to
// drop.
void KVZoneSpiceHallBase::clearDetailPane() {
    hoverLayer->removeHoverGroup(0);
    costLabel = nullptr;
    if (purchaseHolder != nullptr) {
        purchaseHolder->removeFromParentAndCleanup(true);
        purchaseHolder = nullptr;
    }
    if (detailPaneBuilt && paneContent != nullptr) {
        paneContent->removeAllChildren();
        scrollController->setSecondaryView(nullptr);
    }
}

// Expects a layout that is already filled, since its height is read at once, and after the first
// time a clearDetailPane before it, or the old layout would stay under the new one.
void KVZoneSpiceHallBase::showDetailPane(KVELinearLayer* layout) {
    const float height = static_cast<float>(layout->getTotalHeight());
    if (paneContent == nullptr) paneContent = engine::CCLayer::create();
    paneContent->setAnchorPoint(CCPoint(0, 0));
    layout->setPosition(CCPoint(0, height));
    paneContent->addChildKeepZ(layout);
    paneContent->setContentSize(CCSize(frame.detailSize.width, height));
    // The purchase holder stays in sight at the pane's foot; the text
    // scrolls above it.
    const float holderRoom = purchaseHolder != nullptr ? purchaseHolder->getContentSize().height + 8 : 0;
    // With a detail pane 400 x 436 at y 62 and a holder 60 high, holderRoom is 68, so the view is
    // 420 x 338 and starts at y 130.
    const CCSize view(frame.detailSize.width + 20, frame.detailSize.height - 30 - holderRoom);
    const CCPoint viewAt(frame.detailPosition.x, frame.detailPosition.y + holderRoom);
    // Content is at least as tall as the view, so a short layout starts at the top of the pane and
    // not at its foot: 200 points of text in a view of 338 gives content 338 high with the layout
    // placed at y 338.
    const CCSize content(frame.detailSize.width, std::max(height, view.height));
    layout->setPosition(CCPoint(0, content.height));
    // The scroll view is made and added to the frame layer once; later panes only reset its sizes
    // and position. Adding it again on each rebuild would give it a second parent.
    if (!detailPaneBuilt) {
        attachScrollView(paneContent, view, content, viewAt, nullptr);
        getScrollView()->setTouchPriority(kSpiceHallTouchPriority);
        frameLayer->addChildWithZ(getScrollView(), 10);
        detailPaneBuilt = true;
    } else {
        resetScrollView(paneContent, view, content, viewAt);
    }
    scrollController->setSecondaryView(getScrollView());
    updateTotals();
}

void KVZoneSpiceHallBase::addPurchaseHolder(engine::CCMenuItemSprite* payButton) {
    const float width = frame.detailSize.width;
    CCScale9Sprite* holder = CCScale9Sprite::createWithSpriteFrameName("ui_exchange_purchase_holder.png");
    holder->setContentSize(CCSize(width, holder->getContentSize().height));
    holder->setAnchorPoint(CCPoint(0, 0));
    costLabel = label("$0", 100, kKVFontYellow, 0);
    costLabel->setAnchorPoint(CCPoint(0, 0.5f));
    costLabel->setPosition(CCPoint(14, holder->getContentSize().height / 2));
    holder->addChildWithZ(costLabel, 1);
    costRoom = width - 28;
    if (payButton != nullptr) {
        // The button may take up to 45% of the holder. In a holder 400 wide a button of 250 is
        // scaled to 0.72 and becomes 180 wide, spanning 212 to 392. costRoom is then 184, so the
        // total, which starts at 14, ends by 198 and leaves a gap of 14.
        payButton->setScale(std::min(1.0f, (width * 0.45f) / std::max(1.0f, payButton->getContentSize().width)));
        const float buttonWidth = payButton->getContentSize().width * payButton->getScale();
        engine::CCMenu* menu = engine::CCMenu::create(payButton, nullptr);
        menu->setTouchPriority(kSpiceHallTouchPriority - 1);
        menu->setPosition(CCPoint(width - buttonWidth / 2 - 8, holder->getContentSize().height / 2));
        holder->addChildWithZ(menu, 1);
        costRoom = width - buttonWidth - 36;
    }
    holder->setPosition(frame.detailPosition);
    frameLayer->addChildWithZ(holder, 10);
    purchaseHolder = holder;
}

// Safe to call before the pane exists, when it has no effect. The scale is worked out afresh for
// each text, so a total that gets shorter grows back to full size: in a room of 184 a text 230
// wide is drawn at 0.8.
void KVZoneSpiceHallBase::setCostText(const std::string& text) {
    if (costLabel == nullptr) return;
    costLabel->setString(text.c_str());
    costLabel->setScale(std::min(1.0f, costRoom / std::max(1.0f, costLabel->getContentSize().width)));
}

void KVZoneSpiceHallBase::addPaneTitle(KVELinearLayer* layout, const std::string& text) {
    layout->addNode(label(text.c_str(), -1, kKWGFontTitle, frame.detailSize.width));
}

void KVZoneSpiceHallBase::addPaneNote(KVELinearLayer* layout, const std::string& text, const char* font) {
    layout->addNode(label(text.c_str(), -1, font, frame.detailSize.width));
}

engine::CCLabelBMFont* KVZoneSpiceHallBase::addPaneIconLine(KVELinearLayer* layout, const std::string& text,
                                                            const char* icon, const char* font, int tag) {
    engine::CCNode* line = KVStarportPaneLine::make(*this, text, tag, font, icon, frame.detailSize.width);
    layout->addNode(line);
    // A tag of -1 means the caller does not want the label back. Other tags return it so its text
    // can be changed later, which holds only until clearDetailPane removes the line.
    return tag == -1 ? nullptr : dynamic_cast<engine::CCLabelBMFont*>(line->getChildByTag(tag));
}

void KVZoneSpiceHallBase::addPaneSpacer(KVELinearLayer* layout) {
    engine::CCSprite* spacer = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png");
    spacer->setScale(0.5f);
    engine::CCNode* node = engine::CCNode::create();
    // The wrapper carries the halved height, because scaling the sprite leaves its own content
    // size unchanged.
    node->setContentSize(CCSize(frame.detailSize.width, spacer->getContentSize().height * 0.5f));
    spacer->setPosition(CCPoint(frame.detailSize.width / 2, node->getContentSize().height / 2));
    node->addChildKeepZ(spacer);
    layout->addNode(node);
}

// ---- crew rows

engine::extension::CCTableViewCell* KVZoneSpiceHallBase::crewCell(engine::extension::CCTableView* table,
                                                                  KVEGameCharacterModel* member,
                                                                  const std::string& value, const std::string& second,
                                                                  const std::string& price) {
    // A reused cell keeps its nodes and positions; only the icon, texts, scales and check box are
    // refreshed below. The table must therefore hold no cells but those made here, as the check
    // box sprites are fetched without a null check.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    const float w = static_cast<float>(cellWidth);
    const float h = static_cast<float>(cellHeight);
    // The value column sits between the name and the price, nearer the
    // price on a narrow table.
    const float valueX = w >= 640 ? (w - 520) / 2 + 400 : w - 175;
    const std::string icon = getDataDb()->readJobConfigIcon(member->getJobType());
    if (cell == nullptr) {
        cell = KVZoneSpiceHallBaseCell::create();
        cell->addChildWithZ(rowBackground(w, h + 6), 0);
        const std::pair<const char*, int> boxes[] = {{"btn_option_checked_normal.png", kSpiceHallCheckedTag},
                                                     {"btn_option_unchecked_normal.png", kSpiceHallUncheckedTag}};
        for (const auto& box : boxes) {
            engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(box.first);
            sprite->setScale(0.8f);
            sprite->setAnchorPoint(CCPoint(0, 0.5f));
            sprite->setPosition(CCPoint(6, h / 2 - 5));
            cell->addChild(sprite, 1, box.second);
        }
        engine::CCSprite* job = jobIcon(icon);
        job->setScale(0.8f);
        job->setPosition(CCPoint(90, h / 2 - 5));
        cell->addChild(job, 1, kSpiceHallJobIconTag);
        const struct {
            int tag;
            const char* font;
            CCPoint anchor;
            CCPoint at;
        } texts[] = {{kSpiceHallNameTag, kKWGFontTitle, CCPoint(0, 0), CCPoint(132, 34)},
                     {kSpiceHallRoleTag, kSpiceHallRoleFont, CCPoint(0, 0), CCPoint(134, 8)},
                     {kSpiceHallValueTag, kKWGFontSmallWhite, CCPoint(0.5f, 0), CCPoint(valueX, 34)},
                     {kSpiceHallSecondTag, kSpiceHallYellowFont, CCPoint(0.5f, 0), CCPoint(valueX, 6)},
                     {kSpiceHallPriceTag, kKWGFontSmallBlue, CCPoint(0.5f, 0.5f), CCPoint(w - 60, h / 2)}};
        for (const auto& text : texts) {
            engine::CCLabelBMFont* made = label("", text.tag, text.font, 0);
            made->setAnchorPoint(text.anchor);
            made->setPosition(text.at);
            cell->addChildWithZ(made, 2);
        }
    } else if (auto* job = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kSpiceHallJobIconTag))) {
        setSpriteImage(job, icon.c_str(), true);
    }
    const int type = member->getCrewTypeId();
    spiceHallSetText(cell, kSpiceHallNameTag, member->getDisplayName());
    spiceHallSetText(cell, kSpiceHallRoleTag,
                     type == 1   ? std::string("Captain")
                     : type == 2 ? std::string("Officer")
                                 : getDataDb()->readJobConfigName(member->getJobType(), false));
    spiceHallSetText(cell, kSpiceHallValueTag, value);
    spiceHallSetText(cell, kSpiceHallSecondTag, second);
    spiceHallSetText(cell, kSpiceHallPriceTag, price);
    // What is left before the value column: with the value centred at 467 the name gets 261 points
    // from x 132, ending about where a value of the full 150 width begins.
    const float nameRoom = valueX - 80 - 126;
    spiceHallFit(cell, kSpiceHallNameTag, nameRoom);
    spiceHallFit(cell, kSpiceHallRoleTag, nameRoom);
    spiceHallFit(cell, kSpiceHallValueTag, 150);
    spiceHallFit(cell, kSpiceHallSecondTag, 150);
    spiceHallFit(cell, kSpiceHallPriceTag, 90);
    // Both box sprites are in each cell and one is shown, so a change of selection appears only
    // after the table asks for the cell again.
    cell->getChildByTag(kSpiceHallCheckedTag)->setVisible(member->getServiceSelected());
    cell->getChildByTag(kSpiceHallUncheckedTag)->setVisible(!member->getServiceSelected());
    return cell;
}

engine::CCSprite* KVZoneSpiceHallBase::jobIcon(const std::string& frameName) {
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(frameName.c_str());
    return icon != nullptr ? icon : engine::CCSprite::createWithSpriteFrameName("icon_job_question.png");
}

bool KVZoneSpiceHallBase::isRowLocked(KVEGameCharacterModel*) {
    return false;
}

// A cell whose index is outside the rows is ignored without a sound. A locked row still plays the
// tap sound but keeps its state. The cast relies on the rows holding crew models.
void KVZoneSpiceHallBase::toggleCrewRow(engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    if (index < 0 || index >= rowCount) return;
    playSfx20();
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
    if (!isRowLocked(member)) member->setServiceSelected(!member->getServiceSelected());
    updateTotals();
    reloadKeepingOffset();
}

// Flips each unlocked row rather than setting them all alike: with 3 of 5 unlocked rows checked, 2
// are checked afterwards. Totals and table are updated once, after the loop.
void KVZoneSpiceHallBase::invertCrewRows() {
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        if (!isRowLocked(member)) member->setServiceSelected(!member->getServiceSelected());
    }
    updateTotals();
    reloadKeepingOffset();
}

void KVZoneSpiceHallBase::setRows(engine::CCArray* newRows) {
    // Retaining before releasing keeps the array alive when it is the one already held. newRows
    // must not be null. rowCount is a copy taken here, so an array changed in place has to be
    // passed in again for the table to see its new length.
    newRows->retain();
    rows->release();
    rows = newRows;
    rowCount = static_cast<int>(rows->count());
}

void KVZoneSpiceHallBase::refuse(const std::string& text) {
    playSfx24();
    showHallToast(text);
}

void KVZoneSpiceHallBase::showHallToast(const std::string& text) {
    // In the frame's foot under the list, clear of both panes' texts.
    showToast(text);
    // showToast has to run first, since the pieces moved here are looked up by tag among this
    // screen's children. In the 1280 x 720 layout the point is (420, 125), halfway between the
    // frame's bottom at 94 and the table's at 156.
    const CCPoint foot(frame.tablePosition.x + frame.tableSize.width / 2,
                       (frame.framePosition.y + frame.tablePosition.y) / 2);
    for (int tag : {kKVToastTag, kKVToastBackgroundTag}) {
        if (engine::CCNode* piece = getChildByTag(tag)) piece->setPosition(foot);
    }
}

int KVZoneSpiceHallBase::money() {
    return getGameData()->getMoney();
}

// ---- table plumbing

CCSize KVZoneSpiceHallBase::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(cellWidth), static_cast<float>(cellHeight));
}

unsigned int KVZoneSpiceHallBase::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(std::max(rowCount, 0));
}

void KVZoneSpiceHallBase::tableCellPressed(engine::extension::CCTableView*, engine::extension::CCTableViewCell*,
                                           const CCPoint&) {
    scrollController->setActiveView(0);
}

// reloadData puts the list back at its top, so the old offset is saved before and restored after
// without animation. This suits reloads that leave the number of rows alone; after a rebuild
// showRebuiltScreen starts from the top, since an old offset may not fit the new length. Before
// the table exists the call does nothing.
void KVZoneSpiceHallBase::reloadKeepingOffset() {
    if (tableView == nullptr) return;
    const CCPoint offset = tableView->getContentOffset();
    tableView->reloadData();
    listTopOffset = static_cast<int>(tableView->getContentOffset().y);
    tableView->setContentOffset(offset, false);
}

// ---- closing and keys

void KVZoneSpiceHallBase::close() {
    if (zoneDelegate != nullptr) zoneDelegate->onSubScreenClosed();
}

void KVZoneSpiceHallBase::onCloseButton(engine::CCObject*) {
    // The sound comes before close(), because the host removes the screen and its members should
    // not be used after that.
    playSfx1();
    close();
}

void KVZoneSpiceHallBase::keyBackClicked() {
    close();
}

void KVZoneSpiceHallBase::keyReleased(int keyCode) {
    // Other key codes are dropped here; a screen that wants more keys overrides this and passes
    // these four on.
    if (keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kPageDown ||
        keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown)
        scrollController->handleKey(keyCode);
}

// ---- A crew service the host performed

void KVZoneSpiceHallBase::addCheckedCrew(KVEZoneCrewResultModel* record) {
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        if (member->getServiceSelected()) record->getItems()->addObject(member);
    }
}

// Changes the game data in memory only; saving is up to the caller. A cost above the money is not
// refused but takes it to 0: 500 less 620 leaves 0. A service of 20 turns begun at turn 1000 ends
// at 1020, or at 1050 if that is the earliest turn.
void KVZoneSpiceHallBase::chargeService(KVEZoneCrewResultModel* record, int earliestTurn) {
    KVXGameDataModel* data = getGameData();
    data->setMoney(std::max(data->getMoney() - record->getCost(), 0));
    data->setTurn(std::max(data->getTurn() + record->getDuration(), earliestTurn));
}

// Both updates come before commitGame so the charge and the zone state are committed together, and
// the zone state is saved before refreshZone has it read again, or changes made to it would be
// lost. The rows are rebuilt before showRebuiltScreen reloads the table from them.
void KVZoneSpiceHallBase::finishCrewService(KVEZoneCrewResultModel* record, int earliestTurn, bool refreshZone) {
    chargeService(record, earliestTurn);
    getGameDb()->updateGameDataPosition(getGameData());
    if (zoneDelegate->getZoneState() != nullptr) getGameDb()->updateGameZoneState(zoneDelegate->getZoneState());
    if (refreshZone) zoneDelegate->refreshZoneState();
    regionMap->commitGame();
    regionMap->refreshShipJobs();
    buildRows();
    buildDetailPane();
    showRebuiltScreen();
}

// Needs the table from addCrewTable, which it uses without a check.
void KVZoneSpiceHallBase::showRebuiltScreen() {
    updateTotals();
    tableView->reloadData();
    listTopOffset = static_cast<int>(tableView->getContentOffset().y);
    zoneDelegate->refreshZoneHeader();
    zoneDelegate->refreshTasksBar();
}

// Acts on the director's one dispatcher, so touches stop for the whole game and not just this
// screen. Each call with false needs a later call with true on every path out of the service.
void KVZoneSpiceHallBase::dispatchTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}
