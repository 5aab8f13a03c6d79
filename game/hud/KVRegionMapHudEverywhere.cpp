/*
 * Draws the bar laid over the region map and over the screens that share it: names, gauges,
 * warning icons, credit tray and links menu. A host sets the region map first, because most build
 * steps read the ship through it; the header's left edge from buildHeader then sets the widths in
 * buildStatusBar, which also settles layoutMode for the later steps. After that, dirty flags and
 * refresh rewrite the pieces in place. Two calculations, warningState and fuelReadout, turn the
 * ship's rows into plain values that the drawing code applies. The host mode stored by
 * buildCreditTray decides what navigate does.
 */
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVScreens.h"

#include <algorithm>
#include <cmath>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVHoverCargo.h"
#include "game/hud/KVHoverLateBindHUD.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/base/SceneFade.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVHoverDate.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::SEL_MenuHandler;
using engine::extension::CCScale9Sprite;

// The buttons of the links menu with their handlers, in the order the
// compact panel and the full rows need them.
struct KVHudLinkSet {
    // Any of these may be null: hudLinkButton then gives the button no receiver, so it still shows
    // with its hover but calls nothing.
    SEL_MenuHandler contacts, missions, factions, rumors, atlas, galaxy, crew, consult;
    // Only the first state of the missions marker. The crew marker has no such field, because the
    // build methods work it out from the ship's unspent points.
    bool missionsAlertOn;
    // Borrowed from the caller of buildLinksMenu. The set lives on that method's stack and is
    // dropped when it returns, so nothing may keep this pointer.
    const std::map<int, std::string>* hotkeys;
};

namespace {

constexpr float kHudBarPopSeconds = 0.17f;
// The highest number a badge picture is chosen for: a count of 13 uses pc_hover_10.png, the same
// as a count of 10.
constexpr int kHudBarBadgeCap = 10;
constexpr int kHudBarIconSpacing = 44;
// Points between the captain and ship names and the header's frame.
constexpr float kHudBarTitleGap = 8;
// Points a plate reaches under the lines it holds, so a map's name slid
// under the plate's foot stands clear of the line over it.
constexpr float kHudBarPlateMargin = 8;
// Points the captain's and ship's plates reach past the window's sides, so
// their soft outer edge lies off the screen and a map's name slid under a
// plate's end shows no sliver at the window's side.
constexpr float kHudBarPlateTuck = 6;
// In the full layout the left row of links, the fuel gauge and the footer
// under it stand this far right of where the plain rule puts them: there the
// row began under the credit tray's cargo button (the tray and the button
// reach 376 points in), which hid its first two links.
constexpr int kHudBarFullLinksShift = 125;
constexpr const char* kHudBarYellowFont = kKVFontBodyYellow;
constexpr const char* kHudBarTitleFont = kKVFontTableTitle;

// Where each warning icon sits (x from the centre), its frame and whether it
// carries a badge.
struct HudWarningSlot {
    // The value also serves as the index into icons and badges, so a slot's place in the table
    // affects only the order of building and refreshing.
    KVHudWarning warning;
    int offset;
    const char* frame;
    // False means that buildWarningStrip makes no badge sprite for the slot, and refreshWarnings
    // then finds null there and leaves the badge step out.
    bool badged;
};

// Twelve slots stand 44 points apart, centred on the window: eleven gaps make 484 points, hence
// -242 to 242. Adding a slot means moving all the offsets to keep the row centred.
const HudWarningSlot kHudWarningSlots[] = {
    {KVHudWarning::Hyperwarp, -242, "ui_hud_warning_hyper_ok.png", false},
    {KVHudWarning::Comps, -198, "ui_hud_warning_comps.png", true},
    {KVHudWarning::Health, -154, "ui_hud_warning_health.png", true},
    {KVHudWarning::Morale, -110, "ui_hud_warning_morale.png", true},
    {KVHudWarning::ShipOps, -66, "ui_hud_warning_shipops.png", false},
    {KVHudWarning::Gunnery, -22, "ui_hud_warning_gunnery.png", false},
    {KVHudWarning::Pilot, 22, "ui_hud_warning_pilot.png", false},
    {KVHudWarning::Navigation, 66, "ui_hud_warning_navigation.png", false},
    {KVHudWarning::Electronics, 110, "ui_hud_warning_electronics.png", false},
    {KVHudWarning::Level, 154, "ui_hud_warning_level.png", true},
    {KVHudWarning::Recruit, 198, "ui_hud_warning_recruitcrew.png", true},
    {KVHudWarning::Craft, 242, "ui_hud_warning_craft.png", true},
};

const char* const kFuelHoverText =
    "Water-Fuel is critical for safe travel in the void. Without sufficient Water-Fuel the ship's reactor will run "
    "unshielded, putting the crew at risk. Attempting to make a hyperwarp jump with fuel below the blue marker will "
    "result in an emergency jump and is guaranteed to damage both your ship and crew.";

// Passes on null when the frame cannot be found, without touching the anchor or position. Callers
// that treat a picture as optional test the result before adding it.
CCSprite* hudFrameSprite(const char* frame, const CCPoint& anchor, const CCPoint& at) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
    if (sprite != nullptr) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
    }
    return sprite;
}

// Stretches a frame to the given width only. The height stays that of the frame itself, so a plate
// or footer keeps its drawn thickness at any window size; fitPlate later changes the height of the
// two plates.
CCScale9Sprite* hudSlice(const char* frame, const CCRect& insets, float width, const CCPoint& anchor,
                         const CCPoint& at) {
    CCScale9Sprite* slice = KVEInterfaceBuilder::frameWithInsets(frame, insets);
    slice->setContentSize(CCSize(width, slice->getOriginalSize().height));
    slice->setAnchorPoint(anchor);
    slice->setPosition(at);
    return slice;
}

// The crew's pooled skill for one of the five skill warnings. Everything not named here reads as
// navigation, so a new skill warning needs its own case or it would be judged by the wrong skill
// without any error.
int hudJobSkill(KVEJobModel* pool, KVHudWarning warning) {
    switch (warning) {
    case KVHudWarning::Pilot:
        return pool->getSkPilot();
    case KVHudWarning::Gunnery:
        return pool->getSkGunnery();
    case KVHudWarning::Electronics:
        return pool->getSkElectronics();
    case KVHudWarning::ShipOps:
        return pool->getSkShipOps();
    default:
        return pool->getSkNavigation();
    }
}

// The skill the ship's parts ask for. Its cases must match those of hudJobSkill one for one,
// because warningState compares the two results for the same warning.
int hudSkillNeeded(KVEShipComponentModel* summary, KVHudWarning warning) {
    switch (warning) {
    case KVHudWarning::Pilot:
        return summary->getSkPilot();
    case KVHudWarning::Gunnery:
        return summary->getSkGunnery();
    case KVHudWarning::Electronics:
        return summary->getSkElectronics();
    case KVHudWarning::ShipOps:
        return summary->getSkShipOps();
    default:
        return summary->getSkNavigation();
    }
}

// The plain rule for counted warnings: 3 gives a shown icon with badge 3, while 0 or less gives a
// hidden one with badge 0. The frame stays empty, which tells refreshWarnings to leave the icon's
// picture alone.
KVHudWarningState hudCountWarning(int count) {
    KVHudWarningState state;
    state.shown = count >= 1;
    state.badge = state.shown ? count : 0;
    return state;
}

// Unlike the counted warnings, this one shows as soon as the ship has any craft, and the picture
// tells whether something is wrong. The badge changes meaning with it: of 4 craft with 1 in need
// it reads 1 on the warning picture, and with none in need it reads 4 on the ok picture.
KVHudWarningState hudCraftWarning(engine::CCArray* crafts) {
    KVHudWarningState state;
    if (crafts == nullptr || crafts->count() == 0) {
        return state;
    }
    int needing = 0;
    for (unsigned int i = 0; i < crafts->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        // A craft needs attention when no character is assigned to it or when its damage is above
        // half its hull. The half is a whole number: with a hull of 25 it is 12, so damage of 13
        // counts and 12 does not.
        if (craft->getGameCharacterId() == 0 || craft->getCraftDamage() > craft->getMaxHull() / 2) {
            ++needing;
        }
    }
    state.shown = true;
    state.badge = needing > 0 ? needing : static_cast<int>(crafts->count());
    state.frame = needing > 0 ? "ui_hud_warning_craft.png" : "ui_hud_warning_craft_ok.png";
    return state;
}

}  // namespace

// ---- Creation

KVRegionMapHudEverywhere::KVRegionMapHudEverywhere() = default;
KVRegionMapHudEverywhere::~KVRegionMapHudEverywhere() = default;

// The bar is handed out autoreleased, so the caller has to add it to a parent or retain it to keep
// it. A failed init deletes it at once and answers null.
KVRegionMapHudEverywhere* KVRegionMapHudEverywhere::create() {
    auto* bar = new KVRegionMapHudEverywhere();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// Makes only what needs neither ship nor map: the panel, the hover layer, the icon batch and empty
// labels. Whatever reads the ship waits for buildStatusBar, which the host calls once the region
// map is set.
bool KVRegionMapHudEverywhere::init() {
    if (!CCLayer::init()) {
        return false;
    }
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    winWidth = static_cast<int>(window.width);
    winHeight = static_cast<int>(window.height);
    // Nearly everything the bar draws goes into this one panel. The hover layer is its sibling at
    // z 1000, so hovers are drawn over the whole panel whatever z-order the pieces inside it use.
    panel = engine::CCLayer::create();
    addChildKeepZ(panel);
    hoverLayer = KVXHoverLayer::create();
    addChildWithZ(hoverLayer, 1000);
    // Sprites in a batch node must share its texture, so the frames of the warning backgrounds,
    // icons and badges all have to lie on this sheet.
    iconBatch = engine::CCSpriteBatchNode::create("sheets/initial.png", 29);
    panel->addChildWithZ(iconBatch, 23);

    const CCPoint topRight(static_cast<float>(winWidth - 6), static_cast<float>(winHeight - 36));
    rangeLabel = label("", -1, kKWGFontSmallBlue, 0);
    noFuelLabel = label("", -1, kKWGFontRed, 0);
    // Both texts hang from the same corner because only one shows at a time: refreshFuelGauge
    // picks the no-fuel text at exactly 0 fuel and the range text otherwise.
    for (CCLabelBMFont* fuelText : {rangeLabel, noFuelLabel}) {
        panel->addChildWithZ(fuelText, 1022);
        fuelText->setAnchorPoint(CCPoint(1, 1));
        fuelText->setPosition(topRight);
        fuelText->setScale(1.25f);
    }
    noFuelLabel->setVisible(false);
    // One blink lasts 1.5 seconds: 1 second steady, then a quarter second out and a quarter back
    // in. It changes the opacity only, so it can run from the start without interfering with the
    // visibility that refreshFuelGauge sets.
    noFuelLabel->runAction(engine::CCRepeatForever::create(
        engine::CCSequence::create(engine::CCDelayTime::create(1.0f), engine::CCFadeOut::create(0.25f),
                                   engine::CCFadeIn::create(0.25f), nullptr)));
    titleLabel = label("", -1, kKWGFontTitle, 0);
    titleLabel->setAnchorPoint(CCPoint(0, 1));
    titleLabel->setPosition(CCPoint(6, static_cast<float>(winHeight - 36)));
    // Above the captain's plate it sits on.
    panel->addChildWithZ(titleLabel, 23);
    cornerLabel = label("", kHudBarCornerLabelTag, kKWGFontTitle, 0);
    cornerLabel->setAnchorPoint(CCPoint(1, 1));
    cornerLabel->setPosition(topRight);
    cornerLabel->setVisible(false);
    panel->addChildWithZ(cornerLabel, 22);
    return true;
}

bool KVRegionMapHudEverywhere::isCompactHost() {
    // Decides both the narrow layout in buildStatusBar and the folding panel in buildLinksMenu;
    // forceCompact gives a bar the compact form on a window that would not call for it.
    return isCompactLayout(-1) || forceCompact;
}

KVMapShipSprite* KVRegionMapHudEverywhere::ship() {
    // Null until a region map is set. The refreshes test for that and do nothing, but the build
    // methods use the result directly, so the map has to come first.
    return regionMap != nullptr ? regionMap->getShipSprite() : nullptr;
}

// The refresh tests layout 1 alone, the build layouts 1 and 4.
int KVRegionMapHudEverywhere::fuelGaugeLength(bool forRefresh) const {
    const bool narrow = layoutMode == 1 || (!forRefresh && layoutMode == 4);
    // The full gauge gives up the same shift its start moves right by, so its right end stays put
    // at winWidth - 526. On a 1280 point window it starts at 674 and is 80 long; the compact gauge
    // on a 1024 point window starts at 311 and is 465 long.
    return narrow ? winWidth - 559 : winWidth - 1075 - kHudBarFullLinksShift;
}

// ---- Header

std::string KVRegionMapHudEverywhere::signedNumber(int value) {
    // The format writes a minus by itself, so only values above zero need a sign added: 5 becomes
    // +5, 0 stays 0 and -5 stays -5.
    return value > 0 ? rowFormat("+%d", value) : rowFormat("%d", value);
}

// Builds the header once and afterwards only updates it. The date label's tag shows whether it
// exists: a later call rewrites the date and the reputation, while title, danger and banner stay
// as first built. Both ways answer the x of the backdrop's left edge, the value buildStatusBar
// takes as headerLeft.
int KVRegionMapHudEverywhere::buildHeader(int kind, const std::string& title, int turn, int reputation, int danger,
                                          int factionId) {
    const std::string date = rowFormat("Date: %s", formatGameDate(turn));
    if (auto* dateLabel = dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(kHudBarDateTag))) {
        dateLabel->setString(date.c_str());
        if (auto* rep = dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(kHudBarReputationTag))) {
            rep->setString(signedNumber(reputation).c_str());
        }
        CCNode* backdrop = panel->getChildByTag(kHudBarHeaderBackdropTag);
        return backdrop != nullptr ? static_cast<int>((winWidth - backdrop->getContentSize().width) * 0.5f) : 0;
    }
    const float centre = static_cast<float>(winWidth / 2);
    const float top = static_cast<float>(winHeight);
    CCLabelBMFont* titleText = label(title.c_str(), kHudBarTitleTag, kHudBarTitleFont, 0);
    titleText->setAnchorPoint(CCPoint(0.5f, 1));
    titleText->setPosition(CCPoint(centre, top));
    panel->addChildWithZ(titleText, 25);
    const int titleWidth = static_cast<int>(titleText->getContentSize().width);
    // The other pieces are placed from the title's half width, so the header grows with the name.
    // A title 200 wide gives a half of 100, a backdrop of 548, the reputation 230 left of the
    // centre, the banner 177 left and the danger 232 right.
    const float half = static_cast<float>(titleWidth / 2);
    CCScale9Sprite* backdrop =
        hudSlice("main_hud_header.png", CCRect(160, 20, 10, 10), static_cast<float>(titleWidth + 348),
                 CCPoint(0.5f, 0.5f), CCPoint(centre, top - 28));
    panel->addChild(backdrop, 24, kHudBarHeaderBackdropTag);
    CCLabelBMFont* dateLabel = label(date.c_str(), kHudBarDateTag, kKWGFontSmallBlue, 0);
    dateLabel->setAnchorPoint(CCPoint(0.5f, 1));
    dateLabel->setPosition(CCPoint(centre, top - 26));
    panel->addChildWithZ(dateLabel, 24);
    CCLabelBMFont* repLabel = label(signedNumber(reputation).c_str(), kHudBarReputationTag, kHudBarYellowFont, 0);
    repLabel->setAnchorPoint(CCPoint(0.5f, 1));
    repLabel->setPosition(CCPoint(centre - (half + 130), top));
    panel->addChildWithZ(repLabel, 24);
    CCLabelBMFont* dangerLabel = label(rowFormat("%d", danger).c_str(), -1, kHudBarYellowFont, 0);
    dangerLabel->setAnchorPoint(CCPoint(0.5f, 1));
    dangerLabel->setPosition(CCPoint(centre + (half + 132), top));
    panel->addChildWithZ(dangerLabel, 24);
    CCSprite* banner = hudFrameSprite(rowFormat("small_%s", factionBannerImage(factionId)).c_str(), CCPoint(0.5f, 1),
                                      CCPoint(centre - (half + 77), top - 4));
    // Without a picture for the faction the header simply has no banner, and its hover is left out
    // too, since there would be nothing to attach it to.
    if (banner != nullptr) {
        banner->setScale(0.75f);
        panel->addChildWithZ(banner, 24);
        hoverLayer->addHover(banner, KVHoverLateBindFaction::create(factionId, regionMap));
    }
    const char* hoverTitle = nullptr;
    const char* hoverText = nullptr;
    // The kind picks the title's hover text. A kind in none of these groups leaves both pointers
    // null, and the title then gets no hover at all.
    if (kind == 3 || kind == 9 || kind == 10 || kind == 11 || kind == 14) {
        hoverTitle = "System Name";
        hoverText =
            "Each solar system was named by the original Vedurari who colonized its habitable world. As a people, "
            "Vedurari focus their settlments on the single world that rates highest on the Challestice scale -- the "
            "age old measure of system quality.";
    } else if (kind == 4 || kind == 12) {
        hoverTitle = "Faction Holding";
        hoverText =
            "Faction holdings are often named after holdings from the time before the Exodus. Each faction holding "
            "contains a starport and the surrounding controlled district, which demarcates the limits of where an "
            "offworlder may go without permit.";
    } else if (kind == 8) {
        hoverTitle = "Wilderness";
        hoverText =
            "The first explorers to set foot on the rugged stretches of wilderness were likely the ones to give it a "
            "name.";
    }
    if (hoverTitle != nullptr) {
        hoverLayer->addHover(titleText, makeHover(hoverTitle, hoverText, ""));
    }
    hoverLayer->addHover(dateLabel, KVHoverDate::create(0, regionMap));
    hoverLayer->addHover(repLabel, makeHover("Local Reputation",
                                             "Our Reputation with this area's faction determines how easily we can "
                                             "operate here without interference or harrassment. If our Reputation is "
                                             "too low, we may have problems buying fuel and accessing other critical "
                                             "services.",
                                             ""));
    hoverLayer->addHover(dangerLabel, makeHover("Danger Level",
                                                "The danger level of this area determines the risk of any operation, "
                                                "from travel to landing to exploring. If the danger level is too high, "
                                                "we risk accidents, ship damage and crew injuries operating here.",
                                                ""));
    // The backdrop has just narrowed the room for the captain and ship names, so they are fitted
    // again here. buildStatusBar fits them as well, through refreshTitle, so the names come out
    // right whichever part is built last.
    fitTitleBesideHeader();
    return static_cast<int>((winWidth - backdrop->getContentSize().width) * 0.5f);
}

// ---- Status bar

void KVRegionMapHudEverywhere::buildStatusBar(int headerLeft) {
    // The plates run 26 points in under the header's edge so that no gap shows between them. With
    // a 1280 point window and a 548 point backdrop, headerLeft is 366, this is 392, and the hit
    // point and hull bars become 267 long.
    statBarWidth = headerLeft + 26;
    // Layouts 3 and 4 are the host's own choice and are kept. Any other layout turns into 1 on a
    // compact host, and this has to happen before the gauge and footer are measured, because they
    // depend on it.
    if (layoutMode != 3 && layoutMode != 4 && isCompactHost()) {
        layoutMode = 1;
    }
    // Layout 3 has no status bar at all. The bar, plate and icon members are left unmade here, and
    // refresh returns at once for this layout.
    if (layoutMode == 3) {
        return;
    }
    const bool narrow = layoutMode == 1 || layoutMode == 4;
    const float centre = static_cast<float>(winWidth / 2);
    const float top = static_cast<float>(winHeight);
    if (CCSprite* backer = hudFrameSprite("main_hud_fuelbacker.png", CCPoint(0.5f, 0), CCPoint(centre, 0))) {
        panel->addChildWithZ(backer, 22);
    }
    panel->addChildWithZ(hudSlice("main_hud_footer_statbar.png", CCRect(20, 10, 10, 10),
                                  static_cast<float>(narrow ? winWidth - 468 : winWidth - 984 - kHudBarFullLinksShift),
                                  CCPoint(0, 0), CCPoint(narrow ? 255.0f : 493.0f + kHudBarFullLinksShift, -42)),
                         22);
    // Layout 4 gets the gauges and plates but no alert strip; refresh stops before the warnings
    // for the same layout.
    if (layoutMode != 4) {
        buildWarningStrip();
    }

    KVMapShipSprite* s = ship();
    KVEGameShipModel* row = s->getShip();
    const int gauge = fuelGaugeLength(false);
    const CCPoint gaugeAt(narrow ? 311.0f : 549.0f + kHudBarFullLinksShift, 15);
    fuelBar =
        progressBar(4, gauge, false, false, static_cast<float>(row->getFuel()), static_cast<float>(row->getFuelMax()));
    fuelBar->setAnchorPoint(CCPoint(0, 0));
    fuelBar->setPosition(gaugeAt);
    panel->addChildWithZ(fuelBar, 21);
    // Uses the same gauge length as the bar above, otherwise the jump marker would stand at the
    // wrong share of the gauge.
    const KVHudFuelReadout fuel = fuelReadout(s, shipTile(), mapSizeInTiles(), gauge);
    jumpMarker = hudFrameSprite("main_hud_green_progress_jump.png", CCPoint(0.5f, 0.5f),
                                CCPoint(gaugeAt.x + static_cast<float>(fuel.markerOffset), gaugeAt.y + 9));
    panel->addChildWithZ(jumpMarker, 21);

    const CCRect statInsets(52, 20, 10, 10);
    // The plate is widened by the same amount it is pushed past the window's side, so its inner
    // end stays at statBarWidth: 398 points wide from -6 ends at 392.
    const float plateWidth = static_cast<float>(statBarWidth) + kHudBarPlateTuck;
    namePlate =
        hudSlice("main_hud_header_statbar.png", statInsets, plateWidth, CCPoint(0, 1), CCPoint(-kHudBarPlateTuck, top));
    panel->addChildWithZ(namePlate, 22);
    shipPlate = hudSlice("main_hud_header_statbar.png", statInsets, plateWidth, CCPoint(0, 1),
                         CCPoint(static_cast<float>(winWidth) + kHudBarPlateTuck, top));
    // The negative scale mirrors the plate about its anchor on the right, so it reaches leftwards
    // from beyond the window's side. The ship's plate is thus the captain's plate turned round,
    // made from the same frame.
    shipPlate->setScaleX(-1);
    panel->addChildWithZ(shipPlate, 22);
    KVEGameCharacterModel* captain = s->getCaptain();
    const int barLength = statBarWidth - 125;
    hpBar = progressBar(4, barLength, false, false, static_cast<float>(captain->getHealth()),
                        static_cast<float>(captain->getMaxHealth()));
    hpBar->setAnchorPoint(CCPoint(0, 1));
    hpBar->setPosition(CCPoint(12, top - 12));
    panel->addChildWithZ(hpBar, 22);
    hpLabel = label(rowFormat("%d HP", captain->getHealth()).c_str(), -1, kHudBarYellowFont, 0);
    hpLabel->setScale(0.75f);
    hpLabel->setAnchorPoint(CCPoint(1, 0.5f));
    hpLabel->setPosition(CCPoint(static_cast<float>(statBarWidth - 48), top - 23));
    panel->addChildWithZ(hpLabel, 22);
    hullBar = progressBar(5, barLength, false, false, static_cast<float>(row->getHull()),
                          static_cast<float>(row->getHullMax()));
    hullBar->setAnchorPoint(CCPoint(1, 1));
    hullBar->setPosition(CCPoint(static_cast<float>(winWidth - 12), top - 12));
    panel->addChildWithZ(hullBar, 22);
    // The fuel texts hang under the hull bar, not over it.
    const float underHull = hullBar->getPositionY() - hullBar->getContentSize().height - 2;
    for (CCLabelBMFont* fuelText : {rangeLabel, noFuelLabel}) {
        // Taking the lower of the two heights means the texts only move down from where init put
        // them, and stay there if that place is already clear of the hull bar.
        fuelText->setPositionY(std::min(fuelText->getPositionY(), underHull));
    }
    hullLabel = label(rowFormat("%d Hull", row->getHull()).c_str(), -1, kHudBarYellowFont, 0);
    hullLabel->setScale(0.75f);
    hullLabel->setAnchorPoint(CCPoint(0, 0.5f));
    hullLabel->setPosition(CCPoint(static_cast<float>(winWidth - statBarWidth + 48), top - 23));
    panel->addChildWithZ(hullLabel, 22);

    hoverLayer->addHover(
        titleLabel, makeHover("Captain",
                              "As the ship's commander, you must stay healthy and hale in order to lead. If you "
                              "are reduced to 0 Hit Points, you must pass a Death Save or will permanently perish.",
                              ""));
    hoverLayer->addHover(cornerLabel,
                         makeHover("Ship",
                                   "A measure of the ship's integrity, hull points are reduced through combat or "
                                   "dangers encountered while traveling. If a ship's hull reaches 0, it collapses and "
                                   "everyone on board dies.",
                                   ""));
    hoverLayer->addHover(fuelBar, makeHover("Fuel Tanks", kFuelHoverText, ""));
    hoverLayer->addHover(rangeLabel, makeHover("Fuel Tanks", kFuelHoverText, ""));
    // Comes after the plates are made, because writing the names also fits the captain's plate
    // round them. The fuel texts are filled by refreshFuelGauge, which then fits the ship's plate
    // again.
    refreshTitle();
    fitNamePlate();
    fitShipPlate();
    cornerLabel->setVisible(false);
    cornerDirty = false;
}

// Each plate reaches down round the lines it holds under its bar while they
// show: the captain's round the names, the ship's round the fuel texts. What
// the host draws under the lines (a map's names) is hidden under the plate,
// not read through or beside them; a host that hides the lines keeps the
// plate's own height, so the plate covers nothing the host lays out under it.
void KVRegionMapHudEverywhere::fitPlate(CCScale9Sprite* plate, std::initializer_list<CCLabelBMFont*> lines) {
    // There may be no plate yet, as in layout 3, while the methods that hide texts or write names
    // still end up here.
    if (plate == nullptr) {
        return;
    }
    // Starts again from the frame's own height at every call, so a plate that had grown shrinks
    // back when its lines are hidden or emptied.
    float height = plate->getOriginalSize().height;
    for (CCLabelBMFont* line : lines) {
        // A line takes part only while it is both visible and filled, so callers have to set the
        // text and visibility first and fit the plate afterwards.
        if (line->isVisible() && *line->getString() != '\0') {
            // The plate hangs from the window's top edge, so its height is the distance from there
            // to the line's foot plus the margin. In a 720 point high window a line ending at y
            // 650 asks for 720 - 650 + 8 = 78 points; the tallest demand wins.
            height =
                std::max(height, static_cast<float>(winHeight) - line->boundingBox().getMinY() + kHudBarPlateMargin);
        }
    }
    plate->setContentSize(CCSize(plate->getContentSize().width, height));
}

void KVRegionMapHudEverywhere::fitNamePlate() {
    fitPlate(namePlate, {titleLabel});
}

void KVRegionMapHudEverywhere::fitShipPlate() {
    fitPlate(shipPlate, {rangeLabel, noFuelLabel});
}

void KVRegionMapHudEverywhere::buildWarningStrip() {
    const float centre = static_cast<float>(winWidth / 2);
    const float top = static_cast<float>(winHeight);
    if (CCSprite* strip =
            hudFrameSprite("ui_hud_warning_container_top.png", CCPoint(0.5f, 0.5f), CCPoint(centre, top - 45))) {
        panel->addChild(strip, 19, kHudBarAlertFrameTag);
    }
    CCMenuItemSprite* stripButton =
        menuItem("ui_hud_warning_container", this, menu_selector(KVRegionMapHudEverywhere::toggleWarningHover));
    stripButton->setTag(kHudBarAlertButtonTag);
    alertButton = stripButton;
    CCMenu* stripMenu = CCMenu::create(stripButton, nullptr);
    stripMenu->setPosition(CCPoint(centre, top - 84));
    panel->addChildWithZ(stripMenu, 19);
    // Made hidden, and shown or hidden by toggleWarningHover. When none could be made, tapping the
    // strip does nothing.
    warningHover = KVHoverLateBindHUD::create(regionMap);
    if (warningHover != nullptr) {
        warningHover->setVisible(false);
        panel->addChildWithZ(warningHover, 105);
    }
    // A clear picture stretched over the whole window, so that a tap anywhere closes the open
    // warning hover. Its priority of -2048 puts it ahead of ordinary menus, and its menu takes
    // touches only while visible, so it must be hidden whenever the hover is.
    CCMenuItemSprite* catcher =
        menuItemFromFrame("clear.png", this, menu_selector(KVRegionMapHudEverywhere::toggleWarningHover), -1, false);
    // Scaling by the window's size over the picture's size makes the button fill the window: a
    // picture 4 points wide on a 1280 point window is scaled by 320. The floor of 1 keeps a
    // picture of zero width from causing a division by zero.
    catcher->setScaleX(static_cast<float>(winWidth) / std::max(1.0f, catcher->getContentSize().width));
    catcher->setScaleY(static_cast<float>(winHeight) / std::max(1.0f, catcher->getContentSize().height));
    hoverCatcher = CCMenu::create(catcher, nullptr);
    hoverCatcher->setTouchPriority(-2048);
    hoverCatcher->setPosition(CCPoint(centre, top / 2));
    hoverCatcher->setVisible(false);
    panel->addChildWithZ(hoverCatcher, 1);
    for (const HudWarningSlot& slot : kHudWarningSlots) {
        const CCPoint at(centre + static_cast<float>(slot.offset), top - 78);
        addWarningBackground(at);
        CCSprite* icon = hudFrameSprite(slot.frame, CCPoint(0.5f, 0.5f), at);
        // Hyperwarp is shown from the start and stays so; only its picture changes. The others
        // wait hidden until refreshWarnings has judged them.
        icon->setVisible(slot.warning == KVHudWarning::Hyperwarp);
        iconBatch->addChildWithZ(icon, 22);
        icons[static_cast<int>(slot.warning)] = icon;
        if (slot.badged) {
            // The zero picture only gives the sprite a frame to start with. The badge is hidden,
            // and refreshWarnings sets the real number in the same step that shows it.
            CCSprite* badge = hudFrameSprite("pc_hover_0.png", CCPoint(0.5f, 0.5f), CCPoint(at.x + 14, top - 91));
            badge->setVisible(false);
            iconBatch->addChildWithZ(badge, 22);
            badges[static_cast<int>(slot.warning)] = badge;
        }
    }
}

void KVRegionMapHudEverywhere::addWarningBackground(const CCPoint& point) {
    if (CCSprite* background = hudFrameSprite("ui_hud_warning_bg.png", CCPoint(0.5f, 0.5f), point)) {
        iconBatch->addChildWithZ(background, 21);
    }
}

CCSprite* KVRegionMapHudEverywhere::getWarningIcon(KVHudWarning warning) {
    return icons[static_cast<int>(warning)];
}

CCSprite* KVRegionMapHudEverywhere::getWarningBadge(KVHudWarning warning) {
    // Null for a warning whose slot carries no badge, and for all of them when the strip was not
    // built.
    return badges[static_cast<int>(warning)];
}

// ---- The rules read from the ship

KVHudWarningState KVRegionMapHudEverywhere::warningState(KVHudWarning warning, KVMapShipSprite* ship) {
    KVEShipComponentModel* summary = ship->getComponentSummary();
    // A state with an empty frame means that the icon keeps the picture it has. Only hyperwarp and
    // craft name a frame, as they show a good and a bad picture; the rest are simply shown or
    // hidden.
    switch (warning) {
    case KVHudWarning::Hyperwarp: {
        KVHudWarningState state;
        // Both conditions must hold, and equality is enough for each: a drive rated for exactly
        // the ship's mass with exactly one jump's fuel counts as ready.
        const bool ok =
            summary->getDriveMass() >= summary->getMass() && ship->getShip()->getFuel() >= summary->getJumpCost();
        state.shown = true;
        state.frame = ok ? "ui_hud_warning_hyper_ok.png" : "ui_hud_warning_hyper_notok.png";
        return state;
    }
    case KVHudWarning::Comps:
        return hudCountWarning(ship->getDamagedCompartments());
    case KVHudWarning::Health:
        return hudCountWarning(ship->getCrewWounded());
    case KVHudWarning::Morale:
        return hudCountWarning(ship->getCrewLowSpirit());
    case KVHudWarning::Level:
        return hudCountWarning(ship->getCrewWithUnspentPoints());
    case KVHudWarning::Recruit: {
        KVEJobModel* pool = ship->getShipJobSkills();
        const int crewCount = pool->getMemberCount();
        // A ship may have no officer skills to read, which counts as no officers aboard.
        const int officers = ship->getOfficerSkills() != nullptr ? ship->getOfficerSkills()->getMemberCount() : 0;
        const int capacity = ship->crewCapacity();
        // holdsOfficer, not the officer capacity, enters the free berths.
        const int freeBerths = capacity + summary->getHoldsOfficer() - crewCount - officers;
        KVHudWarningState state;
        // Shown when crew or officers are below their capacity, unless the ship is already
        // overfull by the berth count. With a crew capacity of 20, 4 officer holds, 18 crew and 3
        // officers the badge reads 20 + 4 - 18 - 3 = 3; a negative result hides the icon.
        state.shown = (crewCount < capacity || officers < ship->officerCapacity()) && freeBerths >= 0;
        state.badge = state.shown ? freeBerths : 0;
        return state;
    }
    case KVHudWarning::Craft:
        return hudCraftWarning(ship->getSmallCraft());
    default: {
        KVHudWarningState state;
        // The five skill warnings end up here. A pool equal to the need raises no warning, only
        // one below it: 29 against 30 shows the icon, 30 against 30 does not.
        state.shown = hudJobSkill(ship->getShipJobSkills(), warning) < hudSkillNeeded(summary, warning);
        return state;
    }
    }
}

KVHudFuelReadout KVRegionMapHudEverywhere::fuelReadout(KVMapShipSprite* ship, const CCPoint& shipTile,
                                                       const CCSize& mapSize, int gaugeLength) {
    // Everything needed comes in as arguments and nothing on the bar is touched, so the build and
    // the refresh share one set of rules and each applies the result itself.
    KVHudFuelReadout readout;
    KVEGameShipModel* row = ship->getShip();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    const int fuel = row->getFuel();
    const int jumpCost = summary->getJumpCost();
    // A ship without fuel tanks keeps the marker at the gauge's start rather
    // than dividing by its zero capacity.
    if (row->getFuelMax() > 0) {
        // The division is done in floats, since whole numbers would give 0 for any cost below the
        // tank size. A jump cost of 40 with tanks of 160 on an 80 point gauge puts the marker 20
        // points in.
        readout.markerOffset = static_cast<int>(static_cast<float>(jumpCost) / static_cast<float>(row->getFuelMax()) *
                                                static_cast<float>(gaugeLength));
    }
    // The same test as the hyperwarp case of warningState, written the other way round. The two
    // have to be changed together, or the icon and the warning state would disagree.
    readout.hyperwarpOk = !(summary->getDriveMass() < summary->getMass() || fuel < jumpCost);
    KVEShipEngineModel* engineRow = ship->getEngine();
    // An AU costs one more than the engine's map fuel cost. With a cost of 2 and 60 fuel that is 3
    // per AU, a range of 20. A ship without an engine divides its fuel by itself and so gets a
    // range of 1.
    int perAu = engineRow != nullptr ? engineRow->getMapFuelCost() + 1 : fuel;
    // Keeps the divisor at 1 or more. Without an engine and without fuel the value would be 0, and
    // the division below would fail.
    if (perAu < 2) {
        perAu = 1;
    }
    readout.range = fuel / perAu;
    const int destX = row->getDestTileX();
    const int destY = row->getDestTileY();
    // A destination counts only when it lies on the map, so negative tiles mean that there is no
    // waypoint. The upper bounds are exclusive: on a map 100 tiles wide, 99 is the last valid
    // column.
    const bool waypoint =
        destX >= 0 && destY >= 0 && destX < static_cast<int>(mapSize.width) && destY < static_cast<int>(mapSize.height);
    if (waypoint) {
        // The straight-line distance in tiles, cut to a whole number: 3 across and 4 up gives 5,
        // while 5 across and 5 up is about 7.07 and gives 7.
        const int away = static_cast<int>(
            std::hypot(static_cast<float>(destX) - shipTile.x, static_cast<float>(destY) - shipTile.y));
        readout.rangeText = rowFormat("%d AU Range / %d Fuel \n %d AU to Waypoint", readout.range, fuel, away);
        readout.noFuelText = rowFormat("Losing Morale! \n No Fuel / %d AU to Waypoint", away);
    } else {
        readout.rangeText = rowFormat("%d AU Range / %d Fuel", readout.range, fuel);
        readout.noFuelText = "Losing Morale! / No Fuel";
    }
    return readout;
}

CCPoint KVRegionMapHudEverywhere::shipTile() {
    KVMapShipSprite* s = ship();
    // Without a tile map or a node for the ship there is no position to convert, so the tile
    // stored with the ship is used. Otherwise the tile comes from where the ship's sprite stands
    // on the map.
    if (regionMap == nullptr || regionMap->getTileMap() == nullptr || s->getNode() == nullptr) {
        return CCPoint(static_cast<float>(s->getTileX()), static_cast<float>(s->getTileY()));
    }
    return regionMap->positionToTile(s->getNodePosition());
}

CCSize KVRegionMapHudEverywhere::mapSizeInTiles() {
    if (regionMap == nullptr || regionMap->getTileMap() == nullptr) {
        // A size of zero makes fuelReadout reject every destination, so without a map the texts
        // leave the waypoint out.
        return CCSize(0, 0);
    }
    return regionMap->getTileMap()->getMapSize();
}

// ---- Refreshes

void KVRegionMapHudEverywhere::refresh() {
    // The one place where pending changes reach the screen. Other code sets the dirty flags and
    // calls this, so several changes cost a single rewrite each.
    if (layoutMode == 3 || ship() == nullptr) {
        return;
    }
    if (cornerDirty) {
        cornerLabel->setVisible(false);
        cornerDirty = false;
        refreshTitle();
    }
    KVEGameShipModel* row = ship()->getShip();
    // The flag is cleared only once there is a bar to update. If the hull changes before
    // buildStatusBar has run, the flag waits and the first refresh afterwards applies it.
    if (hullDirty && hullBar != nullptr) {
        updateProgressBar(hullBar, 5, statBarWidth - 125, false, false, false, 0, static_cast<float>(row->getHull()),
                          static_cast<float>(row->getHullMax()));
        hullLabel->setString(rowFormat("%d Hull", row->getHull()).c_str());
        hullDirty = false;
    }
    if (fuelDirty) {
        fuelDirty = false;
        refreshFuelGauge();
    }
    if (titleDirty) {
        refreshTitle();
    }
    if (hpDirty && hpBar != nullptr) {
        KVEGameCharacterModel* captain = ship()->getCaptain();
        updateProgressBar(hpBar, 4, statBarWidth - 125, false, false, false, 0,
                          static_cast<float>(captain->getHealth()), static_cast<float>(captain->getMaxHealth()));
        hpLabel->setString(rowFormat("%d HP", captain->getHealth()).c_str());
        hpDirty = false;
    }
    if (layoutMode == 4) {
        return;
    }
    // The warnings have no dirty flag: they are judged afresh from the ship at every refresh,
    // except in layouts 3 and 4, which have returned by now.
    refreshWarnings();
}

void KVRegionMapHudEverywhere::refreshFuelGauge() {
    KVMapShipSprite* s = ship();
    KVEGameShipModel* row = s->getShip();
    const int gauge = fuelGaugeLength(true);
    const KVHudFuelReadout fuel = fuelReadout(s, shipTile(), mapSizeInTiles(), gauge);
    if (fuelBar != nullptr) {
        updateProgressBar(fuelBar, 5, gauge, false, false, false, 0, static_cast<float>(row->getFuel()),
                          static_cast<float>(row->getFuelMax()));
        // The marker is placed again along with the bar, because the jump cost and the tank size
        // it depends on can change as well as the fuel.
        jumpMarker->setPosition(
            CCPoint(fuelBar->getPositionX() + static_cast<float>(fuel.markerOffset), fuelBar->getPositionY() + 9));
    }
    // Without an alert strip there is no icon here, while the gauge and texts still have to be
    // refreshed.
    if (CCSprite* hyperwarp = icons[static_cast<int>(KVHudWarning::Hyperwarp)]) {
        setSpriteImage(hyperwarp, fuel.hyperwarpOk ? "ui_hud_warning_hyper_ok.png" : "ui_hud_warning_hyper_notok.png",
                       true);
    }
    rangeLabel->setString(fuel.rangeText.c_str());
    noFuelLabel->setString(fuel.noFuelText.c_str());
    noFuelLabel->setVisible(row->getFuel() == 0);
    rangeLabel->setVisible(row->getFuel() != 0);
    // Has to follow the two visibility changes, since the plate is measured only round lines that
    // show at that moment.
    fitShipPlate();
}

void KVRegionMapHudEverywhere::refreshWarnings() {
    for (const HudWarningSlot& slot : kHudWarningSlots) {
        CCSprite* icon = icons[static_cast<int>(slot.warning)];
        if (icon == nullptr || slot.warning == KVHudWarning::Hyperwarp) {
            continue;  // the hyperwarp icon changes with the fuel gauge only
        }
        const KVHudWarningState state = warningState(slot.warning, ship());
        icon->setVisible(state.shown);
        // An empty frame leaves the picture set by buildWarningStrip; in this loop only the craft
        // icon brings its own.
        if (!state.frame.empty()) {
            setSpriteImage(icon, state.frame.c_str(), true);
        }
        if (CCSprite* badge = badges[static_cast<int>(slot.warning)]) {
            badge->setVisible(state.shown);
            if (state.shown) {
                setSpriteImage(badge, rowFormat("pc_hover_%d.png", std::min(state.badge, kHudBarBadgeCap)).c_str(),
                               true);
            }
        }
    }
}

void KVRegionMapHudEverywhere::refreshFuel() {
    fuelDirty = true;
    refresh();
}

void KVRegionMapHudEverywhere::refreshAll() {
    fuelDirty = true;
    hpDirty = true;
    hullDirty = true;
    // The tray's money and hold too: a result that pays shows it at once,
    // not when the host next rebuilds its tray.
    if (panel->getChildByTag(kKWGTagCreditTrayMenu) != nullptr && regionMap != nullptr &&
        regionMap->getGameData() != nullptr) {
        // The tray already exists, so this only rewrites its two texts. Passing hostMode back
        // keeps navigation as it was, and -1 has the money read afresh from the game data.
        buildCreditTray(hostMode, -1);
    }
    refresh();
}

void KVRegionMapHudEverywhere::refreshTitle() {
    KVMapShipSprite* s = ship();
    if (s == nullptr || s->getCaptain() == nullptr) {
        return;
    }
    // The full text is kept apart from the label, because fitting may cut what the label shows.
    // Later fits start from this copy and not from the shortened string.
    titleName = rowFormat("%s - %s", s->getCaptain()->getDisplayName().c_str(), s->getShip()->getDisplayName().c_str());
    titleLabel->setString(titleName.c_str());
    fitTitleBesideHeader();
    fitNamePlate();
}

// The names shrink to end short of the header's frame and the alert bar in
// the middle, which are drawn over them: on a narrow window a long captain
// and ship name would run under them. Names too long to read shrunk so far
// are cut.
void KVRegionMapHudEverywhere::fitTitleBesideHeader() {
    // Back to full size first, so that the scale left by an earlier fit does not carry over when
    // the names are short or nothing stands in the middle any more.
    titleLabel->setScale(1.0f);
    const float width = titleLabel->getContentSize().width;
    const float middleLeft = leftOfTheMiddle();
    if (width <= 0 || middleLeft >= static_cast<float>(winWidth)) {
        return;
    }
    // With the header's left edge at 366 and the names starting at 6, the room is 366 - 6 - 8 =
    // 352 points.
    const float room = middleLeft - titleLabel->getPositionX() - kHudBarTitleGap;
    fitNameToWidth(titleLabel, titleName.empty() ? std::string(titleLabel->getString()) : titleName, room);
}

// The left edge, in the panel, of what the bar draws in the middle of its top
// edge (the header's frame, the alert bar and its button); the window's width
// when there is none of them.
float KVRegionMapHudEverywhere::leftOfTheMiddle() {
    // The window's width doubles as the sign that nothing was found, and fitTitleBesideHeader then
    // leaves the names at full size. Each part that exists can only move the edge further left,
    // apart from the header, which is read first.
    float left = static_cast<float>(winWidth);
    if (CCNode* header = panel->getChildByTag(kHudBarHeaderBackdropTag)) {
        left = (static_cast<float>(winWidth) - header->getContentSize().width) * 0.5f;
    }
    if (CCNode* frame = panel->getChildByTag(kHudBarAlertFrameTag)) {
        left = std::min(left, frame->boundingBox().getMinX());
    }
    if (alertButton != nullptr) {
        // The button lies inside a menu with a position of its own, so its corner is taken to
        // world space and back into the panel's space before it can be compared with the other
        // edges.
        const CCPoint corner = panel->convertToNodeSpace(alertButton->convertToWorldSpace(CCPoint(0, 0)));
        left = std::min(left, corner.x);
    }
    return left;
}

void KVRegionMapHudEverywhere::hideFuelTexts() {
    cornerLabel->setVisible(false);
    rangeLabel->setVisible(false);
    noFuelLabel->setVisible(false);
    // With its lines hidden the plate falls back to its own height. The hiding lasts only until
    // the next fuel refresh, which shows one of the two texts again.
    fitShipPlate();
}

void KVRegionMapHudEverywhere::hideTitle() {
    // Rewriting the names later does not show them again, because refreshTitle changes the text
    // and size but not the visibility.
    titleLabel->setVisible(false);
    fitNamePlate();
}

void KVRegionMapHudEverywhere::toggleWarningHover(engine::CCObject*) {
    if (warningHover == nullptr) {
        return;
    }
    // The hover and its catcher are switched together in both branches. A catcher left on without
    // the hover would go on taking taps meant for the map.
    if (warningHover->isShown()) {
        warningHover->setVisible(false);
        hoverCatcher->setVisible(false);
        return;
    }
    warningHover->setAnchorPoint(CCPoint(0.5f, 1));
    warningHover->setPosition(CCPoint(static_cast<float>(winWidth / 2), static_cast<float>(winHeight - 100)));
    warningHover->setVisible(true);
    hoverCatcher->setVisible(true);
}

// ---- Credit tray

void KVRegionMapHudEverywhere::buildCreditTray(int mode, int credits) {
    // Remembered for navigate, which reads from it which screen the bar sits on. It is stored
    // before the early return below, so a call on an existing tray can still change the mode.
    hostMode = mode;
    // A credits value of -1 asks for the money in the game data. Any other amount is shown as
    // given.
    if (credits == -1 && regionMap != nullptr && regionMap->getGameData() != nullptr) {
        credits = regionMap->getGameData()->getMoney();
    }
    KVMapShipSprite* s = ship();
    const int cargo = regionMap->getGameDb()->sumShipCargo(s->getShip()->getId());
    const int capacity = s->getComponentSummary()->getHoldsCargo();
    const std::string counter = rowFormat("%d/%d", cargo, capacity);
    // The menu's tag shows that the tray is already there. Only the money and the cargo count are
    // rewritten then, so the method can be called often without stacking up pictures or buttons.
    if (panel->getChildByTag(kKWGTagCreditTrayMenu) != nullptr) {
        if (auto* money = dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(kKWGTagCreditTrayMoney))) {
            money->setString(formatMoney(credits));
        }
        if (auto* count = dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(kKWGTagCreditTrayCounter))) {
            count->setString(counter.c_str());
        }
        return;
    }
    CCSprite* tray = hudFrameSprite("main_hud_credit_tray_only.png", CCPoint(0, 0), CCPoint(0, 0));
    panel->addChildWithZ(tray, 101);
    CCMenuItemSprite* cargoButton =
        menuItem("main_hud_cargo_tray", this, menu_selector(KVRegionMapHudEverywhere::openCargoList));
    if (KVHoverCargo* hover = KVHoverCargo::create(regionMap)) {
        cargoButton->attachHover(hover, panel);
    }
    CCMenu* cargoMenu = CCMenu::create(cargoButton, nullptr);
    const CCSize button = cargoButton->getContentSize();
    // A menu's position is the centre of its single button, hence the half sizes: beside a tray
    // 200 wide, a button 80 wide is centred at 240 and touches the tray's edge.
    cargoMenu->setPosition(CCPoint(tray->getContentSize().width + button.width / 2, button.height / 2));
    panel->addChild(cargoMenu, 101, kKWGTagCreditTrayMenu);
    for (const auto& text : {std::make_pair(kKWGTagCreditTrayMoney, std::string(formatMoney(credits))),
                             std::make_pair(kKWGTagCreditTrayCounter, counter)}) {
        CCLabelBMFont* value = label(text.second.c_str(), text.first, kHudBarYellowFont, 0);
        value->setAnchorPoint(CCPoint(0.5f, 0.5f));
        value->setPosition(CCPoint(text.first == kKWGTagCreditTrayMoney ? 64.0f : 190.0f, 53));
        panel->addChildWithZ(value, 101);
    }
    // Layouts 3 and 4 run the footer from x 250 to the window's right side; the others leave 250
    // free at both ends. On a 1280 point window that is 1030 points wide against 780.
    const bool wide = layoutMode == 3 || layoutMode == 4;
    CCScale9Sprite* footer =
        hudSlice("main_hud_footer.png", CCRect(20, 10, 10, 10),
                 static_cast<float>(wide ? winWidth - 250 : winWidth - 500), wide ? CCPoint(1, 0) : CCPoint(0.5f, 0),
                 wide ? CCPoint(static_cast<float>(winWidth), 0) : CCPoint(static_cast<float>(winWidth / 2), 0));
    panel->addChild(footer, 20, kKWGTagCreditTrayFooter);
}

// ---- Navigation

void KVRegionMapHudEverywhere::setHostInputEnabled(bool enabled) {
    // Switches off the parent's input when the parent is a layer that can do so, otherwise touch
    // handling for the whole application. Either way, a caller that switches it off and then opens
    // nothing must switch it on again.
    if (auto* host = dynamic_cast<KVELayer*>(getParent())) {
        host->setInputEnabled(enabled);
    } else {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(enabled);
    }
}

void KVRegionMapHudEverywhere::openCargoList(engine::CCObject*) {
    navigate(true);
}

void KVRegionMapHudEverywhere::openShipStatus(engine::CCObject*) {
    navigate(false);
}

// Modes 1 and 2 mean that the bar sits on the ship status or on the cargo list. Asking for the
// screen one is already on goes back, asking for its partner swaps the two, and from elsewhere the
// screen is opened on top.
void KVRegionMapHudEverywhere::navigate(bool cargo) {
    playSfx1();
    // Switched off before anything opens, so that a second tap during the fade cannot open another
    // screen. The paths that open nothing switch it back on themselves.
    setHostInputEnabled(false);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const bool popsBack = (cargo && hostMode == 2) || (!cargo && hostMode == 1);
    // A host in mode 3 gets the sound but no screen, whichever button was tapped.
    if (hostMode == 3) {
        setHostInputEnabled(true);
        return;
    }
    if (popsBack) {
        popSceneWithFade(director, kHudBarPopSeconds);
        return;
    }
    // From the one of the two screens the bar sits on, the other takes its place.
    const bool replaces = (cargo && hostMode == 1) || (!cargo && hostMode == 2);
    // The tab ids are used when one of the two screens takes the other's place, the plain ids when
    // the screen opens from any other host.
    const KVScreenId id = cargo ? (replaces ? KVScreenId::CargoListTab : KVScreenId::CargoList)
                                : (replaces ? KVScreenId::ShipStatusTab : KVScreenId::ShipStatus);
    if (!KVScreens::open(id, hudBarArgs())) {
        setHostInputEnabled(true);
    }
}

// The screen the bar sits on asks: toasts go there, and its input comes
// back on when nothing opens.
KVScreenArgs KVRegionMapHudEverywhere::hudBarArgs() {
    KVScreenArgs args;
    args.regionMap = regionMap;
    args.caller = getParent() != nullptr ? getParent() : this;
    return args;
}

// ---- Links menu

void KVRegionMapHudEverywhere::setMissionsAlertVisible(bool on) {
    // Kept even when no marker has been built, so the wish is not lost with a links menu that does
    // not exist.
    missionsAlertShown = on;
    if (missionsAlert != nullptr) {
        missionsAlert->setVisible(on);
    }
    // In the compact layout the missions button lies inside the folded panel, so the button that
    // opens the panel has to carry the marker as well.
    if (isCompactLayout(-1) && popoutAlert != nullptr) {
        popoutAlert->setVisible(on);
    }
}

void KVRegionMapHudEverywhere::setCrewAlertVisible(bool on) {
    if (crewAlert != nullptr) {
        crewAlert->setVisible(on);
    }
    if (isCompactLayout(-1) && popoutAlert != nullptr) {
        popoutAlert->setVisible(on);
    }
}

// The area the links tab covers, in world space: the smallest box round its container picture and
// its button. In the full layout, where neither is made, the box stays empty.
engine::CCRect KVRegionMapHudEverywhere::linksTabBox() {
    engine::CCRect box;
    for (CCNode* part : {static_cast<CCNode*>(linksContainer), static_cast<CCNode*>(popoutButton)}) {
        if (part == nullptr || part->getParent() == nullptr) {
            continue;
        }
        const engine::CCRect own = part->boundingBox();
        // A bounding box is given in the parent's space, and the two parts have different parents.
        // Carrying both corners to world space makes the boxes comparable and takes in any scale
        // on the way.
        const CCPoint low = part->getParent()->convertToWorldSpace(own.origin);
        const CCPoint high = part->getParent()->convertToWorldSpace(CCPoint(own.getMaxX(), own.getMaxY()));
        const engine::CCRect seen(low.x, low.y, high.x - low.x, high.y - low.y);
        // The first part found is taken as it stands. Joining it with the empty starting box would
        // stretch the result to the window's corner at 0, 0.
        if (box.size.width <= 0) {
            box = seen;
            continue;
        }
        const float left = std::min(box.getMinX(), seen.getMinX());
        const float foot = std::min(box.getMinY(), seen.getMinY());
        // Joins the two boxes edge by edge: one from x 0 to 40 and one from 30 to 98 give a box
        // from 0 to 98.
        box = engine::CCRect(left, foot, std::max(box.getMaxX(), seen.getMaxX()) - left,
                             std::max(box.getMaxY(), seen.getMaxY()) - foot);
    }
    return box;
}

void KVRegionMapHudEverywhere::toggleLinksPanel(engine::CCObject*) {
    linksPanelOpen = !linksPanelOpen;
    if (linksPanel != nullptr) {
        linksPanel->setVisible(linksPanelOpen);
    }
}

void KVRegionMapHudEverywhere::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // Folds the panel when the scene starts to leave, for instance because a link opened another
    // screen, so that coming back does not show it still lying over the map.
    if (linksPanelOpen) {
        linksPanelOpen = false;
        if (linksPanel != nullptr) {
            linksPanel->setVisible(false);
        }
    }
}

namespace {

// One link button: its shortcut, hover texts and pictures.
struct HudLink {
    // Looked up in the hot key names to find the text for the button's corner. A link with 0 gets
    // an empty corner as long as the map has no entry for 0.
    int shortcut;  // 0 = none
    const char* title;
    const char* text;
    const char* compactFrame;  // null = not in the compact panel
    const char* fullPrefix;    // null = not in the full rows
};

const HudLink kHudLinkMissions = {kLinkMissions, "Current Missions",
                                  "Completing high profile jobs for your Contacts will earn you credits, allies and "
                                  "enemies alike.",
                                  "ui_hexperma_missions_normal", "ui_hexmenu_missions"};
const HudLink kHudLinkGalaxy = {kLinkGalacticMap, "Galactic Map",
                                "Survey the galaxy and its hyperwarp routes to plan longer distance travel.",
                                "ui_hexperma_galaxy_normal", "ui_hexmenu_quadmap"};
const HudLink kHudLinkAtlas = {kLinkAtlas, "Zore Atlas",
                               "Use the atlas to locate worlds with the services or economies you need.",
                               "ui_hexperma_atlas_normal", "ui_hexmenu_atlas"};
const HudLink kHudLinkFactions = {kLinkFactions, "Faction Politics",
                                  "Constantly in fierce competition and conflict, the Syndicates and Great Houses are "
                                  "watching to see where your loyalties lie.",
                                  "ui_hexperma_factions_normal", "ui_hexmenu_politics"};
const HudLink kHudLinkCrew = {kLinkCrewManifest, "Crew Manifest",
                              "Review, level and equip your captain, officers and crew.", "ui_hexperma_crew_normal",
                              "ui_hexmenu_crewlist"};
const HudLink kHudLinkContacts = {kLinkContacts, "Known Contacts",
                                  "Powerful gravs need you, just as you need them. Your on-world allies will provide "
                                  "missions, services, rank, permits and more.",
                                  "ui_hexperma_contacts_normal", "ui_hexmenu_contacts"};
const HudLink kHudLinkRumors = {kLinkRumors, "Era and Known Rumors",
                                "Watching rumors can help you avoid major disaster zones or rush to major centers of "
                                "profit and opportunity.",
                                "ui_hexperma_rumors_normal", "ui_hexmenu_rumors"};
// Has no picture for the full rows, so it must be used in the compact panel only: hudLinkButton
// would otherwise pass on a null prefix.
const HudLink kHudLinkShip = {kLinkShipStatus, "Ship Status",
                              "Review your ship, other ships you own in dry dock or Captain's Log.",
                              "ui_hexperma_ship_normal", nullptr};
const HudLink kHudLinkConsult = {0, "Consult Officers",
                                 "Consult your Ship's officers for advice, guidance and warnings about the ship and "
                                 "crew.",
                                 "ui_hexperma_consult_normal", "ui_hud_permabtn_consult"};

std::string hudLinkCorner(const std::map<int, std::string>& hotkeys, int shortcut) {
    auto found = hotkeys.find(shortcut);
    return found != hotkeys.end() ? found->second : std::string();
}

}  // namespace

void KVRegionMapHudEverywhere::buildLinksMenu(SEL_MenuHandler contacts, SEL_MenuHandler missions,
                                              SEL_MenuHandler factions, SEL_MenuHandler rumors, SEL_MenuHandler atlas,
                                              SEL_MenuHandler galaxy, SEL_MenuHandler crew, SEL_MenuHandler consult,
                                              bool missionsAlertOn, const std::map<int, std::string>& hotkeys,
                                              engine::CCObject* target) {
    // Filled by position, so the order must match the fields of KVHudLinkSet. All the handlers
    // have the same type, and two swapped ones would compile and simply open the wrong screens.
    const KVHudLinkSet links = {contacts, missions, factions, rumors,          atlas,
                                galaxy,   crew,     consult,  missionsAlertOn, &hotkeys};
    if (isCompactHost()) {
        buildCompactLinks(links, target);
    } else {
        buildFullLinks(links, target);
    }
}

namespace {

CCMenuItemSprite* hudLinkButton(KVRegionMapHudEverywhere& bar, const HudLink& link, bool compact,
                                engine::CCObject* target, SEL_MenuHandler handler, const KVHudLinkSet& links) {
    const std::string corner = hudLinkCorner(*links.hotkeys, link.shortcut);
    // A link without a handler gets no receiver either, so receiver and handler are set or null
    // together.
    engine::CCObject* receiver = handler != nullptr ? target : nullptr;
    if (compact) {
        return bar.spriteButtonWithHover(link.compactFrame, receiver, handler, link.title, link.text, corner,
                                         bar.getPanel());
    }
    return bar.menuButtonWithHover(link.fullPrefix, receiver, handler, link.title, link.text, corner, bar.getPanel());
}

// Finds the marker that addHexHighlight attached to a button, so it answers null when called
// before that.
CCSprite* hudMarkerOf(CCNode* button) {
    return dynamic_cast<CCSprite*>(button->getChildByTag(kKWGTagHexHighlight));
}

// Lines up the buttons from left to right in the order given and centres the row on the point. A
// negative padding lets neighbours overlap by that many points.
CCMenu* hudLinkRow(const std::vector<CCMenuItemSprite*>& items, float padding, const CCPoint& at, int priority) {
    engine::CCArray* array = engine::CCArray::create();
    for (CCMenuItemSprite* item : items) {
        array->addObject(item);
    }
    CCMenu* row = CCMenu::createWithArray(array);
    row->alignItemsHorizontallyWithPadding(padding);
    row->setPosition(at);
    row->setTouchPriority(priority);
    return row;
}

}  // namespace

void KVRegionMapHudEverywhere::buildCompactLinks(const KVHudLinkSet& links, engine::CCObject* target) {
    const float halfHeight = static_cast<float>(winHeight / 2);
    linksPanel = CCNode::create();
    // The children are placed relative to this point, 6 in from the left side at half the window's
    // height. So x -6 is the window's left edge, y 0 its middle, and winWidth / 2 - 6 the centre
    // of the window.
    linksPanel->setPosition(CCPoint(6, halfHeight));
    linksPanel->setVisible(false);
    panel->addChildWithZ(linksPanel, 1022);
    CCScale9Sprite* curtain = frameWithInsets("cin_curtain.png", CCRect(60, 60, 4, 4));
    curtain->setContentSize(CCSize(static_cast<float>(winWidth), static_cast<float>(winHeight)));
    curtain->setPosition(CCPoint(static_cast<float>(winWidth / 2 - 6), 0));
    linksPanel->addChildKeepZ(curtain);
    if (CCSprite* hexes = tiledSprite("tiles/tiler_hex.png", 256, static_cast<float>(winHeight))) {
        hexes->setFlipX(true);
        hexes->setAnchorPoint(CCPoint(0, 0.5f));
        hexes->setPosition(CCPoint(-6, 0));
        linksPanel->addChildKeepZ(hexes);
    }
    CCMenuItemSprite* closer =
        menuItemFromFrame("clear.png", this, menu_selector(KVRegionMapHudEverywhere::toggleLinksPanel), -1, false);
    closer->setScaleX(static_cast<float>(winWidth) / std::max(1.0f, closer->getContentSize().width));
    closer->setScaleY(static_cast<float>(winHeight) / std::max(1.0f, closer->getContentSize().height));
    CCMenu* closeArea = CCMenu::create(closer, nullptr);
    // Lower numbers get a touch first: the link rows at -2050, then the fold and unfold buttons at
    // -2049, then this area. A tap on a link therefore reaches the link, and one beside the
    // buttons falls through to here and folds the panel.
    closeArea->setTouchPriority(-2048);
    closeArea->setPosition(CCPoint(static_cast<float>(winWidth / 2 - 6), 0));
    linksPanel->addChildKeepZ(closeArea);
    if (CCSprite* container = hudFrameSprite("ui_links_container.png", CCPoint(0, 0.5f), CCPoint(-6, 0))) {
        linksPanel->addChildKeepZ(container);
    }
    auto button = [&](const HudLink& link, SEL_MenuHandler handler) {
        return hudLinkButton(*this, link, true, target, handler, links);
    };
    CCMenuItemSprite* missions = button(kHudLinkMissions, links.missions);
    CCMenuItemSprite* crew = button(kHudLinkCrew, links.crew);
    // The only link handled by the bar itself and not by the target, since the link set carries no
    // handler for the ship status.
    CCMenuItemSprite* shipLink =
        hudLinkButton(*this, kHudLinkShip, true, this, menu_selector(KVRegionMapHudEverywhere::openShipStatus), links);
    linksPanel->addChildKeepZ(hudLinkRow({button(kHudLinkGalaxy, links.galaxy), button(kHudLinkAtlas, links.atlas),
                                          button(kHudLinkFactions, links.factions)},
                                         8, CCPoint(138, 90), -2050));
    linksPanel->addChildKeepZ(
        hudLinkRow({button(kHudLinkContacts, links.contacts), missions, button(kHudLinkRumors, links.rumors)}, 8,
                   CCPoint(138, -90), -2050));
    linksPanel->addChildKeepZ(
        hudLinkRow({shipLink, crew, button(kHudLinkConsult, links.consult)}, 8, CCPoint(138, 0), -2050));
    CCMenu* popin = CCMenu::create(
        menuButtonWithHover("ui_hexperma_popin", this, menu_selector(KVRegionMapHudEverywhere::toggleLinksPanel),
                            "Close Links Menu", "Collapse the links menu to return to play", "", panel),
        nullptr);
    popin->setTouchPriority(-2049);
    popin->setPosition(CCPoint(352, 0));
    linksPanel->addChildWithZ(popin, 22);

    // Anchored by its right edge at x 40, so only the end of the picture shows at the window's
    // side, as a backing for the button that opens the panel. It is kept for linksTabBox.
    if (CCSprite* container = hudFrameSprite("ui_links_container.png", CCPoint(1, 0.5f), CCPoint(40, halfHeight))) {
        container->setScale(1.2f);
        panel->addChildWithZ(container, 21);
        linksContainer = container;
    }
    popoutButton = menuButtonWithHover(
        "ui_hexperma_popout", this, menu_selector(KVRegionMapHudEverywhere::toggleLinksPanel), "Links Menu",
        "Open the links menu to browse your ship, crew, the galaxy and its many peoples", "", panel);
    CCMenu* popout = CCMenu::create(popoutButton, nullptr);
    popout->alignItemsVertically();
    popout->setTouchPriority(-2049);
    popout->setPosition(CCPoint(64, halfHeight));
    panel->addChildWithZ(popout, 21);
    // The markers have to be attached before they are looked up just below, because hudMarkerOf
    // finds them as children of the buttons.
    addHexHighlight(missions, true);
    addHexHighlight(crew, true);
    addHexHighlight(popoutButton, true);
    missionsAlert = hudMarkerOf(missions);
    crewAlert = hudMarkerOf(crew);
    popoutAlert = hudMarkerOf(popoutButton);
    if (popoutAlert != nullptr) {
        // In the button's top right corner, its hop included.
        popoutAlert->setPosition(CCPoint(47, 41));
    }
    KVMapShipSprite* s = ship();
    // Crew members with unspent points light the crew marker; without a ship nobody is waiting.
    const bool crewWaiting = s != nullptr && s->getCrewWithUnspentPoints() > 0;
    missionsAlert->setVisible(links.missionsAlertOn);
    crewAlert->setVisible(crewWaiting);
    // While the panel is folded this is the only marker in sight, so it stands for both: either
    // reason lights it.
    popoutAlert->setVisible(links.missionsAlertOn || crewWaiting);
}

void KVRegionMapHudEverywhere::buildFullLinks(const KVHudLinkSet& links, engine::CCObject* target) {
    auto button = [&](const HudLink& link, SEL_MenuHandler handler) {
        return hudLinkButton(*this, link, false, target, handler, links);
    };
    CCMenuItemSprite* missions = button(kHudLinkMissions, links.missions);
    CCMenuItemSprite* crew = button(kHudLinkCrew, links.crew);
    // The centres of the two rows. The left one is 382 + 125 = 507 at any width, while the right
    // one keeps its distance from the right side: 892 on a 1280 point window.
    const CCPoint left(382 + kHudBarFullLinksShift, 42);
    const CCPoint right(static_cast<float>(winWidth - 388), 42);
    // The full layout shows all links at once in two rows of four, with the ordinary menu
    // priority, as there is no curtain or close area to get ahead of.
    panel->addChildWithZ(hudLinkRow({missions, button(kHudLinkContacts, links.contacts),
                                     button(kHudLinkRumors, links.rumors), button(kHudLinkFactions, links.factions)},
                                    -2, left, engine::kCCMenuTouchPriority),
                         21);
    panel->addChildWithZ(hudLinkRow({button(kHudLinkAtlas, links.atlas), button(kHudLinkGalaxy, links.galaxy),
                                     button(kHudLinkConsult, links.consult), crew},
                                    0, right, engine::kCCMenuTouchPriority),
                         21);
    // The frames are drawn over the buttons, at z 26 against 21, and centred 5 points higher than
    // the rows they surround.
    for (const CCPoint& at : {CCPoint(left.x, 47), CCPoint(right.x, 47)}) {
        if (CCSprite* container = hudFrameSprite("ui_hud_permabtn_container.png", CCPoint(0.5f, 0.5f), at)) {
            panel->addChildWithZ(container, 26);
        }
    }
    addHexHighlight(missions, true);
    addHexHighlight(crew, true);
    missionsAlert = hudMarkerOf(missions);
    crewAlert = hudMarkerOf(crew);
    missionsAlert->setVisible(links.missionsAlertOn);
    KVMapShipSprite* s = ship();
    // The same rule as in the compact panel, but without a marker on an opening button, since the
    // crew button is in plain view here.
    crewAlert->setVisible(s != nullptr && s->getCrewWithUnspentPoints() > 0);
}
