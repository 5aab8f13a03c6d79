/*
 * Shows the starting ships as a table with a detail pane and puts the saved choice into the
 * template draft. create() reads the ship types and their component summaries into two arrays that
 * share one row index, marks the draft's present ship as selected and then builds the table. The
 * table callbacks and the pane both work from those arrays and the selected index. The draft stays
 * unchanged until onSave(); both onSave() and onBack() leave through the owner, which has to be
 * set after create().
 */
#include "game/newgame/KVNewGameShipList.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameShipListCell.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "rules/AwardTexts.h"
#include "rules/GameFormat.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The bottom edge of a row's price label, and the highest it may stand when a tall name pushes it
// down.
constexpr float kShipPriceY = 137;

// The tags from 124 to 400 find a cell's parts again when the cell is reused, so no two parts of
// one cell may share a number.
constexpr int kShipListPictureTag = 124;
constexpr int kShipListNameTag = 200;
constexpr int kPriceTag = 203;
constexpr int kFuelTag = 300;
constexpr int kMassTag = 301;
constexpr int kShipListCrownTag = 400;
constexpr float kShipListPaneWidth = 480;
// The title's top, under the window's top edge and over the frame.
constexpr float kShipListTitleTop = 20;
// The Save bar's centre, from the window's centre and its foot.
constexpr float kShipListBarX = 146;
constexpr float kShipListBarY = 108;

// Patterns may hold one to three %d and no other conversion, as only ints are passed; snprintf
// ignores the arguments a shorter pattern leaves over. A literal percent sign is written %%. Text
// beyond 255 characters is cut.
std::string formatNumbersShipList(const char* pattern, int a, int b = 0, int c = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), pattern, a, b, c);
    return buffer;
}

// A negative unlock id means the ship needs no unlock, while 0 already counts as one. The unlocked
// flag is filled in by readShipTypes(), so the answer holds only after that has run.
bool isLocked(KVEShipTypeModel* ship) {
    return ship->getUnlockId() >= 0 && !ship->getUnlocked();
}

engine::CCSprite* placedSprite(const char* frame, const CCPoint& anchor, const CCPoint& at) {
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return sprite;
}

// The content size leaves out the node's own scale, so it is multiplied in: an icon 40 wide at
// scale 0.5 takes up 20.
float iconWidth(engine::CCNode* icon) {
    return icon->getContentSize().width * icon->getScaleX();
}

}  // namespace

// The screen comes back autoreleased, so a caller has to retain it or add it to a parent to keep
// it. When init fails it is deleted here and null is returned.
KVNewGameShipList* KVNewGameShipList::create(KVNewGameDelegate* delegate) {
    auto* screen = new KVNewGameShipList();
    if (screen->initWithDelegate(delegate)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVNewGameShipList::~KVNewGameShipList() {
    // The arrays are still unset when initList() fails, because readShipTypes() has not run by
    // then; create() deletes the screen in that state.
    if (m_shipTypes != nullptr) {
        m_shipTypes->release();
    }
    if (m_summaries != nullptr) {
        m_summaries->release();
    }
}

bool KVNewGameShipList::initWithDelegate(KVNewGameDelegate* delegate) {
    if (!initList(delegate, 293, 200)) {
        return false;
    }
    // The types are read before the table is built, since the row count and the cells come from
    // them. Reading them also sets the selected row, which the cells need for their highlight.
    readShipTypes();
    const CCSize win = getContentSize();
    buildTable("ui_table8.png", engine::CCRect(330, 40, 10, 10), CCSize(900, win.height - 130), win.width / 2 - 440);
    addTitle();
    addBackButton();
    return true;
}

void KVNewGameShipList::addTitle() {
    const CCSize win = getContentSize();
    engine::CCLabelBMFont* title = label("Choose a Starting Ship", -1, kKWGFontTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(win.width / 2, win.height - kShipListTitleTop));
    addChildWithZ(title, 2);
}

void KVNewGameShipList::addBackButton() {
    const CCSize win = getContentSize();
    KVNewGameKit::addBackButton(this, menu_selector(KVNewGameShipList::onBack),
                                "Return to the template without changing its ship.",
                                CCPoint(win.width / 2 + kShipListBarX, kShipListBarY), kKVShipListBackMenuTag);
}

void KVNewGameShipList::onBack(engine::CCObject*) {
    closeThroughOwner();
}

void KVNewGameShipList::readShipTypes() {
    engine::CCArray* ships = getDataDb()->readStartingShipTypes();
    // A failed read becomes an empty array, so the table has no rows and later code can use
    // m_shipTypes without a null check. Both arrays are retained because they must outlive this
    // call.
    m_shipTypes = ships != nullptr ? ships : engine::CCArray::create();
    m_shipTypes->retain();
    m_summaries = engine::CCArray::create();
    m_summaries->retain();
    KVEShipTypeModel* chosen = getDelegate()->getDraft()->getShip();
    for (unsigned int i = 0; i < m_shipTypes->count(); ++i) {
        auto* ship = static_cast<KVEShipTypeModel*>(m_shipTypes->objectAtIndex(i));
        // Ships are matched by id, not by pointer, so the draft's ship is found even when it is a
        // different record object.
        if (chosen != nullptr && chosen->getId() == ship->getId()) {
            setSelectedIndex(static_cast<int>(i));
        }
        // Summaries are added in the same pass as the ships are walked, because the table and the
        // pane look up both arrays with one row number. Sorting or filtering one array alone would
        // pair ships with the wrong figures.
        m_summaries->addObject(getDataDb()->readShipTypeComponentSummary(ship->getId()));
        // A ship without an unlock counts as unlocked and costs no query. For example, id -1 gives
        // true at once, while id 7 gives true only if the core database counts at least one such
        // unlock.
        ship->setUnlocked(ship->getUnlockId() < 0 || getCoreDb()->countUnlock2(ship->getUnlockId()) != 0);
    }
    m_shipTypeCount = static_cast<int>(m_shipTypes->count());
}

// Returns null for an index outside the list, which callers treat as no ship selected. With 5
// ships, 0 to 4 are valid, and -1 and 5 both give null.
KVEShipTypeModel* KVNewGameShipList::shipTypeAt(int index) {
    if (index < 0 || index >= m_shipTypeCount) {
        return nullptr;
    }
    return static_cast<KVEShipTypeModel*>(m_shipTypes->objectAtIndex(static_cast<unsigned int>(index)));
}

unsigned int KVNewGameShipList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_shipTypeCount);
}

// A new cell gets its fixed parts once, with empty labels; everything that depends on the row is
// set after that block. A dequeued cell still carries its previous row, so a row value set only at
// creation would show the wrong ship after scrolling.
engine::extension::CCTableViewCell* KVNewGameShipList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    const float width = static_cast<float>(m_cellWidth);
    const float height = static_cast<float>(m_cellHeight);
    KVEShipTypeModel* ship = shipTypeAt(static_cast<int>(index));
    auto* summary = static_cast<KVEShipComponentModel*>(m_summaries->objectAtIndex(index));
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVNewGameShipListCell::create();
        addRowBackground(cell);
        engine::CCSprite* picture = engine::CCSprite::create(ship->imagePath().c_str());
        picture->setScale(0.65f);
        picture->setAnchorPoint(CCPoint(0, 0));
        picture->setPosition(CCPoint(10, 15));
        cell->addChild(picture, 2, kShipListPictureTag);
        engine::CCSprite* crown = engine::CCSprite::createWithSpriteFrameName("lock_crown.png");
        crown->setPosition(CCPoint(width / 2, height / 2));
        cell->addChild(crown, 4, kShipListCrownTag);
        engine::CCNode* massIcon = placedSprite("icon_prop_mass.png", CCPoint(0, 0), CCPoint(4, 6));
        engine::CCNode* fuelIcon = placedSprite("icon_prop_fuel.png", CCPoint(1, 0), CCPoint(width - 4, 6));
        cell->addChildWithZ(massIcon, 2);
        cell->addChildWithZ(fuelIcon, 2);
        // Each figure stands just past its icon, whatever the icon's width.
        engine::CCLabelBMFont* mass = label("", kMassTag, kKWGFontSmallWhite, 0);
        // With an icon 30 wide the mass starts at 4 + 30 + 4 = 38 from the left, and the fuel
        // label mirrors this, ending 38 from the right edge.
        mass->setPosition(CCPoint(4 + iconWidth(massIcon) + 4, 14));
        cell->addChild(mass, 3, kMassTag);
        engine::CCLabelBMFont* fuel = label("", kFuelTag, kKWGFontSmallWhite, 0);
        fuel->setAnchorPoint(CCPoint(1, 0));
        fuel->setPosition(CCPoint(width - 4 - iconWidth(fuelIcon) - 4, 14));
        cell->addChild(fuel, 3, kFuelTag);
        engine::CCLabelBMFont* name = label("", kShipListNameTag, kKWGFontTitle, 0);
        name->setAnchorPoint(CCPoint(1, 1));
        name->setPosition(CCPoint(width - 10, height - 10));
        cell->addChild(name, 3, kShipListNameTag);
        engine::CCLabelBMFont* price = label("", kPriceTag, kKVFontTableTitle, 0);
        price->setAnchorPoint(CCPoint(0.5f, 0));
        price->setPosition(CCPoint(width - 70, kShipPriceY));
        cell->addChild(price, 3, kPriceTag);
    }
    showHighlight(cell, static_cast<int>(index) == getSelectedIndex());
    const bool locked = isLocked(ship);
    if (auto* picture = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kShipListPictureTag))) {
        setSpriteImage(picture, ship->imagePath().c_str(), false);
        // Opacity is set in both cases, because a reused cell may still be dimmed from a locked
        // ship.
        picture->setOpacity(locked ? 128 : 255);
    }
    if (engine::CCNode* crown = cell->getChildByTag(kShipListCrownTag)) {
        crown->setVisible(locked);
    }
    // A tag that is missing or does not belong to a label is skipped without an error.
    auto setText = [cell](int tag, const std::string& text) {
        if (auto* found = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) {
            found->setString(text.c_str());
        }
    };
    setText(kMassTag, formatNumbersShipList("%d Mass", ship->getBaseMass()));
    // Fuel includes the bonus of the ship's components, or none without a summary: base 100 and
    // bonus 20 read "120 Fuel".
    setText(kFuelTag,
            formatNumbersShipList("%d Fuel", ship->getBaseFuel() + (summary != nullptr ? summary->getFuelBonus() : 0)));
    setText(kShipListNameTag, ship->getShipTypeName());
    setText(kPriceTag, formatMoney(ship->getStartShipCost()));
    // The price hangs under the name (which hangs from the top right), never
    // higher than its own place.
    engine::CCNode* name = cell->getChildByTag(kShipListNameTag);
    engine::CCNode* price = cell->getChildByTag(kPriceTag);
    if (name != nullptr && price != nullptr) {
        // This runs after the texts are set, since the label heights depend on them. The name
        // hangs from its top edge and the price stands on its bottom edge, so both heights and a
        // gap of 4 come off the name's y. With a name at 190 and heights 30 and 20, the result is
        // 136, and the price moves there; with a name 25 high it is 141, and the price stays at
        // 137.
        const float under = name->getPositionY() - name->getContentSize().height * name->getScaleY() - 4 -
                            price->getContentSize().height * price->getScaleY();
        price->setPositionY(std::min(kShipPriceY, under));
    }
    return cell;
}

void KVNewGameShipList::onCellTouched(int index) {
    // Locked ships can be selected too; the pane then names the unlock they require.
    if (shipTypeAt(index) != nullptr) {
        selectRow(index);
    }
}

// Stacks the header, unlock, budget verdict, slots, statistics and description in that order, then
// hands the stack to showPane(). Without a selected ship it returns before touching anything, so
// whatever was on screen stays.
void KVNewGameShipList::buildDetailPane() {
    const int index = getSelectedIndex();
    KVEShipTypeModel* ship = shipTypeAt(index);
    if (ship == nullptr) {
        return;
    }
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setSpacing(10);

    engine::CCNode* header = engine::CCNode::create();
    engine::CCSprite* picture = engine::CCSprite::create(ship->imagePath().c_str());
    picture->setScale(0.45f);
    picture->setFlipX(true);
    picture->setAnchorPoint(CCPoint(0.5f, 0.25f));
    picture->setPosition(CCPoint(450, 25));
    header->addChildWithZ(picture, 0);
    engine::CCLabelBMFont* name = label(ship->getShipTypeName().c_str(), -1, kKWGFontTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    // 240 is half the pane width of 480, so with the 0.5 anchor the name is centred, and the motto
    // below it likewise. Their higher z keeps both in front of the picture.
    name->setPosition(CCPoint(240, 45));
    header->addChildWithZ(name, 1);
    engine::CCLabelBMFont* motto = label(("\"" + ship->getShipTypeTagline() + "\"").c_str(), -1, kKWGFontSmallBlue, 0);
    motto->setAnchorPoint(CCPoint(0.5f, 0));
    motto->setPosition(CCPoint(240, 20));
    header->addChildWithZ(motto, 1);
    fitPaneHeader(header, kShipListPaneWidth);
    layout->addNode(header);

    // The block appears for every ship tied to an unlock, owned or not; only the crown's picture
    // tells the two states apart.
    if (ship->getUnlockId() >= 0) {
        engine::CCNode* crownRow = engine::CCNode::create();
        engine::CCSprite* crown =
            engine::CCSprite::createWithSpriteFrameName(ship->getUnlocked() ? "unlock_crown.png" : "lock_crown.png");
        // A plain node has no size of its own, so the row is given the pane's width and the
        // crown's height.
        crownRow->setContentSize(CCSize(kShipListPaneWidth, crown->getContentSize().height));
        crown->setPosition(CCPoint(kShipListPaneWidth / 2, crown->getContentSize().height / 2));
        crownRow->addChildKeepZ(crown);
        layout->addNode(crownRow);
        char text[256];
        std::snprintf(text, sizeof(text), "Requires the \"%s\" Unlock", unlockName(ship->getUnlockId()));
        layout->addNode(textArea(text, -1, kKWGFontGold, 1, "icon_prop_unlock.png", kShipListPaneWidth));
    }

    const int budget = getDelegate()->getDraft()->getShipBudget();
    const std::string budgetText = formatMoney(budget);
    const std::string costText = formatMoney(ship->getStartShipCost());
    char verdict[512];
    // A budget equal to the cost is enough: 500 covers a ship at 500 but not one at 501.
    if (budget < ship->getStartShipCost()) {
        std::snprintf(verdict, sizeof(verdict),
                      "Our %s budget does not cover the %s cost of the %s. To select this ship, we must increase our "
                      "Ship Priority.",
                      budgetText.c_str(), costText.c_str(), ship->getShipTypeName().c_str());
        layout->addNode(textArea(verdict, -1, kKWGFontRed, 3, "icon_prop_fail.png", kShipListPaneWidth));
    } else {
        // The bonus is only described here, not computed. A ship at 600 from a budget of 1000
        // leaves 400, of which the text promises 20%, or 80.
        std::snprintf(verdict, sizeof(verdict),
                      "The %s will cost %s of our %s budget. We receive 20%% of any remaining budget as a starting "
                      "bonus.",
                      ship->getShipTypeName().c_str(), costText.c_str(), budgetText.c_str());
        layout->addNode(textArea(verdict, -1, kKWGFontSmallBlue, 3, "icon_prop_checkmark.png", kShipListPaneWidth));
    }
    layout->addNode(
        iconLabelBlock(formatNumbersShipList("%d Small, %d Medium and %d Large Slots", ship->getSmallSlots(),
                                             ship->getMediumSlots(), ship->getLargeSlots()),
                       -1, "icon_prop_slots.png", CCPoint(0, 0), true, 1));
    // The index is passed instead of the ship because the component summary is found by row.
    addStatistics(layout, index);
    layout->addNode(textArea(ship->getShipTypeDesc(), -1, kKWGFontSmallWhite, 3, "", kShipListPaneWidth));

    const CCSize win = getContentSize();
    showPane(layout, 655, win.width / 2 - 100, CCSize(584, 62), CCPoint(win.width / 2 + kShipListBarX, kShipListBarY));
    // The button is added again once the pane is up. Both calls use the same bar centre constants,
    // so changing those moves the pane's bar and the button together.
    addBackButton();
}

// The index must be a valid row, which buildDetailPane() has checked by then. Without a summary
// the whole block of figures is left out, including those that need only the ship.
void KVNewGameShipList::addStatistics(KVELinearLayer* layout, int index) {
    KVEShipTypeModel* ship = shipTypeAt(index);
    auto* summary = static_cast<KVEShipComponentModel*>(m_summaries->objectAtIndex(static_cast<unsigned int>(index)));
    if (summary == nullptr) {
        return;
    }
    KVELinearLayerColumns* columns = KVELinearLayerColumns::create();
    columns->setSpacing(5);
    columns->setColumnsWidth(static_cast<int>(kShipListPaneWidth));
    columns->reset(2);
    // Columns are numbered from 1, matching the two set up by reset(2).
    auto stat = [&](int column, const std::string& text, const char* icon) {
        columns->addCell(iconLabelBlock(text, -1, icon, CCPoint(0, 0), false, 1), column);
    };
    stat(1, formatNumbersShipList("Mass %d", ship->getBaseMass()), "icon_prop_mass.png");
    stat(2, formatNumbersShipList("Hull %d", ship->getHullPoints()), "icon_prop_hull.png");
    stat(1, formatNumbersShipList("Fuel %d", ship->getBaseFuel() + summary->getFuelBonus()), "icon_prop_fuel.png");
    stat(2, formatNumbersShipList("Cargo %d", summary->getHoldsCargo()), "icon_prop_stash.png");
    // Base armor and component bonus are added first and the sum is turned into a reduction, a
    // fraction shown as a percentage. The cast drops the decimals, so 0.257 reads 25%. The shield
    // works the same way with deflection.
    stat(1,
         formatNumbersShipList(
             "Armor %d%%", static_cast<int>(armorReduction(ship->getBaseArmor() + summary->getArmorBonus(), 0) * 100)),
         "icon_prop_armor.png");
    stat(2,
         formatNumbersShipList(
             "Shield %d%%",
             static_cast<int>(shieldReduction(ship->getBaseDeflection() + summary->getDeflectionBonus(), 0) * 100)),
         "icon_prop_shield.png");
    // An engine id of 0 means no engine, and both rows are left out. An id whose engine cannot be
    // read still gets its rows, showing 0.
    if (summary->getShipEngineId() != 0) {
        KVEShipEngineModel* engine = getDataDb()->readShipEngine(summary->getShipEngineId());
        stat(1, formatNumbersShipList("Speed %d", engine != nullptr ? engine->getShipSpeed() : 0),
             "icon_prop_speed.png");
        stat(2, formatNumbersShipList("Agility %d", engine != nullptr ? engine->getShipAgile() : 0),
             "icon_prop_agility.png");
    }
    stat(2, formatNumbersShipList("Max Craft Evasion %d%%", ship->getMaxCraftDefense()), "icon_prop_smallcraft.png");
    // In rows with brackets the first figure is what the fitted components hold and the bracketed
    // one is the ship type's limit: "Max Craft 2 [6]" means room for 2 of at most 6.
    stat(1, formatNumbersShipList("Max Craft %d [%d]", summary->getHoldsCraft(), ship->getMaxCraft()),
         "icon_prop_smallcraft.png");
    stat(1, formatNumbersShipList("Max Officers %d [%d]", summary->getHoldsOfficer(), ship->getMaxOfficer()),
         "icon_prop_rank.png");
    stat(2, formatNumbersShipList("Cabins/Cells %d/%d", summary->getHoldsGuest(), summary->getHoldsPrisoner()),
         "icon_prop_mission_passenger.png");
    stat(1, formatNumbersShipList("Max Crew %d [%d]", summary->getHoldsCrew(), ship->getMaxLifeSupport()),
         "icon_prop_population.png");
    // The height is taken after the last cell is added, as it depends on all of them; a cell added
    // below this line would not be counted.
    columns->setContentSize(CCSize(kShipListPaneWidth, static_cast<float>(columns->getTotalHeight())));
    layout->addNode(columns);
}

// With no ship selected, the screen stays open and the draft is untouched. The draft is written
// before closing, because closing may end this screen's life and its members must not be used
// afterwards.
void KVNewGameShipList::onSave(engine::CCObject*) {
    KVEShipTypeModel* ship = shipTypeAt(getSelectedIndex());
    if (ship == nullptr) {
        return;
    }
    getDelegate()->getDraft()->setShip(ship);
    closeThroughOwner();
}
