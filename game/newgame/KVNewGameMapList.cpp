/*
 * Shows a full-screen overlay with the stored galactic maps on the left and the chosen map's
 * details on the right, and lets the player pick, copy, preview or delete one. Row 0 stands for a
 * map yet to be made and the stored maps follow it, so row numbers and map ids are different
 * things. m_selectedRow is the shared state: a touch sets it, the pane and the highlight are
 * rebuilt from it, and the button handlers find their map through it. Picking a map hands its id
 * to the delegate and then closes the list, after which no member may be used.
 */
#include "game/newgame/KVNewGameMapList.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameMapListCell.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "rules/GameLabels.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Lower numbers are offered a touch first, so the pane's buttons come before nodes that register
// with a higher number.
const int kButtonTouchPriority = -1025;
const int kMapListNameTag = 202;
const int kSubtitleTag = 203;
const int kCopyMenuTag = 502;
const int kPreviewButtonTag = 1251255;
const int kMapListDeleteDialog = 9;
const int kMapListPaneWidth = 500;
// Room between the name, the seed and its copy button.
const float kMapListHeaderGap = 8;
// Centre of a line's button.
const float kMapListButtonX = 480;
const char* kMapListSpacer = "small_clear_button2.png";
// Points kept between a row's name and its frame.
const float kMapNameInset = 4;
const char* kShortNewMapText = "Generate a new map which can be shared between Captains or with friends via map seed";

// The format must hold exactly one %d. Text beyond 255 characters is cut off, not written past the
// buffer.
std::string formatTextMapList(const char* format, int value) {
    char text[256];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A tag of 0 or less leaves the menu's default tag in place; addButtonLine passes -1 for that
// reason.
engine::CCMenu* buttonMenu(engine::CCMenuItemSprite* item, int tag, const CCPoint& position) {
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    menu->setTouchPriority(kButtonTouchPriority);
    menu->setPosition(position);
    if (tag > 0) {
        menu->setTag(tag);
    }
    return menu;
}

}  // namespace

// Takes the place of the short text on the Create New Map row once a map has been deleted; the
// list opens with the short one.
const char* KVNewGameMapList::kLongNewMapText =
    "Create a new galactic map which you share with other captains and friends by sharing the map seed. You can "
    "create maps using the v1 or v2 map generator. Your captains can start their career on either type of map. The "
    "default map is a v1 seed at this time.";

KVNewGameMapList* KVNewGameMapList::create() {
    auto* list = new KVNewGameMapList();
    if (list->init()) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

KVNewGameMapList::~KVNewGameMapList() {
    if (m_rows != nullptr) {
        m_rows->release();
    }
    if (m_details != nullptr) {
        m_details->release();
    }
}

bool KVNewGameMapList::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    openCoreDb();
    openDataDb();
    // The table takes its row count from m_rowCount, so the rows have to be loaded before the
    // table is made.
    loadRows(kShortNewMapText);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    // listHeight() is computed from the content size, so the size must be set before the table
    // below asks for it.
    setContentSize(win);
    setScreenSize(win);

    // The overlay keeps touches from the profile screen underneath.
    KVNewGameKit::addTouchCover(this);
    m_table =
        KVNewGameKit::addFramedList(this, this, this, static_cast<float>(m_cellWidth), listHeight(), m_scrollOffsetY);
    return true;
}

// Reads the maps anew and puts the Create New Map row in front. With 3 stored maps there are 4
// rows, and the first stored map is row 1. The old array is released here, so a row pointer taken
// before this call must not be used after it.
void KVNewGameMapList::loadRows(const char* newMapText) {
    engine::CCArray* rows = getCoreDb()->readMaps();
    KVEMapModel* newMap = KVEMapModel::create();
    // No stored map is meant by -1; the handlers recognise this row by its index 0, not by its id.
    newMap->setId(-1);
    newMap->setName("Create New Map");
    newMap->setDesc(newMapText);
    rows->insertObject(newMap, 0);
    if (m_rows != nullptr) {
        m_rows->release();
    }
    m_rows = rows;
    m_rows->retain();
    m_rowCount = static_cast<int>(m_rows->count());
}

// Answers null outside the list, which also covers m_selectedRow being -1, so handlers can pass
// the selection straight in and test the result.
KVEMapModel* KVNewGameMapList::rowAt(int index) {
    if (index < 0 || index >= m_rowCount) {
        return nullptr;
    }
    return static_cast<KVEMapModel*>(m_rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// ---- Table

CCSize KVNewGameMapList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVNewGameMapList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_rowCount);
}

engine::extension::CCTableViewCell* KVNewGameMapList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                       unsigned int index) {
    // The subtitle goes by position: rows 1 and 2 have fixed counts, and later rows take the first
    // two characters of the description, so one beginning with "36" reads "36 Quadrants".
    KVEMapModel* row = rowAt(static_cast<int>(index));
    std::string subtitle;
    if (index == 0) {
        subtitle = "New Map";
    } else if (index == 1) {
        subtitle = "42 Quadrants";
    } else if (index == 2) {
        subtitle = "32 Quadrants";
    } else {
        // Generated galaxies' descriptions begin with their quadrant count.
        subtitle = row->getDesc().substr(0, 2) + " Quadrants";
    }
    const bool selected = static_cast<int>(index) == m_selectedRow;
    // A reused cell already has its background, highlight and labels. Just the texts, the name's
    // scale and the highlight's visibility change, so whatever differs between rows must be set on
    // both paths.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVNewGameMapListCell::create();
        const float width = static_cast<float>(m_cellWidth);
        const float height = static_cast<float>(m_cellHeight);
        // The cell is as large as the frame drawn in it reaches.
        cell->setContentSize(CCSize(width - 6, height - 2));
        cell->addChildWithZ(rowBackground(width - 4, height), 0);
        // The selected row's frame covers the cell and no more.
        auto* highlight = engine::CCSprite::createWithSpriteFrameName("ui_table8_highlight.png");
        highlight->setTag(kKWGTagRowHighlight);
        const CCSize own = highlight->getContentSize();
        // The sprite is stretched to the cell's size. The lower bound of 1 avoids dividing by zero
        // for a picture without a size.
        highlight->setScaleX((width - 6) / std::max(own.width, 1.0f));
        highlight->setScaleY((height - 2) / std::max(own.height, 1.0f));
        highlight->setPosition(CCPoint((width - 6) / 2, (height - 2) / 2));
        cell->addChildWithZ(highlight, 1);
        engine::CCLabelBMFont* name = label(row->getName().c_str(), kMapListNameTag, kKWGFontTitle, 0);
        name->setPosition(CCPoint(46, 40));
        cell->addChildWithZ(name, 2);
        engine::CCLabelBMFont* sub = label(subtitle.c_str(), kSubtitleTag, kKWGFontSmallBlue, width - 100);
        sub->setPosition(CCPoint(50, 15));
        cell->addChildWithZ(sub, 2);
    } else {
        static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kMapListNameTag))->setString(row->getName().c_str());
        static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kSubtitleTag))->setString(subtitle.c_str());
    }
    // Both paths have just set a name, and its length decides the scale, so the fit is made for
    // new and reused cells alike.
    fitMapName(static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kMapListNameTag)));
    cell->getChildByTag(kKWGTagRowHighlight)->setVisible(selected);
    return cell;
}

// A name stands inside its row's frame (drawn 2 points in from the cell,
// 4 narrower): right of x 46 and above y 40, it shrinks to the room left to
// the frame's right and top edges.
void KVNewGameMapList::fitMapName(engine::CCLabelBMFont* name) {
    // With a cell of 300 by 70 the right limit is 290 and the top limit 64, which leaves a name at
    // (46, 40) a room of 244 by 24.
    const float right = static_cast<float>(m_cellWidth) - 6 - kMapNameInset;
    const float top = static_cast<float>(m_cellHeight) - 2 - kMapNameInset;
    fitLabelToWidth(name, right - name->getPositionX());
    // Measured after the width fit, because that may already have made the name lower. A name
    // still 30 tall in a room of 24 is scaled by a further 24 / 30 = 0.8. Without positive room
    // the scale is left alone, so it can't become zero or negative.
    const float tall = name->getContentSize().height * name->getScale();
    const float room = top - name->getPositionY();
    if (tall > room && room > 0) {
        name->setScale(name->getScale() * room / tall);
    }
}

void KVNewGameMapList::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    // A touch on the row that is already selected acts like the Select button. This may close and
    // remove the list, hence the return straight after the call.
    if (index == m_selectedRow) {
        selectChosenMap(nullptr);
        return;
    }
    selectRow(index);
}

void KVNewGameMapList::selectRow(int index) {
    // Must be set before showMapDetails, which reads its argument as a map id while nothing is
    // selected and as a row number otherwise. The reload comes last and moves the highlight to the
    // new row.
    m_selectedRow = index;
    playSfx20();
    showMapDetails(index);
    reloadKeepingOffset();
}

void KVNewGameMapList::reloadKeepingOffset() {
    KVNewGameKit::reloadKeepingOffset(m_table, m_scrollOffsetY);
}

void KVNewGameMapList::scrollToSelected() {
    // Distance from the top of the list to the selected row's lower edge. If that fits into the
    // view, nothing is scrolled. Otherwise the row is placed at the view's lower edge: with cells
    // of 70, row 9 ends at 700, and in a content height of 1400 the offset becomes 700 - 1400 =
    // -700.
    const float bottom = static_cast<float>((m_selectedRow + 1) * m_cellHeight);
    if (bottom < m_table->getViewSize().height) {
        return;
    }
    m_table->setContentOffset(CCPoint(0, bottom - m_table->getContentSize().height), false);
}

// ---- Details

void KVNewGameMapList::showMapDetails(int mapIdOrRow) {
    // The argument has two meanings. While no row is selected it is a map id, which is turned into
    // a row here; afterwards it is a row number. If the stored maps have the ids 1, 2 and 7, the
    // id 7 selects row 3.
    if (m_selectedRow == -1) {
        // An id no row carries falls back to the Create New Map row rather
        // than showing nothing with no row selected.
        int found = 0;
        for (int i = 0; i < m_rowCount; ++i) {
            if (rowAt(i)->getId() == mapIdOrRow) {
                found = i;
                break;
            }
        }
        m_selectedRow = found;
        mapIdOrRow = found;
        // Cells made before the selection was known show no highlight, so they are asked for
        // again.
        m_table->reloadData();
    }
    const int index = mapIdOrRow;
    KVEMapModel* row = rowAt(index);
    if (row == nullptr) {
        return;
    }
    // The former pane goes only after the row is known to exist; a bad index leaves the old
    // details standing.
    KVNewGameKit::clearPane(this, m_details);

    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setWidth(kMapListPaneWidth);
    stack->addNode(mapHeader(row, index));
    addSpacer(stack);
    stack->addNode(label(row->getDesc().c_str(), -1, kKWGFontSmallWhite, kMapListPaneWidth));
    addSpacer(stack);

    // The first two rows and ids below 3 get neither a usage line nor a delete button, and neither
    // does a map without a seed. isDeletable repeats these conditions and has to be kept in step
    // with them.
    if (!row->getMapSeed().empty() && index >= 2 && row->getId() >= 3) {
        const int captains = getCoreDb()->countGamesByMap(row->getId());
        // One captain gives the singular text and two or more the plural one, both refusing
        // deletion. None gives "0 Captains are using this map. You may delete it." and is the one
        // case with a button; a null button name makes addButtonLine show the text alone.
        const char* format = captains == 1   ? "%d Captain is using this map and therefore it cannot be deleted."
                             : captains >= 2 ? "%d Captains are using this map and therefore it cannot be deleted."
                                             : "%d Captains are using this map. You may delete it.";
        addSpacer(stack);
        addButtonLine(stack, formatTextMapList(format, captains), "icon_prop_icon_contact_recruit.png",
                      captains == 0 ? "btn_delete_map" : nullptr,
                      menu_selector(KVNewGameMapList::confirmDeleteChosenMap), "Delete this Map",
                      "Delete this map. You can recreate it with the seed at any time", -1);
        addSpacer(stack);
    } else {
        addSpacer(stack);
    }
    // The Create New Map row has no galaxy behind it, so there is nothing to explore and no
    // faction to list.
    if (index == 0) {
        addSpacer(stack);
    } else {
        addButtonLine(stack, "Explore Galactic Map", "icon_prop_icon_contact_details.png", "btn_preview_map",
                      menu_selector(KVNewGameMapList::previewChosenMap), "Preview this map",
                      "Drill into the exact details of the quadrants, hyperwarp gates and the zones of this galactic "
                      "map.",
                      kPreviewButtonTag);
        // Opens the galaxy's own database each time the pane is built, so this is the costly part
        // of selecting a row.
        addFactionLines(stack, row);
        addSpacer(stack);
    }
    const CCSize win = getContentSize();
    // The y value is 190 whatever the screen height, as listHeight() is the height less 280: for
    // 720 it is 360 - 220 + 50.
    KVNewGameKit::showPane(this, m_details, stack, listHeight(),
                           CCPoint(win.width / 2 - 100, win.height / 2 - listHeight() / 2 + 50), m_detailsAttached);
    KVNewGameKit::addSelectButton(this, listHeight(), menu_selector(KVNewGameMapList::selectChosenMap),
                                  "Select this Map", "Pick this map and return to new game setup.");
    // Comes after the Select button because it looks for the bar menu among the children.
    addBackButton();
}

// Back stands on the Select bar, left of Select; like the back key it
// leaves the list for the profile with the map unchanged.
void KVNewGameMapList::addBackButton() {
    // Back is shown only together with the bar; without it a Back menu left from an earlier pane
    // is taken away.
    if (getChildByTag(kKVNewGameBarMenuTag) == nullptr) {
        removeChildByTag(kKVMapListBackMenuTag, true);
        return;
    }
    KVNewGameKit::addBackButton(this, menu_selector(KVNewGameMapList::closeMapList),
                                "Return to new game setup without changing the map.", CCPoint(0, 0),
                                kKVMapListBackMenuTag);
}

// The map's name on one line over its seed line; the copy button follows
// the seed on its line, so it never lies on the name.
engine::CCNode* KVNewGameMapList::mapHeader(KVEMapModel* row, int index) {
    // Built from the bottom up: the seed line's height is settled first, with the copy button if
    // there is one, and the name is placed above it.
    std::string seedLine;
    if (index == 0) {
        seedLine = "A new map will generate a new map seed";
    } else if (row->getMapSeed().empty()) {
        seedLine = "Default map has no seed";
    } else {
        seedLine = "Map Seed: \"" + row->getMapSeed() + "\"";
    }
    engine::CCLabelBMFont* seed = label(seedLine.c_str(), -1, kKWGFontSmallBlue, 0);
    seed->setAnchorPoint(CCPoint(0.5f, 0.5f));
    engine::CCNode* header = engine::CCNode::create();
    float lineHeight = seed->getContentSize().height;
    if (index >= 2) {
        engine::CCMenuItemSprite* copy = spriteButtonWithHover(
            "btn_copy_normal", this, menu_selector(KVNewGameMapList::copyMapSeed), "Copy Map Seed String",
            "Click here to copy this string to your Clipboard. Share this string with other players so they can "
            "create the same map you are playing on.",
            "", this);
        // The button follows the seed on its line; the seed gives way to it.
        const float buttonWidth = copy->getContentSize().width;
        // The seed is centred, so the room for the button and its gap is kept free on both sides.
        // With a button 40 wide the seed may take 500 - 2 * 48 = 404. At that width the button's
        // centre is 250 + 202 + 8 + 20 = 480, and its right edge meets the pane's edge at 500.
        fitLabelToWidth(seed, kMapListPaneWidth - 2 * (buttonWidth + kMapListHeaderGap));
        lineHeight = std::max(lineHeight, copy->getContentSize().height);
        // Half the width as drawn, after scaling, so the button stays close to a short seed as
        // well as to one that was shrunk.
        const float seedHalf = seed->getContentSize().width * seed->getScaleX() / 2;
        header->addChildKeepZ(buttonMenu(
            copy, kCopyMenuTag,
            CCPoint(kMapListPaneWidth / 2 + seedHalf + kMapListHeaderGap + buttonWidth / 2, lineHeight / 2)));
    } else {
        fitLabelToWidth(seed, kMapListPaneWidth);
    }
    seed->setPosition(CCPoint(kMapListPaneWidth / 2, lineHeight / 2));
    header->addChildKeepZ(seed);
    engine::CCLabelBMFont* name = label(row->getName().c_str(), -1, kKWGFontTitle, 0);
    fitLabelToWidth(name, kMapListPaneWidth);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setPosition(CCPoint(kMapListPaneWidth / 2, lineHeight + kMapListHeaderGap));
    header->addChildKeepZ(name);
    // A plain node has no size of its own, so the height is stated: the seed line, the gap and the
    // name as scaled.
    header->setContentSize(
        CCSize(kMapListPaneWidth, lineHeight + kMapListHeaderGap + name->getContentSize().height * name->getScaleY()));
    return header;
}

// Shared by the table, the pane and the Select button, so that they line up. It follows the
// content size and means nothing before init has set that.
float KVNewGameMapList::listHeight() {
    return getContentSize().height - 280;
}

void KVNewGameMapList::addSpacer(KVELinearLayer* stack) {
    stack->addNode(engine::CCSprite::createWithSpriteFrameName(kMapListSpacer));
}

void KVNewGameMapList::addButtonLine(KVELinearLayer* stack, const std::string& text, const char* icon,
                                     const char* button, engine::SEL_MenuHandler selector,
                                     const std::string& hoverTitle, const std::string& hoverText, int buttonTag) {
    // Without a button the selector, the hover texts and the tag go unused, and the text is not
    // wrapped short of a button.
    if (button == nullptr) {
        stack->addNode(iconLabelBlock(text, -1, icon, CCPoint(0, 0), true, 1.0f));
        return;
    }
    engine::CCMenuItemSprite* item = spriteButtonWithHover(button, this, selector, hoverTitle, hoverText, "", this);
    // The tag belongs to the item inside the menu; the menu around it keeps its default tag.
    item->setTag(buttonTag);
    // The text wraps short of the button at the line's right end.
    const float buttonLeft = kMapListButtonX - item->getContentSize().width / 2;
    engine::CCNode* line = wrappedIconLine(text, icon, buttonLeft - kMapListHeaderGap);
    line->addChildWithZ(buttonMenu(item, -1, CCPoint(kMapListButtonX, line->getContentSize().height / 2)), 5);
    stack->addNode(line);
}

// An icon and its text, the text wrapped to the pane beside the icon.
engine::CCNode* KVNewGameMapList::wrappedIconLine(const std::string& text, const char* icon, float right) {
    // The finished block is taken apart by type to find its first label and its first sprite, as
    // no tags are given for them. A block without children or without a label is returned as it
    // was built.
    engine::CCNode* block = iconLabelBlock(text, -1, icon, CCPoint(0, 0), true, 1.0f);
    engine::CCLabelBMFont* words = nullptr;
    engine::CCSprite* picture = nullptr;
    engine::CCArray* parts = block->getChildren();
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        engine::CCObject* part = parts->objectAtIndex(i);
        if (words == nullptr) {
            words = dynamic_cast<engine::CCLabelBMFont*>(part);
        }
        if (picture == nullptr) {
            picture = dynamic_cast<engine::CCSprite*>(part);
        }
    }
    if (words == nullptr) {
        return block;
    }
    // The new width rewraps the text and changes its height, so it must be set before the height
    // is read.
    words->setWidth(right - words->getPositionX());
    // The block grows with the text but never shrinks. In a block 40 high, a text of 60 gives 80
    // and is centred at 40, while a text of 18 needs 38 and leaves the block at 40.
    const float height = std::max(block->getContentSize().height, words->getContentSize().height + 20);
    words->setPositionY(height / 2);
    if (picture != nullptr) {
        // Places the picture's lower edge so that it is centred: 32 points of icon in a height of
        // 80 start at 24.
        picture->setPositionY((height - picture->getContentSize().height * picture->getScaleY()) / 2);
    }
    block->setContentSize(CCSize(kMapListPaneWidth, height));
    return block;
}

void KVNewGameMapList::addFactionLines(KVELinearLayer* stack, KVEMapModel* row) {
    // The map database is open for the length of this call only. The lines keep finished text, so
    // nothing in the pane reads from it later.
    KWGMapDb map;
    KVGalaxyGenerator(*getCoreDb(), *getDataDb()).openGalaxy(map, row->getId(), row->getMapSeed());
    engine::CCArray* factions = map.readMapFactions(9);
    for (unsigned int i = 0; i < factions->count(); ++i) {
        auto* faction = static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i));
        const int factionId = faction->getId();
        const int quadrants = map.countFactionQuadrants(factionId);
        const int planets = map.countFactionPlanets(factionId);
        const int zones = map.countFactionZones(factionId);
        KVEMapQuadrantModel* start = map.readSafeQuadrant(factionId);
        // No starting quadrant: an empty name and the danger of an empty region.
        const std::string quadrantName = start->getId() > 0 ? start->getName() : std::string();
        KVERegionModel* region = getDataDb()->readRegion(start->getId() > 0 ? start->getRegionId() : 0);
        char text[512];
        // The danger figure is the sum of the region's two levels: 2 and 5 read as "7 Danger". The
        // counts go in as quadrants, zones, planets, in the order the sentence names them, and the
        // planet count is what it calls systems.
        std::snprintf(text, sizeof text,
                      "%s captains start in %s (%d Danger) while the faction controls %d Quadrants and %d landing "
                      "zones across %d systems.",
                      faction->getFactionName().c_str(), quadrantName.c_str(),
                      region->getMinLevel() + region->getMaxLevel(), quadrants, zones, planets);
        stack->addNode(wrappedIconLine(text, factionSmallBannerImage(factionId), kMapListPaneWidth));
    }
    map.close();
}

// ---- Buttons

void KVNewGameMapList::closeMapList(engine::CCObject*) {
    playSfx1();
    // closeSubScreen removes this list: nothing of it is touched afterwards.
    if (m_delegate != nullptr) {
        m_delegate->closeSubScreen();
    }
}

void KVNewGameMapList::selectChosenMap(engine::CCObject*) {
    playSfx1();
    KVEMapModel* row = rowAt(m_selectedRow);
    if (row == nullptr) {
        return;
    }
    // Row 0 leads on to the new map screen and leaves this list open; no id goes to the delegate.
    if (m_selectedRow == 0) {
        openNewMapScreen(nullptr);
        return;
    }
    if (m_delegate != nullptr) {
        // The row belongs to this list, so its id has to be handed over before closeSubScreen
        // removes both.
        m_delegate->selectMap(row->getId());
        m_delegate->closeSubScreen();
    }
}

void KVNewGameMapList::copyMapSeed(engine::CCObject*) {
    playSfx78();
    KVEMapModel* row = rowAt(m_selectedRow);
    // The first row has no seed to copy; its header offers no copy button either.
    if (row == nullptr || m_selectedRow == 0) {
        return;
    }
    showToast("Map seed copied to clipboard.");
    NativeInterface().setClipboardText(row->getMapSeed().c_str());
}

// The captain count is a database query, so it is asked last and only for a row that passes the
// cheaper tests. A map at row 2 with id 2 is refused without it.
bool KVNewGameMapList::isDeletable(KVEMapModel* row, int index) {
    return index >= 2 && row->getId() >= 3 && !row->getMapSeed().empty() &&
           getCoreDb()->countGamesByMap(row->getId()) == 0;
}

// A map goes only after the player says so, as a captain does.
void KVNewGameMapList::confirmDeleteChosenMap(engine::CCObject*) {
    KVEMapModel* row = rowAt(m_selectedRow);
    if (row == nullptr || m_selectedRow == 0 || !isDeletable(row, m_selectedRow)) {
        return;
    }
    playSfx24();
    // Nothing is deleted yet. The answer arrives in onDialogResult under this dialog's id.
    showDialog(kMapListDeleteDialog, "btn_yes", "btn_no", "", "Delete Map",
               "Are you sure you want to delete this map? You can recreate it from its seed at any time.", "", this);
}

void KVNewGameMapList::onDialogResult(int dialogId, int result) {
    // Any other answer, or the result of a different dialog, leaves the map alone.
    if (dialogId == kMapListDeleteDialog && result == kKVEDialogYes) {
        deleteChosenMap(nullptr);
    }
}

void KVNewGameMapList::deleteChosenMap(engine::CCObject*) {
    KVEMapModel* row = rowAt(m_selectedRow);
    // Only the rows that offer the button: never a packaged galaxy, never
    // one a captain plays on.
    if (row == nullptr || m_selectedRow == 0 || !isDeletable(row, m_selectedRow)) {
        return;
    }
    // Copied now because loadRows releases the array that holds the row, while the id is still
    // needed for the file name.
    const int mapId = row->getId();
    showToast("Map deleted.");
    getCoreDb()->deleteMap(mapId);
    loadRows(kLongNewMapText);
    std::error_code ignored;
    // The galaxy lives in a file of its own, map_7.db for id 7. The error code overload is used so
    // that a file that is missing or can't be removed raises no exception; the map's record is
    // gone by then either way.
    std::filesystem::remove(
        engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "map_" + std::to_string(mapId) + ".db", ignored);
    // The deleted row's number may now belong to another map or lie past the end. Choosing row 0
    // before the reload puts the highlight there, and since the selection is not -1, the 0 passed
    // to showMapDetails is read as a row.
    m_selectedRow = 0;
    m_table->reloadData();
    showMapDetails(0);
}

void KVNewGameMapList::previewChosenMap(engine::CCObject*) {
    KVEMapModel* row = rowAt(m_selectedRow);
    if (row == nullptr || m_selectedRow == 0) {
        return;
    }
    // This list stays underneath the opened screen, so its own input is turned off first. The
    // screen receives the list as its caller.
    setInputEnabled(false);
    KVScreenArgs args;
    args.id = row->getId();
    args.caller = this;
    KVScreens::open(KVScreenId::MapPreview, args);
}

void KVNewGameMapList::openNewMapScreen(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    KVScreenArgs args;
    args.caller = this;
    KVScreens::open(KVScreenId::NewMap, args);
}

// ---- Keys

void KVNewGameMapList::keyReleased(int keyCode) {
    // Passes on the offset field that the reloads use as well, so both work from the same
    // remembered position.
    scrollByKey(keyCode, m_table, static_cast<float>(m_scrollOffsetY), -1);
}
