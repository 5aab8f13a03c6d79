/*
 * Lists the mission items held in the game database as a grid of cards and turns a touch on a card
 * into a route on the region map. The rows are read once, in init, and the grid then calls back
 * for each card by index, so the array and its count must stay in step while the screen lives. A
 * touch goes from the item to its mission's steps, takes the first one that qualifies, and has the
 * region map plan a route there. With no items, a centred label is added over the empty grid.
 */
#include "game/status/KVStatusMissionItemList.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kItemWidth = 450;
constexpr int kItemHeight = 220;

}  // namespace

KVStatusMissionItemList* KVStatusMissionItemList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusMissionItemList();
    // init runs before autorelease, so a failed screen is still owned here alone and can be
    // deleted directly.
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVStatusMissionItemList::~KVStatusMissionItemList() {
    CC_SAFE_RELEASE(m_items);
}

bool KVStatusMissionItemList::init(engine::CCObject*, KVRegionMap* regionMap) {
    if (!initBook(regionMap)) {
        return false;
    }
    m_items = getGameDb()->readGameMissionItems();
    // Keeps the rows alive past this call, since the cards and touches index into them later; the
    // destructor's release balances it.
    m_items->retain();
    m_itemCount = static_cast<int>(m_items->count());
    const CCSize size = getContentSize();
    CCSize viewSize(0, 0);
    m_gridView = makeGridPanel(size, this, this, this, "MISSION CARGO", CCSize(kItemWidth, kItemHeight),
                               CCSize(150, 57), CCSize(150, 57), CCSize(564, 57), viewSize);
    m_gridView->setItemCount(m_itemCount);
    // The count is set before the reload, and the offset is read only after it, once the grid has
    // been laid out from that count.
    m_gridView->reloadData();
    m_savedOffset = static_cast<int>(m_gridView->getContentOffset().y);
    if (m_itemCount == 0) {
        m_emptyLabel = label("We are carrying no mission-related packages, passengers, or prisoners aboard our ship.",
                             -1, kKVFontBodyItalics, size.width - 200);
        m_emptyLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_emptyLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChildWithZ(m_emptyLabel, 0);
    }
    addBookControls();
    return true;
}

std::string KVStatusMissionItemList::carrierText(const KVEGameMissionItemModel& item) {
    // The same faction on both sides means there is no opponent to name: ids 4 and 4 give "Carried
    // for" one faction, 4 and 7 give "Carried for" the first "against" the second.
    if (item.getFactionId() == item.getAgainstFactionId()) {
        return rowFormat("Carried for %s", factionName(item.getFactionId()));
    }
    return rowFormat("Carried for %s against %s", factionName(item.getFactionId()),
                     factionName(item.getAgainstFactionId()));
}

const char* KVStatusMissionItemList::itemIcon(int itemType) {
    switch (itemType) {
    case 2:
        return "icon_cargo_mission_passenger.png";
    case 3:
        return "icon_cargo_mission_prisoner.png";
    default:
        return "icon_cargo_mission_package.png";
    }
}

engine::extension::CCScrollView* KVStatusMissionItemList::pagedView() {
    return m_gridView;
}

CCSize KVStatusMissionItemList::cellSizeForTable(engine::extension::CCTableView*) {
    // A table cell is a whole row of the grid, hence the view's full width with the height of a
    // single card.
    return CCSize(m_gridView->getViewSize().width, m_gridView->getItemSize().height);
}

engine::CCNode* KVStatusMissionItemList::itemForIndex(KVEGridView*, int index, engine::CCNode* node) {
    // An index outside the rows hands back the node it was given, which may be null.
    if (index < 0 || index >= m_itemCount) return node;
    auto* item = static_cast<KVEGameMissionItemModel*>(m_items->objectAtIndex(static_cast<unsigned int>(index)));
    const float w = kItemWidth;
    const float h = kItemHeight;
    // The name's tag stands for the whole card: the four tagged children are built together, so
    // the casts below rely on finding all of them once it is there.
    if (node == nullptr || node->getChildByTag(kKVMissionItemNameTag) == nullptr) {
        node = engine::CCNode::create();
        node->setContentSize(CCSize(w, h));
        node->addChildKeepZ(rowBackground(w, h));
        node->addChildKeepZ(rowHighlight(w, h, false));
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(itemIcon(item->getItemType()));
        icon->setScale(0.75f);  // clear of the texts that start at 86
        icon->setPosition(CCPoint(46, h / 2));
        node->addChild(icon, 1, kKVMissionItemIconTag);
        engine::CCLabelBMFont* name = titleLabel("", kKVMissionItemNameTag, w - 110);
        name->setPosition(CCPoint(86, h - 60));
        node->addChildWithZ(name, 1);
        // The texts are 340 wide (450 - 110), so from x 90 they end at 430, inside the card.
        engine::CCLabelBMFont* desc = label("", kKVMissionItemDescTag, kKVFontBodySmallBlue, w - 110);
        desc->setAnchorPoint(CCPoint(0, 1));
        desc->setPosition(CCPoint(90, h - 120));
        node->addChildWithZ(desc, 1);
        engine::CCLabelBMFont* carrier = label("", kKVMissionItemCarrierTag, kKVFontBodySmallWhite, w - 110);
        carrier->setAnchorPoint(CCPoint(0, 1));
        carrier->setPosition(CCPoint(90, h - 70));
        node->addChildWithZ(carrier, 1);
    }
    // Runs for new and reused cards alike, so a recycled card loses the previous item's texts and
    // icon.
    static_cast<engine::CCLabelBMFont*>(node->getChildByTag(kKVMissionItemNameTag))
        ->setString(item->getItemName().c_str());
    static_cast<engine::CCLabelBMFont*>(node->getChildByTag(kKVMissionItemDescTag))
        ->setString(item->getItemDesc().c_str());
    static_cast<engine::CCLabelBMFont*>(node->getChildByTag(kKVMissionItemCarrierTag))
        ->setString(carrierText(*item).c_str());
    setSpriteImage(static_cast<engine::CCSprite*>(node->getChildByTag(kKVMissionItemIconTag)),
                   itemIcon(item->getItemType()), true);
    return node;
}

void KVStatusMissionItemList::itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    if (index < 0 || index >= m_itemCount) return;
    auto* item = static_cast<KVEGameMissionItemModel*>(m_items->objectAtIndex(static_cast<unsigned int>(index)));
    engine::CCArray* steps = getGameDb()->readGameMissionStepsByMission(item->getMissionId(), 1);
    KVEGameMissionStepModel* current = nullptr;
    // The loop ends at the first step whose value is 2, so the order of the rows decides between
    // several.
    for (unsigned int i = 0; i < steps->count() && current == nullptr; ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getCharacterKnows() == 2) current = step;
    }
    // Without such a step the touch does nothing: the route stays as it was and no toast shows.
    if (current == nullptr) return;
    const int quadrants = mapOf()->planRoute(current->getQuadId(), current->getWorldId(), 0);
    mapOf()->navigateToWaypoint(false);
    // The count includes the starting quadrant, so 3 reads as "2 Jumps Away", while 1 or less
    // gives the local text.
    showToast(quadrants > 1 ? rowFormat("Plotted Route to System %d Jumps Away", quadrants - 1)
                            : std::string("Plotted Route within Quadrant to local System"));
}
