/*
 * Builds and runs a screen of orders: a framed panel with tab buttons, a table of order rows, and
 * a pane with a scroll view for other tabs. initCommandList lays it out once and needs the tabs
 * set beforehand. Rows come from the command array and a separate command count; the table's cells
 * are built once, then reused and refilled from the item at their index. An enabled row's tap goes
 * to chooseCommand or useTalent, a tab's to buildTabPane. The arrays are retained here, while
 * nodes are plain pointers kept alive by the node tree.
 */
#include "ui/base/KVLayerCommandList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "models/KVETalentModel.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVLayerCommandListCell.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"
#include "platform/KeyCodeTable.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;

namespace {

const char* const kCommandTitleFont = kKVFontTableTitle;
const char* const kPromptFont = kKVFontYellow;
// The prompt's left edge in the orders pane, over the list's rows: the
// standing box a banner of the header opens over the pane's left corner
// (470 points from 5 in) covers it whole.
constexpr float kPromptLeft = 6;
// The sign that more orders lie below, and the room under the list it needs.
const char* const kMoreBelowFont = kKVFontBodySmallBlue;
// fitTableToWholeRows adds the sign when the height it frees under the list is at least this.
constexpr float kMoreBelowRoom = 30;
const char* const kRowTitleFont = kKVFontModalTitle;
const char* const kRowTextFont = kKVFontBody;
const char* const kRowDisabledTextFont = kKVFontBodyItalics;
const char* const kRowCornerFont = kKVFontBodyYellow;
const char* const kRowCountFont = kKVFontBodyGold;
// The row's text starts this far under the row's top and keeps this far
// over its foot.
constexpr float kRowTextTop = 44;
constexpr float kRowTextFoot = 6;
const char* const kCommandTextAreaFrame = "ui_textarea_1.png";
const char* const kTalentBadgeFrame = "icon_saving_talent.png";

const int kMaxPanelWidth = 1590;
// A layer lower than this still gets a panel built for 700 points, which then overhangs the
// layer's top and bottom edges.
const int kMinPanelHeight = 700;
const int kCommandRowHeight = 110;
const int kCommandHoverLayerZ = 1000;
const int kTableZ = 5;
const float kInfoScrollStep = 25;

void placeNode(CCNode* node, const CCPoint& position, const CCPoint& anchor) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

// A panel picture stretched over size (its own height when size.height is 0).
CCScale9Sprite* panelSlice(const char* frame, const CCRect& insets, const CCPoint& position, const CCPoint& anchor,
                           CCSize size) {
    CCScale9Sprite* slice = CCScale9Sprite::createWithSpriteFrameNameAndInsets(frame, insets);
    if (size.height == 0) {
        size.height = slice->getOriginalSize().height;
    }
    slice->setContentSize(size);
    placeNode(slice, position, anchor);
    return slice;
}

CCScale9Sprite* framedArea(const CCSize& size, const CCPoint& position) {
    CCScale9Sprite* area = CCScale9Sprite::createWithSpriteFrameName(kCommandTextAreaFrame);
    area->setContentSize(size);
    placeNode(area, position, CCPoint(0, 0));
    return area;
}

// Result rows name whole frames; command and talent rows name a prefix.
std::string rowPicture(const std::string& imageName) {
    // "trade.png" is used as it stands, while "trade" becomes "trade_normal.png". The length test
    // has to come first: for a name shorter than four characters the start position would wrap
    // round to a huge number and compare would throw.
    const std::string png = ".png";
    const bool whole =
        imageName.size() >= png.size() && imageName.compare(imageName.size() - png.size(), png.size(), png) == 0;
    return whole ? imageName : imageName + "_normal.png";
}

// The cast is unchecked, so the tag must belong to one of the labels addRowChildren gave the cell.
// A tag that is not there gives null, which the callers use without a test.
CCLabelBMFont* rowLabel(CCNode* cell, int tag) {
    return static_cast<CCLabelBMFont*>(cell->getChildByTag(tag));
}

// The text is written even when the label is hidden, so a reused cell keeps no words of the row it
// showed before.
void setRowText(CCNode* cell, int tag, const std::string& text, bool visible) {
    CCLabelBMFont* label = rowLabel(cell, tag);
    label->setString(text.c_str());
    label->setVisible(visible);
}

}  // namespace

KVLayerCommandList::KVLayerCommandList() {
    setTakesKeysWhileShown(true);
}

KVLayerCommandList::~KVLayerCommandList() {
    // Only the three arrays are released, matching the retains in their setters. The panes, menu,
    // table and labels were never retained here and go with their parent nodes.
    CC_SAFE_RELEASE(m_talents);
    CC_SAFE_RELEASE(m_tabs);
    CC_SAFE_RELEASE(m_commands);
}

// Sorts by result type upwards, then by talent type downwards: (2, 5), (1, 3), (1, 7) come out as
// (1, 7), (1, 3), (2, 5). Equal talents compare false both ways, as a sort needs. Rows refer to
// talents by position in the array, so sort before the rows are made.
bool KVLayerCommandList::talentOrder(engine::CCObject* a, engine::CCObject* b) {
    auto* first = static_cast<KVETalentModel*>(a);
    auto* second = static_cast<KVETalentModel*>(b);
    if (first->getResultType() != second->getResultType()) {
        return first->getResultType() < second->getResultType();
    }
    return first->getTalentType() > second->getTalentType();
}

// Building --------------------------------------------------------------------

void KVLayerCommandList::initCommandList(const std::string& title) {
    const CCSize& layerSize = getContentSize();
    const int wholeWidth = static_cast<int>(layerSize.width);
    const int wholeHeight = static_cast<int>(layerSize.height);
    setMapTile(CCPoint(static_cast<float>(wholeWidth), static_cast<float>(wholeHeight)));

    // The high z keeps the hover layer over the panel and everything in it.
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, kCommandHoverLayerZ);
    m_panel = engine::CCLayer::create();

    // On a layer of 1280 by 720 the width is 1280, the panel 1210 wide and the height 720. On one
    // of 1800 by 600 the width stops at 1590 and the height is raised to 700.
    const int width = std::min(wholeWidth, kMaxPanelWidth);
    const int panelWidth = width - 70;
    const int height = std::max(wholeHeight, kMinPanelHeight);
    m_panelSize = CCSize(static_cast<float>(panelWidth), static_cast<float>(height - 80));
    buildPanelFrame(title, static_cast<float>(width), static_cast<float>(height));

    // The content area lies inside the inner picture that buildPanelFrame puts at (24, 46): 6
    // points in from its left, foot and top, and 12 from its right. At 1280 by 720 it measures
    // 1154 by 449. If the picture's numbers change, these have to follow.
    m_innerOrigin = CCPoint(30, 52);
    m_innerSize = CCSize(static_cast<float>(width - 126), static_cast<float>(height - 271));
    m_ordersPane = CCNode::create();
    m_tabPane = CCNode::create();
    // Both panes share one place in the panel. onTabTapped hides the one being left, so that their
    // contents do not overlap.
    for (CCNode* pane : {m_ordersPane, m_tabPane}) {
        placeNode(pane, m_innerOrigin, CCPoint(0, 0));
        m_panel->addChildKeepZ(pane);
    }

    buildTabButtons(static_cast<float>(height));
    // Centres the panel on the layer. At 1280 by 720 this gives (35, 34); at a layer height of 600
    // the y is (600 - 632) / 2 = -16, so a low screen loses a little at both edges instead of all
    // at one.
    m_panel->setPosition(CCPoint(static_cast<float>((wholeWidth - panelWidth) / 2),
                                 (layerSize.height - static_cast<float>(height - 68)) * 0.5f));
    // The background goes in before the panel because nodes of equal z are drawn in the order they
    // were added; the other way round the hexes would cover the panel's sides.
    addHexBackground();
    addChildKeepZ(m_panel);
    buildOrdersPane();
}

void KVLayerCommandList::buildPanelFrame(const std::string& title, float width, float height) {
    const float panelWidth = m_panelSize.width;
    const float halfWidth = static_cast<float>(static_cast<int>(panelWidth) / 2);
    m_panel->addChildKeepZ(panelSlice("ui_table4_body.png", CCRect(145, 110, 10, 10), CCPoint(5, 0), CCPoint(0, 0),
                                      CCSize(panelWidth, height - 104)));
    m_panel->addChildKeepZ(panelSlice("ui_table4_top.png", CCRect(193, 30, 5, 10), CCPoint(3, height - 134),
                                      CCPoint(0, 0), CCSize(width - 64, 0)));
    // The title is made before its box because the box takes its width from the measured text plus
    // 100. The title is added first too, yet is drawn over the box by its z of 5.
    CCLabelBMFont* titleLabel = label(title.c_str(), -1, kCommandTitleFont, 0);
    placeNode(titleLabel, CCPoint(halfWidth, height - 88), CCPoint(0.5f, 0.5f));
    m_panel->addChild(titleLabel, 5, kKVCommandListTitleTag);
    m_panel->addChildKeepZ(panelSlice("ui_table4_titlebox.png", CCRect(100, 30, 50, 10),
                                      CCPoint(halfWidth, height - 124), CCPoint(0.5f, 0),
                                      CCSize(titleLabel->getContentSize().width + 100, 0)));
    m_panel->addChildKeepZ(panelSlice("ui_table4_inner.png", CCRect(125, 110, 40, 10), CCPoint(24, 46), CCPoint(0, 0),
                                      CCSize(width - 108, height - 259)));
}

// Makes one button for each item in m_tabs as it stands now. Giving the screen other tabs later
// does not rebuild the menu.
void KVLayerCommandList::buildTabButtons(float height) {
    CCArray* buttons = CCArray::create();
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(m_tabs, object) {
        auto* tab = static_cast<KVEGenericTableItem*>(object);
        engine::CCMenuItemSprite* button =
            menuButtonWithHover(tab->getImageName().c_str(), this, menu_selector(KVLayerCommandList::onTabTapped),
                                tab->getTitle(), tab->getText(), "", this);
        // The tag carries the tab's id: onTabTapped reads it from the tapped button and also uses
        // it to find the button of the tab being left.
        button->setTag(tab->getItemId());
        const std::string selectedFrame = tab->getImageName() + "_selected.png";
        CCSprite* selected = CCSprite::createWithSpriteFrameName(selectedFrame.c_str());
        selected->setAnchorPoint(CCPoint(0, 0));
        // The orders tab starts out marked as selected. The marker is a child of the button's
        // normal picture, and onTabTapped later finds it there by its tag.
        selected->setVisible(tab->getItemId() == kKVOrdersTab);
        button->getNormalImage()->addChild(selected, 0, kKVCommandListTabSelectedTag);
        if (tab->getItemId() == kKVOrdersTab) {
            // Kept so that the back key can act as a tap on this tab. Without an orders tab
            // nothing is assigned here, and the back key does nothing on other tabs.
            m_ordersTabButton = button;
        }
        buttons->addObject(button);
    }
    m_tabMenu = engine::CCMenu::createWithArray(buttons);
    m_tabMenu->alignItemsHorizontallyWithPadding(0);
    m_tabMenu->setPosition(CCPoint(static_cast<float>(static_cast<int>(m_panelSize.width) / 2), height - 174));
    m_panel->addChildKeepZ(m_tabMenu);
}

// Lays a strip of hexes down each side of the layer, the left one mirrored. Both are as high as
// the layer, so it makes no difference that one is placed from the top right corner and the other
// from the bottom left.
void KVLayerCommandList::addHexBackground() {
    const CCSize& size = getContentSize();
    CCSprite* right = tiledSprite("tiles/tiler_hex.png", 256, size.height);
    placeNode(right, CCPoint(size.width, size.height), CCPoint(1, 1));
    CCSprite* left = tiledSprite("tiles/tiler_hex.png", 256, size.height);
    placeNode(left, CCPoint(0, 0), CCPoint(0, 0));
    left->setFlipX(true);
    addChildKeepZ(right);
    addChildKeepZ(left);
}

void KVLayerCommandList::buildOrdersPane() {
    const float innerWidth = m_innerSize.width;
    const float innerHeight = m_innerSize.height;
    CCScale9Sprite* tableArea = framedArea(CCSize(innerWidth, innerHeight - 168), CCPoint(0, 0));
    m_ordersPane->addChildKeepZ(tableArea);

    // The empty array, the zero count and the row size must be in place before the table loads,
    // since its questions about cells are answered from these fields. setCommands retains the
    // array, which would otherwise go with the autorelease pool.
    setCommands(CCArray::create());
    m_commandCount = 0;
    m_rowHeight = kCommandRowHeight;
    // The rows are as wide as the list that shows them: what a row puts at
    // its right edge (the corner note) is not cut by the list's side.
    const float listWidth = innerWidth - 10;
    m_rowWidth = static_cast<int>(listWidth);
    m_tableView = makeHeaderedTableView(this, CCSize(listWidth, innerHeight - 44), this);
    m_tableView->setPosition(CCPoint(5, 4));
    m_ordersPane->addChildWithZ(m_tableView, kTableZ);
    m_tableView->reloadData();
    // Read after the reload, which settles the offset. keyReleased hands this value to
    // scrollByKey, so whoever loads other rows later has to renew it.
    m_tableTopOffset = static_cast<int>(m_tableView->getContentOffset().y);

    // The prompt heads the list from its left edge: a box shown from a
    // corner of the header above (a banner's standing) hangs over its
    // middle or clear of it, never over its end alone.
    CCLabelBMFont* prompt = label("What are your orders, Captain?", -1, kPromptFont, 0);
    placeNode(prompt, CCPoint(kPromptLeft, innerHeight - 150), CCPoint(0, 0.5f));
    m_ordersPane->addChildKeepZ(prompt);
    // The two frames leave a gap of 30 points for the prompt. With an inner height of 449 the
    // list's frame ends at 281, this one runs from 311 to 441, and the prompt is centred at 299.
    m_ordersPane->addChildKeepZ(
        framedArea(CCSize(innerWidth, 130), CCPoint(0, tableArea->getContentSize().height + 30)));
}

// Rows ------------------------------------------------------------------------

CCSize KVLayerCommandList::cellSizeForTable(CCTableView*) {
    return CCSize(static_cast<float>(m_rowWidth), static_cast<float>(m_rowHeight));
}

unsigned int KVLayerCommandList::numberOfCellsInTableView(CCTableView*) {
    // A negative count is taken as no rows; cast directly, -1 would become over four billion
    // cells.
    return static_cast<unsigned int>(std::max(m_commandCount, 0));
}

CCTableViewCell* KVLayerCommandList::tableCellAtIndex(CCTableView* table, unsigned int index) {
    // The index is bounded by m_commandCount, not by the array, so the count must never be larger
    // than the number of items in m_commands.
    auto* item = static_cast<KVEGenericTableItem*>(m_commands->objectAtIndex(index));
    // A cell that scrolled out of view is taken over with its children still in it, so they are
    // added to new cells only. Adding them each time would pile up a second set under the same
    // tags.
    CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVLayerCommandListCell::create();
        addRowChildren(cell);
    }
    fillRow(cell, item, index);
    return cell;
}

// Gives a new cell every part a row may need; fillRow then chooses what shows. Positions come from
// the row size at this moment and are not worked out again for a reused cell, so set the row's
// width and height before the first rows are made.
void KVLayerCommandList::addRowChildren(CCTableViewCell* cell) {
    const float width = static_cast<float>(m_rowWidth);
    const float height = static_cast<float>(m_rowHeight);
    cell->addChildKeepZ(simpleRow(width, height, true));
    cell->addChildKeepZ(simpleRowSelected(width, height, false));

    CCSprite* picture = CCSprite::create();
    placeNode(picture, CCPoint(0, height - 10), CCPoint(0, 1));
    cell->addChild(picture, 0, kKVCommandRowPictureTag);

    // Title and text each have two labels in one place, one in the enabled font and one in the
    // disabled font. fillRow shows one of each pair.
    const struct {
        int tag;
        const char* font;
        float width;
        CCPoint position;
        CCPoint anchor;
    } labels[] = {
        {kKVCommandRowTitleTag, kRowTitleFont, width - 124, CCPoint(110, height - 10), CCPoint(0, 1)},
        {kKVCommandRowDisabledTitleTag, kCommandTitleFont, width - 124, CCPoint(110, height - 10), CCPoint(0, 1)},
        {kKVCommandRowTextTag, kRowTextFont, width - 124, CCPoint(114, height - kRowTextTop), CCPoint(0, 1)},
        {kKVCommandRowDisabledTextTag, kRowDisabledTextFont, width - 124, CCPoint(114, height - kRowTextTop),
         CCPoint(0, 1)},
        // The corner note stands at the top right, on the title's line: at
        // the foot a text of three lines ran under it. It keeps 8 points
        // under the row frame's top (10 under the row's) and 10 in from its
        // side, clear of the frame's lines.
        {kKVCommandRowCornerTag, kRowCornerFont, width - 120, CCPoint(width - 10, height - 18), CCPoint(1, 1)},
    };
    for (const auto& each : labels) {
        CCLabelBMFont* made = label("", each.tag, each.font, each.width);
        placeNode(made, each.position, each.anchor);
        cell->addChildKeepZ(made);
    }
    // Scaling works about the anchor, here the top right corner, so the smaller note stays fixed
    // to its corner. Its lines wrap at the full width before scaling and are drawn at 0.8 of that.
    rowLabel(cell, kKVCommandRowCornerTag)->setScale(0.8f);

    CCSprite* badge = CCSprite::createWithSpriteFrameName(kTalentBadgeFrame);
    placeNode(badge, CCPoint(60, 2), CCPoint(0.5f, 0));
    cell->addChild(badge, 0, kKVCommandRowBadgeTag);

    CCLabelBMFont* count = label("", kKVCommandRowCountTag, kRowCountFont, width - 120);
    placeNode(count, CCPoint(90, height - 106), CCPoint(1, 0));
    cell->addChildKeepZ(count);
}

// Must set everything that differs between rows, including what is hidden, because the cell may
// have shown another row before. A new part of the row that is set only in some cases would carry
// over when the cell is reused.
void KVLayerCommandList::fillRow(CCTableViewCell* cell, KVEGenericTableItem* item, unsigned int index) {
    const bool enabled = item->getDisabled() == 0;
    setRowText(cell, kKVCommandRowTitleTag, item->getTitle(), enabled);
    setRowText(cell, kKVCommandRowDisabledTitleTag, item->getTitle(), !enabled);
    setRowText(cell, kKVCommandRowTextTag, item->getText(), enabled);
    setRowText(cell, kKVCommandRowDisabledTextTag, item->getText(), !enabled);
    // A disabled row shows no corner note, while its count still shows when above zero.
    setRowText(cell, kKVCommandRowCornerTag, item->getCornerText(), enabled);
    const std::string count = engine::CCString::createWithFormat("x%d", item->getCount())->getCString();
    setRowText(cell, kKVCommandRowCountTag, count, item->getCount() > 0);
    // The titles keep to the text column whatever their wrapped width.
    for (int tag : {kKVCommandRowTitleTag, kKVCommandRowDisabledTitleTag}) {
        CCLabelBMFont* title = rowLabel(cell, tag);
        title->setContentSize(CCSize(static_cast<float>(m_rowWidth - 140), title->getContentSize().height));
    }
    // A text longer than its row has room for is drawn smaller rather than
    // run past the row's foot, and the list's other texts with it: one list
    // reads at one size.
    const float scale = rowTextScale();
    for (int tag : {kKVCommandRowTextTag, kKVCommandRowDisabledTextTag}) {
        rowLabel(cell, tag)->setScale(scale);
    }

    auto* badge = static_cast<CCSprite*>(cell->getChildByTag(kKVCommandRowBadgeTag));
    // The badge has three states: a talent id of 0 hides it, -1 shows it faded at 92 of 255, about
    // a third, and any other id shows it in full.
    badge->setVisible(item->getTalentId() != 0);
    badge->setOpacity(item->getTalentId() == -1 ? 92 : 255);

    auto* picture = static_cast<CCSprite*>(cell->getChildByTag(kKVCommandRowPictureTag));
    setSpriteImage(picture, rowPicture(item->getImageName()).c_str(), true);
    // The highlight follows the row's index and not its item. A negative m_selectedRow matches no
    // row.
    cell->getChildByTag(kKWGTagRowHighlight)->setVisible(static_cast<int>(index) == m_selectedRow);
}

// Finds one scale for all texts of the list by measuring each of them in its own font at the row's
// text width. It runs for every row filled, so the result is kept and used again until a text or a
// row's enabled state changes.
float KVLayerCommandList::rowTextScale() {
    std::vector<std::string> texts;
    // Stays within both the count and the array, as the two are set separately.
    const unsigned int shown = std::min(static_cast<unsigned int>(std::max(m_commandCount, 0)), m_commands->count());
    for (unsigned int i = 0; i < shown; ++i) {
        auto* item = static_cast<KVEGenericTableItem*>(m_commands->objectAtIndex(i));
        // The first character names the face: a disabled row's text is italic.
        texts.push_back((item->getDisabled() == 0 ? "+" : "-") + item->getText());
    }
    // The stored key holds texts and faces but no row size, which is one more reason to settle the
    // row's width and height before rows are filled.
    if (texts == m_measuredRowTexts) {
        return m_rowTextScale;
    }
    // A row 110 high leaves 110 - 44 - 6 = 60 points. A text 75 high asks for 60 / 75 = 0.8, one
    // 60 high asks for nothing, and the smallest scale asked for wins.
    const float room = static_cast<float>(m_rowHeight) - kRowTextTop - kRowTextFoot;
    float scale = 1.0f;
    for (const std::string& text : texts) {
        const char* font = text[0] == '+' ? kRowTextFont : kRowDisabledTextFont;
        // Skips the face mark in front, which is not part of the shown text.
        const float tall =
            label(text.c_str() + 1, -1, font, static_cast<float>(m_rowWidth - 124))->getContentSize().height;
        if (tall > room) {
            scale = std::min(scale, room / tall);
        }
    }
    m_measuredRowTexts = std::move(texts);
    m_rowTextScale = scale;
    return scale;
}

// Taps ------------------------------------------------------------------------

void KVLayerCommandList::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    // Input stays off while the choice is carried out, so a second tap cannot start another. It is
    // turned on again after the handler returns, so a handler must not destroy this layer on the
    // spot.
    setInputEnabled(false);
    const unsigned int index = cell->getIdx();
    auto* item = static_cast<KVEGenericTableItem*>(m_commands->objectAtIndex(index));
    // A disabled row answers with a sound of its own and does nothing more.
    if (item->getDisabled() != 0) {
        playSfx24();
    } else {
        playSfx1();
        // A plain command is passed on by its row index. Other rows name a talent through their
        // reference id, and when talentAt finds none the tap ends with the sound.
        if (item->getItemId() == kKVPlainCommand) {
            chooseCommand(static_cast<int>(index));
        } else if (KVETalentModel* talent = talentAt(item->getRefId())) {
            useTalent(static_cast<int>(index), talent);
        }
    }
    setInputEnabled(true);
}

KVETalentModel* KVLayerCommandList::talentAt(int refId) {
    // A row without a talent (-1) or past the array names none.
    if (m_talents == nullptr || refId < 0 || static_cast<unsigned int>(refId) >= m_talents->count()) {
        return nullptr;
    }
    // The reference is a position in m_talents, so reordering or replacing that array after the
    // rows are made points them at other talents. An object of another type also gives null here.
    return dynamic_cast<KVETalentModel*>(m_talents->objectAtIndex(static_cast<unsigned int>(refId)));
}

void KVLayerCommandList::onTabTapped(engine::CCObject* sender) {
    playSfx1();
    const int newTab = static_cast<CCNode*>(sender)->getTag();
    // Goes over the old and the new tab while m_currentTab still names the old one. When the
    // current tab is tapped again both ids are the same and its marker stays on.
    for (int tabId : {m_currentTab, newTab}) {
        auto* button = static_cast<engine::CCMenuItemSprite*>(m_tabMenu->getChildByTag(tabId));
        if (button != nullptr) {
            button->getNormalImage()->getChildByTag(kKVCommandListTabSelectedTag)->setVisible(tabId == newTab);
        }
    }
    // Clears away the tab being left. The orders pane is just hidden, which keeps its table and
    // scroll position; the other pane loses its children and is built anew each time.
    if (m_currentTab == kKVOrdersTab) {
        m_ordersPane->setVisible(false);
        m_hoverLayer->setVisible(false);
    } else {
        m_tabPane->removeAllChildren(true);
        m_tabPane->setVisible(false);
        // The scroll view does not belong to the tab pane, so emptying that pane leaves it on
        // screen unless it is hidden here.
        if (m_infoScrollAttached && getScrollView() != nullptr) {
            getScrollView()->setVisible(false);
        }
    }
    m_currentTab = newTab;
    // Nothing above makes a pane visible again, so buildTabPane must show what the new tab needs,
    // the orders pane included.
    buildTabPane(newTab);
}

// Shows a column in the scroll view, which is attached on the first call and reused on later ones.
// Pass a newly made column: the one shown before is removed and cleaned up first.
void KVLayerCommandList::showInfoContent(KVELinearLayer* column) {
    const int columnWidth = static_cast<int>(m_innerSize.width - 20);
    const float columnHeight = static_cast<float>(column->getTotalHeight());
    // The content is as high as the column, so this puts the column's origin on the content's top
    // edge.
    column->setPosition(CCPoint(0, columnHeight));
    if (!m_infoScrollAttached) {
        m_infoContent = engine::CCLayer::create();
    }
    m_infoContent->removeAllChildren(true);
    m_infoContent->addChildKeepZ(column);

    const CCSize viewSize(static_cast<float>(columnWidth), m_innerSize.height - 10);
    const CCSize contentSize(static_cast<float>(columnWidth), columnHeight);
    const CCPoint& panelAt = m_panel->getPosition();
    // The panel's own position is added because the view is placed relative to this layer and not
    // inside the panel. At 1280 by 720 that is x = 30 + 10 + 35 = 75 and y = 52 + 34 = 86.
    const CCPoint position(m_innerOrigin.x + 10 + panelAt.x, m_innerOrigin.y + panelAt.y);
    if (!m_infoScrollAttached) {
        attachScrollView(m_infoContent, viewSize, contentSize, position, this);
        m_infoScrollAttached = true;
    } else {
        resetScrollView(m_infoContent, viewSize, contentSize, position);
    }
    getScrollView()->setVisible(true);
}

// Keys and transitions --------------------------------------------------------

void KVLayerCommandList::keyBackClicked() {
    // Leaving the screen under an open dialog would drop its answer.
    if (getDialogId() != 0) {
        KVLayer::keyBackClicked();
        return;
    }
    // From the orders tab the back key leaves the screen; from any other it first returns to the
    // orders, just as a tap on that tab would, sound included.
    if (m_currentTab == kKVOrdersTab) {
        navigateBack(false);
    } else if (m_ordersTabButton != nullptr) {
        onTabTapped(m_ordersTabButton);
    }
}

void KVLayerCommandList::keyReleased(int keyCode) {
    if (m_currentTab == kKVOrdersTab) {
        if (m_tableView != nullptr) {
            scrollByKey(keyCode, m_tableView, static_cast<float>(m_tableTopOffset), -1);
        }
    } else if (m_infoScrollAttached) {
        scrollInfoColumn(keyCode);
    }
}

void KVLayerCommandList::scrollInfoColumn(int keyCode) {
    CCScrollViewHover* view = getScrollView();
    if (view == nullptr) {
        return;
    }
    // The offset is lowest when the top of the column shows and 0 when its foot does, so scrolling
    // up subtracts. With a view 439 high and a column of 1000, y runs from -561 to 0 in steps of
    // 25, and the last step is cut short at the limit.
    CCPoint offset = view->getContentOffset();
    if (keyCode == platform::KeyCodeTable::kScrollUp) {
        offset.y = std::max(offset.y - kInfoScrollStep, view->minContainerOffset().y);
    } else if (keyCode == platform::KeyCodeTable::kScrollDown) {
        offset.y = std::min(offset.y + kInfoScrollStep, 0.0f);
    } else {
        return;
    }
    view->setContentOffset(offset, false);
}

void KVLayerCommandList::revealLastRow() {
    if (m_tableView == nullptr) {
        return;
    }
    // Rows run from the top: the top shows at the lowest offset, the last
    // row at 0 once the rows outgrow the view.
    const float top = m_tableView->minContainerOffset().y;
    m_tableTopOffset = static_cast<int>(top);
    // Five rows of 110 in a view 400 high give a top of -150, so the offset becomes 0 and the last
    // row shows. Three rows give a top of 70, which is kept: they all fit and stay at the head of
    // the view. Reload the table first, as the top follows from its content height.
    m_tableView->setContentOffset(CCPoint(m_tableView->getContentOffset().x, std::max(top, 0.0f)), false);
}

void KVLayerCommandList::fitTableToWholeRows() {
    if (m_tableView == nullptr || m_rowHeight <= 0) {
        return;
    }
    const CCSize view = m_tableView->getViewSize();
    // A view 405 high with rows of 110 holds three whole rows, so it becomes 330 high and 75
    // points are spare.
    const float fitted = std::floor(view.height / static_cast<float>(m_rowHeight)) * static_cast<float>(m_rowHeight);
    // A view lower than one row is left alone, and so is one that already fits. A repeated call
    // with the same row height therefore stops here and adds no second sign.
    if (fitted < static_cast<float>(m_rowHeight) || fitted >= view.height) {
        return;
    }
    const float spare = view.height - fitted;
    m_tableView->setViewSize(CCSize(view.width, fitted));
    const CCPoint at = m_tableView->getPosition();
    // Raising the table by the spare height keeps its top edge where it was, so the free space
    // opens below the rows.
    m_tableView->setPosition(CCPoint(at.x, at.y + spare));
    if (spare >= kMoreBelowRoom) {
        CCLabelBMFont* sign = label("More orders below: scroll the list", -1, kMoreBelowFont, 0);
        placeNode(sign, CCPoint(at.x + view.width / 2, at.y + spare / 2), CCPoint(0.5f, 0.5f));
        sign->setVisible(false);
        m_ordersPane->addChildWithZ(sign, kTableZ);
        // Set before the reload and the new offset, so that a scroll callback they raise can
        // already switch the sign.
        m_moreBelowSign = sign;
    }
    m_tableView->reloadData();
    const float top = m_tableView->minContainerOffset().y;
    // The smaller view has a lower top offset than before, so the list is put back to its first
    // row and the stored top renewed.
    m_tableView->setContentOffset(CCPoint(m_tableView->getContentOffset().x, top), false);
    m_tableTopOffset = static_cast<int>(top);
}

void KVLayerCommandList::scrollViewDidScroll(engine::extension::CCScrollView* view) {
    // Does nothing until fitTableToWholeRows has made a sign, and ignores scrolling of any view
    // other than the orders table.
    if (m_moreBelowSign != nullptr && view == m_tableView) {
        m_moreBelowSign->setVisible(leavesMoreBelow(view));
    }
}

void KVLayerCommandList::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Registers the table's touches again, after the transition's.
    if (m_tableView != nullptr) {
        // Turning touch off first is needed because setting it to the value it already has changes
        // nothing, and the table would not be registered again.
        m_tableView->setTouchEnabled(false);
        m_tableView->setTouchEnabled(true);
    }
}

// Fields ----------------------------------------------------------------------

KVXHoverLayer* KVLayerCommandList::getHoverLayer() {
    return m_hoverLayer;
}
void KVLayerCommandList::setHoverLayer(KVXHoverLayer* hoverLayer) {
    m_hoverLayer = hoverLayer;
}
CCTableView* KVLayerCommandList::getTableView() {
    return m_tableView;
}
void KVLayerCommandList::setTableView(CCTableView* tableView) {
    m_tableView = tableView;
}
int KVLayerCommandList::getTableTopOffset() {
    return m_tableTopOffset;
}
// The value is used as the limit for key scrolling; setting it does not move the table.
void KVLayerCommandList::setTableTopOffset(int offset) {
    m_tableTopOffset = offset;
}
int KVLayerCommandList::getRowWidth() {
    return m_rowWidth;
}
void KVLayerCommandList::setRowWidth(int width) {
    m_rowWidth = width;
}
int KVLayerCommandList::getRowHeight() {
    return m_rowHeight;
}
// Rows already built keep their old layout.
void KVLayerCommandList::setRowHeight(int height) {
    m_rowHeight = height;
}
CCArray* KVLayerCommandList::getCommands() {
    return m_commands;
}

// Retaining the new array before releasing the old one keeps it alive when both are the same. The
// count and the table are not touched: set the count to match, then reload the table. A null array
// is accepted but may stand only with a count of 0.
void KVLayerCommandList::setCommands(CCArray* commands) {
    CC_SAFE_RETAIN(commands);
    CC_SAFE_RELEASE(m_commands);
    m_commands = commands;
}

CCArray* KVLayerCommandList::getTalents() {
    return m_talents;
}

// Rows hold positions in this array, so replace the talents and the commands that refer to them
// together.
void KVLayerCommandList::setTalents(CCArray* talents) {
    CC_SAFE_RETAIN(talents);
    CC_SAFE_RELEASE(m_talents);
    m_talents = talents;
}

int KVLayerCommandList::getCommandCount() {
    return m_commandCount;
}
void KVLayerCommandList::setCommandCount(int count) {
    m_commandCount = count;
}
int KVLayerCommandList::getSelectedRow() {
    return m_selectedRow;
}
// A visible row changes its highlight when it is next filled, so reload the table to show the new
// choice.
void KVLayerCommandList::setSelectedRow(int row) {
    m_selectedRow = row;
}
engine::CCLayer* KVLayerCommandList::getInfoContent() {
    return m_infoContent;
}
void KVLayerCommandList::setInfoContent(engine::CCLayer* content) {
    m_infoContent = content;
}
bool KVLayerCommandList::isInfoScrollAttached() {
    return m_infoScrollAttached;
}
// Setting this to false makes the next showInfoContent create a new content layer and attach a
// scroll view again.
void KVLayerCommandList::setInfoScrollAttached(bool attached) {
    m_infoScrollAttached = attached;
}
engine::CCLayer* KVLayerCommandList::getPanel() {
    return m_panel;
}
void KVLayerCommandList::setPanel(engine::CCLayer* panel) {
    m_panel = panel;
}
int KVLayerCommandList::getCurrentTab() {
    return m_currentTab;
}
// Changes the stored id alone. Panes, markers and content change through onTabTapped.
void KVLayerCommandList::setCurrentTab(int tabId) {
    m_currentTab = tabId;
}
engine::CCMenu* KVLayerCommandList::getTabMenu() {
    return m_tabMenu;
}
void KVLayerCommandList::setTabMenu(engine::CCMenu* tabMenu) {
    m_tabMenu = tabMenu;
}
CCArray* KVLayerCommandList::getTabs() {
    return m_tabs;
}

// Retains before releasing, as setCommands does, and has to be called before initCommandList for
// the tabs to get buttons.
void KVLayerCommandList::setTabs(CCArray* tabs) {
    CC_SAFE_RETAIN(tabs);
    CC_SAFE_RELEASE(m_tabs);
    m_tabs = tabs;
}

engine::CCMenuItemSprite* KVLayerCommandList::getOrdersTabButton() {
    return m_ordersTabButton;
}
void KVLayerCommandList::setOrdersTabButton(engine::CCMenuItemSprite* button) {
    m_ordersTabButton = button;
}
CCSize KVLayerCommandList::getInnerSize() {
    return m_innerSize;
}
// After the screen is built this affects the size of the info view, while the panes and the table
// keep theirs.
void KVLayerCommandList::setInnerSize(const CCSize& size) {
    m_innerSize = size;
}
CCSize KVLayerCommandList::getPanelSize() {
    return m_panelSize;
}
void KVLayerCommandList::setPanelSize(const CCSize& size) {
    m_panelSize = size;
}
CCPoint KVLayerCommandList::getInnerOrigin() {
    return m_innerOrigin;
}
// showInfoContent reads this anew at each call; the panes already placed do not move.
void KVLayerCommandList::setInnerOrigin(const CCPoint& origin) {
    m_innerOrigin = origin;
}
CCNode* KVLayerCommandList::getOrdersPane() {
    return m_ordersPane;
}
void KVLayerCommandList::setOrdersPane(CCNode* pane) {
    m_ordersPane = pane;
}
CCNode* KVLayerCommandList::getTabPane() {
    return m_tabPane;
}
// Whatever is put into this pane is removed when its tab is left, so it should hold nothing that
// has to last.
void KVLayerCommandList::setTabPane(CCNode* pane) {
    m_tabPane = pane;
}
bool KVLayerCommandList::isPreBlockReady() {
    return m_preBlockReady;
}
void KVLayerCommandList::setPreBlockReady(bool ready) {
    m_preBlockReady = ready;
}
bool KVLayerCommandList::isPreBlockStarted() {
    return m_preBlockStarted;
}
void KVLayerCommandList::setPreBlockStarted(bool started) {
    m_preBlockStarted = started;
}
int KVLayerCommandList::getResultLineWidth() {
    return m_resultLineWidth;
}
void KVLayerCommandList::setResultLineWidth(int width) {
    m_resultLineWidth = width;
}
