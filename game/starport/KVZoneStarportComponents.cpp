/*
 * Builds the screen that shows one ship's compartments as a tile grid or a list beside a panel of
 * ship statistics, and leads from a tapped compartment to the screens that change it. Two fields
 * steer most branches: the zone delegate, without which the ship can be viewed but not upgraded,
 * and the for-sale flag, which takes the rows from the sprite instead of the save.
 * reloadCompartments fills the row array that the list and the tap handlers share, so it runs
 * before the list is built. The statistics panel is rebuilt only while its stale flag is set,
 * which onEnter checks. The compact layout puts grid and statistics in two scroll views behind
 * tabs; the wide one shows them side by side.
 */
#include "game/starport/KVZoneStarportComponents.h"

#include <algorithm>
#include <map>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCSequence.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCRepeat.h"
#include "engine/CCDelayTime.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionEase.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "platform/KeyCodeTable.h"
#include "platform/base/CCLog.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/starport/KVStarportShipPanel.h"
#include "game/starport/KVStarportSlotGrid.h"
#include "game/starport/KVZoneStarportComponentsCell.h"
#include "game/starport/KVZoneStarportRepComp.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;

namespace {

// Passed to showDialog by onSlotTapped and compared in onDialogResult, so both ends must keep
// using this constant.
constexpr int kComponentsCraftDialog = 9;

constexpr int kComponentsAdviceTopic = 6;
constexpr int kComponentsAdviceZ = 102;
// Kept apart from groups 0 and 1, which buildDetailPanel clears, so that rebuilding the statistics
// leaves the hovers of the grid's tiles alone.
constexpr int kComponentsGridGroup = 2;
// Lets buildDetailPanel find and remove the previous mass line, which is a child of the screen and
// not of the detail layer.
constexpr int kComponentsMassTag = 8991;
// In cocos2d a lower number is asked for a touch first. The rename menu takes this value less one
// so that it comes before the scroll view it lies in.
constexpr int kComponentsTouchPriority = -1024;
// The compact stats view: the screen's height less its bars, the room kept
// over and under the panel in it, the panel's least width, the dry-docked
// ship's line over it, and the column its band may take beside the figures.
constexpr float kComponentsStatsChrome = 180;
constexpr float kComponentsStatsAbove = 60;
constexpr float kComponentsStatsBelow = 40;
constexpr float kComponentsStatsWidth = 1000;
constexpr float kComponentsDockedLineHeight = 40;
constexpr float kComponentsBesideColumnWidth = 440;
constexpr float kComponentsBesideMargin = 20;

}  // namespace

// Hands back an autoreleased screen, so a caller that keeps it must add it to a parent or retain
// it. When init refuses, the object has not yet entered the autorelease pool and is deleted
// directly.
KVZoneStarportComponents* KVZoneStarportComponents::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                                           KVMapShipSprite* shipSprite) {
    auto* screen = new KVZoneStarportComponents();
    if (!screen->init(zoneDelegate, regionMap, shipSprite)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Gives up the two references init takes, on the row array and on the shown sprite. Both may still
// be null when init refused its arguments.
KVZoneStarportComponents::~KVZoneStarportComponents() {
    if (m_compartments != nullptr) m_compartments->release();
    if (m_shipSprite != nullptr) {
        // For another ship, resolveShownShip lent the sprite the player's captain and officer
        // skills, and the loan ends here. On the player's own ship they belong to the sprite, and
        // clearing them would strip the ship on the map.
        if (!isActiveShip()) {
            // The borrowed rows stay the player's.
            m_shipSprite->setCaptain(nullptr);
            m_shipSprite->setOfficerSkills(nullptr);
        }
        m_shipSprite->release();
    }
}

// Opens the screen on the ship of the region map. Without a map there is no ship to show, and the
// answer is null.
engine::CCNode* KVZoneStarportComponents::make(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? create(args.zoneDelegate, args.regionMap, args.regionMap->getShipSprite())
                                     : nullptr;
}

// The calling components screen supplies the zone, map and ship, and args.id is the compartment's
// id as openForCompartment set it. The cast gives null both for a missing caller and for a caller
// of another type, so either one yields no screen.
engine::CCNode* KVZoneStarportComponents::makeReplaceComponent(const KVScreenArgs& args) {
    auto* components = dynamic_cast<KVZoneStarportComponents*>(args.caller);
    if (components == nullptr) {
        return nullptr;
    }
    KVZoneStarportRepComp* screen =
        KVZoneStarportRepComp::create(components->m_zoneDelegate, components->m_map, components->m_shipSprite, args.id);
    if (screen != nullptr) {
        screen->setDeckCompsDelegate(components);
        screen->setZoneDelegate(components->m_zoneDelegate);
    }
    return screen;
}

// The order of the steps matters. The map, the for-sale flag and the shown sprite come first, then
// the geometry from layOut, then the grid layer that reloadCompartments fills, and last the panel,
// list and buttons that use all of these. A null map or ship stops it before any of that; a null
// zone delegate is allowed and means a ship that can only be viewed.
bool KVZoneStarportComponents::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || regionMap == nullptr || shipSprite == nullptr) {
        return false;
    }
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    adoptGameState(regionMap);
    // The component tiles live in a sheet of their own.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVShipComponentSheet);
    m_map = regionMap;
    m_zoneDelegate = zoneDelegate;
    // An empty array is put in place at once so that reloadCompartments can release the old rows
    // without a null test.
    m_compartments = engine::CCArray::create();
    m_compartments->retain();
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1000);
    // The compact layout gives each tab a hover layer of its own. The grid tab shows first, so the
    // layer of the statistics starts hidden; otherwise its hovers would answer over the grid.
    if (isCompactLayout(-1)) {
        m_gridHoverLayer = KVXHoverLayer::create();
        addChildWithZ(m_gridHoverLayer, 1000);
        m_hoverLayer->setVisible(false);
    }
    std::map<int, std::string> noHotkeys;
    // With combat pending, both flags derived from this are false, whatever isOrbitOpen answers.
    const bool combat = regionMap->hasPendingCombat();
    addFloatingNav(noHotkeys, !combat, true, regionMap->isOrbitOpen() && !combat,
                   menu_selector(KVZoneStarportComponents::openStatusScreen),
                   menu_selector(KVLayer::navigateBackWithTap), menu_selector(KVLayer::returnToOrbitScene));
    m_upperLayer = engine::CCLayer::create();
    addChildWithZ(m_upperLayer, 102);
    m_tabLayer = engine::CCLayer::create();
    addChildWithZ(m_tabLayer, 25);
    m_hudContainer = engine::CCNode::create();
    addChildWithZ(m_hudContainer, 5);
    // The flag must hold before anything is built: a preview's rows are gone.
    m_forSalePreview = shipSprite->isForSale();
    m_shipSprite = resolveShownShip(shipSprite);
    // The sprite may be one that resolveShownShip has just created and that nothing else holds, so
    // the screen keeps its own reference until the destructor.
    m_shipSprite->retain();
    buildHud();
    layOut();
    // The wide layout keeps this layer for good and has reloadCompartments empty and refill it. In
    // the compact layout it is never attached, and buildCompactGrid soon replaces it with a layer
    // of its own.
    m_gridLayer = engine::CCLayer::create();
    m_gridLayer->setPosition(CCPoint(m_gridOrigin.x - 12, m_gridOrigin.y - 80));
    if (!isCompactLayout(-1)) {
        addChildWithZ(m_gridLayer, 1);
    }
    // Comes before buildList, whose table asks for m_compartmentCount and the rows as soon as it
    // loads.
    reloadCompartments();
    // buildDetailPanel returns at once unless the flag is set, so the first build needs it too.
    m_detailStale = true;
    buildDetailPanel();
    buildList();
    buildTabsOrToggle();
    if (!isCompactLayout(-1)) {
        if (m_zoneDelegate != nullptr) {
            buildRatingsRow();
        }
        buildInstructionLine();
    }
    return true;
}

// Compares ship ids and not sprites, because the same ship can be represented by more than one
// sprite object. Without a map or a shown sprite the answer is false.
bool KVZoneStarportComponents::isActiveShip() {
    KVMapShipSprite* player = m_map != nullptr ? m_map->getShipSprite() : nullptr;
    return player != nullptr && m_shipSprite != nullptr &&
           player->getShip()->getId() == m_shipSprite->getShip()->getId();
}

// Chooses among three cases. The player's own ship keeps the sprite of the map, a ship for sale
// keeps the sprite it came with, and any other ship gets a new sprite filled from the save. The
// last two then borrow the player's captain and officer skills, which the destructor takes back.
KVMapShipSprite* KVZoneStarportComponents::resolveShownShip(KVMapShipSprite* given) {
    KVMapShipSprite* player = m_map->getShipSprite();
    if (!m_forSalePreview && given->getShip()->getId() == player->getShip()->getId()) {
        return given;
    }
    KVMapShipSprite* sprite = given;
    if (!m_forSalePreview) {
        // A dry-docked ship: built afresh from the save.
        sprite = KVMapShipSprite::create();
        const int shipId = given->getShip()->getId();
        // The reads depend on one another: the type id comes from the ship just set, and the
        // engine id from the component summary. The compartments are in place before the hook,
        // limits and effects are worked out.
        sprite->setShip(getGameDb()->readGameShip(shipId));
        sprite->setShipType(getDataDb()->readShipType(sprite->getShip()->getShipTypeId()));
        KVEShipComponentModel* summary = getGameDb()->readShipComponentSummary(shipId, 60);
        sprite->setComponentSummary(summary);
        sprite->setEngine(getDataDb()->readShipEngine(summary->getShipEngineId()));
        sprite->setCompartments(getGameDb()->readShipDeckCompartments(shipId));
        sprite->refreshHook();
        sprite->applyShipLimits();
        sprite->resetShipEffects();
        sprite->setCargoTotal(getGameDb()->sumShipCargo(shipId));
        sprite->setSmallCraft(getGameDb()->readGameSmallCrafts(shipId));
    }
    // Read "as if your crew launched" this ship.
    sprite->setCaptain(player->getCaptain());
    sprite->setOfficerSkills(player->getOfficerSkills());
    return sprite;
}

void KVZoneStarportComponents::buildHud() {
    m_hud = KVRegionMapHudEverywhere::create();
    if (m_hud != nullptr) {
        m_hud->setRegionMap(m_map);
        m_hud->buildCreditTray(0, getGameData()->getMoney());
        m_hudContainer->addChildWithZ(m_hud, 23);
    }
    KVEShipTypeModel* shipType = m_shipSprite->getShipType();
    engine::CCSprite* top = engine::CCSprite::create(shipType->topImagePath().c_str());
    // Half the height of the ship's top image plus 40, but at least 350: an image 800 high gives
    // 440, one 600 high gives 340 and so 350. A missing image also gives 350. buildDetailPanel
    // later replaces the value with the one the panel builder returns.
    m_barkBoxHeight = top != nullptr ? std::max(350, static_cast<int>(top->getContentSize().height * 0.5f + 40)) : 350;
    m_barkBox = KVBarkBox::create(kComponentsAdviceTopic, m_map);
    if (m_barkBox != nullptr) {
        m_barkBox->setOverlayDelegate(this);
        addChildWithZ(m_barkBox, kComponentsAdviceZ);
    }
}

// The speaker is drawn from the crew of the player's ship even when another ship is on show. With
// no working crew member, or no bark box, the line is only logged and the tap has no visible
// answer.
void KVZoneStarportComponents::barkLine(const std::string& text) {
    KVEGameCharacterModel* speaker = m_map->getShipSprite()->pickRandomWorkingCrew();
    if (m_barkBox == nullptr || speaker == nullptr) {
        engine::CCLog("components screen: nobody to say \"%s\"", text.c_str());
        return;
    }
    m_barkBox->speak(speaker, text, false);
}

void KVZoneStarportComponents::layOut() {
    const CCSize win = getContentSize();
    // Narrow or low windows are laid out as if they were 870 by 680, which keeps the sizes derived
    // below from shrinking further.
    const float width = std::max(win.width, 870.0f);
    const float height = std::max(win.height, 680.0f);
    m_contentSize = CCSize(width - 10, height - 120);
    const bool compact = isCompactLayout(-1);
    // From 1659 points on, the left frame takes the width that the right one leaves over. At 1700
    // it is 810 wide and starts at 20; the right frame then starts at 840, is 848 wide and ends at
    // 1688, 12 short of the edge.
    const float leftWidth = width >= 1659 ? width - 890 : 800;
    engine::extension::CCScale9Sprite* body =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table4_body.png");
    body->setContentSize(m_contentSize);
    body->setAnchorPoint(CCPoint(0, 0));
    body->setPosition(CCPoint(5, 60));
    addChildWithZ(body, -2);
    if (compact) {
        // Grid and statistics may share the same area here, because only one tab is visible at a
        // time. The 800 wide list area is centred: at a width of 1000 it starts at 100.
        m_gridSize = CCSize(800, height - 154);
        m_gridOrigin = CCPoint((width - 800) / 2, 103);
        m_detailOrigin = CCPoint(32, 103);
        m_detailSize = CCSize(width - 64, height - 244);
    } else {
        m_detailOrigin = CCPoint(32, 103);
        m_detailSize = CCSize(leftWidth - 18, height - 244);
        m_gridSize = CCSize(800, height - 154);
        m_gridOrigin = CCPoint(leftWidth + 48, 103);
        auto frame = [this](float x, float w, const CCSize& size) {
            engine::extension::CCScale9Sprite* inner =
                engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table4_inner.png");
            inner->setContentSize(CCSize(w, size.height));
            inner->setAnchorPoint(CCPoint(0, 0));
            inner->setPosition(CCPoint(x, 75));
            addChildWithZ(inner, -1);
        };
        frame(20, leftWidth, CCSize(leftWidth, height - 150));
        frame(leftWidth + 30, 848, CCSize(848, height - 150));
    }
    m_cellWidth = static_cast<int>(m_gridSize.width);
    // The table draws its rows with one fixed size, so this height and the width above hold for
    // each compartment, whatever its type.
    m_cellHeight = 224;
}

// ---- compartments, grid and list ------------------------------------------------------

void KVZoneStarportComponents::reloadCompartments() {
    // A ship for sale has its rows on the sprite. For a ship that is owned they are read from the
    // save again on each call, which is how a replaced component gets onto this screen.
    const int shipId = m_shipSprite->getShip()->getId();
    engine::CCArray* rows =
        m_forSalePreview ? m_shipSprite->getCompartments() : getGameDb()->readShipDeckCompartments(shipId);
    if (rows == nullptr) rows = engine::CCArray::create();
    // Retained before the old array is released, because a preview hands back the same array on a
    // second call and releasing first could free it.
    rows->retain();
    m_compartments->release();
    m_compartments = rows;
    m_compartmentCount = static_cast<int>(rows->count());
    // Set back to zero because the loop below counts the launch bays upward from the stored value;
    // without this a second reload would add them again.
    m_shipSprite->setWorkingSpecialCompartments(0);
    engine::CCArray* crafts = m_shipSprite->getSmallCraft();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i));
        if (compartment->getShipEffectId() > 0) {
            compartment->setEffect(getDataDb()->readShipEffect(compartment->getShipEffectId()));
        }
        // A weapon id alone is not enough: the weapon is read only when the compartment's type is
        // a weapon too. Rows of other types keep what they have, so their weapon may be unset.
        if (compartment->getShipWeaponId() > 0 && compartment->getComponentType() == KVCompartmentWeapon) {
            compartment->setWeapon(getDataDb()->readShipWeapon(compartment->getShipWeaponId()));
        }
        if (compartment->getShipEngineId() != 0) {
            compartment->setEngine(getDataDb()->readShipEngine(compartment->getShipEngineId()));
        }
        // Ties each craft to its bay through the compartment id stored on the craft. The test on
        // getHoldsCraft sits in the loop condition, so a compartment without a bay skips the
        // search, as does a ship without a craft list. If two craft name the same bay, the later
        // one in the list is kept.
        for (unsigned int c = 0; compartment->getHoldsCraft() > 0 && crafts != nullptr && c < crafts->count(); ++c) {
            auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(c));
            if (craft->getShipCompartmentId() == compartment->getId()) {
                compartment->setCraft(craft);
            }
        }
        if (compartment->getComponentType() == KVCompartmentLaunchBay) {
            m_shipSprite->setWorkingSpecialCompartments(m_shipSprite->getWorkingSpecialCompartments() + 1);
        }
    }
    if (isCompactLayout(-1)) {
        buildCompactGrid();
        return;
    }
    // The hovers of the old tiles are dropped together with the tiles, so that none stays behind
    // for a tile that is gone.
    m_hoverLayer->removeHoverGroup(kComponentsGridGroup);
    m_gridLayer->removeAllChildren();
    KVStarportSlotGrid::build(*this, getContentSize(), getDataDb(), m_gridLayer, m_shipSprite, m_hoverLayer,
                              kComponentsGridGroup, this, menu_selector(KVZoneStarportComponents::onSlotTapped), this,
                              false);
}

void KVZoneStarportComponents::buildCompactGrid() {
    // Builds a new grid layer with the ratings header on top and puts it in the scroll view, which
    // is made on the first call and used again on later ones.
    const CCSize win = getContentSize();
    m_gridHoverLayer->removeHoverGroup(kComponentsGridGroup);
    int large = 0;
    // Counts on the sprite's own compartments and not on m_compartments. refreshShipComponents
    // therefore has to update the sprite before it calls reloadCompartments.
    engine::CCArray* shown = m_shipSprite->getCompartments();
    for (unsigned int i = 0; shown != nullptr && i < shown->count(); ++i) {
        if (static_cast<KVEShipDeckCompartmentModel*>(shown->objectAtIndex(i))->getComponentSize() == 3) ++large;
    }
    // Eight or more compartments of size 3 need the higher grid: 912 instead of 792 points, with
    // the header at 927 instead of 687 and the layer 1062 high instead of 942. These pairs belong
    // together, so a change to one calls for a look at the others.
    const bool tall = large >= 8;
    m_gridLayer = engine::CCLayer::create();
    KVStarportSlotGrid::build(*this, CCSize(win.width, tall ? 912 : 792), getDataDb(), m_gridLayer, m_shipSprite,
                              m_gridHoverLayer, kComponentsGridGroup, this,
                              menu_selector(KVZoneStarportComponents::onSlotTapped), this, true);
    engine::CCNode* header = ratingsHeader(840);
    header->setAnchorPoint(CCPoint(0.5f, 0));
    header->setPosition(CCPoint(420, tall ? 927 : 687));
    m_gridLayer->addChildWithZ(header, 6);
    const float layerHeight = tall ? 1062 : 942;
    m_gridLayer->setContentSize(CCSize(840, layerHeight));
    // On the first call the content layer has no parent yet, so it is retained by hand until the
    // scroll view has taken it over below. Later calls only empty it, which also drops the
    // previous grid layer.
    const bool first = m_gridScrollContent == nullptr;
    if (first) {
        m_gridScrollContent = engine::CCLayer::create();
        m_gridScrollContent->retain();
    } else {
        m_gridScrollContent->removeAllChildren();
    }
    // The lowest panel reaches 108 points below the grid's origin.
    m_gridLayer->setPosition(CCPoint((win.width - 840) / 2, 120));
    m_gridScrollContent->addChildKeepZ(m_gridLayer);
    m_gridScrollContent->setContentSize(CCSize(win.width, layerHeight + 120));
    if (first) {
        m_gridScrollView = CCScrollViewHover::create(CCSize(win.width, win.height - 166), m_gridScrollContent);
        m_gridScrollContent->release();
        m_gridScrollView->setDirection(engine::extension::kCCScrollViewDirectionVertical);
        m_gridScrollView->setPosition(CCPoint(0, 78));
        m_gridScrollView->setTouchPriority(kComponentsTouchPriority);
        if (m_gridScrollView->getParent() == nullptr) {
            addChildWithZ(m_gridScrollView, 10);
        }
    }
    // Repeated on each rebuild, since the content's height may have switched between the two grid
    // sizes.
    m_gridScrollView->setContentSize(m_gridScrollContent->getContentSize());
    // Scrolls to the top. A window 800 high has a view of 634, and the lower grid's content is 942
    // + 120 = 1062 high, so the offset is -428.
    m_gridScrollView->setContentOffset(
        CCPoint(0, m_gridScrollView->getViewSize().height - m_gridScrollContent->getContentSize().height), false);
    m_gridScrollView->setZOrder(10);
}

// Makes the block above the compact grid. With a zone it carries a title, the three ratings and an
// instruction; without one there are no ratings to read, and a single line takes their place.
engine::CCNode* KVZoneStarportComponents::ratingsHeader(float width) {
    engine::CCNode* header = engine::CCNode::create();
    header->setContentSize(CCSize(width, 150));
    if (m_zoneDelegate == nullptr) {
        header->addChildKeepZ(fittedLine("Dry docked ship's component build", width));
        return header;
    }
    engine::CCNode* title = centeredLabelBlock("Starport Ratings", -1, kKWGFontTitle, width);
    title->setPosition(CCPoint(0, 110));
    header->addChildKeepZ(title);
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    const float xs[] = {230, 400, 570};
    const char* formats[] = {"%d Economy", "%d Starport", "%d Military"};
    const int values[] = {zone->getEconRating(), zone->getStarportRating(), zone->getMilitaryRating()};
    const char* icons[] = {"icon_prop_credits.png", "icon_prop_starport.png", "icon_prop_military.png"};
    for (int i = 0; i < 3; ++i) {
        engine::CCNode* rating = iconLabelBlock(CCString::createWithFormat(formats[i], values[i])->getCString(), -1,
                                                icons[i], CCPoint(0, 0), true, 1.0f);
        rating->setAnchorPoint(CCPoint(0.5f, 0));
        // The columns are written for a width of 800 and shifted by half of the excess. The
        // compact grid passes 840, so 230, 400 and 570 become 250, 420 and 590, with the middle
        // one on the centre line.
        rating->setPosition(CCPoint(xs[i] + (width - 800) / 2, 52));
        header->addChildKeepZ(rating);
    }
    header->addChildKeepZ(fittedLine("Pick the component you wish to upgrade from the list:", width));
    return header;
}

engine::CCNode* KVZoneStarportComponents::fittedLine(const std::string& text, float width) {
    engine::CCLabelBMFont* line = label(text.c_str(), -1, kKWGFontTitle, 0);
    // Only shrinks, never enlarges, and keeps 10 points free on each side: a text 1000 wide in a
    // width of 840 is scaled to 0.82. Its height shrinks by the same factor.
    if (line->getContentSize().width > width - 20) {
        line->setScale((width - 20) / line->getContentSize().width);
    }
    line->setAnchorPoint(CCPoint(0.5f, 0));
    line->setPosition(CCPoint(width / 2, 0));
    return line;
}

// Reads the zone without a null test, so it may be called only when there is a zone delegate; init
// checks that.
void KVZoneStarportComponents::buildRatingsRow() {
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(CCSize(500, 40));
    row->setAnchorPoint(CCPoint(0.5f, 0));
    row->setPosition(CCPoint(getContentSize().width / 2, 18));
    addIconLabel(CCString::createWithFormat("%d Economy", zone->getEconRating())->getCString(), -1,
                 "icon_prop_credits.png", row, CCPoint(0, 0), true, 1.0f);
    addIconLabel(CCString::createWithFormat("%d Starport", zone->getStarportRating())->getCString(), -1,
                 "icon_prop_starport.png", row, CCPoint(170, 0), true, 1.0f);
    addIconLabel(CCString::createWithFormat("%d Military", zone->getMilitaryRating())->getCString(), -1,
                 "icon_prop_military.png", row, CCPoint(340, 0), true, 1.0f);
    addChildWithZ(row, 6);
}

void KVZoneStarportComponents::buildInstructionLine() {
    const CCSize win = getContentSize();
    std::string text = "Pick the component you wish to upgrade from the grid or list";
    // Without a zone delegate nothing can be upgraded, so the line explains how to read the
    // figures instead of asking for a choice.
    if (m_zoneDelegate == nullptr) {
        text = m_forSalePreview ? "These statistics are as if you purchased and launched this new ship"
                                : "These statistics are as if your crew launched this dry docked ship";
    }
    engine::CCLabelBMFont* line = label(text.c_str(), -1, kKWGFontTitle, 0);
    if (m_zoneDelegate != nullptr) {
        // Anchored at its right end, so that a text of any length stops 80 points left of the grid
        // and leaves room for the arrow, which stands at 60.
        line->setAnchorPoint(CCPoint(1, 0.5f));
        line->setPosition(CCPoint(m_gridOrigin.x - 80, win.height - 100));
    } else {
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        line->setPosition(CCPoint(m_detailOrigin.x + m_detailSize.width / 2, win.height - 100));
    }
    addChildWithZ(line, 6);
    addInstructionMarks(line);
}

// Puts a blinking bar behind the instruction line and an arrow near it. It works from the line's
// position and anchor, so the line must be placed before this is called.
void KVZoneStarportComponents::addInstructionMarks(engine::CCNode* line) {
    const CCSize size = line->getContentSize();
    const float left = line->getPositionX() - size.width * line->getAnchorPoint().x;
    const float y = line->getPositionY();
    auto* row = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    row->setContentSize(CCSize(size.width + 40, std::max(40.0f, size.height + 8)));
    row->setAnchorPoint(CCPoint(0.5f, 0.5f));
    row->setPosition(CCPoint(left + size.width / 2, y));
    // Each round fades out and in again, so after four rounds, 2.4 seconds in all, the bar is left
    // visible.
    row->runAction(engine::CCRepeat::create(
        engine::CCSequence::createWithTwoActions(engine::CCEaseIn::create(engine::CCFadeOut::create(0.3f), 0.4f),
                                                 engine::CCEaseIn::create(engine::CCFadeIn::create(0.3f), 0.4f)),
        4));
    addChild(row, 5, kKVComponentsInstructionRowTag);

    // The arrow nudges toward what the line speaks of, then rests.
    const bool atGrid = m_zoneDelegate != nullptr;
    engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName("ui_hexmenu_arrow.png");
    if (atGrid) {
        arrow->setRotation(90);
        arrow->setPosition(CCPoint(m_gridOrigin.x - 60, y));
    } else {
        arrow->setFlipY(true);
        arrow->setPosition(CCPoint(left - 20 - arrow->getContentSize().width / 2, y));
    }
    // The moves are relative and must add up to zero over one round: 6 - 6 + 3 - 3 + 1 - 1. Any
    // remainder would make the arrow creep away, because the sequence repeats without end.
    auto nudge = [atGrid](float seconds, float by) {
        return engine::CCMoveBy::create(seconds, atGrid ? CCPoint(by, 0) : CCPoint(0, -by));
    };
    arrow->runAction(engine::CCRepeatForever::create(
        engine::CCSequence::create(engine::CCDelayTime::create(1.2f), nudge(0.2f, 6), nudge(0.2f, -6), nudge(0.12f, 3),
                                   nudge(0.12f, -3), nudge(0.12f, 1), nudge(0.12f, -1), nullptr)));
    addChild(arrow, 6, kKVComponentsInstructionArrowTag);
}

// The list is built in full and then hidden, since the grid is what the screen opens with.
void KVZoneStarportComponents::buildList() {
    engine::CCNode* panel = engine::CCNode::create();
    const CCSize size(m_gridSize.width, m_gridSize.height);
    panel->setContentSize(size);
    panel->setPosition(m_gridOrigin);
    addChildWithZ(panel, 1);
    CCSize viewSize(0, 0);
    m_listTable = makeTablePanel(size, panel, this, this,
                                 m_zoneDelegate != nullptr ? "PICK COMPONENT TO UPGRADE" : "SHIP AND COMPONENT DETAIL",
                                 CCSize(m_cellWidth, m_cellHeight), CCSize(0, 0), CCSize(0, 0), CCSize(0, 0), viewSize);
    m_listTable->setTouchPriority(kComponentsTouchPriority);
    m_listTable->reloadData();
    // Taken right after the reload, while the table stands at its first row. keyReleased hands it
    // to scrollByKey as the top position, so it has to be read again whenever the rows are
    // reloaded for display.
    m_listTopOffset = static_cast<int>(m_listTable->getContentOffset().y);
    showList(false);
}

// The table goes with its panel: a scroll view takes the touches inside
// its frame while it is visible itself, and the grid's tiles lie under it.
void KVZoneStarportComponents::showList(bool shown) {
    m_listTable->getParent()->setVisible(shown);
    m_listTable->setVisible(shown);
}

void KVZoneStarportComponents::buildTabsOrToggle() {
    const CCSize win = getContentSize();
    // Each layout makes only its own controls. The two tab buttons exist in the compact layout and
    // the list toggle in the wide one, so code that touches them must belong to the matching
    // layout.
    if (isCompactLayout(-1)) {
        m_statsTab = spriteButtonWithHover("ui_table6_tab_shipstats_normal", this,
                                           menu_selector(KVZoneStarportComponents::showStatsTab), "Ship and Crew Stats",
                                           "Examine the full detail of your ship's Engine stats, Skill Pools and more.",
                                           "", this);
        m_componentsTab = spriteButtonWithHover(
            "ui_table6_tab_shipcomps_highlight", this, menu_selector(KVZoneStarportComponents::showComponentsTab),
            "Ship Components",
            "Review the example small, medium and large slot components installed in your ship's build.", "", this);
        engine::CCMenu* tabs = engine::CCMenu::create(m_statsTab, m_componentsTab, nullptr);
        tabs->alignItemsHorizontallyWithPadding(0);
        tabs->setPosition(CCPoint(win.width / 2, 38));
        m_tabLayer->addChildWithZ(tabs, 21);
        return;
    }
    m_listToggle = menuButtonWithHover(
        "ui_hexmenu_shiplist_grid", this, menu_selector(KVZoneStarportComponents::toggleListAndGrid),
        "Toggle Component List and Grid",
        "Switch between viewing your ship's components in either grid or list format.", "", this);
    m_listToggle->setScale(0.75f);
    engine::CCMenu* menu = engine::CCMenu::create(m_listToggle, nullptr);
    menu->setPosition(CCPoint(m_gridOrigin.x + m_gridSize.width - 40, win.height - 29));
    m_hudContainer->addChildWithZ(menu, 21);
}

// ---- the detail panel -------------------------------------------------------------------

void KVZoneStarportComponents::buildDetailPanel() {
    // Rebuilds only when something has set the flag, which makes the call in onEnter cheap. A
    // change to the ship has to set m_detailStale, or the old figures stay on the screen.
    if (!m_detailStale) {
        return;
    }
    m_hoverLayer->removeHoverGroup(0);
    // Group 1 is also the one tableCellAtIndex passes for the list's rows, which is why onEnter
    // reloads the table after calling this.
    m_hoverLayer->removeHoverGroup(1);
    m_detailStale = false;
    const CCSize win = getContentSize();
    removeChildByTag(kComponentsMassTag, true);
    const int mass = KVStarportShipPanel::installedMass(getGameDb(), m_shipSprite, m_forSalePreview);
    engine::CCLabelBMFont* massLine = label(
        CCString::createWithFormat("Ship Mass %d/%d", mass, m_shipSprite->getShipType()->getBaseMass())->getCString(),
        kComponentsMassTag, kKWGFontTitle, 0);
    massLine->setAnchorPoint(CCPoint(1, 0.5f));
    massLine->setPosition(CCPoint(win.width / 2 - 280, win.height - 28));
    addChildWithZ(massLine, 6);

    const bool firstBuild = m_detailLayer == nullptr;
    // In the compact layout the old detail layer is a child of m_statsContent and is not retained
    // here, so emptying the content can free it and a new layer must take its place. The wide
    // layout keeps one layer on the screen and empties only that.
    if (firstBuild || (isCompactLayout(-1) && m_statsContent != nullptr)) {
        if (m_statsContent != nullptr) {
            m_statsContent->removeAllChildren();
        }
        m_detailLayer = engine::CCLayer::create();
    } else {
        m_detailLayer->removeAllChildren();
    }
    // Takes both the shown ship and the player's ship, which are the same sprite when the player
    // looks at the active ship.
    KVStarportShipPanel::Sources sources{getGameDb(), getDataDb(), getGameData(), m_shipSprite, m_map->getShipSprite(),
                                         m_hoverLayer};
    m_barkBoxHeight = KVStarportShipPanel::build(*this, sources, m_detailLayer);
    // Runs before the rename control is added, because the control is placed by the name label and
    // the label may move with the band.
    if (isCompactLayout(-1)) {
        layDetailInRoom();
    }
    addRenameControl();
    placeDetailLayer();
    // The money is shown afresh along with the panel, since a visit to another screen may have
    // spent some.
    if (m_hud != nullptr) {
        m_hud->buildCreditTray(0, getGameData()->getMoney());
    }
}

void KVZoneStarportComponents::addRenameControl() {
    // The panel builder marks the ship's name with this tag. If the label is not found there is
    // nothing to place the button beside, and a ship that is only for sale gets no button at all.
    auto* name = dynamic_cast<engine::CCLabelBMFont*>(m_detailLayer->getChildByTag(kKVShipPanelNameTag));
    if (m_forSalePreview || name == nullptr) {
        return;
    }
    engine::CCMenuItemSprite* rename =
        spriteButtonWithHover("btn_rename_normal", this, menu_selector(KVZoneStarportComponents::beginRename),
                              "Rename Ship", "Give the ship a new name.", "", this);
    engine::CCMenu* menu = engine::CCMenu::create(rename, nullptr);
    menu->setTouchPriority(kComponentsTouchPriority - 1);
    // The content size ignores scaling, so it is multiplied out to get the width as drawn. With
    // the name at x 465, drawn 200 wide, and a button 60 wide, the button's centre lands at 465 +
    // 100 + 30 + 10 = 605.
    const CCSize nameSize(name->getContentSize().width * name->getScaleX(),
                          name->getContentSize().height * name->getScaleY());
    menu->setPosition(CCPoint(name->getPositionX() + nameSize.width / 2 + rename->getContentSize().width / 2 + 10,
                              name->getPositionY() + nameSize.height / 2));
    m_detailLayer->addChild(menu, 3, kKVComponentsRenameTag);
}

// A stats view too short for the panel's texts takes the ship's band into
// a column beside the figures, where the width allows, so the figures show
// whole as the view opens.
void KVZoneStarportComponents::layDetailInRoom() {
    const CCSize win = getContentSize();
    const float line = m_zoneDelegate == nullptr ? kComponentsDockedLineHeight : 0.0f;
    // A window 768 high leaves 768 - 180 - 60 = 528 points for the panel at a starport, and 488
    // for a ship without a zone, which has its extra line on top.
    const float room = win.height - kComponentsStatsChrome - kComponentsStatsAbove - line;
    const float column = std::min(kComponentsBesideColumnWidth,
                                  win.width - KVStarportShipPanel::kFiguresWidth - 2 * kComponentsBesideMargin);
    // Both conditions must hold. If the texts fit, the panel stays as built; if the window is too
    // narrow for a usable column, it also stays as built and the player scrolls.
    if (KVStarportShipPanel::depthToLastText(m_detailLayer) > room &&
        column >= KVStarportShipPanel::kBesideColumnMinWidth) {
        KVStarportShipPanel::layBandBeside(m_detailLayer, column, m_shipSprite->getShip()->getDisplayName());
    }
}

void KVZoneStarportComponents::placeDetailLayer() {
    const CCSize win = getContentSize();
    if (!isCompactLayout(-1)) {
        // Centres the 930 by 800 panel in its area. Where the area is smaller the difference is
        // negative, and the panel reaches over both edges by the same amount.
        m_detailLayer->setPosition(CCPoint(m_detailOrigin.x + (m_detailSize.width - 930) / 2,
                                           m_detailOrigin.y + (m_detailSize.height - 800) / 2));
        // The wide layout uses the same layer again on each rebuild, and a node that already has a
        // parent must not be added a second time.
        if (m_detailLayer->getParent() == nullptr) {
            addChildWithZ(m_detailLayer, 2);
        }
        return;
    }
    const bool first = m_statsContent == nullptr;
    if (first) {
        m_statsContent = engine::CCLayer::create();
    }
    // The panel as built (930 x 800), or with its band beside the figures.
    const CCSize panel = m_detailLayer->getContentSize();
    // A panel 930 wide gets a layer 1000 wide, while one already widened by the column beside the
    // figures keeps its own width if that is larger.
    const float width = std::max(kComponentsStatsWidth, panel.width);
    float height = panel.height;
    m_detailLayer->setContentSize(CCSize(width, height));
    // The line sits directly on top of the panel and the layer grows by its height: a panel 800
    // high becomes 840, and with 40 below and 60 above the content is 940 high. layDetailInRoom
    // subtracts the same 40, so the two must agree.
    if (m_zoneDelegate == nullptr) {
        engine::CCNode* line =
            centeredLabelBlock("These stats are as if your crew launched this dry docked ship", -1, kKWGFontTitle, 800);
        line->setPosition(CCPoint((width - 800) / 2, height));
        m_detailLayer->addChildKeepZ(line);
        height += kComponentsDockedLineHeight;
        m_detailLayer->setContentSize(CCSize(width, height));
    }
    m_detailLayer->setPosition(CCPoint((win.width - width) / 2, kComponentsStatsBelow));
    m_statsContent->addChildKeepZ(m_detailLayer);
    m_statsContent->setContentSize(CCSize(win.width, height + kComponentsStatsBelow + kComponentsStatsAbove));
    const CCSize viewSize(win.width, win.height - kComponentsStatsChrome);
    // The scroll view is made and added once; later rebuilds only give it the new content size.
    if (first) {
        attachScrollView(m_statsContent, viewSize, m_statsContent->getContentSize(), CCPoint(0, 82), nullptr);
        getScrollView()->setTouchPriority(kComponentsTouchPriority);
        addChildWithZ(getScrollView(), 10);
    } else {
        resetScrollView(m_statsContent, viewSize, m_statsContent->getContentSize(), CCPoint(0, 82));
    }
    // A rebuild can happen while the grid tab is in front. The view then has to stay hidden, and
    // the hover layer with it, until showStatsTab brings both forward.
    getScrollView()->setVisible(m_statsShown);
    getScrollView()->setZOrder(10);
    if (!m_statsShown) {
        m_hoverLayer->setVisible(false);
    }
}

void KVZoneStarportComponents::refreshShipComponents() {
    // Brings the shown sprite in line with the save after its components have changed. The
    // sprite's summary, engine and compartments are set first because the grid is drawn from the
    // sprite. The statistics are only marked stale here; the next buildDetailPanel redraws them.
    const int shipId = m_shipSprite->getShip()->getId();
    KVEShipComponentModel* summary = getGameDb()->readShipComponentSummary(shipId, 60);
    m_shipSprite->setComponentSummary(summary);
    m_shipSprite->setEngine(getDataDb()->readShipEngine(summary->getShipEngineId()));
    m_shipSprite->setCompartments(getGameDb()->readShipDeckCompartments(shipId));
    reloadCompartments();
    m_detailStale = true;
}

// ---- taps and the child screens -----------------------------------------------------------

KVEShipDeckCompartmentModel* KVZoneStarportComponents::compartmentWithId(int compartmentId) {
    // Searches the rows of the last reload and answers null for an id that is not among them. The
    // pointer is borrowed from m_compartments and should not be kept across a reload.
    KVEShipDeckCompartmentModel* found = nullptr;
    for (unsigned int i = 0; i < m_compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(m_compartments->objectAtIndex(i));
        if (compartment->getId() == compartmentId) {
            found = compartment;
        }
    }
    return found;
}

void KVZoneStarportComponents::onSlotTapped(engine::CCObject* sender) {
    // A missing zone delegate means the ship is not at a starport or is not yet owned, so the tap
    // is answered by a crew member and goes no further.
    if (m_zoneDelegate == nullptr) {
        barkLine(m_forSalePreview ? "We would have to purchase this ship before we can upgrade it."
                                  : "We can only upgrade our ship at a starport.");
        return;
    }
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    // A tile carries its compartment's id as a user object. Looking the row up by id means the
    // tile itself needs no pointer into the row array; a sender without an id, or with an unknown
    // one, is ignored.
    auto* id = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    KVEShipDeckCompartmentModel* compartment = id != nullptr ? compartmentWithId(id->getValue()) : nullptr;
    if (compartment == nullptr) {
        return;
    }
    // Without a craft bay there is only one thing to upgrade, so the replacement screen opens at
    // once. Input is switched off first, so that a second tap does not open another screen on top.
    if (compartment->getHoldsCraft() == 0) {
        setInputEnabled(false);
        openReplaceComponent(compartment->getId());
        return;
    }
    // Held until the answer arrives in onDialogResult, because the dialog reports only its own id
    // and the button pressed.
    m_pendingCompartment = compartment;
    showDialog(kComponentsCraftDialog, "btn_craft", "btn_comp", "btn_cancel", "Hangar and Craft Upgrades",
               "This component includes a Craft Bay, allowing the docking, maintenance and operation of a Craft.",
               CCString::createWithFormat("Do you want to manage the Craft in the bay or upgrade the %s component?",
                                          compartment->getComponentName().c_str())
                   ->getCString(),
               this);
}

void KVZoneStarportComponents::onListRowTapped(engine::extension::CCTableViewCell* cell) {
    // Unlike a tap on a grid tile, a row goes straight to the replacement screen, also for a
    // compartment with a craft bay.
    if (m_zoneDelegate == nullptr) {
        barkLine("We can only upgrade our ship at a starport.");
        return;
    }
    // The row number is an index into m_compartments, which works because the table shows the rows
    // in array order. The range test covers a cell whose index no longer fits the current rows.
    const int index = static_cast<int>(cell->getIdx());
    if (index < 0 || index >= m_compartmentCount) {
        return;
    }
    setInputEnabled(false);
    openReplaceComponent(static_cast<KVEShipDeckCompartmentModel*>(m_compartments->objectAtIndex(index))->getId());
}

void KVZoneStarportComponents::onDialogResult(int dialogId, int result) {
    if (dialogId != kComponentsCraftDialog) {
        return;
    }
    KVEShipDeckCompartmentModel* pending = m_pendingCompartment;
    // Cleared before anything opens, so that a repeated result finds nothing pending and does
    // nothing.
    m_pendingCompartment = nullptr;
    if (pending == nullptr) {
        return;
    }
    // Yes leads to the craft in the bay and No to the component that holds it. Any other result,
    // such as cancelling, leaves both as they are.
    if (result == kKVEDialogYes) {
        openNewCraft(pending->getId());
    } else if (result == kKVEDialogNo) {
        openReplaceComponent(pending->getId());
    }
}

void KVZoneStarportComponents::openForCompartment(KVScreenId id, int compartmentId) {
    // Names this screen as the caller. makeReplaceComponent casts that back to reach the ship, map
    // and zone, so a request without it would give no screen.
    KVScreenArgs args;
    args.regionMap = m_map;
    args.zoneDelegate = m_zoneDelegate;
    args.id = compartmentId;
    args.caller = this;
    KVScreens::open(id, args);
}

void KVZoneStarportComponents::openReplaceComponent(int compartmentId) {
    openForCompartment(KVScreenId::ReplaceComponent, compartmentId);
}

void KVZoneStarportComponents::openNewCraft(int compartmentId) {
    // Set before leaving, because work on the craft may change the figures; the next onEnter then
    // rebuilds the panel.
    m_detailStale = true;
    // The craft screen belongs to the shipyard; it takes the ship from this
    // screen and tells it when the ship's craft change.
    openForCompartment(KVScreenId::NewCraft, compartmentId);
}

void KVZoneStarportComponents::openStatusScreen(engine::CCObject*) {
    if (m_map != nullptr) {
        m_map->openStatusScreen();
    }
}

// Takes complete frame names, with their ending. Each state gets a sprite of its own, because a
// node can have only one parent and the button holds both pictures as children.
void KVZoneStarportComponents::setTabImages(const char* components, const char* stats) {
    auto picture = [](const char* frame) { return engine::CCSprite::createWithSpriteFrameName(frame); };
    m_componentsTab->setNormalImage(picture(components));
    m_componentsTab->setSelectedImage(picture(components));
    m_statsTab->setNormalImage(picture(stats));
    m_statsTab->setSelectedImage(picture(stats));
}

void KVZoneStarportComponents::showComponentsTab(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    // A tap on the tab already in front only plays the sound. On a real switch each scroll view
    // changes together with its hover layer, so hovers of the hidden tab cannot answer.
    if (m_statsShown) {
        m_statsShown = false;
        if (getScrollView() != nullptr) getScrollView()->setVisible(false);
        m_gridScrollView->setVisible(true);
        m_gridHoverLayer->setVisible(true);
        m_hoverLayer->setVisible(false);
        setTabImages("ui_table6_tab_shipcomps_highlight.png", "ui_table6_tab_shipstats_normal.png");
    }
    setInputEnabled(true);
}

void KVZoneStarportComponents::showStatsTab(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    // The mirror image of showComponentsTab; a new element on either tab has to be switched in
    // both methods.
    if (!m_statsShown) {
        m_statsShown = true;
        m_gridScrollView->setVisible(false);
        if (getScrollView() != nullptr) getScrollView()->setVisible(true);
        m_gridHoverLayer->setVisible(false);
        m_hoverLayer->setVisible(true);
        setTabImages("ui_table6_tab_shipcomps_normal.png", "ui_table6_tab_shipstats_highlight.png");
    }
    setInputEnabled(true);
}

void KVZoneStarportComponents::toggleListAndGrid(engine::CCObject*) {
    // The grid layer's visibility is the only record of which view is in front. Code that hides
    // the grid for another reason would turn this button round.
    if (m_gridLayer->isVisible()) {
        m_gridLayer->setVisible(false);
        showList(true);
        // Loads the rows again as the list appears, then notes the new top position for scrolling
        // by key.
        m_listTable->reloadData();
        m_listTopOffset = static_cast<int>(m_listTable->getContentOffset().y);
        m_listToggle->setNormalImage(
            engine::CCSprite::createWithSpriteFrameName("ui_hexmenu_shiplist_list_normal.png"));
    } else {
        m_gridLayer->setVisible(true);
        showList(false);
        m_listToggle->setNormalImage(
            engine::CCSprite::createWithSpriteFrameName("ui_hexmenu_shiplist_grid_normal.png"));
    }
}

// ---- renaming -------------------------------------------------------------------------------

std::string KVZoneStarportComponents::shipNameForEditing() {
    return m_shipSprite->getShip()->getDisplayName();
}

void KVZoneStarportComponents::renameShip(const std::string& text) {
    // The entry counts as closed even if the name turns out to be unchanged, so that keyReleased
    // goes back to its normal handling.
    m_textEntryOpen = false;
    KVEGameShipModel* ship = m_shipSprite->getShip();
    // An unchanged name writes nothing. This also makes it harmless when the same text arrives
    // twice, through commitTextEntry and again through onTextEntered.
    if (text == ship->getDisplayName()) {
        return;
    }
    ship->setDisplayName(text);
    getGameDb()->updateGameShipName(ship->getId(), text.c_str());
    // The name of the active ship is kept in further places, namely the map, the title bar and the
    // core data with its own database. For a docked ship the row written above is enough.
    if (isActiveShip()) {
        // The bars of this screen and of the map below name the ship anew.
        m_map->nameShip(text);
        if (m_hud != nullptr) {
            m_hud->refreshTitle();
        }
        if (getCoreData() != nullptr && getCoreDb() != nullptr) {
            getCoreData()->setShipName(text);
            getCoreDb()->updateCoreData(getCoreData());
        }
    }
    if (m_detailLayer != nullptr) {
        // The label is changed in place, so a new name does not need the whole panel to be built
        // again.
        if (auto* name = dynamic_cast<engine::CCLabelBMFont*>(m_detailLayer->getChildByTag(kKVShipPanelNameTag))) {
            name->setString(text.c_str());
        }
    }
}

void KVZoneStarportComponents::beginRename(engine::CCObject*) {
    auto* name = m_detailLayer != nullptr
                     ? dynamic_cast<engine::CCLabelBMFont*>(m_detailLayer->getChildByTag(kKVShipPanelNameTag))
                     : nullptr;
    // The flag is set only if the edit really started. Were it set after a refusal, keyReleased
    // would treat the keys as text and the list could not be scrolled by key.
    if (name != nullptr && beginTextEdit(kKVShipPanelNameTag, name, shipNameForEditing())) {
        m_textEntryOpen = true;
    }
}

void KVZoneStarportComponents::commitTextEntry() {
    // The text is read before the edit frame and cursor are taken away. The ship is then renamed,
    // and the last call resets the edit state.
    const std::string text = getEditText();
    renameShip(text);
    if (m_detailLayer != nullptr) {
        m_detailLayer->removeChildByTag(kKVEEditFrameTag, true);
        m_detailLayer->removeChildByTag(kKVECursorLabelTag, true);
    }
    beginTextEditByTag(-1);
}

void KVZoneStarportComponents::onTextEntered(const std::string& text) {
    renameShip(text);
}

std::string KVZoneStarportComponents::getCurrentText() {
    return shipNameForEditing();
}

void KVZoneStarportComponents::onKeyboardClosed() {
    // Closing the keyboard renames nothing; the name changes only through commitTextEntry or
    // onTextEntered.
    m_textEntryOpen = false;
}

// ---- the overlay ----------------------------------------------------------------------------

void KVZoneStarportComponents::overlayClosed() {
    // Does nothing when no overlay is open, so a second call cannot bring back parts that were
    // hidden for another reason. Otherwise it shows the bars, tabs, panel and navigation again.
    if (!m_overlayOpen) {
        return;
    }
    m_overlayOpen = false;
    m_hudContainer->setVisible(true);
    m_tabLayer->setVisible(true);
    if (m_detailLayer != nullptr) m_detailLayer->setVisible(true);
    m_upperLayer->setVisible(true);
    showFloatingNav();
}

void KVZoneStarportComponents::overlayChanged() {
    if (m_hud != nullptr) {
        m_hud->refreshAll();
    }
}

// ---- the list -------------------------------------------------------------------------------

engine::CCSize KVZoneStarportComponents::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVZoneStarportComponents::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // The count is set together with m_compartments in reloadCompartments, which is what lets
    // tableCellAtIndex use its index unchecked.
    return static_cast<unsigned int>(m_compartmentCount);
}

engine::extension::CCTableViewCell* KVZoneStarportComponents::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                               unsigned int index) {
    // The table hands back a cell that has scrolled out of sight, or null if it has none to spare.
    // A reused cell still comes from another row, so componentPanel has to fill it on each call.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStarportComponentsCell::create();
    }
    auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(m_compartments->objectAtIndex(index));
    componentPanel(cell, compartment, isCompactLayout(-1), 0, 0, 0, 0, 1.0f, m_hoverLayer, 1, false);
    return cell;
}

void KVZoneStarportComponents::tableCellTouched(engine::extension::CCTableView*,
                                                engine::extension::CCTableViewCell* cell) {
    onListRowTapped(cell);
}

// ---- engine hooks ---------------------------------------------------------------------------

void KVZoneStarportComponents::onEnter() {
    KVLayer::onEnter();
    // Runs each time the screen comes onto the stage. Right after init the panel is fresh and this
    // returns at once; after a child screen has changed the ship, this is where the new figures
    // appear.
    buildDetailPanel();
    // Must follow the panel, whose rebuild clears the hover group that the list's rows use.
    if (m_listTable != nullptr) {
        m_listTable->reloadData();
    }
}

void KVZoneStarportComponents::keyBackClicked() {
    // The back key closes one thing at a time: an open overlay first, and the screen itself only
    // on the next press.
    if (m_overlayOpen) {
        overlayClosed();
        return;
    }
    navigateBack(false);
}

void KVZoneStarportComponents::keyReleased(int keyCode) {
    // The tests run from the front layer to the back. An open overlay keeps all keys from this
    // screen, an open name entry takes them next, and only then can they scroll the list.
    if (m_overlayOpen) {
        return;
    }
    if (m_textEntryOpen) {
        // Enter finishes the name only while an edit is really running; every other key during the
        // entry goes to the base class.
        if (keyCode == platform::KeyCodeTable::kEnter && isEditing()) {
            commitTextEntry();
            return;
        }
        KVLayer::keyReleased(keyCode);
        return;
    }
    // The list's panel stays in place while it is hidden, so its visibility is tested; otherwise
    // the scroll keys would move a list that nobody sees.
    if ((keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown) &&
        m_listTable != nullptr && m_listTable->getParent()->isVisible()) {
        scrollByKey(keyCode, m_listTable, static_cast<float>(m_listTopOffset), -1);
    }
}
