// The zone hub's landing tasks bar: a tile (or, shrunk, an icon) for every
// landing service, showing the service's record and performing it with one
// tap or opening its panel; the starport and exchange panels; and the "All
// Tasks", "Quadrant News" and "Toggle Tasks" buttons. The bar is rebuilt
// from fresh evaluations every time, so nothing it holds outlives the next
// rebuild.
#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVHoverLateZoneService.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/zone/KVZone.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVGameTypes.h"
#include "models/KVRecordStates.h"

using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

// Zone type for which refreshTasksBar leaves the bar as it is: no services are evaluated and no
// tiles or icons are built.
constexpr int kTasksWilderness = 9;
constexpr int kTasksBarZ = 23;
// Key of the saved game state that toggleTasksBar writes. A stored row means the bar is shrunk,
// and no row means it is in full form.
constexpr int kTasksShrunkState = KVRecordStates::kTasksShrunk;
// Width and height of one cell of the full bar. Three tiles side by side span 3 * 266 = 798, the
// same as the two lower panels of 1.5 * 266 = 399 each. The button offsets, the backdrop width and
// some label positions are plain numbers, so they must be adjusted by hand when the width changes.
constexpr float kTaskW = 266;
constexpr float kTaskH = 121;
// Service kind given to the record that exchangeRecord builds, which comes from this file and not
// from an evaluation.
constexpr int kTaskExchangeKind = 10;
constexpr int kTaskTitleTag = 100;
constexpr int kTaskSummaryTag = 10;
constexpr int kTaskPriceTag = 2000;
const char* const kTaskTitleFont = kKVFontModalTitle;
const char* const kTaskTextFont = kKVFontBodySmallBlue;
const char* const kTaskHeaderFrame = "textarea_bg13_header.png";
const char* const kTaskBodyFrame = "textarea_bg13_body.png";

// The record a crew service shows while this hub has no evaluation of it:
// the service as not offered here.
KVEZoneCrewResultModel* tasksUnofferedCrewRecord(int kind) {
    // Title and picture for each crew service that may lack an evaluation. A kind missing from
    // this table still gets a record with the status and texts below, but no title or icon is set
    // on it, so a new crew service needs a row here.
    static const struct {
        int kind;
        const char* title;
        const char* icon;
    } kUnoffered[] = {
        {KVZonePanelDoctor, "Medical Care", "icon_landed_doctor_disabled.png"},
        {KVZonePanelSpiceLeave, "Spice Leave", "icon_landed_spice_disabled.png"},
        {KVZonePanelWages, "Pay Wages", "icon_landed_wages_notok.png"},
        {KVZonePanelRecruit, "Recruit", "icon_landed_recruit_disabled.png"},
    };
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setServiceKind(kind);
    record->setStatus(KVServiceStatusNotOffered);
    // The whole table is scanned and a match does not end the loop, so if a kind were listed twice
    // the later row would win.
    for (const auto& entry : kUnoffered) {
        if (entry.kind == kind) {
            record->setTitle(entry.title);
            record->setIcon(entry.icon);
        }
    }
    record->setSummary("Not offered here.");
    record->setText("This service is not offered at this landing zone.");
    return record;
}

// A sheet picture with a centred title, as the header of a tile or panel.
CCSprite* tasksHeaderImage(KVZone& hub, const std::string& title, float width, GLubyte opacity) {
    // The sheet picture keeps its own size. The width argument limits the title alone, leaving 12
    // points free on each side, and the title is then centred on the picture's real size.
    CCSprite* header = CCSprite::createWithSpriteFrameName(kTaskHeaderFrame);
    CCLabelBMFont* text = hub.label(title.c_str(), kTaskTitleTag, kTaskTitleFont, 0);
    text->setAnchorPoint(CCPoint(0.5f, 0.5f));
    KVZone::fitLabelToWidth(text, width - 24);
    text->setPosition(CCPoint(header->getContentSize().width / 2, header->getContentSize().height / 2));
    // Fades the title and not the sheet behind it. serviceTile asks for 255 for the normal image
    // and 128 for the pressed one.
    text->setOpacity(opacity);
    header->addChildWithZ(text, 1);
    return header;
}

// The nine-slice picture of a panel part stretched to a width, as high as
// its frame.
CCScale9Sprite* tasksStretched(const char* frame, float width) {
    CCScale9Sprite* part = CCScale9Sprite::createWithSpriteFrameName(frame);
    // Height comes from the frame, so callers read it back from the part to stack a header on top
    // of a body.
    part->setContentSize(CCSize(width, part->getContentSize().height));
    // With the anchor at the lower left corner, a part put at (0, body height) sits exactly on the
    // body's top edge.
    part->setAnchorPoint(CCPoint(0, 0));
    return part;
}

// Wraps a single item in its own menu, which is what lets it take taps. The item stays at the
// menu's origin, so the position given here, or set later on the returned menu, is where the
// item's anchor point lands.
CCMenu* tasksMenuAt(CCMenuItemSprite* item, const CCPoint& position) {
    CCMenu* menu = CCMenu::create(item, nullptr);
    menu->setPosition(position);
    return menu;
}

// Gives the button text with the number of docked ships: 0 gives no number, 1 gives "(1)" and 4
// gives "(4)". The line break splits the words over two lines to fit beside the icon.
std::string tasksDryDockLabel(int docked) {
    if (docked < 1) {
        return "Dry\nDock";
    }
    if (docked == 1) {
        return "Dry\nDock (1)";
    }
    // The longest text, with a ten-digit count, takes 22 characters including the terminator, so
    // it is not cut.
    char text[32];
    std::snprintf(text, sizeof text, "Dry\nDock (%d)", docked);
    return text;
}

}  // namespace

// ---- Rules of the bar

KVEZoneCrewResultModel* KVZone::crewRecordOrUnoffered(KVEZoneCrewResultModel* record, int kind) {
    // Lets the builders read title, icon and status without testing for null. A record that exists
    // is passed through unchanged, even if it is disabled.
    return record != nullptr ? record : tasksUnofferedCrewRecord(kind);
}

// Turns a fuel price into the number of a price icon, from 10 for the cheapest down to 0 for the
// dearest. The result is used in a frame name, so a picture must exist for each level that can
// come out.
int KVZone::fuelPriceLevel(int unitPrice) {
    // Prices below 4, zero and negative ones included, skip the formula and get the top level.
    if (unitPrice < 4) {
        return 10;
    }
    // Cheap prices are moved up a level and dear ones down a level, which widens the steps around
    // the middle band of 13 to 15. Price 12 gives 1 + 18 / 3 = 7, price 13 gives 0 + 17 / 3 = 5
    // and price 16 gives -1 + 14 / 3 = 3, so levels 6 and 4 do not occur.
    const int a = unitPrice < 13 ? 1 : (unitPrice <= 15 ? 0 : -1);
    // The price is capped at 30 so the division does not go negative. From 28 up the sum is still
    // -1 + 0 = -1, and the outer max lifts that to 0.
    return std::max(0, a + (30 - std::min(unitPrice, 30)) / 3);
}

// Builds the exchange's record from the access status and the cargo hold, and fills both icon
// names for the two sides of the full panel. Whatever the strings held before is overwritten on
// each path.
KVEZoneCrewResultModel* KVZone::exchangeRecord(std::string& buyIcon, std::string& sellIcon) {
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setServiceKind(kTaskExchangeKind);
    record->setEnabled(true);
    record->setTitle("Exchange");
    record->setIcon("icon_landed_sell.png");
    record->setText("Buy or sell cargo at the Exchange in the controlled district.");
    buyIcon = "icon_landed_buy.png";
    sellIcon = "icon_landed_sell.png";
    // Denied access is tested before the cargo, so a denied exchange shows the denied icons on
    // both sides whether or not the hold is empty.
    if (exchangeStatus() == KVServiceStatusDenied) {
        record->setIcon("icon_landed_sell_denied.png");
        buyIcon = "icon_landed_buy_denied.png";
        sellIcon = "icon_landed_sell_denied.png";
        // Disabling the record also keeps the tab icon below from replacing the denied one.
        record->setEnabled(false);
        char text[128];
        std::snprintf(text, sizeof text, "Exchange access denied by hostile Faction officials as our Rep is below %d.",
                      kZoneRepExchange);
        record->setText(text);
    } else if (map->getShipSprite()->getCargoTotal() > 0) {
        record->setText("We are ready to trade.");
    } else {
        // An empty hold greys the selling side alone. The record stays enabled and its own icon is
        // unchanged, since buying is still possible.
        sellIcon = "icon_landed_sell_disabled.png";
        record->setText("Our cargo hold is empty and we are ready to trade.");
    }
    // While a sub screen is open the bar takes its shrunk form, so this icon appears in the icon
    // row. The buy and sell icons are left alone because that form does not use them.
    if (record->getEnabled() && subScreenOpen) {
        record->setIcon("icon_landed_sell_tab.png");
    }
    return record;
}

// ---- Rebuild

void KVZone::refreshTasksBar() {
    // Nothing can be evaluated before the zone is known, so the bar is not even created. A later
    // call then starts from the beginning.
    if (!isZoneKnown()) {
        return;
    }
    // The node is created once and kept. Later rebuilds replace its children, so its position and
    // its place in the hub carry over.
    if (tasksBar == nullptr) {
        tasksBar = CCNode::create();
        addChildWithZ(tasksBar, kTasksBarZ);
    }
    if (getZone()->getZoneType() != kTasksWilderness) {
        // All old tiles, icons and panels go before new ones are made. Without this each refresh
        // would stack another set on the last, and the lookup by tag in buildFullTasks could find
        // an old refuel tile.
        tasksBar->removeAllChildren(true);
        // Building a tile or icon can turn this flag on but not off, so it has to be cleared
        // before the build and read after it.
        serviceHighlighted = false;
        KVEZoneCrewResultModel* medic = crewRecordOrUnoffered(evaluateMedic(), KVZonePanelDoctor);
        KVEZoneCrewResultModel* spice = crewRecordOrUnoffered(evaluateSpiceLeave(), KVZonePanelSpiceLeave);
        KVEZoneCrewResultModel* wages = crewRecordOrUnoffered(evaluateWages(), KVZonePanelWages);
        KVEZoneCrewResultModel* recruit = crewRecordOrUnoffered(evaluateRecruit(), KVZonePanelRecruit);
        // The ship evaluations get no substitute for null as the crew ones do, and the builders
        // read these records at once, so each must yield a record.
        KVEZoneShipResultModel* repair = evaluateRepair();
        KVEZoneShipResultModel* refuel = evaluateRefuel(-1);
        KVEZoneShipResultModel* upgrade = evaluateUpgrade();
        KVEZoneShipResultModel* newShip = evaluateNewShip();
        KVEZoneShipResultModel* dryDock = evaluateDryDock();
        std::string buyIcon;
        std::string sellIcon;
        KVEZoneCrewResultModel* exchange = exchangeRecord(buyIcon, sellIcon);
        // An open sub screen forces the icon row without touching tasksBarShrunk, so the player's
        // choice returns on the next refresh after it closes. Both builders take recruit before
        // wages, and swapping two records of the same type in these long calls would still
        // compile.
        if (tasksBarShrunk || subScreenOpen) {
            buildShrunkTasks(refuel, repair, medic, spice, recruit, wages, upgrade, newShip, dryDock, exchange);
        } else {
            buildFullTasks(refuel, repair, medic, spice, recruit, wages, upgrade, newShip, dryDock, exchange, buyIcon,
                           sellIcon);
        }
    }
    // Must follow the build, because that is when serviceHighlighted gets its value. The tab's
    // marker then tells a compact layout that at least one service in the bar is needed.
    if (isCompactLayout(-1) && servicesTabMarker != nullptr) {
        servicesTabMarker->setVisible(serviceHighlighted);
    }
}

// Flips the form of the bar, stores the choice and rebuilds. The refresh comes last because it
// reads the flag to pick the builder.
void KVZone::toggleTasksBar(CCObject*) {
    playSfx1();
    KWGGameDb* gameDb = getGameDb();
    // The old row is removed whichever way the bar goes. Shrinking then inserts one fresh row and
    // expanding leaves none, so repeated toggles do not pile up rows.
    gameDb->deleteGameState(kTasksShrunkState);
    tasksBarShrunk = !tasksBarShrunk;
    if (tasksBarShrunk) {
        gameDb->insertGameState(kTasksShrunkState, 1);
    }
    refreshTasksBar();
}

// Lays out one icon for each service in a single centred row. A service that cannot be performed
// straight from the bar passes nullptr as its perform command, and serviceIcon then falls back to
// opening its panel or screen.
void KVZone::buildShrunkTasks(KVEZoneShipResultModel* refuel, KVEZoneShipResultModel* repair,
                              KVEZoneCrewResultModel* medic, KVEZoneCrewResultModel* spice,
                              KVEZoneCrewResultModel* recruit, KVEZoneCrewResultModel* wages,
                              KVEZoneShipResultModel* upgrade, KVEZoneShipResultModel* newShip,
                              KVEZoneShipResultModel* dryDock, KVEZoneCrewResultModel* exchange) {
    // The half width is cut to a whole number, for example 1025 gives 512, which keeps the art off
    // half points.
    const float cx = static_cast<float>(static_cast<int>(getContentSize().width) / 2);
    // Only a compact layout moves the bar. In other layouts the node keeps the position it already
    // has.
    if (isCompactLayout(-1)) {
        tasksBar->setPosition(CCPoint(0, 54));
    }
    // Starts empty and is filled one by one. The order of the calls below is the order of the
    // icons from left to right.
    CCMenu* icons = CCMenu::createWithArray(engine::CCArray::create());
    icons->setTag(kKVZoneTaskIconsTag);
    icons->addChildKeepZ(
        makeShipServiceIcon(refuel, menu_selector(KVZone::onRefuelTile), menu_selector(KVZone::toggleRefuelPanel)));
    icons->addChildKeepZ(
        makeShipServiceIcon(repair, menu_selector(KVZone::onRepairTile), menu_selector(KVZone::toggleRepairPanel)));
    icons->addChildKeepZ(
        makeCrewServiceIcon(medic, menu_selector(KVZone::onMedicTile), menu_selector(KVZone::toggleDoctorPanel)));
    icons->addChildKeepZ(
        makeCrewServiceIcon(spice, menu_selector(KVZone::onSpiceLeaveTile), menu_selector(KVZone::toggleSpicePanel)));
    icons->addChildKeepZ(makeCrewServiceIcon(recruit, nullptr, menu_selector(KVZone::toggleRecruitPanel)));
    icons->addChildKeepZ(
        makeCrewServiceIcon(wages, menu_selector(KVZone::onWagesTile), menu_selector(KVZone::toggleWagesPanel)));
    icons->addChildKeepZ(makeShipServiceIcon(upgrade, nullptr, menu_selector(KVZone::openComponentsScreen)));
    icons->addChildKeepZ(makeShipServiceIcon(newShip, nullptr, menu_selector(KVZone::openNewShipScreen)));
    icons->addChildKeepZ(makeShipServiceIcon(dryDock, nullptr, menu_selector(KVZone::openDryDockScreen)));
    icons->addChildKeepZ(makeCrewServiceIcon(exchange, nullptr, menu_selector(KVZone::openExchange)));
    icons->setPosition(CCPoint(cx, 71));
    // Has to come after the last icon is added, since it spaces out the items the menu holds at
    // that moment.
    icons->alignItemsHorizontally();
    tasksBar->addChildWithZ(icons, 10);
    CCScale9Sprite* backdrop =
        frameWithInsets(subScreenOpen ? "ui_service_container_min.png" : "ui_service_container.png",
                        subScreenOpen ? CCRect(210, 122, 10, 4) : CCRect(240, 260, 10, 10));
    backdrop->setContentSize(CCSize(710, backdrop->getContentSize().height));
    // Anchored by its top edge, so the backdrop hangs down from the given height whatever the
    // height of its frame. Its z of 9 puts it behind the icons and buttons at 10.
    backdrop->setAnchorPoint(CCPoint(0.5f, 1));
    backdrop->setPosition(CCPoint(cx, subScreenOpen ? 125 : 140));
    backdrop->setTag(kKVZoneTaskBackdropTag);
    tasksBar->addChildWithZ(backdrop, 9);
    // The smaller container of an open sub screen carries no buttons, so the bar cannot be toggled
    // from there.
    if (!subScreenOpen) {
        addTaskButtons(false);
    }
}

// Adds the toggle, "All Tasks" and "Quadrant News" buttons for either form. The form decides the
// toggle's arrow picture and the positions: in full form heights count from the top of three rows,
// 3 * 121 = 363, so the toggle sits at 423, while the shrunk form uses fixed heights near 125.
void KVZone::addTaskButtons(bool fullForm) {
    const float cx = static_cast<float>(static_cast<int>(getContentSize().width) / 2);
    const float top = 3 * kTaskH;
    CCNode* buttons = CCNode::create();
    buttons->setTag(kKVZoneTaskButtonsTag);
    CCMenuItemSprite* toggle = menuButtonWithHover(fullForm ? "btn_pinmodal_down_large" : "btn_pinmodal_up_large", this,
                                                   menu_selector(KVZone::toggleTasksBar), "Toggle Tasks",
                                                   "Shrink or expand the landing zone tasks bar", "", tasksBar);
    buttons->addChildWithZ(tasksMenuAt(toggle, fullForm ? CCPoint(cx + 385, top + 60) : CCPoint(cx + 336, 125)), 10);
    CCMenuItemSprite* all = menuButtonWithHover(
        "btn_service_payall_large", this, menu_selector(KVZone::performAllTasks), "All Tasks",
        "Complete all landing zone tasks (refuel, repair, doctor, spice, pay wages) that we can afford.",
        map->shortcutName(kLinkAllTasks), tasksBar);
    buttons->addChildWithZ(tasksMenuAt(all, fullForm ? CCPoint(cx - 360, top + 58) : CCPoint(cx - 312, 124)), 10);
    CCMenuItemSprite* news =
        menuButtonWithHover("btn_service_news_large", this, menu_selector(KVZone::toggleNewsPanel), "Quadrant News",
                            "News of major quadrant and galactic events can be heard in the "
                            "spice hall",
                            "", tasksBar);
    buttons->addChildWithZ(tasksMenuAt(news, fullForm ? CCPoint(cx - 265, top + 58) : CCPoint(cx - 216, 124)), 10);
    tasksBar->addChildWithZ(buttons, 10);
}

// Lays out six tiles in two rows over a bottom row with the starport and exchange panels, then
// adds the price icon, the buttons and the backdrop. The icon names are passed separately because
// the exchange record holds one icon and its panel shows two.
void KVZone::buildFullTasks(KVEZoneShipResultModel* refuel, KVEZoneShipResultModel* repair,
                            KVEZoneCrewResultModel* medic, KVEZoneCrewResultModel* spice,
                            KVEZoneCrewResultModel* recruit, KVEZoneCrewResultModel* wages,
                            KVEZoneShipResultModel* upgrade, KVEZoneShipResultModel* newShip,
                            KVEZoneShipResultModel* dryDock, KVEZoneCrewResultModel* exchange,
                            const std::string& buyIcon, const std::string& sellIcon) {
    const float cx = static_cast<float>(static_cast<int>(getContentSize().width) / 2);
    if (isCompactLayout(-1)) {
        tasksBar->setPosition(CCPoint(0, 56));
    }
    // One tile with its panel code and its cell. The column gives the tile's left edge, so -1.5,
    // -0.5 and 0.5 centre three tiles around the middle. Row 0 is left for the two panels.
    struct Placed {
        CCNode* tile;
        int code;
        float column;  // in tile widths from the centre
        float row;     // 2 top, 1 bottom
    };
    // Recruit passes the same command twice, so a tap on its body opens the panel just as its
    // header does. A tile needs a real command for its body, since serviceTile has no fallback for
    // nullptr.
    const Placed tiles[] = {
        {makeShipServiceTile(refuel, menu_selector(KVZone::onRefuelTile), menu_selector(KVZone::toggleRefuelPanel)),
         KVZonePanelRefuel, -1.5f, 2},
        {makeCrewServiceTile(medic, menu_selector(KVZone::onMedicTile), menu_selector(KVZone::toggleDoctorPanel)),
         KVZonePanelDoctor, -0.5f, 2},
        {makeCrewServiceTile(recruit, menu_selector(KVZone::toggleRecruitPanel),
                             menu_selector(KVZone::toggleRecruitPanel)),
         KVZonePanelRecruit, 0.5f, 2},
        {makeShipServiceTile(repair, menu_selector(KVZone::onRepairTile), menu_selector(KVZone::toggleRepairPanel)),
         KVZonePanelRepair, -1.5f, 1},
        {makeCrewServiceTile(spice, menu_selector(KVZone::onSpiceLeaveTile), menu_selector(KVZone::toggleSpicePanel)),
         KVZonePanelSpiceLeave, -0.5f, 1},
        {makeCrewServiceTile(wages, menu_selector(KVZone::onWagesTile), menu_selector(KVZone::toggleWagesPanel)),
         KVZonePanelWages, 0.5f, 1},
    };
    for (const Placed& placed : tiles) {
        // The tag is a base plus the panel code, which lets a single tile be found again, as the
        // refuel lookup below does.
        placed.tile->setTag(kKVZoneTaskTileTag + placed.code);
        // Row 2 starts at 2 * 121 + 40 = 282 and row 1 at 161. The panels stand at 40, one tile
        // height below. Column -1.5 starts 399 left of the centre.
        placed.tile->setPosition(CCPoint(cx + placed.column * kTaskW, placed.row * kTaskH + 40));
        tasksBar->addChildWithZ(placed.tile, 10);
    }
    // Works after the loop above has tagged and added the tiles. The price icon goes on the tile
    // itself, over its menus through z 20, so it does not have to be repeated in each image of the
    // body.
    if (CCNode* refuelTile = tasksBar->getChildByTag(kKVZoneTaskTileTag + KVZonePanelRefuel)) {
        char frame[48];
        std::snprintf(frame, sizeof frame, "icon_exchange_price%d.png", fuelPriceLevel(fuelUnitPrice()));
        CCSprite* price = CCSprite::createWithSpriteFrameName(frame);
        price->setAnchorPoint(CCPoint(0.5f, 0.5f));
        price->setPosition(CCPoint(30, kTaskH - 24));
        price->setTag(kTaskPriceTag);
        refuelTile->addChildWithZ(price, 20);
    }
    addStarportPanel(upgrade, newShip, dryDock);
    addExchangePanel(exchange, buyIcon, sellIcon);
    addTaskButtons(true);
    CCScale9Sprite* backdrop = frameWithInsets("ui_service_container.png", CCRect(240, 260, 10, 10));
    // The height is 3 * 121 + 72 = 435 and the top edge is at 437, so the backdrop reaches down to
    // 2 and encloses all three rows with the header strip.
    backdrop->setContentSize(CCSize(812, 3 * kTaskH + 72));
    backdrop->setAnchorPoint(CCPoint(0.5f, 1));
    backdrop->setPosition(CCPoint(cx + 2, 3 * kTaskH + 74));
    backdrop->setTag(kKVZoneTaskBackdropTag);
    tasksBar->addChildWithZ(backdrop, 9);
}

// Builds the left half of the bottom row: a stretched body and header with three buttons that open
// ship screens. None of them performs a service directly.
void KVZone::addStarportPanel(KVEZoneShipResultModel* upgrade, KVEZoneShipResultModel* newShip,
                              KVEZoneShipResultModel* dryDock) {
    const float cx = static_cast<float>(static_cast<int>(getContentSize().width) / 2);
    CCNode* panel = CCNode::create();
    panel->setTag(kKVZoneStarportPanelTag);
    // The panel's left edge lines up with the first tile column, and its width of 399 ends at the
    // bar's centre, where the exchange panel begins.
    panel->setPosition(CCPoint(cx - 1.5f * kTaskW, 40));
    CCScale9Sprite* body = tasksStretched(kTaskBodyFrame, 1.5f * kTaskW);
    panel->addChildKeepZ(body);
    CCScale9Sprite* header = tasksStretched(kTaskHeaderFrame, 1.5f * kTaskW);
    header->setPosition(CCPoint(0, body->getContentSize().height));
    CCLabelBMFont* title = label("Starport", kTaskTitleTag, kTaskTitleFont, 0);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(CCPoint(header->getContentSize().width / 2, header->getContentSize().height / 2));
    header->addChildWithZ(title, 1);
    panel->addChildKeepZ(header);
    const struct {
        KVEZoneShipResultModel* record;
        engine::SEL_MenuHandler command;
        float x;
        // Held as a string by value because the dry dock text is built on the fly. A plain pointer
        // into that temporary would dangle before the loop runs.
        std::string text;
        float labelX;
    } buttons[] = {
        {upgrade, menu_selector(KVZone::openComponentsScreen), 0.25f, "Upgrade\nShip", 70},
        {newShip, menu_selector(KVZone::openNewShipScreen), 0.75f, "New\nShip", 215},
        {dryDock, menu_selector(KVZone::openDryDockScreen), 1.25f,
         tasksDryDockLabel(getGameDb()->countGameShip(getZone()->getId())), 340},
    };
    // Each button is 133 wide with its centre at 66.5, 199.5 or 332.5, so the three fill the 399
    // of the panel edge to edge. The words are separate labels above the buttons and do not fade
    // when one is pressed.
    for (const auto& button : buttons) {
        CCNode* menu =
            starportButton(button.record, button.record->getIcon(), button.command,
                           KVHoverLateZoneService::createForShipService(map, button.record), 0.5f * kTaskW, 40);
        menu->setPosition(CCPoint(button.x * kTaskW, 42));
        panel->addChildWithZ(menu, 2);
        CCLabelBMFont* words = label(button.text.c_str(), -1, kTaskTextFont, 0);
        words->setAnchorPoint(CCPoint(0, 0.5f));
        words->setPosition(CCPoint(button.labelX, 42));
        panel->addChildWithZ(words, 3);
    }
    tasksBar->addChildWithZ(panel, 100);
}

// A clear button of a panel: the icon on the left, the record (or a boxed
// side of the exchange) as its user object.
CCNode* KVZone::starportButton(CCObject* record, const std::string& icon, engine::SEL_MenuHandler command,
                               CCNode* hover, float width, float iconX) {
    // Normal and pressed images are built apart because a node can have one parent only. They
    // differ just in the icon, which is at half opacity when pressed.
    CCScale9Sprite* images[2];
    for (int i = 0; i < 2; ++i) {
        images[i] = CCScale9Sprite::createWithSpriteFrameName("small_clear_button2.png");
        images[i]->setContentSize(CCSize(width, 80));
        CCSprite* picture = CCSprite::createWithSpriteFrameName(icon.c_str());
        picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
        picture->setPosition(CCPoint(iconX, 42));
        picture->setOpacity(i == 0 ? 255 : 128);
        images[i]->addChildWithZ(picture, 1);
    }
    CCMenuItemSprite* item = CCMenuItemSprite::create(images[0], images[1], nullptr, this, command);
    // The command gets the menu item as its sender, so this object is how it can tell which
    // service or side was tapped.
    item->setUserObject(record);
    if (hover != nullptr) {
        item->attachHover(hover, tasksBar);
    }
    // The menu is returned at the origin and the caller places it within its panel.
    return tasksMenuAt(item, CCPoint(0, 0));
}

// Builds the right half of the bottom row: a header that is itself a button, and one button each
// for buying and selling. All three call openExchange, but the header carries the exchange record
// while the sides carry a boxed side number, so that handler meets both kinds of user object.
void KVZone::addExchangePanel(KVEZoneCrewResultModel* exchange, const std::string& buyIcon,
                              const std::string& sellIcon) {
    const float cx = static_cast<float>(static_cast<int>(getContentSize().width) / 2);
    CCNode* panel = CCNode::create();
    panel->setTag(kKVZoneExchangePanelTag);
    panel->setPosition(CCPoint(cx, 40));
    CCScale9Sprite* body = tasksStretched(kTaskBodyFrame, 1.5f * kTaskW);
    panel->addChildKeepZ(body);
    const float bodyHeight = body->getContentSize().height;
    CCNode* headers[2];
    // Makes the header twice, normal and pressed. The title and the popout mark are faded
    // separately, since the opacity is set on them and not on the sheet.
    for (int i = 0; i < 2; ++i) {
        CCScale9Sprite* header = tasksStretched(kTaskHeaderFrame, 1.5f * kTaskW);
        const CCSize size = header->getContentSize();
        const GLubyte opacity = i == 0 ? 255 : 128;
        CCLabelBMFont* title = label("Exchange", kTaskTitleTag, kTaskTitleFont, 0);
        title->setAnchorPoint(CCPoint(0.5f, 0.5f));
        title->setPosition(CCPoint(size.width / 2, size.height / 2));
        title->setOpacity(opacity);
        header->addChildWithZ(title, 1);
        CCSprite* popout = CCSprite::createWithSpriteFrameName("btn_popout.png");
        popout->setAnchorPoint(CCPoint(0.5f, 0.5f));
        popout->setPosition(CCPoint(size.width - 26, size.height / 2 - 4));
        popout->setOpacity(opacity);
        header->addChildWithZ(popout, 1);
        headers[i] = header;
    }
    CCMenuItemSprite* headerItem =
        CCMenuItemSprite::create(headers[0], headers[1], nullptr, this, menu_selector(KVZone::openExchange));
    headerItem->setUserObject(exchange);
    headerItem->attachHover(makeHover("Exchange",
                                      "Buy low and sell high at the planetary exchanges by lining up successful "
                                      "trade routes between matched economies",
                                      map->shortcutName(kLinkExchange)),
                            tasksBar);
    const float headerHeight = headers[0]->getContentSize().height;
    // A menu item is centred on its position, so half the header's height is added to make its
    // lower edge meet the body's top.
    panel->addChildWithZ(tasksMenuAt(headerItem, CCPoint(0.75f * kTaskW, bodyHeight + headerHeight / 2)), 2);
    // The selling side mirrors the buying one. Each button is 199.5 wide, with its icon 40 from
    // the outer edge: 40 on the left and 199.5 - 40 = 159.5 on the right. The words start at 70 on
    // the left and end at 399 - 70 = 329 on the right, which is why anchorX is 0 and 1.
    const struct {
        int side;
        // A reference to the caller's string, so the table must not outlive this call.
        const std::string& icon;
        float x;
        const char* text;
        float labelX;
        float anchorX;
        float iconX;
    } sides[] = {
        {kExchangeBuySide, buyIcon, 0.375f * kTaskW, "Buy cargo", 70, 0, 40},
        {kExchangeSellSide, sellIcon, 1.125f * kTaskW, "Sell cargo", 1.5f * kTaskW - 70, 1, 0.75f * kTaskW - 40},
    };
    for (const auto& side : sides) {
        CCNode* menu =
            starportButton(engine::CCInteger::create(side.side), side.icon, menu_selector(KVZone::openExchange),
                           KVHoverLateZoneService::createForCrewService(map, exchange), 0.75f * kTaskW, side.iconX);
        menu->setPosition(CCPoint(side.x, 42));
        panel->addChildWithZ(menu, 2);
        CCLabelBMFont* words = label(side.text, -1, kTaskTextFont, 0);
        words->setAnchorPoint(CCPoint(side.anchorX, 0.5f));
        words->setPosition(CCPoint(side.labelX, 42));
        panel->addChildWithZ(words, 3);
    }
    tasksBar->addChildWithZ(panel, 10);
}

// ---- Icons and tiles

CCMenuItemSprite* KVZone::serviceIcon(CCObject* record, const std::string& icon, int status, bool perform,
                                      engine::SEL_MenuHandler performCommand, engine::SEL_MenuHandler open,
                                      CCNode* hover) {
    // A tap performs the service when that is allowed and a command for it exists. Otherwise it
    // opens the panel, so an icon for a disabled service still leads to its details.
    CCMenuItemSprite* item =
        menuItemFromFrame(icon.c_str(), this, perform && performCommand != nullptr ? performCommand : open, -1, false);
    item->setUserObject(record);
    if (hover != nullptr) {
        item->attachHover(hover, tasksBar);
    }
    // Marks a needed service on its icon and also raises the bar-wide flag that refreshTasksBar
    // passes on to the services tab.
    if (status == KVServiceStatusNeeded) {
        addMarkerInside(item);
        serviceHighlighted = true;
    }
    return item;
}

// Unpacks a ship record for serviceIcon. While a sub screen is open, performing is switched off
// even for an enabled record, so the icons act as tabs between panels.
CCMenuItemSprite* KVZone::makeShipServiceIcon(KVEZoneShipResultModel* record, engine::SEL_MenuHandler perform,
                                              engine::SEL_MenuHandler open) {
    return serviceIcon(record, record->getIcon(), record->getStatus(), record->getEnabled() && !subScreenOpen, perform,
                       open, KVHoverLateZoneService::createForShipService(map, record));
}

// The same as for ship records, with the crew hover. The two record types share no base used here
// for these getters, so each has its own wrapper.
CCMenuItemSprite* KVZone::makeCrewServiceIcon(KVEZoneCrewResultModel* record, engine::SEL_MenuHandler perform,
                                              engine::SEL_MenuHandler open) {
    return serviceIcon(record, record->getIcon(), record->getStatus(), record->getEnabled() && !subScreenOpen, perform,
                       open, KVHoverLateZoneService::createForCrewService(map, record));
}

// Builds a tile from two menus: a body with icon and summary that calls perform, and a header
// above it that calls open. Unlike the icons, it does not look at the record's enabled flag, so
// the body calls perform for a disabled service too.
CCNode* KVZone::serviceTile(CCObject* record, int kind, const std::string& title, const std::string& icon,
                            const std::string& summary, int status, engine::SEL_MenuHandler perform,
                            engine::SEL_MenuHandler open, CCNode* hover) {
    // Fixed hover texts for the headers, looked up by service kind. They explain the service in
    // general, while the body's hover is made from the record.
    static const struct {
        int kind;
        const char* title;
        const char* text;
    } kTileHovers[] = {
        {KVZonePanelRefuel, "Refuel Tanks",
         "Water-Fuel is critical to all spacing operations. Prices vary wildly between systems, so be sure to get a "
         "good deal."},
        {KVZonePanelRepair, "Patch Hull and Repair Components",
         "Traveling with a damaged hull or ship components is a liability and repairs of the ship are often top "
         "priority. Once a component falls below 60%, it is no longer viable."},
        {KVZonePanelDoctor, "Heal Wounds",
         "The life of a spacer is risky. The gravs' dedicated medical facilities help crew recover from serious "
         "wounds, at a price."},
        {KVZonePanelSpiceLeave, "Spice Hall Leave",
         "Time to relax, spend their wages and celebrate in the spice hall is guaranteed to raise crew Morale."},
        {KVZonePanelWages, "Pay Crew Wages", "When paid, crew and officers gain Morale and may gain a Level."},
        {KVZonePanelRecruit, "Recruit New Crew",
         "While the best recruits are hired through Contacts, the Spice Hall is a great source of new crew."},
    };
    CCNode* tile = CCNode::create();
    tile->setContentSize(CCSize(kTaskW, kTaskH));
    CCNode* bodies[3];
    // Images in the order the menu item takes them: normal, pressed and disabled. Only the pressed
    // one fades its icon.
    for (int i = 0; i < 3; ++i) {
        CCSprite* body = CCSprite::createWithSpriteFrameName(kTaskBodyFrame);
        const float middle = body->getContentSize().height / 2;
        CCSprite* picture = CCSprite::createWithSpriteFrameName(icon.c_str());
        picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
        picture->setPosition(CCPoint(46, middle));
        picture->setOpacity(i == 1 ? 128 : 255);
        body->addChildWithZ(picture, 1);
        // The summary is limited to 160 wide, so from its start at 80 it ends by 240, inside the
        // tile's 266.
        CCLabelBMFont* text = label(summary.c_str(), kTaskSummaryTag, kTaskTextFont, 160);
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(80, middle));
        body->addChildWithZ(text, 1);
        // The marker goes on the normal image alone, so it disappears while the body is pressed.
        // The picture must already have its position, because keepMarkerOnTile calculates from it.
        if (i == 0 && status == KVServiceStatusNeeded) {
            addHexHighlight(picture, true);
            serviceHighlighted = true;
            keepMarkerOnTile(picture, body->getContentSize().height);
        }
        bodies[i] = body;
    }
    CCMenuItemSprite* bodyItem = CCMenuItemSprite::create(bodies[0], bodies[1], bodies[2], this, perform);
    bodyItem->setUserObject(record);
    if (hover != nullptr) {
        bodyItem->attachHover(hover, tasksBar);
    }
    // The layout follows the real size of the body's frame, not the tile's content size, so the
    // header meets the body even if the two differ.
    const CCSize bodySize = bodies[0]->getContentSize();
    tile->addChildWithZ(tasksMenuAt(bodyItem, CCPoint(bodySize.width / 2, bodySize.height / 2)), 1);
    CCMenuItemSprite* headerItem =
        CCMenuItemSprite::create(tasksHeaderImage(*this, title, bodySize.width, 255),
                                 tasksHeaderImage(*this, title, bodySize.width, 128), nullptr, this, open);
    // A kind without an entry leaves the header without a hover, and the header still opens the
    // panel.
    for (const auto& entry : kTileHovers) {
        if (entry.kind == kind) {
            headerItem->attachHover(makeHover(entry.title, entry.text, ""), tasksBar);
        }
    }
    const float headerHeight = headerItem->getContentSize().height;
    tile->addChildWithZ(tasksMenuAt(headerItem, CCPoint(bodySize.width / 2, bodySize.height + headerHeight / 2)), 1);
    return tile;
}

// The marker at the picture's corner hops: it stands low enough that at the
// top of its hop it stays on the tile (it rose past the tile's top edge).
void KVZone::keepMarkerOnTile(CCNode* picture, float tileHeight) {
    CCNode* marker = picture->getChildByTag(kKWGTagHexHighlight);
    if (marker == nullptr) return;
    // The marker's position is measured from the picture's lower edge, so the tile's height has to
    // be converted to that base. With the picture's centre at 45 and a height of 60, the foot is
    // at 15.
    const float pictureFoot = picture->getPositionY() - picture->getContentSize().height / 2;
    // Takes off half the marker, the hop and one point of margin. For a tile of 90, a foot of 15,
    // a marker 20 high and a hop of 6 this gives 90 - 10 - 6 - 1 - 15 = 58, and the marker's top
    // then peaks at 89.
    const float highest = tileHeight - marker->getContentSize().height / 2 - kKWGHexMarkerHop - 1 - pictureFoot;
    // The marker is only ever lowered. In that example one at 60 drops to 58 and one at 50 stays.
    marker->setPositionY(std::min(marker->getPositionY(), highest));
}

// Unpacks a ship record for serviceTile and adds the ship hover. The record is read without a null
// check, so it must exist.
CCNode* KVZone::makeShipServiceTile(KVEZoneShipResultModel* record, engine::SEL_MenuHandler perform,
                                    engine::SEL_MenuHandler open) {
    return serviceTile(record, record->getServiceKind(), record->getTitle(), record->getIcon(), record->getSummary(),
                       record->getStatus(), perform, open, KVHoverLateZoneService::createForShipService(map, record));
}

// Crew counterpart of the tile wrapper. Its records have passed through crewRecordOrUnoffered, so
// a service without an evaluation still gets a tile that says it is not offered.
CCNode* KVZone::makeCrewServiceTile(KVEZoneCrewResultModel* record, engine::SEL_MenuHandler perform,
                                    engine::SEL_MenuHandler open) {
    return serviceTile(record, record->getServiceKind(), record->getTitle(), record->getIcon(), record->getSummary(),
                       record->getStatus(), perform, open, KVHoverLateZoneService::createForCrewService(map, record));
}
