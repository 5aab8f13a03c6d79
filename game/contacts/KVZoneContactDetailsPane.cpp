// The contact details screen's right-hand pane: the "Offered Services" grid
// of tiles, the panel that replaces it when a tile is tapped, and the level
// track the panels show.
#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/contacts/KVContactGradeService.h"
#include "game/contacts/KVContactPardonService.h"
#include "game/contacts/KVContactRecruitService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVContactStoryHooks.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/ContactServiceTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/lists/KVEGridView.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

// Of the nodes under node that carry the tag, the one that stands highest
// (the first of a pane's rows); null when none does.
engine::CCNode* highestTagged(engine::CCNode* node, int tag) {
    // Depth-first search: a child that carries the tag stands for its whole branch, and the search
    // goes below only those that don't. Nodes in different branches have unrelated local
    // coordinates, so heights are compared in world space. On equal heights the one found first
    // stays.
    engine::CCNode* highest = nullptr;
    engine::CCArray* children = node->getChildren();
    // A node without children may have no array at all, so the loop tests for null before it reads
    // the count. Such a leaf returns null to the level above.
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        engine::CCNode* found = child->getTag() == tag ? child : highestTagged(child, tag);
        if (found != nullptr && (highest == nullptr || found->convertToWorldSpace(CCPoint(0, 0)).y >
                                                           highest->convertToWorldSpace(CCPoint(0, 0)).y)) {
            highest = found;
        }
    }
    return highest;
}

constexpr float kPaneTileHeight = 252;
constexpr float kPaneTileSpacing = 10;
// Decides the column count in buildPane, before the spacing is taken off. A grid 800 wide gives
// 800 / 262 = 3 columns, and each item then measures 800 / 3 - 10, about 257.
constexpr float kPaneTileMinWidth = 262;
constexpr int kPaneIconTag = 124;
constexpr float kPaneTrackHeight = 250;
// Height of the circles' centres inside the track. The bar, the border and both lines of text are
// placed from it too.
constexpr float kPaneTrackY = 130;
// The colour the held level's figure is struck in on its gold disc.
const engine::ccColor3B kPaneTrackHeldFigure = {44, 30, 8};
// The start circle's centre; the levels stand a step apart from this on.
constexpr float kPaneTrackStartX = 50;
// Step n is centred at this value plus n times the step width, so nothing is drawn at this x
// itself.
constexpr float kPaneTrackLevelsX = 60;
// Room kept right of the last circle or arrow, short of the panel's edge.
constexpr float kPaneTrackEndRoom = 6;

// Where a text centred on a step stands to keep inside the track's width:
// the last step's name and state, as wide as a step, would run past the
// panel's frame.
float keptOnTrack(float x, engine::CCNode* text, float width) {
    // Uses the scaled width, so any fitting of the text must come before this call. On a track 600
    // wide, a text 100 wide may be centred from 50 to 544. The right-hand limit is applied last
    // and wins when the text is too wide for both.
    const float half = text->getContentSize().width * text->getScaleX() / 2;
    return std::min(std::max(x, half), width - kPaneTrackEndRoom - half);
}

// Gives null when the builder has no slice for the frame name. The size is set here because a
// nine-part slice stretches its middle and leaves the corners as drawn.
CCScale9Sprite* paneSlice(const char* frame, const engine::CCRect& insets, const CCSize& size) {
    CCScale9Sprite* slice = KVEInterfaceBuilder::frameWithInsets(frame, insets);
    if (slice != nullptr) slice->setContentSize(size);
    return slice;
}

}  // namespace

// ---- The tiles

void KVZoneContactDetails::buildServiceList() {
    // Gathers what the tiles depend on, has KVContactTileList turn it into m_tiles, then reloads
    // the grid from that list. The inputs hold only a pointer to this local, so it has to outlive
    // the build call below.
    KVContactServiceLevels standing = levels();
    KVContactTileInputs in;
    in.contact = m_contact;
    in.levels = &standing;
    in.missionsOffered = getGameDb()->countGameMissionsPendingIncludeStory(m_contact->getId());
    KVEMapQuadrantModel* quadrant = m_map->getCurrentQuadrant();
    // The resource lookup is made only for a contact whose offer is rare goods and while the map
    // has a current quadrant. An id of -1 counts as no resource, like a null result.
    if (m_contact->getOfferService() == KVContactServiceRareGoods && quadrant != nullptr) {
        KVEMapResourceQuadrantModel* resource = getGameDb()->readMapResourceQuadrant(quadrant->getId());
        in.quadrantHasRareGoods = resource != nullptr && resource->getId() != -1;
    }
    const KVContactStoryBlock story = storyHooks().storyTile(m_forcedStoryBlockId);
    in.storyBlockId = story.blockId;
    in.storyBlockName = story.name;
    in.recruitKinds = m_contact->recruitKindsText(getDataDb());
    m_tiles = KVContactTileList::build(in);
    int missionsIndex = -1;
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i].kind == KVContactServiceMissions) missionsIndex = static_cast<int>(i);
    }
    // The count is compared and remembered only while a Missions tile is in the list. If offers go
    // from 2 to 5 while there is no such tile, the stored 2 stays and the change shows once the
    // tile is back.
    const bool changed = missionsIndex != -1 && in.missionsOffered != m_offeredMissionCount;
    if (missionsIndex != -1) m_offeredMissionCount = in.missionsOffered;
    // The pane's nodes are made on the first call only; later calls refill the same grid. This has
    // to come before the grid is used below.
    if (!m_layoutBuilt) {
        buildPane();
        m_layoutBuilt = true;
    }
    // The count goes in before the reload so that the grid asks for cells that match the new
    // m_tiles.
    m_serviceGrid->setItemCount(static_cast<int>(m_tiles.size()));
    m_serviceGrid->reloadData();
    m_gridScrollOffset = static_cast<int>(m_serviceGrid->getContentOffset().y);
    if (changed) sparkleMissionsTile(missionsIndex);
    // Kept for makeLevelTrack, which measures a shortfall in effective reputation against this
    // stored value.
    m_effectiveRep = m_contact->computeEffectiveRep(m_factionRank->getRep());
    rebuildCreditTray();
}

// Builds the fixed nodes once, layered by z: body 0, inner frame 1, grid 2, title box 4, title 5,
// close button 6. showPanelInPane later puts its blocker at 1 and the scroll view at 10, above
// them all.
void KVZoneContactDetails::buildPane() {
    const float x0 = m_paneOrigin.x;
    const float y0 = m_paneOrigin.y;
    const float pw = m_paneSize.width;
    const float ph = m_paneSize.height;
    const float top = std::max(ph, 640.0f);
    // Panels are narrower than the grid by 45; makeLevelTrack takes this as the full width of its
    // track.
    m_panelWidth = static_cast<int>(m_gridSize.width - 45);
    if (CCScale9Sprite* body = paneSlice("ui_table4_body.png", engine::CCRect(145, 110, 10, 10), m_paneSize)) {
        body->setAnchorPoint(CCPoint(0, 0));
        body->setPosition(m_paneOrigin);
        addChildWithZ(body, 0);
    }
    m_paneTitleLabel = label("Offered Services", kKVContactPaneTitleTag, kKVFontTableTitle, 0);
    m_paneTitleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_paneTitleLabel->setPosition(CCPoint(x0 + pw / 2, y0 + ph - 26));
    addChildWithZ(m_paneTitleLabel, 5);
    // 273 is also the least width setPaneTitle gives the box, so the two values belong together.
    m_paneTitleBox = paneSlice("ui_table4_titlebox.png", engine::CCRect(100, 30, 50, 10), CCSize(273, 52));
    if (m_paneTitleBox != nullptr) {
        m_paneTitleBox->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_paneTitleBox->setPosition(m_paneTitleLabel->getPosition());
        addChildWithZ(m_paneTitleBox, 4);
    }
    (void)top;
    // The frame is 4 wider and 6 higher than the grid, which sits 2 in and 3 up from its corner.
    // showPanelInPane repeats this size and place for the blocker, so a change here must be made
    // there too.
    if (CCScale9Sprite* inner = paneSlice("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10),
                                          CCSize(m_gridSize.width + 4, m_gridSize.height + 6))) {
        inner->setAnchorPoint(CCPoint(0, 0));
        inner->setPosition(CCPoint(x0 + 24, y0 + 46));
        addChildWithZ(inner, 1);
    }
    engine::CCMenuItemSprite* close =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneContactDetails::onCloseTapped));
    m_paneCloseMenu = engine::CCMenu::create(close, nullptr);
    m_paneCloseMenu->setPosition(CCPoint(pw + x0 - 24, y0 + ph - 11));
    // Hidden until a panel opens; showPanelInPane and closeServicePanel switch it.
    m_paneCloseMenu->setVisible(false);
    addChildWithZ(m_paneCloseMenu, 6);
    // At least one column is kept, so a grid narrower than the least tile width doesn't lead to a
    // division by zero on the next line.
    const int columns = std::max(1, static_cast<int>(m_gridSize.width / kPaneTileMinWidth));
    const CCSize item(m_gridSize.width / columns - kPaneTileSpacing, kPaneTileHeight);
    m_serviceGrid = KVEGridView::create(this, CCSize(m_gridSize.width, m_gridSize.height), columns, item, 5, 0);
    m_serviceGrid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    m_serviceGrid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    m_serviceGrid->setDelegate(this);
    m_serviceGrid->setPosition(CCPoint(x0 + 26, y0 + 49));
    addChildWithZ(m_serviceGrid, 2);
}

engine::CCSize KVZoneContactDetails::cellSizeForTable(engine::extension::CCTableView*) {
    // The size of a table row, not of one tile: the full grid width, and 252 + 10 = 262 high so
    // that rows stand apart.
    return CCSize(m_gridSize.width, kPaneTileHeight + kPaneTileSpacing);
}

// The grid may hand back a node it used before. That node is emptied and filled again, or the old
// tile would show through the new one. An index outside m_tiles returns the node untouched, which
// may be null.
engine::CCNode* KVZoneContactDetails::itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) {
    if (index < 0 || index >= static_cast<int>(m_tiles.size())) return node;
    const CCSize size = grid->getItemSize();
    if (node == nullptr) {
        node = engine::CCNode::create();
    } else {
        node->removeAllChildren(true);
    }
    node->setContentSize(size);
    node->addChildKeepZ(makeTileCell(m_tiles[index], size));
    return node;
}

// Lays the tile out from its top edge down, except the subtitle, which stands on the bottom. At a
// height of 252 the icon hangs from 242, the title from 178 and the text from 128.
engine::CCNode* KVZoneContactDetails::makeTileCell(const KVContactTile& tile, const CCSize& size) {
    const float w = size.width;
    const float h = size.height;
    engine::CCNode* cell = engine::CCNode::create();
    cell->setContentSize(size);
    cell->addChildKeepZ(rowBackground(w, h));
    // A missing icon frame leaves the tile without a picture; the texts keep their places.
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(tile.icon.c_str())) {
        icon->setAnchorPoint(CCPoint(0.5f, 1));
        icon->setPosition(CCPoint(w / 2, h - 10));
        icon->setTag(kPaneIconTag);
        cell->addChildKeepZ(icon);
    }
    engine::CCLabelBMFont* title = label(tile.title.c_str(), 201, kKVFontModalTitle, 0);
    KVEInterfaceBuilder::fitLabelToWidth(title, w - 10);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(w / 2, h - 74));
    cell->addChildKeepZ(title);
    // Wrapped at 40 less than the tile's width and set 20 in from the left, which leaves an equal
    // margin on the right.
    engine::CCLabelBMFont* text = bodyLabel(tile.text, 202, w - 40);
    text->setAnchorPoint(CCPoint(0, 1));
    text->setPosition(CCPoint(20, h / 2 + 2));
    cell->addChildKeepZ(text);
    const std::string subtitle = KVContactTileList::subtitle(tile);
    if (!subtitle.empty()) {
        engine::CCLabelBMFont* sub = label(subtitle.c_str(), 203, kKVFontBodySmallBlue, 0);
        KVEInterfaceBuilder::fitLabelToWidth(sub, w - 20);
        sub->setAnchorPoint(CCPoint(0.5f, 0));
        sub->setPosition(CCPoint(w / 2, 10));
        cell->addChildKeepZ(sub);
    }
    return cell;
}

void KVZoneContactDetails::itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell*, int index) {
    // The index is held against both the grid's count and m_tiles, since it is m_tiles that is
    // read below.
    if (index < 0 || index >= grid->getItemCount() || index >= static_cast<int>(m_tiles.size())) return;
    playSfx1();
    showServicePanel(m_tiles[index].kind);
}

// A sparkle runs once around the Missions tile when its offers changed.
void KVZoneContactDetails::sparkleMissionsTile(int index) {
    engine::CCSprite* sparkle = engine::CCSprite::createWithSpriteFrameName("hwjump_stars2.png");
    if (sparkle == nullptr || m_serviceGrid == nullptr) return;
    const CCSize item = m_serviceGrid->getItemSize();
    const int columns = std::max(1, m_serviceGrid->getColumns());
    const float x = m_serviceGrid->getPositionX() + item.width * static_cast<float>(index % columns);
    const float y = m_serviceGrid->getPositionY() + m_gridSize.height;
    sparkle->setPosition(CCPoint(x, y));
    addChildWithZ(sparkle, 100);
    // The four moves add up to nothing, so the sparkle ends where it began after 0.3 + 0.4 + 0.3 +
    // 0.4 = 1.4 seconds. The closing call takes it off the screen; otherwise each change of offers
    // would leave one more sprite behind.
    sparkle->runAction(engine::CCSequence::create(
        engine::CCMoveBy::create(0.3f, CCPoint(item.width, 0)),
        engine::CCMoveBy::create(0.4f, CCPoint(0, -item.height)),
        engine::CCMoveBy::create(0.3f, CCPoint(-item.width, 0)),
        engine::CCMoveBy::create(0.4f, CCPoint(0, item.height)),
        engine::CCCallFunc::create(sparkle, callfunc_selector(engine::CCNode::removeFromParent)), nullptr));
}

// ---- Panels

std::string KVZoneContactDetails::getPaneTitle() const {
    return m_paneTitleLabel != nullptr ? m_paneTitleLabel->getString() : std::string();
}

void KVZoneContactDetails::setPaneTitle(const std::string& text) {
    // The label exists only after buildPane; before that the call does nothing.
    if (m_paneTitleLabel == nullptr) return;
    m_paneTitleLabel->setString(text.c_str());
    if (m_paneTitleBox != nullptr) {
        // The box follows the scaled width of the title with 100 to spare, but never shrinks below
        // 273. A title 150 wide keeps 273, one 200 wide gets 300. The height stays as it was.
        const float width = m_paneTitleLabel->getContentSize().width * m_paneTitleLabel->getScale();
        m_paneTitleBox->setContentSize(CCSize(std::max(width + 100, 273.0f), m_paneTitleBox->getContentSize().height));
    }
}

// True means that a panel now stands in the pane. Missions and story blocks open by calls of their
// own and return false, with the grid left as it is.
bool KVZoneContactDetails::showServicePanel(int service) {
    if (service == KVContactServiceMissions) {
        openMissionOffers();
        return false;
    }
    if (service == KVContactServiceStory) {
        // The block's id travels in the value of the story tile, so the story opens only if the
        // current list has such a tile; -1 stands for none.
        int blockId = -1;
        for (const KVContactTile& tile : m_tiles) {
            if (tile.kind == KVContactServiceStory) blockId = tile.value;
        }
        if (blockId != -1) openStoryBlock(blockId);
        return false;
    }
    engine::CCNode* panel = buildPanel(service);
    if (panel == nullptr) return false;
    showPanelInPane(panel);
    return true;
}

// Makes the panel node for a service but doesn't place it; showServicePanel passes the result to
// showPanelInPane. A null result leaves the pane unchanged there.
engine::CCNode* KVZoneContactDetails::buildPanel(int service) {
    switch (service) {
    case KVContactServiceKnownDetails:
        setPaneTitle("Known Details");
        return showKnownDetails();
    case KVContactServiceDiscount:
        return showDiscountPanel();
    case KVContactServiceWeaponry:
    case KVContactServiceSpecialistGear:
    case KVContactServiceCombatArmor:
    case KVContactServiceMilitaryGear:
    case KVContactServiceWingGear:
        // These five kinds share one panel, so the chosen one is written to the contact before the
        // panel is built. buildServiceList reads the same field when it decides whether to look up
        // rare goods.
        m_contact->setOfferService(service);
        return showEquipmentPanel();
    // Rumors, introductions, trait reconditioning, rare goods, black market
    case KVContactServiceBlackMarket:
        return showBlackMarketPanel();
    case KVContactServiceIntroductions:
        return showIntroductionsPanel();
    case KVContactServiceRareGoods:
        return showRareGoodsPanel();
    case KVContactServiceTraitConditioning:
        return showReconditionPanel();
    case KVContactServiceSalvageRumors:
    case KVContactServiceEconomicRumors:
    case KVContactServiceRecruitmentRumors:
        return showRumorPanel(service);
    // Military rank, edict, trade permit, pardon and recruit services
    case KVContactServiceEdict:
    case KVContactServiceRank:
    case KVContactServicePermit:
        // The service object is a temporary that ends with this statement. The node it returns
        // must not keep a reference to it, only to this screen. The same goes for the pardon and
        // recruit services below.
        return KVContactGradeService(*this).showPanel(service);
    case KVContactServicePardon:
        return KVContactPardonService(*this).showPanel();
    case KVContactServiceRecruit:
        return KVContactRecruitService(*this).showPanel();
    case KVContactServiceSellIntel:
        return showSellIntelPanel(1);
    case KVContactServiceSellScience:
        return showSellIntelPanel(2);
    default:
        // An unlisted service still gets a panel, so a tap on its tile is answered.
        return showNothingOfferedPanel(service);
    }
}

// The panel scrolls in the grid's place, over a blocker that covers the
// hidden grid.
void KVZoneContactDetails::showPanelInPane(engine::CCNode* panel) {
    // Any blocker from an earlier panel goes first, so that opening one panel straight after
    // another doesn't stack them.
    removeChildByTag(kKVContactTapBlockerTag, true);
    const CCSize inner(m_gridSize.width + 4, m_gridSize.height + 6);
    // One picture for each state of the menu item. They can't share a sprite, because a node has
    // only one parent.
    CCScale9Sprite* images[3];
    for (CCScale9Sprite*& image : images) {
        image = paneSlice("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10), inner);
    }
    auto* blockerItem = engine::CCMenuItemSprite::create(images[0], images[1], images[2], nullptr, nullptr);
    // A frame, not a button: the hidden grid takes no touch, and the panel's
    // scroll view over the blocker takes every tap and drag there first.
    blockerItem->setEnabled(false);
    engine::CCMenu* blocker = engine::CCMenu::create(blockerItem, nullptr);
    // A menu item is placed by its centre, so this is the middle of the inner frame: its corner at
    // 24 and 46, plus half of the grid's size plus 4 and 6.
    blocker->setPosition(
        CCPoint(m_paneOrigin.x + 24 + m_gridSize.width / 2 + 2, m_paneOrigin.y + 46 + m_gridSize.height / 2 + 3));
    blocker->setTag(kKVContactTapBlockerTag);
    addChildWithZ(blocker, 1);
    m_panelOpen = true;
    m_paneCloseMenu->setVisible(true);
    m_serviceGrid->setVisible(false);
    // One container serves all panels. It is retained because the scroll view is attached to it
    // just once and it has to last from one panel to the next; only its contents are replaced.
    if (m_panelContainer == nullptr) {
        m_panelContainer = engine::CCLayer::create();
        m_panelContainer->retain();
    } else {
        m_panelContainer->removeAllChildren(true);
    }
    // The panel has no parent yet, so entering and leaving are run by hand. Whatever it lays out
    // on entering is then in place before its height is read below.
    panel->onEnter();
    panel->onExit();
    auto* linear = dynamic_cast<KVELinearLayer*>(panel);
    // A linear layer reports the summed height of its rows, any other node its content size. At
    // least 1 is used, so an empty panel doesn't give the scroll view a content of no height.
    const float height = std::max(
        linear != nullptr ? static_cast<float>(linear->getTotalHeight()) : panel->getContentSize().height, 1.0f);
    // The panel's origin goes to the top edge of the container, so rows laid out downward from it
    // fill the container from there to its bottom.
    panel->setPosition(CCPoint(0, height));
    m_panelContainer->addChildKeepZ(panel);
    m_panelContainer->setContentSize(CCSize(m_gridSize.width, height));
    m_panel = panel;
    const CCPoint at(m_paneOrigin.x + 39, m_paneOrigin.y + 46);
    // The first panel attaches the scroll view; later ones only give it the new content size and
    // reset it. The container must have its final size by now.
    if (!m_panelScrollAttached) {
        attachScrollView(m_panelContainer, m_gridSize, m_panelContainer->getContentSize(), at, this);
        m_panelScrollAttached = true;
    } else {
        resetScrollView(m_panelContainer, m_gridSize, m_panelContainer->getContentSize(), at);
    }
    if (getScrollView() != nullptr) {
        getScrollView()->setVisible(true);
        // Lower numbers are offered a touch earlier, which puts the scroll view ahead of the
        // blocker and the menus around it.
        getScrollView()->setTouchPriority(-1024);
        reorderChild(getScrollView(), 10);
        scrollOfferSheetIntoView(panel);
    }
}

// A short pane (the phone's) would open with the offer's price and buttons
// below its fold, where nothing tells the player they are: the panel opens
// scrolled just far enough to show them, the rows above a drag away.
void KVZoneContactDetails::scrollOfferSheetIntoView(engine::CCNode* panel) {
    engine::CCNode* sheet = highestTagged(panel, kKVContactOfferSheetTag);
    if (sheet == nullptr) return;
    engine::extension::CCScrollView* view = getScrollView();
    // Both values are in the container's coordinates. Scrolling moves the container down by a
    // negative offset, so the view shows it from minus that offset upward.
    const float lowest = m_panelContainer->convertToNodeSpace(sheet->convertToWorldSpace(CCPoint(0, 0))).y;
    const float shownFrom = -view->getContentOffset().y;
    // With a container 700 high in a view of 400, the offset starts at -300 and the view shows 300
    // to 700. A sheet whose origin is at 350 needs no move. One at 120 gets the offset -120, which
    // shows 120 to 520.
    if (lowest >= shownFrom) return;
    // The limit stops the view from being pushed past the bottom of its content when the sheet's
    // origin lies below zero.
    view->setContentOffset(CCPoint(0, std::min(-lowest, view->maxContainerOffset().y)), false);
}

// Reverses what showPanelInPane changed on screen. The null checks let it run before the pane or a
// scroll view exists.
void KVZoneContactDetails::closeServicePanel() {
    refreshHeader(true);
    if (m_panelScrollAttached && getScrollView() != nullptr) {
        getScrollView()->setVisible(false);
        // Back from 10 to the low layer, now that the grid is to be on top again.
        reorderChild(getScrollView(), 1);
    }
    if (m_paneCloseMenu != nullptr) m_paneCloseMenu->setVisible(false);
    removeChildByTag(kKVContactTapBlockerTag, true);
    setPaneTitle("Offered Services");
    if (m_serviceGrid != nullptr) m_serviceGrid->setVisible(true);
    // Only the pointer is dropped. The node stays a child of the hidden container until the next
    // panel clears it out.
    m_panel = nullptr;
    m_panelOpen = false;
}

// ---- The level track

engine::CCNode* KVZoneContactDetails::makeLevelTrack(int service) {
    const KVContactServiceLevels standing = levels();
    const bool compact = isCompactLayout(-1);
    const int top = KVContactServiceLevels::maxLevel(service);
    const int current = standing.currentLevel(service);
    // The track starts at the level held, or at 1 when none is held, and shows up to five levels,
    // four in the compact layout. With 3 held of 10 it shows 3 to 7.
    int first = std::max(current, 1);
    int last = std::min(first + (compact ? 3 : 4), top);
    // At the top level there is nothing ahead, so the window moves back to end there: 10 of 10
    // shows 6 to 10, or 7 to 10 when compact. With a top of 3 the larger value of 5 makes it start
    // at 1.
    if (first == top) first = compact ? std::max(last, 4) - 3 : std::max(last, 5) - 4;
    first = std::max(first, 1);
    // The levels beyond the last shown have an arrow on the next step: the
    // steps, that one too, fill the panel's width and no further.
    const float width = static_cast<float>(m_panelWidth);
    const bool more = last < top;
    engine::CCSprite* next = more ? engine::CCSprite::createWithSpriteFrameName("contact_service_next.png") : nullptr;
    // Whatever stands on the last step, arrow or circle, decides how much room its right half
    // needs.
    engine::CCSprite* widest =
        next != nullptr ? next : engine::CCSprite::createWithSpriteFrameName("contact_service_disabled.png");
    const float endHalf = widest != nullptr ? widest->getContentSize().width / 2 : 0.0f;
    const int steps = last - first + 1 + (more ? 1 : 0);
    // For a width of 600, half an arrow of 40 and six steps this is (600 - 6 - 40 - 60) / 6, cut
    // to 82. The last centre is then 60 + 6 * 82 = 552 and the arrow ends at 592, inside 594.
    // Rounding up could run past the edge.
    const int step =
        static_cast<int>((width - kPaneTrackEndRoom - endHalf - kPaneTrackLevelsX) / static_cast<float>(steps));
    engine::CCNode* track = engine::CCNode::create();
    track->setContentSize(CCSize(width, kPaneTrackHeight));
    // Returns the sprite so that the caller can add to it, or null when the frame is missing.
    auto circle = [track](const char* frame, float x) {
        engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(frame);
        if (sprite != nullptr) {
            sprite->setPosition(CCPoint(x, kPaneTrackY));
            track->addChildWithZ(sprite, 2);
        }
        return sprite;
    };
    if (engine::CCSprite* start = circle("contact_service_enabled.png", kPaneTrackStartX)) {
        if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(contactOptionIcon(service))) {
            icon->setScale(0.6f);
            icon->setPosition(CCPoint(start->getContentSize().width / 2, start->getContentSize().height / 2));
            start->addChildKeepZ(icon);
        }
    }
    // Counted in steps, not in points: the level held and each ready level add one, and the first
    // level with a shortfall adds a fraction. The bar's length is this times the step width.
    float progress = 0;
    bool shortfallShown = false;
    for (int level = first; level <= last; ++level) {
        const float x = kPaneTrackLevelsX + static_cast<float>(step * (level - first + 1));
        const int state = standing.levelState(service, level);
        const char* frame = "contact_service_disabled.png";
        if (level == current) {
            frame = "contact_service_owned.png";
            progress += 1;
            if (engine::CCSprite* ring = circle("tile_highlight.png", x)) {
                ring->setScale(0.9f);
                // The helper puts it on layer 2 with the circles; layer 1 sets it behind the disc
                // drawn later for this level.
                track->reorderChild(ring, 1);
                // A pause of 1.2 seconds, then one and a half turns that start slowly, over and
                // over.
                ring->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
                    engine::CCDelayTime::create(1.2f),
                    engine::CCEaseIn::create(engine::CCRotateBy::create(1.25f, 540), 2), nullptr)));
            }
        } else if (state == KVLevelReady) {
            frame = "contact_service_enabled.png";
            progress += 1;
        } else if (state == KVLevelBeyondZone || state == KVLevelBeyondContact) {
            frame = "contact_service_impossible.png";
        } else if (!shortfallShown && (state == KVLevelLacksEffectiveRep || state == KVLevelLacksInfluence ||
                                       state == KVLevelLacksPersonalRep)) {
            shortfallShown = true;
            // Starts out with effective reputation; the two branches below swap in influence or
            // personal reputation, so that all three numbers are of one kind. Level 1 has none
            // beneath it and measures from 0.
            float have = static_cast<float>(m_effectiveRep);
            float below = static_cast<float>(level > 1 ? standing.requiredEffectiveRep(service, level - 1) : 0);
            float need = static_cast<float>(standing.requiredEffectiveRep(service, level));
            if (state == KVLevelLacksInfluence) {
                have = static_cast<float>(m_contact->getInfluenceScore());
                below = static_cast<float>(level > 1 ? standing.requiredInfluence(service, level - 1) : 0);
                need = static_cast<float>(standing.requiredInfluence(service, level));
            } else if (state == KVLevelLacksPersonalRep) {
                have = static_cast<float>(m_contact->getContactRep());
                below = static_cast<float>(level > 1 ? standing.personalRepCost(service, level - 1) : 0);
                need = static_cast<float>(standing.personalRepCost(service, level));
            }
            // The part of the way from the previous level's requirement to this one's. With 250
            // held, 200 below and 400 needed it is 50 / 200 = 0.25. Equal requirements give 0
            // rather than a division by zero.
            const float share = need != below ? (have - below) / (need - below) : 0;
            // The circles are drawn over the bar, so a small share could vanish beneath one. The
            // bar therefore gets at least 58 points here: with steps of 82 that is 0.71, so 0.25
            // is raised to it while 0.9 stays.
            progress += std::max(share, 58.0f / static_cast<float>(step));
        }
        circle(frame, x);
        // For recruits the figure shown is shifted by the map's era score: level 2 with a score of
        // 3 reads 5. The level's name goes by this number, while its state and requirements go by
        // the unshifted level.
        const int number = service == KVContactServiceRecruit ? level + m_map->eraProgressScore() : level;
        engine::CCLabelBMFont* numberLabel = label(rowFormat("%d", number).c_str(), -1, kKVFontModalTitle, 0);
        numberLabel->setScale(1.3f);
        // The gold figure would not read on the gold disc of the level held:
        // there it is struck dark, as on a coin.
        if (level == current) numberLabel->setColor(kPaneTrackHeldFigure);
        numberLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        numberLabel->setPosition(CCPoint(x, kPaneTrackY));
        track->addChildWithZ(numberLabel, 3);
        engine::CCLabelBMFont* name = label(standing.levelName(service, number).c_str(), -1, kKVFontTableTitle, 0);
        // Both texts are fitted to 4 less than a step before they are placed, because keptOnTrack
        // measures their final width.
        KVEInterfaceBuilder::fitLabelToWidth(name, static_cast<float>(step) - 4);
        engine::CCLabelBMFont* stateText =
            label(standing.levelStateText(service, level, state).c_str(), -1, kKVFontBodySmallBlue, 0);
        KVEInterfaceBuilder::fitLabelToWidth(stateText, static_cast<float>(step) - 4);
        // Even levels have their texts above the circles and odd ones below, so neighbours don't
        // share a line.
        const bool above = level % 2 == 0;
        // The name stands on its line and the state hangs from one 2 lower. Above the circles that
        // is 192 and 190, below them 64 and 62.
        name->setAnchorPoint(CCPoint(0.5f, 0));
        name->setPosition(CCPoint(keptOnTrack(x, name, width), above ? kPaneTrackY + 62 : kPaneTrackY - 66));
        stateText->setAnchorPoint(CCPoint(0.5f, 1));
        stateText->setPosition(CCPoint(keptOnTrack(x, stateText, width), above ? kPaneTrackY + 60 : kPaneTrackY - 68));
        // The dimming goes by the numeric order of the level states: above 0 the name fades, above
        // 4 the figure too. Renumbering the states would change what looks out of reach. The level
        // held is never dimmed.
        if (level != current && state > 0) name->setOpacity(128);
        if (level != current && state > 4) numberLabel->setOpacity(128);
        track->addChildWithZ(name, 3);
        track->addChildWithZ(stateText, 3);
    }
    // The border runs from the start circle to the last step's circle or arrow.
    if (CCScale9Sprite* border = paneSlice("ui_progress_border.png", engine::CCRect(0, 0, 0, 0),
                                           CCSize(static_cast<float>(step * steps), 6))) {
        border->setAnchorPoint(CCPoint(0, 0.5f));
        border->setPosition(CCPoint(kPaneTrackStartX, kPaneTrackY));
        track->addChildWithZ(border, 0);
    }
    // Without progress no bar is made. With steps of 82 and a progress of 1.71 it is about 140
    // long, lying over the border and under the circles.
    if (progress > 0) {
        if (CCScale9Sprite* bar = paneSlice("ui_progress_blue.png", engine::CCRect(11, 11, 1, 2),
                                            CCSize(static_cast<float>(step) * progress, 24))) {
            bar->setAnchorPoint(CCPoint(0, 0.5f));
            bar->setPosition(CCPoint(kPaneTrackStartX, kPaneTrackY));
            track->addChildWithZ(bar, 1);
        }
    }
    // The arrow takes the last of the steps, one past the last level shown. It was made early
    // because its width went into the step.
    if (next != nullptr) {
        next->setPosition(CCPoint(kPaneTrackLevelsX + static_cast<float>(step * steps), kPaneTrackY));
        track->addChildWithZ(next, 2);
    }
    return track;
}
