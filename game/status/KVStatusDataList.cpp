/*
 * Lists the captain's Intel records in a table and explains the chosen one in a pane beside it.
 * reloadRows reads three arrays that run in step, so one row index finds a record, its conflict
 * and its planet of origin; both the cells and the pane rely on this. Cells are built blank by
 * newCell and filled by tag in fillCell. A tap moves the selection, rebuilds the pane and reloads
 * the table so that the highlight follows. The layout must be measured in init before the first
 * read, because the cells take their column positions from it.
 */
#include "game/status/KVStatusDataList.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusListParts.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/CombatWords.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kIntelTableShare = 0.6f;
// The conflict panel's box reaches this high over the panel's origin; the
// conflict's name stands this far over it.
constexpr float kConflictBoxTop = 72;
constexpr float kConflictNameGap = 4;
// The order matters: init takes the price, origin and conflict columns from the second, third and
// fourth heads by position.
const char* const kIntelHeads[4] = {"ui_exchange_header_resource.png", "ui_exchange_header_price.png",
                                    "ui_datalist_header_origin.png", "ui_datalist_header_conflict.png"};

// Does nothing when the tag is missing or belongs to something other than a label, so a cell built
// without some of its labels can still be filled.
void intelSetText(engine::CCNode* cell, int tag, const std::string& text) {
    if (auto* made = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) made->setString(text.c_str());
}

// The inserted word brings its own trailing space, so an ordinary title does not end up with two
// spaces before "Intel".
std::string intelTitle(int factionId, const char* name) {
    return rowFormat("%s %sIntel", name, isXenoFaction(factionId) ? "Scientific " : "");
}

}  // namespace

// The screen is handed to the autorelease pool only once init succeeds. After a failure nothing
// else holds it, so it is deleted directly.
KVStatusDataList* KVStatusDataList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusDataList();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// Gives back the references that reloadRows takes on its three arrays.
KVStatusDataList::~KVStatusDataList() {
    CC_SAFE_RELEASE(m_records);
    CC_SAFE_RELEASE(m_conflicts);
    CC_SAFE_RELEASE(m_origins);
}

bool KVStatusDataList::init(engine::CCObject*, KVRegionMap* regionMap) {
    if (!initBook(regionMap)) {
        return false;
    }
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1000);
    // Settled before the heads and the rows are made, since both depend on it: newCell leaves out
    // the origin labels in the compact layout, and fillCell tests the same flag.
    m_compact = isCompactLayout(-1);
    addTableFrames(kIntelTableShare, this, this);
    // Read after addTableFrames, which sets up the table's size; newCell draws its background and
    // highlight to this width.
    m_rowWidth = static_cast<int>(m_tableSize.width);
    m_emptyLabel =
        addEmptyLabel("We have gathered no Intel about faction activity or conflicts that is worth selling.");
    addTableTitle("INTEL RECORDS");
    const std::vector<float> centres = addColumnHeads(kIntelHeads, m_compact);
    // The first head's centre is not used, as the title column starts at a fixed offset from the
    // row's left side.
    m_priceColumnX = static_cast<int>(centres[1]);
    m_originColumnX = static_cast<int>(centres[2]);
    m_conflictColumnX = static_cast<int>(centres[3]);
    addBookControls();
    // Comes last because it needs the table, the empty label and the column positions to be in
    // place.
    reloadRows();
    return true;
}

void KVStatusDataList::reloadRows() {
    KWGGameDb* db = getGameDb();
    // The old arrays are let go before the new ones are read. Each new array is retained at once,
    // because it has to last beyond this call until the next reload or the destructor.
    CC_SAFE_RELEASE(m_records);
    CC_SAFE_RELEASE(m_conflicts);
    CC_SAFE_RELEASE(m_origins);
    m_records = db->readGameRecords();
    m_records->retain();
    m_conflicts = engine::CCArray::create();
    m_conflicts->retain();
    m_origins = engine::CCArray::create();
    m_origins->retain();
    m_rowCount = static_cast<int>(m_records->count());
    for (unsigned int i = 0; i < m_records->count(); ++i) {
        auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(i));
        // One planet is added for each record, even when several records share it, so that the
        // arrays keep the same indexes.
        m_origins->addObject(db->readMapPlanetById(record->getPlanetId()));
        KVEGameConflictModel* conflict = nullptr;
        if (record->getConflictId() >= 1) {
            conflict = db->readGameConflict(record->getConflictId());
        } else {
            // A record without a conflict id of at least 1 gets an empty conflict with id -1. It
            // holds the row's place: leaving it out would shift the conflicts of all later rows,
            // and readers can test the id instead of a null pointer.
            conflict = KVEGameConflictModel::create();
            conflict->setId(-1);
        }
        m_conflicts->addObject(conflict);
    }
    // Reloaded only after the arrays and the row count are complete, since the table asks for
    // cells from them.
    m_tableView->reloadData();
    m_scrollOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    m_emptyLabel->setVisible(m_rowCount == 0);
}

// Supplies this screen's wording to the shared helper: one text for a leader with a margin in
// points, as in "is winning by 12 pts", and one for a tie.
std::string KVStatusDataList::leaderText(const KVEGameConflictModel& conflict) {
    return KVStatusListParts::leaderText(conflict, "%s is winning by %d pts", "Factions locked in a tie");
}

// ---- Selection and the pane

void KVStatusDataList::onRowTapped(int index) {
    if (index < 0 || index >= m_rowCount) return;
    m_hoverLayer->removeHoverGroup(0);
    // A second tap on the chosen row closes the pane and clears the selection; a tap on another
    // row moves it there. The selection is set before the table reloads below, because fillCell
    // compares each row with it.
    if (index == m_selectedRow) {
        closeDetailPane();
        m_selectedRow = -1;
        playSfx1();
    } else {
        m_selectedRow = index;
        playSfx20();
        showDetailPane(index);
    }
    // The offset is put back after the reload, without animation, so the list does not jump under
    // the captain's finger while the highlight changes.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
}

// Clears the pane and its hovers but leaves the selected row alone; onRowTapped resets that
// itself.
void KVStatusDataList::closeDetailPane() {
    closePaneContent();
    m_hoverLayer->removeHoverGroup(0);
}

void KVStatusDataList::showDetailPane(int index) {
    // The old pane goes before the index is checked, so an index past the rows ends with an empty
    // pane and not with the previous record's text.
    closeDetailPane();
    if (index < 0 || index >= m_rowCount) return;
    auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(index)));
    auto* conflict = static_cast<KVEGameConflictModel*>(m_conflicts->objectAtIndex(static_cast<unsigned int>(index)));
    auto* origin = static_cast<KVEMapPlanetModel*>(m_origins->objectAtIndex(static_cast<unsigned int>(index)));
    const float dw = m_detailSize.width;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(label(intelTitle(record->getFactionId(), factionName(record->getFactionId())).c_str(), -1,
                        kKVFontModalTitle, dw));
    pane->addNode(labelPair("Dated:", formatGameDate(record->getTurnCreated()), -1, 0, dw));
    pane->addNode(labelPair("Origin:", origin->getName(), -1, 0, dw));
    // The defaults serve the three ordinary cases below; just the scientific branch replaces the
    // icon and the advice.
    const char* icon = "icon_prop_intel.png";
    const char* seek = "We must seek out a Contact who will Buy Intel to sell this valuable intelligence.";
    // Tested first, so a scientific record gets its own text and no conflict panel even if it
    // carries a conflict id.
    if (isXenoFaction(record->getFactionId())) {
        pane->addNode(
            label("This Scientific Intel includes valuable observations, analysis or recordings that in the "
                  "hands of the right Faction scientist could lead to further lines of study and potential "
                  "discoveries and technological advances. Its value will not decrease in value over time.",
                  -1, kKVFontBodySmallBlue, dw));
        icon = "icon_prop_intel_science.png";
        seek = "We must seek out a Contact who will Buy Scientific Intel to sell this valuable data.";
    } else if (record->getConflictId() != 0 && conflict->getId() > 0) {
        // The conflict is still running: the record names one and the model read for it has a
        // positive id. Only here is the panel added, as it needs a real conflict for its factions,
        // type and start.
        pane->addNode(
            label("This vital Intel relates to the following Conflict, and will be of great importance and "
                  "value to each Faction involved while the Conflict lasts. The price of this Intel will "
                  "drop greatly when the Conflict ends.",
                  -1, kKVFontBodySmallBlue, dw));
        pane->addNode(conflictPanel(index, dw));
    } else if (record->getConflictId() != 0) {
        // The record names a conflict but its model has no positive id. A record with a conflict
        // id of -1 also ends here, since reloadRows gave it the placeholder.
        pane->addNode(
            label("While this Intel is valuable, it is related to an Conflict between Factions that has "
                  "already ended, and therefore its value is greatly deflated.",
                  -1, kKVFontBodySmallBlue, dw));
    } else {
        // A conflict id of 0 means the Intel was not tied to a conflict in the first place, which
        // is why it is worded apart from an ended one.
        pane->addNode(
            label("While this Intel is valuable, it is not related to an on-going Conflict between "
                  "Factions. Its value will be less, but it will not decrease in value over time.",
                  -1, kKVFontBodySmallBlue, dw));
    }
    pane->addNode(label(" ", -1, kKVFontModalTitle, 0));
    pane->addNode(textBox(seek, -1, kKVFontBodySmallWhite, 1, icon, dw));
    showPane(pane);
}

// Draws the conflict's standing for the pane. It does not test whether the conflict is real:
// showDetailPane calls it just for a running one.
engine::CCNode* KVStatusDataList::conflictPanel(int index, float width) {
    auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(index)));
    auto* conflict = static_cast<KVEGameConflictModel*>(m_conflicts->objectAtIndex(static_cast<unsigned int>(index)));
    engine::CCNode* panel = engine::CCNode::create();
    panel->setContentSize(CCSize(width, 120));
    engine::extension::CCScale9Sprite* box =
        KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32));
    if (box != nullptr) {
        box->setAnchorPoint(CCPoint(0, 0));
        // The box starts 10 below the panel's origin and is 82 high, so its top lies at 72, the
        // height from which the conflict's name is placed.
        box->setContentSize(CCSize(width + 15, kConflictBoxTop + 10));
        box->setPosition(CCPoint(0, -10));
        panel->addChildWithZ(box, -1);
    }
    engine::CCLabelBMFont* leader = label(leaderText(*conflict).c_str(), -1, kKVFontTableTitle, width - 150);
    leader->setAnchorPoint(CCPoint(0.5f, 0.5f));
    leader->setPosition(CCPoint(width / 2 + 20, 25));
    panel->addChildKeepZ(leader);
    engine::CCNode* versus = engine::CCNode::create();
    versus->setScale(0.6f);
    versus->setPosition(CCPoint(12, 0));
    const int other = conflict->opponentOf(record->getFactionId());
    versusBanners(versus, CCPoint(0, 0), conflict->getFactionId(), conflict->getFactionId2(), true, m_hoverLayer,
                  mapOf()->getCharacterRank(record->getFactionId()), mapOf()->getCharacterRank(other), mapOf());
    panel->addChildKeepZ(versus);
    // The conflict's name stands over the box, its foot clear of the box's
    // top line (hung from the panel's top, the line ran through its letters);
    // its icon beside it, as high.
    engine::CCLabelBMFont* name = label(conflictTypeName(conflict->getConflictType()), -1, kKVFontModalTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setPosition(CCPoint(width / 2, kConflictBoxTop + kConflictNameGap));
    panel->addChildKeepZ(name);
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(conflictTypeIcon(conflict->getConflictType()));
    icon->setScale(0.4f);
    icon->setAnchorPoint(CCPoint(0, 0.5f));
    // The icon starts 40 left of the name's left edge. On a panel 300 wide with a name of 100 that
    // is 150 - 50 - 40 = 60, so a longer name pushes the icon further left.
    icon->setPosition(CCPoint(name->getPositionX() - name->getContentSize().width / 2 - 40,
                              name->getPositionY() + name->getContentSize().height / 2));
    panel->addChild(icon, 0, 300);
    // The conflict's age in turns: begun on turn 80 and seen on turn 100, it has lasted 20, which
    // formatDuration puts into words.
    const int age = getGameData()->getTurn() - conflict->getTurnStarted();
    engine::CCLabelBMFont* lasted =
        label(rowFormat("Has lasted %s", formatDuration(age, false)).c_str(), -1, kKVFontBodySmallBlue, width - 150);
    lasted->setAnchorPoint(CCPoint(0.5f, 0));
    lasted->setPosition(CCPoint(width / 2 + 20, 35));
    panel->addChildKeepZ(lasted);
    return panel;
}

// ---- The table

engine::extension::CCTableViewCell* KVStatusDataList::newCell() {
    engine::extension::CCTableViewCell* cell = engine::extension::CCTableViewCell::create();
    const float w = static_cast<float>(m_rowWidth);
    const float h = static_cast<float>(m_rowHeight);
    cell->addChildKeepZ(rowBackground(w, h));
    cell->addChildKeepZ(rowHighlight(w, h, false));
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName("small_banner_0.png");
    banner->setAnchorPoint(CCPoint(0, 0.5f));
    banner->setPosition(CCPoint(15, h / 2));
    cell->addChild(banner, 1, kKVIntelBannerTag);
    // Makes an empty label at depth 1 and returns it, so that a caller can adjust it further, as
    // the conflict label does with its opacity.
    auto text = [this, cell](int tag, const char* font, const CCPoint& anchor, const CCPoint& at, float width) {
        engine::CCLabelBMFont* made = label("", tag, font, width);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        cell->addChildWithZ(made, 1);
        return made;
    };
    // Title and units sit on either side of the row's middle: the title is anchored by its foot
    // just above it, the units by their top just below, so neither grows into the other. The price
    // and origin pairs follow the same pattern.
    text(kKVIntelTitleTag, kKVFontModalTitle, CCPoint(0, 0), CCPoint(62, h / 2 + 5), 0);
    text(kKVIntelUnitsTag, kKVFontYellow, CCPoint(0, 1), CCPoint(72, h / 2 - 5), 0);
    if (!m_compact) {
        text(kKVIntelCreatedTag, kKVFontBodySmallBlue, CCPoint(0.5f, 0), CCPoint(m_originColumnX, h / 2 + 10), 0);
        text(kKVIntelPlaceTag, kKVFontBodySmallBlue, CCPoint(0.5f, 1), CCPoint(m_originColumnX, h / 2 - 5), 0);
    }
    text(kKVIntelAverageTag, kKVFontBodySmallWhite, CCPoint(0.5f, 0), CCPoint(m_priceColumnX, h / 2 + 10), 0);
    text(kKVIntelMaxTag, kKVFontBodySmallBlue, CCPoint(0.5f, 1), CCPoint(m_priceColumnX, h / 2 - 5), 0);
    text(kKVIntelNoConflictTag, kKVFontBodySmallWhite, CCPoint(0.5f, 0), CCPoint(m_conflictColumnX - 26, 36), 0)
        ->setOpacity(192);
    // Left empty here: the banners depend on the two factions, so fillCell builds them anew each
    // time.
    engine::CCNode* versus = engine::CCNode::create();
    versus->setScale(0.75f);
    versus->setPosition(CCPoint(m_conflictColumnX - 46, 10));
    cell->addChild(versus, 1, kKVIntelVersusTag);
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(conflictTypeIcon(1));
    icon->setScale(0.6f);
    icon->setAnchorPoint(CCPoint(1, 0.5f));
    icon->setPosition(CCPoint(m_conflictColumnX - 66, h / 2));
    cell->addChild(icon, 1, kKVIntelConflictIconTag);
    return cell;
}

void KVStatusDataList::fillCell(engine::extension::CCTableViewCell* cell, int index) {
    if (index < 0 || index >= m_rowCount) return;
    auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(index)));
    auto* conflict = static_cast<KVEGameConflictModel*>(m_conflicts->objectAtIndex(static_cast<unsigned int>(index)));
    auto* origin = static_cast<KVEMapPlanetModel*>(m_origins->objectAtIndex(static_cast<unsigned int>(index)));
    const int faction = record->getFactionId();
    const bool xeno = isXenoFaction(faction);
    if (engine::CCNode* highlight = cell->getChildByTag(9987)) highlight->setVisible(index == m_selectedRow);
    setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(kKVIntelBannerTag)),
                   rowFormat("small_banner_%d.png", faction).c_str(), true);
    // Rows use the faction's short name where the pane has the full one. The title starts at 62
    // and must end 50 before the price column's centre: with that centre at 400 it is fitted to
    // 288.
    intelSetText(cell, kKVIntelTitleTag, intelTitle(faction, factionShortName(faction)));
    // The title keeps clear of the price column.
    KVEInterfaceBuilder::fitLabelToWidth(static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVIntelTitleTag)),
                                         static_cast<float>(m_priceColumnX - 50 - 62));
    // One unit takes the singular, two or more the plural.
    intelSetText(cell, kKVIntelUnitsTag,
                 rowFormat(record->getRecordCount() < 2 ? "%d unit" : "%d units", record->getRecordCount()));
    // These two labels exist only in the wide layout, so the texts are not even formatted in the
    // compact one.
    if (!m_compact) {
        intelSetText(cell, kKVIntelCreatedTag, rowFormat("Created %s", formatGameDate(record->getTurnCreated())));
        intelSetText(cell, kKVIntelPlaceTag, rowFormat("At %s", origin->getName().c_str()));
    }
    const int top = record->getConflictId() != 0 ? intelPriceConflict(xeno) : intelPriceNoConflict(xeno);
    intelSetText(cell, kKVIntelAverageTag, rowFormat("%s avg", formatMoney(intelAveragePrice(xeno))));
    intelSetText(cell, kKVIntelMaxTag, rowFormat("%s max", formatMoney(top)));
    // A row shows banners and an icon for a live conflict, or a text in their place. A conflict id
    // of 0 gives "n/a", and an id whose conflict model holds -1 gives "Expired Conflict".
    const bool live = record->getConflictId() != 0 && conflict->getId() != -1;
    cell->getChildByTag(kKVIntelNoConflictTag)->setVisible(!live);
    intelSetText(cell, kKVIntelNoConflictTag, record->getConflictId() == 0 ? "n/a" : "Expired Conflict");
    engine::CCNode* versus = cell->getChildByTag(kKVIntelVersusTag);
    engine::CCNode* icon = cell->getChildByTag(kKVIntelConflictIconTag);
    // A reused cell still holds the banners of its last row; without this they would pile up under
    // the new ones.
    versus->removeAllChildren();
    versus->setVisible(live);
    icon->setVisible(live);
    if (live) {
        // Done for a live conflict alone, since the placeholder has no real type or opponent to
        // show.
        setSpriteImage(static_cast<engine::CCSprite*>(icon), conflictTypeIcon(conflict->getConflictType()), true);
        const int other = conflict->opponentOf(faction);
        // The record's own faction comes first and its opponent second, with the ranks in the same
        // order. Unlike in the pane, no hover layer is passed, so these banners register no
        // hovers.
        versusBanners(versus, CCPoint(0, 0), faction, other, true, nullptr, mapOf()->getCharacterRank(faction),
                      mapOf()->getCharacterRank(other), mapOf());
    }
}
