/*
 * Lists the factions with the character's standing, each followed by at most one row that sums up
 * its conflicts. loadRows reads both arrays from the database, reloadRows sorts the factions and
 * weaves in the conflict rows, and tableCellAtIndex turns a row into a cell. Rows hold positions
 * in the two arrays, not models, so replacing or reordering an array calls for reloadRows before
 * cells are drawn again. Cells are recycled: the container methods build their parts once, and the
 * fill methods set everything that varies.
 */
#include "game/status/KVStatusRankList.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusListParts.h"
#include "game/status/KVStatusStoryFlags.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameStateModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVLayerHalfTableCell.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Row size in points. The containers place their parts from these two numbers, so changing one
// shifts the whole layout of both kinds of row.
constexpr int kRanksRowWidth = 500;
constexpr int kRanksRowHeight = 180;
// Releasing the key bound to this shortcut closes the list; see keyReleased.
constexpr int kRanksShortcut = 6003;
constexpr int kRanksPinState = 47;
constexpr int kRanksFilterState = 48;
constexpr int kRanksSortState = 49;
constexpr int kRanksShowHiddenState = KVStatusStoryFlags::kHiddenFactionShown;
// loadRows leaves this faction out until the game state row kRanksShowHiddenState exists.
constexpr int kRanksHiddenFaction = 12;
constexpr int kRanksMenuPriority = -1002;
// The cell's two containers and their parts.
constexpr int kRanksConflictBox = 1;
// A recycled cell can hold both boxes at once, so they need different tags; only the one that fits
// the row is visible.
constexpr int kRanksFactionBox = 2;
// Also tags the upper conflict icon in the conflict box, as kRanksTitle also tags the upper
// conflict's name. The two boxes never share a parent for these parts, so the lookups do not meet.
constexpr int kRanksBanner = 124;
constexpr int kRanksSecondIcon = 125;
constexpr int kRanksTitle = 201;
constexpr int kRanksRepLine = 202;
constexpr int kRanksFirstStanding = 204;
constexpr int kRanksFirstVersus = 210;
constexpr int kRanksSecondName = 301;
constexpr int kRanksSecondStanding = 304;
constexpr int kRanksSecondVersus = 310;
// The same number as kRanksRepLine. This works because getChildByTag looks at direct children
// only, and one part sits in the conflict box, the other in the faction box.
constexpr int kRanksExtra = 202;
// Base of three tags, 800 to 802, for rank, permit and edict in that order; the texts use 900 to
// 902 in the same way.
constexpr int kRanksBadgeIcon = 800;
constexpr int kRanksBadgeText = 900;

// What a row carries, by the item's fields.
int ranksKind(const KVEGenericTableItem& row) {
    return row.getType();
}
// A position in m_factions for a faction row and in m_conflicts for a conflict row, so the kind
// must be known before it is used.
int ranksIndex(const KVEGenericTableItem& row) {
    return row.getValue1();
}
// On a conflict row this is the faction it is listed under, which may be either side of the
// conflict.
int ranksFaction(const KVEGenericTableItem& row) {
    return row.getRefId();
}

KVEGenericTableItem* ranksRow(int kind, int index, int factionId) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setType(kind);
    row->setValue1(index);
    row->setRefId(factionId);
    return row;
}

}  // namespace

KVStatusRankList::KVStatusRankList() {
    setPinStateType(kRanksPinState);
    setFilterStateType1(kRanksFilterState);
    setSortStateType(kRanksSortState);
    // Highest reputation first, set here so that a key is in place before init loads the rows.
    setSortKey(kSortRep);
}

KVStatusRankList::~KVStatusRankList() {
    CC_SAFE_RELEASE(m_conflicts);
    CC_SAFE_RELEASE(m_factions);
}

KVStatusRankList* KVStatusRankList::create(int mode, int context, KVRegionMap* regionMap) {
    auto* list = new KVStatusRankList();
    if (list->init(mode, context, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

bool KVStatusRankList::init(int mode, int context, KVRegionMap* regionMap) {
    if (!engine::CCLayer::init() || regionMap == nullptr) return false;
    adoptGameState(regionMap);
    m_context = context;
    setRowHeight(kRanksRowHeight);
    setRowWidth(kRanksRowWidth);
    initHalfTable(mode, "Factions and Conflicts",
                  "No Factions in this filter scope. That is very worrisome. Are you alone?");
    // Read before loadRows below, which filters by it. It is read once, so a list already open
    // keeps its answer.
    m_showHiddenFaction = getGameDb()->readGameState(kRanksShowHiddenState)->getId() != -1;

    engine::CCNode* actions = KVStatusListParts::actionNode(*this, mode == 1);
    engine::CCMenu* filters = KVStatusListParts::filterRow(
        *this, {{"btn_table9_filter_all_normal", 1}, {"btn_table9_filter_local_normal", 2}}, 6, kRanksMenuPriority);
    engine::CCNode* filterNode = KVStatusListParts::holder(filters, 120, 60);
    // Five sort buttons in two rows, three above and two below, set equally far from 55, the
    // middle of the 110 high node.
    engine::CCNode* sortNode = engine::CCNode::create();
    sortNode->setContentSize(CCSize(180, 110));
    engine::CCMenu* top = KVStatusListParts::sortRow(*this, {{"btn_table9_sort_distance_normal", kSortId},
                                                             {"btn_table9_sort_rep_normal", kSortRep},
                                                             {"btn_table9_sort_replow_normal", kSortRepLow}});
    top->setPosition(CCPoint(90, 55 + KVStatusListParts::kSortRowsApart / 2));
    sortNode->addChildKeepZ(top);
    engine::CCMenu* bottom = KVStatusListParts::sortRow(
        *this, {{"btn_table9_sort_name_az_normal", kSortName}, {"btn_table9_sort_type_normal", kSortType}});
    bottom->setPosition(CCPoint(90, 55 - KVStatusListParts::kSortRowsApart / 2));
    sortNode->addChildKeepZ(bottom);
    setDropdownContents(actions, filterNode, sortNode);
    loadRows(false);
    return true;
}

// ---- Rows

void KVStatusRankList::setConflicts(engine::CCArray* conflicts) {
    // The new array is retained before the old one is released, so that setting the array already
    // held cannot destroy it in between. setFactions keeps the same order.
    CC_SAFE_RETAIN(conflicts);
    CC_SAFE_RELEASE(m_conflicts);
    m_conflicts = conflicts;
}

void KVStatusRankList::setFactions(engine::CCArray* factions) {
    CC_SAFE_RETAIN(factions);
    CC_SAFE_RELEASE(m_factions);
    m_factions = factions;
}

// Null for an index outside the array, and for any index while no array is set. The index is
// checked as an int before the cast, since -1 would turn into a huge unsigned number.
KVECharacterRankModel* KVStatusRankList::factionAt(int index) {
    if (m_factions == nullptr || index < 0 || index >= static_cast<int>(m_factions->count())) return nullptr;
    return static_cast<KVECharacterRankModel*>(m_factions->objectAtIndex(static_cast<unsigned int>(index)));
}

// fillConflict relies on the null for -1: that is how a faction with one conflict leaves its
// second slot empty.
KVEGameConflictModel* KVStatusRankList::conflictAt(int index) {
    if (m_conflicts == nullptr || index < 0 || index >= static_cast<int>(m_conflicts->count())) return nullptr;
    return static_cast<KVEGameConflictModel*>(m_conflicts->objectAtIndex(static_cast<unsigned int>(index)));
}

KVEGenericTableItem* KVStatusRankList::rowAt(int index) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) return nullptr;
    return static_cast<KVEGenericTableItem*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

void KVStatusRankList::loadRows(bool keepOffset) {
    KWGGameDb* db = getGameDb();
    engine::CCArray* factions = db->readCharacterRanks();
    setConflicts(db->readGameConflicts());
    if (!m_showHiddenFaction) {
        // Walks backwards because fastRemoveObjectAtIndex fills the gap with the last item. With
        // five entries and a match at 1, the item from 4 moves to 1; it was checked already, and
        // the walk goes on at 0. The order this upsets is set right by the sort in reloadRows.
        for (int i = static_cast<int>(factions->count()) - 1; i >= 0; --i) {
            auto* rank = static_cast<KVECharacterRankModel*>(factions->objectAtIndex(static_cast<unsigned int>(i)));
            if (rank->getFactionId() == kRanksHiddenFaction) {
                factions->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
            }
        }
    }
    // Both arrays must be in place before reloadRows, which stores positions in them.
    setFactions(factions);
    reloadRows(keepOffset, true);
}

// Strict order for std::sort. Equal values fall through to the faction id, which keeps the result
// the same on each reload, since std::sort does not preserve the order of equals. kSortId has no
// case of its own and uses that last line directly.
bool KVStatusRankList::rowBefore(int key, const KVEGenericTableItem& a, const KVEGenericTableItem& b) {
    switch (key) {
    case kSortType:
        if (a.getValue3() != b.getValue3()) return a.getValue3() < b.getValue3();
        break;
    case kSortName:
        if (const int order = KVStatusListParts::nameOrder(a.getTitle(), b.getTitle())) return order < 0;
        break;
    case kSortRep:
        // Descending: a reputation of 120 comes before 45, and 45 before -30. kSortRepLow below
        // turns this round.
        if (a.getValue2() != b.getValue2()) return a.getValue2() > b.getValue2();
        break;
    case kSortRepLow:
        if (a.getValue2() != b.getValue2()) return a.getValue2() < b.getValue2();
        break;
    default:
        break;
    }
    return ranksFaction(a) < ranksFaction(b);
}

void KVStatusRankList::reloadRows(bool keepOffset, bool) {
    getHoverLayer()->removeHoverGroup(0);
    std::vector<KVEGenericTableItem*> factions;
    for (unsigned int i = 0; m_factions != nullptr && i < m_factions->count(); ++i) {
        auto* rank = static_cast<KVECharacterRankModel*>(m_factions->objectAtIndex(i));
        // The position is stored before sorting, so it still finds the right model in m_factions
        // wherever the row ends up.
        KVEGenericTableItem* row = ranksRow(kRowFaction, static_cast<int>(i), rank->getFactionId());
        row->setTitle(rank->getFactionName());
        // Title and values 2 and 3 are copies for rowBefore to compare; the cells read the model
        // itself.
        row->setValue2(rank->getRep());
        row->setValue3(rank->getFactionType());
        factions.push_back(row);
    }
    const int key = getSortKey();
    // With a key outside these five the rows stay in the order of m_factions.
    const bool sorted = key == kSortType || key == kSortName || key == kSortId || key == kSortRep || key == kSortRepLow;
    if (sorted) {
        std::sort(factions.begin(), factions.end(),
                  [key](KVEGenericTableItem* a, KVEGenericTableItem* b) { return rowBefore(key, *a, *b); });
    }
    engine::CCArray* rows = engine::CCArray::create();
    for (KVEGenericTableItem* row : factions) {
        rows->addObject(row);
        // Stops at the first conflict that has the faction on either side, so a faction gets one
        // conflict row at most and conflictSummary finds the others. A conflict between factions 3
        // and 5 can appear twice, under each of them.
        for (unsigned int c = 0; m_conflicts != nullptr && c < m_conflicts->count(); ++c) {
            auto* conflict = static_cast<KVEGameConflictModel*>(m_conflicts->objectAtIndex(c));
            if (conflict->getFactionId() == ranksFaction(*row) || conflict->getFactionId2() == ranksFaction(*row)) {
                rows->addObject(ranksRow(kRowConflict, static_cast<int>(c), ranksFaction(*row)));
                break;
            }
        }
    }
    setRows(rows);
    setRowCount(static_cast<int>(rows->count()));
    // The selection is a row position, which may belong to another row after sorting, so it is
    // dropped.
    setSelectedRow(-1);
    // Last, once the new rows and their count are set, as the table asks for cells by the new
    // indexes.
    KVLayerHalfTable::reloadRows(keepOffset, true);
}

// Expects firstIndex to be the faction's first conflict, as reloadRows stores it, and looks only
// behind it. For conflicts at 2, 5, 7 and 9 the result is first 2, second 5 and extra 2; for a
// single one, second stays -1 and extra 0.
KVStatusRankList::ConflictSummary KVStatusRankList::conflictSummary(int firstIndex, int factionId) {
    ConflictSummary summary{firstIndex, -1, 0};
    for (int c = firstIndex + 1; m_conflicts != nullptr && c < static_cast<int>(m_conflicts->count()); ++c) {
        KVEGameConflictModel* conflict = conflictAt(c);
        if (conflict->getFactionId() != factionId && conflict->getFactionId2() != factionId) continue;
        if (summary.second == -1) {
            summary.second = c;
        } else {
            ++summary.extra;
        }
    }
    return summary;
}

std::string KVStatusRankList::standingText(const KVEGameConflictModel& conflict) {
    return KVStatusListParts::leaderText(conflict, "%s is winning by %d pts", "Two Factions locked in a dead tie");
}

// ---- Cells

engine::extension::CCTableViewCell* KVStatusRankList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                       unsigned int index) {
    // dequeueCell gives null while there is no cell to reuse. A reused one may last have shown the
    // other kind of row, so its old box has to be hidden below.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = KVLayerHalfTableCell::create();
    KVEGenericTableItem* row = rowAt(static_cast<int>(index));
    // An index without a row gives the cell back as it is, since the table still needs a cell.
    if (row == nullptr) return cell;
    const bool faction = ranksKind(*row) == kRowFaction;
    if (engine::CCNode* other = cell->getChildByTag(faction ? kRanksConflictBox : kRanksFactionBox)) {
        other->setVisible(false);
    }
    if (faction) {
        engine::CCNode* box = factionContainer(cell);
        box->setVisible(true);
        fillFaction(box, *row, static_cast<int>(index) == getSelectedRow());
    } else {
        engine::CCNode* box = conflictContainer(cell);
        box->setVisible(true);
        fillConflict(box, *row);
    }
    return cell;
}

engine::CCNode* KVStatusRankList::factionContainer(engine::extension::CCTableViewCell* cell) {
    // Built once per cell; a reused cell returns its finished box, so later changes belong in
    // fillFaction. The labels start empty for the same reason.
    if (engine::CCNode* made = cell->getChildByTag(kRanksFactionBox)) return made;
    const float w = kRanksRowWidth;
    const float h = kRanksRowHeight;
    engine::CCNode* box = engine::CCNode::create();
    box->setContentSize(CCSize(w, h));
    cell->addChild(box, 0, kRanksFactionBox);
    box->addChildKeepZ(rowBackground(w, h));
    box->addChildKeepZ(rowHighlight(w, h, false));
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName("banner_0.png");
    banner->setAnchorPoint(CCPoint(0, 1));
    banner->setPosition(CCPoint(16, h - 20));
    banner->setScale(0.65f);
    box->addChild(banner, 1, kRanksBanner);
    // Centre of the space right of the banner: 70 + 430 / 2 = 285.
    const float middle = 70 + (w - 70) / 2;
    engine::CCLabelBMFont* title = label("", kRanksTitle, kKVFontModalTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(middle, h - 4));
    box->addChildWithZ(title, 2);
    if (engine::extension::CCScale9Sprite* strip =
            engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png")) {
        strip->setContentSize(CCSize(w - 80, strip->getContentSize().height));
        strip->setAnchorPoint(CCPoint(1, 0.5f));
        strip->setPosition(CCPoint(w - 10, h - 22));
        box->addChildWithZ(strip, 1);
    }
    engine::CCLabelBMFont* rep = label("", kRanksRepLine, kKVFontTableTitle, 0);
    rep->setAnchorPoint(CCPoint(0.5f, 1));
    // 40 under the row's top, not 32: the faction's name in the title font
    // reaches 37 points down, and the line would cut into it.
    rep->setPosition(CCPoint(middle, h - 40));
    box->addChildWithZ(rep, 2);
    // Whole-number division: (500 - 90) / 3 = 136, which puts the three badge columns at x = 158,
    // 294 and 430.
    const int column = (kRanksRowWidth - 90) / 3;
    const char* icons[] = {"icon_contact_rank.png", "icon_contact_permit.png", "icon_contact_edict.png"};
    for (int k = 0; k < 3; ++k) {
        const float x = static_cast<float>(90 + k * column + column / 2);
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(icons[k]);
        icon->setScale(0.8f);
        icon->setPosition(CCPoint(x, h - 96));
        box->addChild(icon, 1, kRanksBadgeIcon + k);
        engine::CCLabelBMFont* text = label("", kRanksBadgeText + k, kKVFontBodySmallBlue, column - 20);
        text->setAnchorPoint(CCPoint(0.5f, 1));
        text->setPosition(CCPoint(x, h - 126));
        box->addChildWithZ(text, 1);
    }
    return box;
}

void KVStatusRankList::fillFaction(engine::CCNode* box, const KVEGenericTableItem& row, bool selected) {
    KVECharacterRankModel* rank = factionAt(ranksIndex(row));
    if (rank == nullptr) return;
    const int faction = rank->getFactionId();
    // One of the two backgrounds shows at a time. Both are set on each fill, because a reused cell
    // may have shown a selected row before.
    if (engine::CCNode* plain = box->getChildByTag(9986)) plain->setVisible(!selected);
    if (engine::CCNode* chosen = box->getChildByTag(9987)) chosen->setVisible(selected);
    setSpriteImage(static_cast<engine::CCSprite*>(box->getChildByTag(kRanksBanner)),
                   rowFormat("banner_%d.png", faction).c_str(), true);
    KVStatusListParts::setLabelText(box, kRanksTitle, rank->getFactionName());
    KVStatusListParts::setLabelText(box, kRanksRepLine,
                                    rowFormat("%d Rep (%s)", rank->getRep(), reputationTitle(rank->getRep())));
    // Same order as the icons in factionContainer, since k picks both the value and the tag. A
    // value of 0 means not held.
    const int held[] = {rank->getRank(), rank->getPermit(), rank->getEdict()};
    for (int k = 0; k < 3; ++k) {
        if (auto* icon = dynamic_cast<engine::CCSprite*>(box->getChildByTag(kRanksBadgeIcon + k))) {
            // Badges not held stay visible but fade to about a third (82 of 255), next to a text
            // such as "No Permit".
            icon->setOpacity(held[k] != 0 ? 255 : 82);
        }
    }
    KVStatusListParts::setLabelText(
        box, kRanksBadgeText,
        held[0] == 0 ? std::string("No Rank") : factionRankTitle(held[0], rankTitleStyle(faction)));
    KVStatusListParts::setLabelText(box, kRanksBadgeText + 1,
                                    held[1] == 0 ? std::string("No Permit") : permitName(held[1]));
    KVStatusListParts::setLabelText(box, kRanksBadgeText + 2,
                                    held[2] == 0 ? std::string("No Edict") : hunterRankName(held[2], faction));
}

engine::CCNode* KVStatusRankList::conflictContainer(engine::extension::CCTableViewCell* cell) {
    if (engine::CCNode* made = cell->getChildByTag(kRanksConflictBox)) return made;
    const float w = kRanksRowWidth;
    const float h = kRanksRowHeight;
    engine::CCNode* box = engine::CCNode::create();
    box->setContentSize(CCSize(w, h));
    cell->addChild(box, 0, kRanksConflictBox);
    if (engine::extension::CCScale9Sprite* back =
            KVEInterfaceBuilder::frameWithInsets("textarea_bg1.png", engine::CCRect(16, 16, 32, 32))) {
        // 480 wide and starting at x = 20, the frame ends at the row's right edge, 500, and so
        // stands indented under its faction.
        back->setContentSize(CCSize(w - 20, h - 6));
        back->setAnchorPoint(CCPoint(0, 0));
        back->setPosition(CCPoint(20, 2));
        box->addChildWithZ(back, -1);
    }
    const int iconTags[] = {kRanksBanner, kRanksSecondIcon};
    const int nameTags[] = {kRanksTitle, kRanksSecondName};
    const int standingTags[] = {kRanksFirstStanding, kRanksSecondStanding};
    const int versusTags[] = {kRanksFirstVersus, kRanksSecondVersus};
    const float versusY[] = {90, 6};
    // Two equal slots, the second 76 points lower: their tops are at 160 and 84. The tag arrays
    // pair up by k and must match those in fillConflict.
    for (int k = 0; k < 2; ++k) {
        const float top = h - 20 - 76 * k;
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_prop_battle.png");
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setScale(0.6f);
        icon->setPosition(CCPoint(30, top));
        box->addChild(icon, 1, iconTags[k]);
        engine::CCLabelBMFont* name = label("", nameTags[k], kKVFontModalTitle, 0);
        name->setAnchorPoint(CCPoint(0, 1));
        name->setPosition(CCPoint(82, top));
        box->addChildWithZ(name, 1);
        engine::CCLabelBMFont* standing = label("", standingTags[k], kKVFontBodySmallBlue, 300);
        standing->setAnchorPoint(CCPoint(0, 1));
        standing->setPosition(CCPoint(90, top - 28));
        box->addChildWithZ(standing, 1);
        // An empty holder that carries scale and position, so that fillConflict can replace the
        // banners inside it without placing them again.
        engine::CCNode* versus = engine::CCNode::create();
        versus->setScale(0.75f);
        versus->setPosition(CCPoint(w - 110, versusY[k]));
        box->addChild(versus, 1, versusTags[k]);
    }
    engine::CCLabelBMFont* extra = label("", kRanksExtra, kKVFontTableTitle, 0);
    extra->setAnchorPoint(CCPoint(0.5f, 0));
    extra->setPosition(CCPoint(w / 2, 6));
    box->addChildWithZ(extra, 1);
    return box;
}

void KVStatusRankList::fillConflict(engine::CCNode* box, const KVEGenericTableItem& row) {
    const int faction = ranksFaction(row);
    // The row knows only the first conflict, so the second and the number of further ones are
    // worked out on each fill.
    const ConflictSummary summary = conflictSummary(ranksIndex(row), faction);
    const int shown[] = {summary.first, summary.second};
    const int iconTags[] = {kRanksBanner, kRanksSecondIcon};
    const int nameTags[] = {kRanksTitle, kRanksSecondName};
    const int standingTags[] = {kRanksFirstStanding, kRanksSecondStanding};
    const int versusTags[] = {kRanksFirstVersus, kRanksSecondVersus};
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    for (int k = 0; k < 2; ++k) {
        KVEGameConflictModel* conflict = conflictAt(shown[k]);
        for (int tag : {iconTags[k], nameTags[k], standingTags[k], versusTags[k]}) {
            // No null test here: conflictContainer must have made a part for each of these tags.
            // Visibility is set both ways, since a reused box may come from a faction with fewer
            // or more conflicts.
            box->getChildByTag(tag)->setVisible(conflict != nullptr);
        }
        if (conflict == nullptr) continue;
        const int type = conflict->getConflictType();
        setSpriteImage(static_cast<engine::CCSprite*>(box->getChildByTag(iconTags[k])), conflictTypeIcon(type), true);
        KVStatusListParts::setLabelText(box, nameTags[k], conflictTypeName(type));
        KVStatusListParts::setLabelText(box, standingTags[k], standingText(*conflict));
        engine::CCNode* versus = box->getChildByTag(versusTags[k]);
        // versusBanners adds new banners on each fill; without this they would pile up in a reused
        // cell.
        versus->removeAllChildren();
        // Seen from the row's faction: a conflict of 3 against 5 passes 3 first under faction 3,
        // and 5 first under faction 5.
        const int other = conflict->opponentOf(faction);
        versusBanners(versus, CCPoint(0, 0), faction, other, true, nullptr, map->getCharacterRank(faction),
                      map->getCharacterRank(other), map);
    }
    engine::CCNode* extra = box->getChildByTag(kRanksExtra);
    // Counts only conflicts beyond the two slots, so the line is hidden for factions with one or
    // two. Three conflicts give "+1 Additional Conflict", four give "+2 Additional Conflicts".
    extra->setVisible(summary.extra > 0);
    KVStatusListParts::setLabelText(box, kRanksExtra,
                                    summary.extra == 1 ? std::string("+1 Additional Conflict")
                                                       : rowFormat("+%d Additional Conflicts", summary.extra));
}

// ---- Keys

void KVStatusRankList::keyReleased(int keyCode) {
    // The base class handles the key first; the list then closes if the map binds that key to its
    // shortcut.
    KVLayerHalfTable::keyReleased(keyCode);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    if (map != nullptr && map->shortcutOption(keyCode) == kRanksShortcut) close();
}
