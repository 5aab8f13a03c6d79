/*
 * Draws the stack of event rows at the right edge of the map and a scrolling table of past events.
 * addEvent numbers an entry, files it in the map's history and, at once or when it slides in, in
 * the map's pending list; nothing is drawn until refresh. That either rebuilds the stack or slides
 * new rows in beneath the old ones, then trims the oldest beyond the limit. Pinned entries stay
 * outside both lists and take the lowest slots. Pending list and shown rows both run newest first
 * and must stay in step, because trimming takes the last of each.
 */
#include "game/hud/KVHudEventList.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/hud/KVHudEventListCell.h"
#include "game/map/KVRegionMap.h"
#include "rules/EffectLists.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/TableRow.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverEvent.h"
#include "ui/hovers/KVHoverLateBindGenericArray.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericListItem.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;

namespace {

constexpr int kEventRowWidth = 525;
constexpr int kEventRowCompactWidth = 73;
// Rows are 50 high, so the pitch leaves a gap of 2: slot 0 stands at 106, slot 1 at 158, slot 2 at
// 210.
constexpr int kEventRowPitch = 52;
constexpr int kEventStackBase = 106;
constexpr int kEventTitleLength = 80;
constexpr int kEventCellRowTag = 1;
constexpr int kEventRowTitleTag = 3;
constexpr int kEventRowTextTag = 4;
constexpr int kEventRowBadgeTag = 5;
constexpr int kEventHistoryIconTag = 6;
const char* const kEventDefaultIcon = "icon_event_travel_good.png";

// The skill icons by skill, as the words between "icon_event_skill_" and
// the passed or failed suffix.
const std::pair<int, const char*> kEventSkillIcons[] = {
    {5, "tactics"},     {7, "pilot"},   {8, "shipops"},  {10, "repair"},     {11, "electronics"},
    {12, "navigation"}, {13, "doctor"}, {14, "command"}, {16, "intimidate"},
};

// The skill icon of a skill test's entry; "" for a skill without one.
std::string eventSkillIcon(int skill, const char* suffix) {
    // Skill 7 with "_fail" gives "icon_event_skill_pilot_fail.png", with an empty suffix
    // "icon_event_skill_pilot.png". Skill 9 is not in the table and gives "", on which rowStyle()
    // keeps the default icon.
    for (const auto& icon : kEventSkillIcons) {
        if (icon.first == skill) return std::string("icon_event_skill_") + icon.second + suffix + ".png";
    }
    return std::string();
}

// The icons of the entry kinds that always show the same one.
struct EventKindIcon {
    std::vector<int> kinds;
    const char* icon;
};
// Consulted only for kinds without a case of their own in rowStyle(); a kind that gets a case
// there no longer reaches this table.
const EventKindIcon kEventKindIcons[] = {
    {{1, 6, 10, 32}, "icon_event_travel_warning.png"},
    {{2}, "icon_event_mission_fail.png"},
    {{3, 4}, "icon_event_mission_success.png"},
    {{9}, "icon_event_levelup.png"},
    {{16}, "icon_event_trait.png"},
    {{17}, "icon_event_trait_bad.png"},
    {{33}, "icon_event_conflict_tradeban.png"},
    {{34}, "icon_event_refuel.png"},
    {{35}, "icon_event_trait_mutate.png"},
    {{38}, "icon_event_skill_repair.png"},
    {{39}, "icon_event_rtg.png"},
};

// The rumor's effect lines as list items, by the pinned entry's scope:
// 1 a zone's rumor, 2 a system's, anything else the quadrant's.
CCArray* pinnedRumorEffects(KVEShipsLogModel* entry) {
    const int scope = entry->getRefScope();
    const int rumorType = entry->getRefType();
    const std::vector<KVEEffectListLine> lines = scope == 1   ? zoneRumorEffectsList(rumorType)
                                                 : scope == 2 ? systemRumorEffectsList(rumorType)
                                                              : quadrantRumorEffectsList(rumorType);
    CCArray* items = CCArray::create();
    for (const KVEEffectListLine& line : lines) {
        items->addObject(KVEGenericListItem::create(0, line.text, line.imageName));
    }
    return items;
}

// Retains the new object before releasing the old one. When both are the same object with a single
// reference the count goes 1, 2, 1; the other order would destroy it and leave a dead pointer in
// the field. Passing null just gives up the reference.
template <class T>
void replaceHeld(T*& field, T* value) {
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

}  // namespace

// Creation ------------------------------------------------------------------

KVHudEventList* KVHudEventList::create(int unused, KVRegionMap* regionMap) {
    auto* list = new KVHudEventList();
    if (!list->init(unused, regionMap)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool KVHudEventList::init(int, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // A null map ends creation here, before anything reads it, and create() deletes the list.
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    adoptGameState(regionMap);
    m_hoverLayer = KVXHoverLayer::create();
    // Above the rows at 1 and the history at 100 and 101, so neither covers a hover.
    addChildWithZ(m_hoverLayer, 1000);
    m_cellHeight = 50;
    m_cellWidth = kEventRowWidth;
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    m_width = static_cast<int>(window.width);
    m_height = static_cast<int>(window.height);
    if (CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("textarea_bg12.png")) {
        background->setContentSize(CCSize(kEventRowWidth, 404));
        background->setAnchorPoint(CCPoint(1, 0));
        addChildWithZ(background, 0);
        m_background = background;
        // The row array is set only below, so placeBackground() has to cope with a null
        // m_shownRows; with no rows it hides the backing.
        placeBackground();
    }
    setShownRows(CCArray::create());
    setNewEntries(CCArray::create());
    // The limit covers pinned and pending entries together, as trimStack() counts them.
    m_maxRows = 7;
    return true;
}

// Gives up the four references taken through replaceHeld(). Pinned rows, backing and hover layer
// are plain pointers to child nodes and go with the node tree.
KVHudEventList::~KVHudEventList() {
    replaceHeld(m_pinnedEntry, static_cast<KVEShipsLogModel*>(nullptr));
    replaceHeld(m_secondPinnedEntry, static_cast<KVEShipsLogModel*>(nullptr));
    replaceHeld(m_shownRows, static_cast<CCArray*>(nullptr));
    replaceHeld(m_newEntries, static_cast<CCArray*>(nullptr));
}

// Properties ----------------------------------------------------------------

KVEShipsLogModel* KVHudEventList::getPinnedEntry() {
    return m_pinnedEntry;
}
void KVHudEventList::setPinnedEntry(KVEShipsLogModel* entry) {
    replaceHeld(m_pinnedEntry, entry);
}
KVEShipsLogModel* KVHudEventList::getSecondPinnedEntry() {
    return m_secondPinnedEntry;
}
void KVHudEventList::setSecondPinnedEntry(KVEShipsLogModel* entry) {
    replaceHeld(m_secondPinnedEntry, entry);
}
CCArray* KVHudEventList::getShownRows() {
    return m_shownRows;
}
void KVHudEventList::setShownRows(CCArray* rows) {
    replaceHeld(m_shownRows, rows);
}
int KVHudEventList::getLastShownId() {
    return m_lastShownId;
}
void KVHudEventList::setLastShownId(int id) {
    m_lastShownId = id;
}
CCArray* KVHudEventList::getNewEntries() {
    return m_newEntries;
}
void KVHudEventList::setNewEntries(CCArray* entries) {
    replaceHeld(m_newEntries, entries);
}
CCNode* KVHudEventList::getPinnedRow() {
    return m_pinnedRow;
}
// Not retained: the row lives by being a child of this layer, so the pointer must be cleared when
// the row is removed, as rebuildStack() does.
void KVHudEventList::setPinnedRow(CCNode* row) {
    m_pinnedRow = row;
}
CCNode* KVHudEventList::getSecondPinnedRow() {
    return m_secondPinnedRow;
}
void KVHudEventList::setSecondPinnedRow(CCNode* row) {
    m_secondPinnedRow = row;
}
CCNode* KVHudEventList::getBackground() {
    return m_background;
}
void KVHudEventList::setBackground(CCNode* background) {
    m_background = background;
}
KVXHoverLayer* KVHudEventList::getHoverLayer() {
    return m_hoverLayer;
}
void KVHudEventList::setHoverLayer(KVXHoverLayer* layer) {
    m_hoverLayer = layer;
}
bool KVHudEventList::isAnimateNew() {
    return m_animateNew;
}
void KVHudEventList::setAnimateNew(bool animate) {
    m_animateNew = animate;
}
int KVHudEventList::getShownCount() {
    return m_shownCount;
}
void KVHudEventList::setShownCount(int count) {
    m_shownCount = count;
}
int KVHudEventList::getMaxRows() {
    return m_maxRows;
}
void KVHudEventList::setMaxRows(int rows) {
    m_maxRows = rows;
}
bool KVHudEventList::isDirty() {
    return m_dirty;
}
void KVHudEventList::setDirty(bool dirty) {
    m_dirty = dirty;
}
bool KVHudEventList::isCompact() {
    return m_compact;
}
void KVHudEventList::setCompact(bool compact) {
    m_compact = compact;
}
int KVHudEventList::getCellWidth() {
    return m_cellWidth;
}
void KVHudEventList::setCellWidth(int width) {
    m_cellWidth = width;
}
int KVHudEventList::getCellHeight() {
    return m_cellHeight;
}
void KVHudEventList::setCellHeight(int height) {
    m_cellHeight = height;
}

// Callers use the result without a null test, so the list needs a KVRegionMap behind
// getRegionMap() for as long as it is used.
KVRegionMap* KVHudEventList::runningMap() {
    return dynamic_cast<KVRegionMap*>(getRegionMap());
}

// Creates whichever of the map's two lists is missing, so after this call getEventHistory() is not
// null either, which addEvent() depends on. Index 0 of the returned list is the newest entry.
CCArray* KVHudEventList::pendingEvents() {
    KVRegionMap* map = runningMap();
    if (map->getPendingEvents() == nullptr) {
        map->setPendingEvents(CCArray::create());
    }
    if (map->getEventHistory() == nullptr) {
        map->setEventHistory(CCArray::create());
    }
    return map->getPendingEvents();
}

// Changes -------------------------------------------------------------------

void KVHudEventList::numberEntry(KVEShipsLogModel* entry) {
    KVRegionMap* map = runningMap();
    // The test comes before the number is handed out, so the limit itself is still used and the
    // entry after it gets 0. The id becomes the row's tag and marks what was last shown, so an
    // entry needs it before its row is built.
    if (map->getEventSerial() > kKVHudEventSerialLimit) {
        map->setEventSerial(0);
    }
    entry->setId(map->getEventSerial());
    map->setEventSerial(map->getEventSerial() + 1);
}

void KVHudEventList::addEvent(KVEShipsLogModel* entry, bool queueOnly) {
    if (entry == nullptr) {
        return;
    }
    CCArray* pending = pendingEvents();
    numberEntry(entry);
    CCArray* history = runningMap()->getEventHistory();
    history->addObject(entry);
    // The history grows at its end, so index 0 is the oldest entry. Removing one is enough, as
    // each call adds one.
    if (history->count() > static_cast<unsigned int>(kKVHudEventHistoryLimit)) {
        history->removeObjectAtIndex(0);
    }
    // A queued entry only goes to the front of the pending list. The next refresh() finds an
    // unfamiliar id there and rebuilds, so the row appears in place without sliding.
    if (queueOnly) {
        pending->insertObject(entry, 0);
        return;
    }
    // With animation on, slideInNewEntries() does this insert later. Doing it here as well would
    // change the front id, make refresh() rebuild with the row in it, and then slide the same
    // entry in a second time.
    if (!m_animateNew) {
        pending->insertObject(entry, 0);
    }
    m_newEntries->addObject(entry);
}

// A pinned entry gets an id for its row but enters neither the pending list nor the history. The
// dirty mark is needed because refresh() by itself notices changes only at the front of the
// pending list.
void KVHudEventList::pinEvent(KVEShipsLogModel* entry) {
    if (entry == nullptr) {
        return;
    }
    pendingEvents();
    numberEntry(entry);
    setPinnedEntry(entry);
    m_dirty = true;
    refresh();
}

// Drops the entries only; their rows stay on screen until the next refresh() rebuilds the stack.
void KVHudEventList::clearPinned() {
    setPinnedEntry(nullptr);
    setSecondPinnedEntry(nullptr);
    m_dirty = true;
}

void KVHudEventList::removeRow(CCNode* row) {
    if (row == nullptr) {
        return;
    }
    // The hover group is found by the row's tag, so it goes while the row can still be read.
    // Leaving the parent may destroy a pinned row, since no reference to it is held here.
    m_hoverLayer->removeHoverGroup(row->getTag());
    row->removeFromParentAndCleanup(true);
}

// Empties the stack and the pending list but keeps the history and the pinned entries. The row
// array is emptied after the loop, as its references keep the detached rows alive until then.
// Redrawing is left to the next refresh().
void KVHudEventList::clear() {
    for (unsigned int i = 0; i < m_shownRows->count(); ++i) {
        removeRow(static_cast<CCNode*>(m_shownRows->objectAtIndex(i)));
    }
    pendingEvents()->removeAllObjects();
    m_shownRows->removeAllObjects();
    m_newEntries->removeAllObjects();
    m_shownCount = 0;
    m_dirty = true;
}

// Goes further than clear(): the map gets two new arrays, so the history is dropped too, and the
// stack is redrawn at once. Pinned entries stay and get new rows in that redraw.
void KVHudEventList::reset() {
    for (unsigned int i = 0; i < m_shownRows->count(); ++i) {
        removeRow(static_cast<CCNode*>(m_shownRows->objectAtIndex(i)));
    }
    m_shownRows->removeAllObjects();
    runningMap()->setPendingEvents(CCArray::create());
    runningMap()->setEventHistory(CCArray::create());
    m_dirty = true;
    refresh();
}

// Layout --------------------------------------------------------------------

// The backing shows only behind rows, as tall as they stand: with none (a
// game just continued) it stood at the window's edge as an empty panel, and
// with a few, empty over them.
void KVHudEventList::placeBackground() {
    if (m_background != nullptr) {
        // Counts row nodes, not entries, so the backing fits what is on screen even after
        // clearPinned(), when the entries are gone but their rows still stand. Three rows make it
        // 52 * 3 + 40 = 196 high.
        const int rows = (m_pinnedRow != nullptr ? 1 : 0) + (m_secondPinnedRow != nullptr ? 1 : 0) +
                         (m_shownRows != nullptr ? static_cast<int>(m_shownRows->count()) : 0);
        // The backing hangs by its lower right corner. At m_width + 10 its left edge is at m_width
        // - 515, just outside the rows at m_width - 512. In compact mode m_width + 452 pushes it
        // out of the window until 525 - 452 = 73 remain, the compact row width.
        m_background->setPosition(CCPoint(static_cast<float>(m_width + (m_compact ? 452 : 10)), 89));
        m_background->setVisible(rows > 0);
        if (rows > 0) {
            m_background->setContentSize(
                CCSize(static_cast<float>(kEventRowWidth), static_cast<float>(kEventRowPitch * rows + 40)));
        }
    }
}

int KVHudEventList::pinnedCount() {
    return (m_pinnedEntry != nullptr ? 1 : 0) + (m_secondPinnedEntry != nullptr ? 1 : 0);
}

// Slots count upwards from the bottom. The row is also added to the layer here, so each row passes
// through once; later shifts are move actions.
void KVHudEventList::placeEventRow(CCNode* row, int slot) {
    const int offset = m_compact ? 60 : 512;
    row->setPosition(
        CCPoint(static_cast<float>(m_width - offset), static_cast<float>(kEventStackBase + kEventRowPitch * slot)));
    addChildWithZ(row, 1);
}

void KVHudEventList::refresh() {
    CCArray* pending = pendingEvents();
    // The newest entry is in front, so comparing one id tells whether something was queued since
    // the last drawing. Other changes need the dirty mark.
    if (pending->count() > 0 && static_cast<KVEShipsLogModel*>(pending->objectAtIndex(0))->getId() != m_lastShownId) {
        m_dirty = true;
    }
    placeBackground();
    if (m_dirty) {
        rebuildStack();
    }
    const int pinned = pinnedCount();
    // Trimming follows the rebuild, which has just brought rows and pending list in line, and
    // precedes the slide, which trims again after each row it adds.
    trimStack(pinned);
    if (m_newEntries->count() > 0) {
        slideInNewEntries(pinned);
    }
    // Placed a second time because the steps above may have changed the number of rows.
    placeBackground();
}

void KVHudEventList::rebuildStack() {
    removeRow(m_pinnedRow);
    removeRow(m_secondPinnedRow);
    // Cleared at once, as the nodes may no longer exist and placeBackground() counts these
    // pointers.
    m_pinnedRow = nullptr;
    m_secondPinnedRow = nullptr;
    for (unsigned int i = 0; i < m_shownRows->count(); ++i) {
        removeRow(static_cast<CCNode*>(m_shownRows->objectAtIndex(i)));
    }
    m_shownRows->removeAllObjects();
    int slot = 0;
    if (m_pinnedEntry != nullptr) {
        // Has to be set before buildEventRow(), which derives the icon's tag from it: 0 gives 2, 1
        // gives 102.
        m_pinnedEntry->setDisplayTag(0);
        CCNode* row = buildEventRow(m_pinnedEntry, false);
        KVHoverLateBindGenericArray* hover = KVHoverLateBindGenericArray::create(
            pinnedRumorEffects(m_pinnedEntry), m_pinnedEntry->getLogEntry(), m_pinnedEntry->getDetail(), "", -1);
        // Ties the hover to the row's tag, the value removeRow() hands to removeHoverGroup().
        hover->setGroupId(row->getTag());
        m_hoverLayer->addHover(row, hover);
        placeEventRow(row, slot++);
        m_pinnedRow = row;
    }
    if (m_secondPinnedEntry != nullptr) {
        // Slot 1 above the first pin, or slot 0 when there is none.
        m_secondPinnedEntry->setDisplayTag(slot);
        m_secondPinnedRow = buildEventRow(m_secondPinnedEntry, false);
        placeEventRow(m_secondPinnedRow, slot++);
    }
    CCArray* pending = pendingEvents();
    // The newest entry takes the lowest free slot. Rows beyond the limit are built as well and go
    // in the trimStack() that refresh() calls next.
    for (unsigned int i = 0; i < pending->count(); ++i) {
        auto* entry = static_cast<KVEShipsLogModel*>(pending->objectAtIndex(i));
        CCNode* row = buildEventRow(entry, false);
        m_shownRows->addObject(row);
        m_hoverLayer->addHover(row, KVHoverEvent::create(entry, getRegionMap()));
        placeEventRow(row, slot++);
    }
    if (pending->count() > 0) {
        m_lastShownId = static_cast<KVEShipsLogModel*>(pending->objectAtIndex(0))->getId();
    }
    // With animation off, addEvent() has already put these entries in the pending list and they
    // were drawn just now; left here, they would be slid in as second rows. With animation on they
    // still wait for that step.
    if (!m_animateNew) {
        m_newEntries->removeAllObjects();
    }
    m_shownCount = slot;
    m_dirty = false;
}

void KVHudEventList::trimStack(int pinned) {
    CCArray* pending = pendingEvents();
    // Pins are never trimmed, and the second test ends the loop when they alone exceed the limit.
    // With a limit of 7, one pin and 7 pending entries, 8 > 7 drops one and 7 > 7 stops.
    while (static_cast<int>(pending->count()) + pinned > m_maxRows && pending->count() > 0) {
        pending->removeLastObject();
        if (m_shownRows->count() > 0) {
            // Detached while the array still holds it. The entry dropped above can live on in the
            // history.
            removeRow(static_cast<CCNode*>(m_shownRows->lastObject()));
            m_shownRows->removeLastObject();
        }
    }
}

void KVHudEventList::slideInNewEntries(int pinned) {
    const int added = static_cast<int>(m_newEntries->count());
    KVRegionMap* map = runningMap();
    const float duration = m_animateNew && map->isMapSpeedDouble() ? 0.1f : 0.2f;
    // Shifts only the rows already standing, so it must come before the new ones are built. Two
    // new entries lift them by 2 * 52 = 104 and free two slots right above the pins.
    for (unsigned int i = 0; i < m_shownRows->count(); ++i) {
        auto* row = static_cast<CCNode*>(m_shownRows->objectAtIndex(i));
        row->runAction(engine::CCMoveBy::create(duration, CCPoint(0, static_cast<float>(kEventRowPitch * added))));
    }
    m_lastShownId = static_cast<KVEShipsLogModel*>(m_newEntries->objectAtIndex(0))->getId();
    CCArray* pending = pendingEvents();
    // Held here: trimming may drop an entry from the lists it lives in.
    CCArray* entries = CCArray::createWithCapacity(static_cast<unsigned int>(added));
    for (int i = 0; i < added; ++i) {
        entries->addObject(m_newEntries->objectAtIndex(static_cast<unsigned int>(i)));
    }
    for (int i = 0; i < added; ++i) {
        auto* entry = static_cast<KVEShipsLogModel*>(entries->objectAtIndex(static_cast<unsigned int>(i)));
        if (m_animateNew) {
            pending->insertObject(entry, 0);
        }
        CCNode* row = buildEventRow(entry, false);
        m_hoverLayer->addHover(row, KVHoverEvent::create(entry, getRegionMap()));
        placeEventRow(row, pinned + i);
        // Inserting in front mirrors the pending list, so the trimStack() below removes the row of
        // the very entry it drops.
        m_shownRows->insertObject(row, 0);
        trimStack(pinned);
    }
    m_newEntries->removeAllObjects();
}

// Rows ----------------------------------------------------------------------

KVHudEventList::RowStyle KVHudEventList::rowStyle(KVEShipsLogModel* entry) {
    // Every kind starts from the default look, so a case that finds no picture or skill icon
    // simply leaves it.
    RowStyle style{kEventDefaultIcon, kKVFontBodySmallWhite, kKVFontBodySmallBlue};
    const std::string picture = entry->getIconName();
    const int kind = entry->getEntryTypeId();
    switch (kind) {
    case 8:
    case 36:
    case 37:
    case 23:
    case 26:
        if (!picture.empty()) style.icon = picture;
        break;
    case 18:
        style.icon = picture.empty() ? "icon_event_travel_rumor.png" : picture;
        style.titleFont = kKVFontYellow;
        break;
    case 22:
    case 25: {
        const std::string skill = eventSkillIcon(entry->getSkillId(), "");
        if (!skill.empty()) style.icon = skill;
        break;
    }
    case 24:
    case 27: {
        // The failed counterpart of kinds 22 and 25: skill 11 gives
        // "icon_event_skill_electronics_fail.png", and the subtitle turns red even when the skill
        // has no icon.
        const std::string skill = eventSkillIcon(entry->getSkillId(), "_fail");
        if (!skill.empty()) style.icon = skill;
        style.textFont = kKVFontBodyRed;
        break;
    }
    default:
        if (const EventKindIcon* icon = rowNaming(kEventKindIcons, &EventKindIcon::kinds, kind))
            style.icon = icon->icon;
        break;
    }
    return style;
}

// The letters are joined in a fixed order, H, S or R, M, F, X, because the whole string is looked
// up as a frame name. Crew hits of 2 with a fuel cost of 5 give "icon_event_HF.png"; no effects
// give "icon_event_.png".
std::string KVHudEventList::badgeName(KVEShipsLogModel* entry) {
    std::string name = "icon_event_";
    if (entry->getCrewHits() > 0) name += "H";
    if (entry->getComponentDamage() < 0) {
        name += "S";
    } else if (entry->getComponentDamage() > 0) {
        name += "R";
    }
    if (entry->getMoraleHits() > 0) name += "M";
    if (entry->getFuelCost() > 0) name += "F";
    if (entry->getXpCrew() > 0) name += "X";
    return name + ".png";
}

// Serves the stack and, with fullWidth, the history table. History rows ignore compact mode and
// get no id as tag, since the cell gives them its own. The row is returned without an owner, so
// the caller has to add it to a parent.
CCNode* KVHudEventList::buildEventRow(KVEShipsLogModel* entry, bool fullWidth) {
    CCNode* row = CCNode::create();
    if (!fullWidth) {
        row->setTag(entry->getId());
    }
    const bool iconsOnly = m_compact && !fullWidth;
    const float width = iconsOnly ? kEventRowCompactWidth : kEventRowWidth;
    const RowStyle style = rowStyle(entry);
    CCSprite* icon = CCSprite::createWithSpriteFrameName(style.icon.c_str());
    if (icon == nullptr) {
        icon = CCSprite::createWithSpriteFrameName(kEventDefaultIcon);
    }
    if (icon != nullptr) {
        icon->setAnchorPoint(CCPoint(1, 0.5f));
        icon->setPosition(CCPoint(width - 23, 25));
        icon->setTag(fullWidth ? kEventHistoryIconTag : 100 * entry->getDisplayTag() + 2);
        // Only shrinks: an icon 80 high is scaled by 50 / 80 = 0.625, a smaller one keeps its
        // size.
        if (icon->getContentSize().height > 50) {
            icon->setScale(50 / icon->getContentSize().height);
        }
        row->addChildWithZ(icon, 0);
    }
    if (!iconsOnly) {
        CCLabelBMFont* title = label(entry->getLogEntry().substr(0, kEventTitleLength).c_str(), kEventRowTitleTag,
                                     style.titleFont.c_str(), width - 82);
        title->setAnchorPoint(CCPoint(1, 1));
        title->setPosition(CCPoint(width - 80, 47));
        title->setScale(0.96f);
        row->addChildWithZ(title, 2);
        CCLabelBMFont* text = label(entry->getSubtitle().c_str(), kEventRowTextTag, style.textFont.c_str(), 0);
        text->setAnchorPoint(CCPoint(1, 1));
        text->setPosition(CCPoint(width - 80, 25));
        text->setScale(0.96f);
        // An empty subtitle is hidden rather than left out, because the badge below is placed by
        // its width.
        text->setVisible(!entry->getSubtitle().empty());
        row->addChildWithZ(text, 2);
        const std::string badge = badgeName(entry);
        // Not every combination of letters need have a frame. For an unknown one the mark is made
        // from a stand-by frame and kept hidden.
        const bool known =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(badge.c_str()) != nullptr;
        if (CCSprite* mark = CCSprite::createWithSpriteFrameName(known ? badge.c_str() : "icon_event_X.png")) {
            mark->setAnchorPoint(CCPoint(1, 0));
            // Puts the badge to the left of the subtitle, using the subtitle's width before
            // scaling: at 200 wide its right edge is at 525 - 280 - 10 = 235.
            mark->setPosition(CCPoint(width - static_cast<int>(text->getContentSize().width + 80) - 10, 0));
            mark->setTag(kEventRowBadgeTag);
            const bool anyEffect = entry->getCrewHits() != 0 || entry->getMoraleHits() != 0 ||
                                   entry->getComponentDamage() != 0 || entry->getXpCrew() != 0 ||
                                   entry->getFuelCost() != 0;
            mark->setVisible(known && anyEffect);
            row->addChildWithZ(mark, 0);
        }
    }
    row->setContentSize(CCSize(width - 20, 50));
    return row;
}

// History -------------------------------------------------------------------

void KVHudEventList::showHistory() {
    const CCSize size(kEventRowWidth, static_cast<float>(m_height - 200));
    // Centred across the window with 100 free below and above: a window of 1280 by 720 gives x =
    // 377, halved in whole numbers, and a table 520 high.
    const CCPoint origin(static_cast<float>(static_cast<int>((m_width - kEventRowWidth) / 2)), 100);
    if (CCScale9Sprite* backing = CCScale9Sprite::createWithSpriteFrameName("ui_table1.png")) {
        backing->setContentSize(size);
        backing->setAnchorPoint(CCPoint(0, 0));
        backing->setPosition(origin);
        addChildWithZ(backing, 100);
    }
    pendingEvents();
    CCTableView* table = CCTableView::create(this, size);
    table->setDelegate(this);
    table->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    table->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    table->setPosition(origin);
    addChildWithZ(table, 101);
    // Comes last, since the layout of the cells depends on the direction and fill order set above.
    table->reloadData();
}

void KVHudEventList::scrollViewDidScroll(engine::extension::CCScrollView*) {}
void KVHudEventList::scrollViewDidZoom(engine::extension::CCScrollView*) {}
void KVHudEventList::tableCellTouched(CCTableView*, CCTableViewCell*) {}

// The history is stored oldest first and the table fills from the top, so index 0, the top cell,
// is the oldest entry. An index past the end yields an empty cell instead of a read beyond the
// array.
CCTableViewCell* KVHudEventList::tableCellAtIndex(CCTableView* table, unsigned int index) {
    CCArray* history = runningMap()->getEventHistory();
    auto* entry = history != nullptr && index < history->count()
                      ? static_cast<KVEShipsLogModel*>(history->objectAtIndex(index))
                      : nullptr;
    CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVHudEventListCell::create();
    }
    // A recycled cell gets the new entry's row in place of its old one.
    cell->removeChildByTag(kEventCellRowTag, true);
    if (entry != nullptr) {
        cell->addChild(buildEventRow(entry, true), 0, kEventCellRowTag);
    }
    return cell;
}

// Reads the same list as tableCellAtIndex(), so count and cells agree; a missing history is an
// empty table.
unsigned int KVHudEventList::numberOfCellsInTableView(CCTableView*) {
    CCArray* history = runningMap()->getEventHistory();
    return history != nullptr ? history->count() : 0;
}

// All cells share one size, 525 by 50 from init() unless the setters change it. Compact mode does
// not narrow it.
CCSize KVHudEventList::cellSizeForTable(CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

// Input ---------------------------------------------------------------------

void KVHudEventList::keyBackClicked() {}
// Both key handlers are empty, so a key that reaches them changes nothing in the list.
void KVHudEventList::keyReleased(int) {}
