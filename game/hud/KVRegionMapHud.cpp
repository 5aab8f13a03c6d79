/*
 * Builds the region map's overlay of header, buttons, links and banners, keeps its numbers current
 * and hands taps on to the region map. init makes the parts that need no region map; buildHeader
 * needs regionMap set and makes the labels without which refresh returns early. The refresh
 * variants mark what changed with dirty flags, then call refresh, which redraws the marked parts
 * and clears the marks. Ordinary parts hang on contentLayer so they can be hidden together, while
 * the curtain, banners, remark box and opened screens hang on the HUD itself and stay visible.
 */
#include "game/hud/KVRegionMapHud.h"

#include "game/advice/KVBarkBox.h"
#include "rules/GameCrewDice.h"

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVBannerShip.h"
#include "game/hud/KVHudEventList.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverDate.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

// Passed to showDialog and compared again in onDialogResult, so the answer to another dialog
// cannot set off a slot write.
constexpr int kSlotOverwriteDialog = 6070;
constexpr float kHudCurtainSeconds = 0.5f;
// Marks the faction banner's hover, so a change of quadrant can drop that hover and leave the
// other header hovers registered.
constexpr int kHudFactionHoverGroup = 1;
// showBanner compares its kind with this number: a match picks the warning sweep, particles and
// measuring font, any other kind the welcome set.
constexpr int kHudWarningBannerKind = 28;
constexpr int kHudBannerShipZ = 99;  // with the banner's pictures, over the curtain
constexpr int kHudChatterTopic = 35;
// Where a remark stands when the ship lies under its place at the top: its
// foot this high, over the money tray and the travel tab; and how far round
// the ship's place its picture reaches.
constexpr float kHudRemarkFootLow = 104;
constexpr float kHudShipReach = 60;
constexpr const char* kHudHeaderFont = kKVFontTableTitle;
constexpr const char* kHudYellowFont = kKVFontBodyYellow;
constexpr int kHudQuadrantRumorScope = 3;
constexpr const char* kHudLandTitle = "Return to Landing Zone";
constexpr const char* kHudLandText =
    "Return to the zone where your ship is currently landed at no cost of fuel or time.";
constexpr const char* kHudMenuTitle = "Game Menu";
constexpr const char* kHudMenuText = "Save and quit, view the lore library, fiddle with options";

// The anchor is the middle of the upper edge, so the text stays centred on the given point and
// hangs down from it when a refresh writes a longer or shorter string. The label has no parent
// yet; the caller must add it to a layer.
CCLabelBMFont* hudHeaderLabel(KVRegionMapHud& hud, const std::string& text, const char* font, const CCPoint& at) {
    CCLabelBMFont* made = hud.label(text.c_str(), -1, font, 0);
    made->setAnchorPoint(CCPoint(0.5f, 1));
    made->setPosition(at);
    return made;
}

}  // namespace

// ---- Creation

KVRegionMapHud::KVRegionMapHud() = default;
KVRegionMapHud::~KVRegionMapHud() = default;

KVRegionMapHud* KVRegionMapHud::create(const std::map<int, std::string>& hotKeyNames) {
    auto* hud = new KVRegionMapHud();
    // Until autorelease is called nobody else owns the object, so a failed init is answered with a
    // plain delete. After success the caller must add the HUD to a parent or retain it, or the
    // pool frees it.
    if (!hud->init(hotKeyNames)) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

bool KVRegionMapHud::init(const std::map<int, std::string>& hotKeyNames) {
    if (!CCLayer::init()) {
        return false;
    }
    hotKeys = hotKeyNames;
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    // Fractions of a point are cut off here, and later halves are integer divisions too: a width
    // of 1025 gives a centre of 512.
    winWidth = static_cast<int>(window.width);
    winHeight = static_cast<int>(window.height);
    eventList = nullptr;
    contentLayer = engine::CCLayer::create();
    addChildKeepZ(contentLayer);
    // A batch node draws all its children from one texture, so a sprite added to it must have its
    // frame in this sheet.
    iconBatch = engine::CCSpriteBatchNode::create("sheets/initial.png", 29);
    contentLayer->addChildWithZ(iconBatch, 24);
    curtain = frameWithInsets("cin_curtain.png", CCRect(60, 60, 4, 4));
    curtain->setAnchorPoint(CCPoint(0, 0));
    curtain->setPosition(CCPoint(0, 0));
    curtain->setContentSize(window);
    // Fully transparent at first: the curtain is in place from the start but shows nothing until
    // fadeCurtainIn raises its opacity.
    curtain->setOpacity(0);
    addChildWithZ(curtain, 3);
    // Made before the travel button, which takes the bar's panel both as its parent and for its
    // hover. Without the bar init fails, and create then returns null.
    hudBar = KVRegionMapHudEverywhere::create();
    if (hudBar == nullptr) {
        return false;
    }
    contentLayer->addChildWithZ(hudBar, 23);
    hoverLayer = KVXHoverLayer::create();
    // Lies on the HUD and above the banner pieces, which use depths 98 to 100.
    addChildWithZ(hoverLayer, 1000);
    buildTravelButton();
    if (CCSprite* trio = CCSprite::createWithSpriteFrameName("main_menu_trio_bg.png")) {
        trio->setAnchorPoint(CCPoint(1, 0));
        trio->setPosition(CCPoint(static_cast<float>(winWidth), 0));
        iconBatch->addChildWithZ(trio, 21);
    }
    buildCornerButtons();
    return true;
}

std::string KVRegionMapHud::corner(int shortcut) const {
    // A shortcut with no entry yields an empty string; find is used because the map is const and
    // must not gain entries from a lookup.
    auto found = hotKeys.find(shortcut);
    return found != hotKeys.end() ? found->second : std::string();
}

void KVRegionMapHud::buildTravelButton() {
    CCMenuItemSprite* travel = menuItem("btn_minigameblue3", this, menu_selector(KVRegionMapHud::onTravel));
    travel->attachHover(
        makeHover("Travel to Waypoint", "Fire up the engines for interstellar travel. Be sure to have enough fuel",
                  corner(kLinkTravel)),
        hudBar->getPanel());
    const float middle = travel->getContentSize().width * 0.5f;
    // The caption is a separate picture added to both button images, so the pressed wording
    // appears and vanishes together with the pressed image. If an image or a caption frame is
    // missing, that state simply goes without words.
    for (const auto& part : {std::make_pair(travel->getNormalImage(), "btn_text_navigate_normal.png"),
                             std::make_pair(travel->getSelectedImage(), "btn_text_navigate_pressed.png")}) {
        CCSprite* words = CCSprite::createWithSpriteFrameName(part.second);
        if (part.first != nullptr && words != nullptr) {
            words->setAnchorPoint(CCPoint(0.5f, 0.5f));
            words->setPosition(CCPoint(middle, 40));
            part.first->addChildKeepZ(words);
        }
    }
    CCMenu* menu = CCMenu::create(travel, nullptr);
    menu->alignItemsVerticallyWithPadding(0);
    menu->setPosition(CCPoint(static_cast<float>(winWidth / 2), 59));
    hudBar->getPanel()->addChildWithZ(menu, 21);
}

void KVRegionMapHud::buildCornerButtons() {
    engine::CCArray* items = engine::CCArray::create();
    // The compact layout leaves out the status and map buttons, so its row holds two items instead
    // of four, and it uses other artwork for the two that remain.
    const bool compact = isCompactLayout(-1);
    if (!compact) {
        items->addObject(menuButtonWithHover(
            "btn_main_status", this, menu_selector(KVRegionMapHud::onShipStatus), "Ship Status",
            "Review your ship, other ships you own in dry dock or Captain's Log.", corner(kLinkShipStatus), this));
        items->addObject(menuButtonWithHover("btn_main_map", this, menu_selector(KVLayer::returnToRootScene),
                                             "Return to Quadrant",
                                             "Immediately display the main map. You can return to the zone where your "
                                             "ship is currently landed at no cost of fuel or time.",
                                             "", this));
    }
    // Kept in a field because setLandButtonEnabled switches this button on and off later.
    landButton = menuButtonWithHover(compact ? "btn_mmain_land" : "btn_main_land", this,
                                     menu_selector(KVRegionMapHud::onReturnToLandingZone), kHudLandTitle, kHudLandText,
                                     "", this);
    items->addObject(landButton);
    items->addObject(menuButtonWithHover(compact ? "btn_mmain_menu" : "btn_main_menu", this,
                                         menu_selector(KVRegionMapHud::onGameMenu), kHudMenuTitle, kHudMenuText, "Esc",
                                         this));
    CCMenu* menu = CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(1);
    // Aligning spreads the items evenly about the menu's own position, so this is the middle of
    // the row whether it holds two buttons or four.
    menu->setPosition(CCPoint(static_cast<float>(winWidth - 128), 42));
    contentLayer->addChildWithZ(menu, 24);
}

// ---- Header

int KVRegionMapHud::quadrantFactionId() {
    // Read afresh from the map at each call, so after a change of quadrant the banner, hover and
    // reputation follow the new owner without a stored copy to update.
    return regionMap->getCurrentQuadrant()->getFactionId();
}

int KVRegionMapHud::quadrantDanger() {
    KVERegionModel* region = regionMap->getCurrentRegion();
    // The figure is the sum of the region's lowest and highest level, not their average: levels 3
    // and 5 show as 8. With no current region it is 0.
    return region != nullptr ? region->getMinLevel() + region->getMaxLevel() : 0;
}

void KVRegionMapHud::buildHeader() {
    // The list is created once and kept; later calls only refresh it.
    if (eventList == nullptr) {
        // Without its list the header still stands; the events wait for the next build.
        eventList = KVHudEventList::create(1, regionMap);
        if (eventList != nullptr) {
            // Set before the first refresh, as is the compact flag, so that the first stack is
            // already built in the right form.
            eventList->setAnimateNew(true);
            if (isCompactLayout(-1)) {
                eventList->setCompact(true);
            }
            eventList->setPosition(CCPoint(0, 0));
            contentLayer->addChildWithZ(eventList, 22);
        }
    }
    if (eventList != nullptr) eventList->refresh();
    barkBox = createConsultBox();
    if (barkBox != nullptr) {
        addChildWithZ(barkBox, 26);
    }
    // Must run before buildStatusBar, because it works out headerLeft, the left edge of the name's
    // backdrop, which the status bar is given.
    buildQuadrantHeader();
    // The bar gets the region map before its build calls are made.
    hudBar->setRegionMap(regionMap);
    hudBar->buildStatusBar(headerLeft);
    hudBar->buildCreditTray(0, regionMap->getGameData()->getMoney());
    hudBar->buildLinksMenu(menu_selector(KVRegionMapHud::onContacts), menu_selector(KVRegionMapHud::onMissions),
                           menu_selector(KVRegionMapHud::onFactions), menu_selector(KVRegionMapHud::onRumors),
                           menu_selector(KVRegionMapHud::onZoreAtlas), menu_selector(KVRegionMapHud::onGalacticMap),
                           menu_selector(KVRegionMapHud::onCrew), menu_selector(KVRegionMapHud::consultOfficers), false,
                           hotKeys, this);
    const float centre = static_cast<float>(winWidth / 2);
    const float top = static_cast<float>(winHeight);
    // Created empty; refresh writes the date. refresh also takes this pointer as the sign that the
    // header exists, which is why the label is made after the other header parts that refresh
    // touches.
    dateLabel = hudHeaderLabel(*this, "", kKWGFontSmallBlue, CCPoint(centre, top - 26));
    contentLayer->addChildWithZ(dateLabel, 24);
    hoverLayer->addHover(dateLabel, KVHoverDate::create(0, regionMap));
}

void KVRegionMapHud::buildQuadrantHeader() {
    const float centre = static_cast<float>(winWidth / 2);
    const float top = static_cast<float>(winHeight);
    quadrantNameLabel =
        hudHeaderLabel(*this, regionMap->getCurrentQuadrant()->getName(), kHudHeaderFont, CCPoint(centre, top));
    contentLayer->addChildWithZ(quadrantNameLabel, 25);
    hoverLayer->addHover(quadrantNameLabel,
                         makeHover("Quadrant Name",
                                   "Each Quadrant was named by the Vedurari who first colonized the worlds there. The "
                                   "great exodus scattered our people to the stars and it was not until the discovery "
                                   "of the hyperwarp drive that the factions were reunited.",
                                   ""));
    // The rest of the header is measured from the width of the name. With a 1024-point window and
    // a name 200 points wide, half is 100 and the centre 512: the backdrop is 548 wide, the
    // reputation stands at 282, the banner at 335 and the danger at 744.
    const int nameWidth = static_cast<int>(quadrantNameLabel->getContentSize().width);
    const float half = static_cast<float>(nameWidth / 2);
    CCScale9Sprite* backdrop = frameWithInsets("main_hud_header.png", CCRect(160, 20, 10, 10));
    // Only the width is stretched; the height stays that of the original picture.
    backdrop->setContentSize(CCSize(static_cast<float>(nameWidth + 348), backdrop->getOriginalSize().height));
    backdrop->setAnchorPoint(CCPoint(0.5f, 1));
    backdrop->setPosition(CCPoint(centre, top));
    contentLayer->addChildWithZ(backdrop, 24);
    // In the example above this is (1024 - 548) / 2 = 238.
    headerLeft = static_cast<int>((winWidth - backdrop->getContentSize().width) * 0.5f);
    reputationLabel = hudHeaderLabel(*this, "", kHudYellowFont, CCPoint(centre - half - 130, top - 1));
    contentLayer->addChildWithZ(reputationLabel, 24);
    // Needs reputationLabel to exist already, since it writes straight into it.
    writeReputation();
    hoverLayer->addHover(reputationLabel,
                         makeHover("Quadrant Reputation",
                                   "Our Reputation with the quadrant's owner determines how easily we can operate in "
                                   "this quadrant. If our Reputation is too low, we may have problems buying fuel and "
                                   "avoiding military patrols.",
                                   ""));
    dangerLabel =
        hudHeaderLabel(*this, rowFormat("%d", quadrantDanger()), kHudYellowFont, CCPoint(centre + half + 132, top - 1));
    contentLayer->addChildWithZ(dangerLabel, 24);
    hoverLayer->addHover(dangerLabel,
                         makeHover("Quadrant Danger",
                                   "The danger level of this quadrant determines how safely we can travel, orbit and "
                                   "explore in this Quadrant. If the danger level is too high, we risk accidents, ship "
                                   "damage and crew injuries operating here.",
                                   ""));
    factionBanner =
        CCSprite::createWithSpriteFrameName(rowFormat("small_%s", factionBannerImage(quadrantFactionId())).c_str());
    // With no picture for the faction the header stands without a banner; refresh and
    // giveBannerFactionHover test the pointer for the same reason.
    if (factionBanner != nullptr) {
        factionBanner->setScale(0.75f);
        factionBanner->setAnchorPoint(CCPoint(0.5f, 1));
        factionBanner->setPosition(CCPoint(centre - half - 77, top - 4));
        contentLayer->addChildWithZ(factionBanner, 24);
        giveBannerFactionHover();
    }
}

void KVRegionMapHud::giveBannerFactionHover() {
    KVHoverLateBindFaction* hover = KVHoverLateBindFaction::create(quadrantFactionId(), regionMap);
    if (hover != nullptr && factionBanner != nullptr) {
        // The group has to be set for removeHoverGroup to find this hover when the quadrant
        // changes.
        hover->setGroupId(kHudFactionHoverGroup);
        hoverLayer->addHover(factionBanner, hover);
    }
}

void KVRegionMapHud::writeReputation() {
    // The rank is that of the faction owning the current quadrant, so this text goes stale when
    // either the rank or the quadrant changes.
    reputationLabel->setString(
        KVRegionMapHudEverywhere::signedNumber(regionMap->getCharacterRank(quadrantFactionId())->getRep()).c_str());
}

// ---- Refreshes

void KVRegionMapHud::refresh() {
    // Callers may ask for a refresh at any time. Before the header is built the call returns
    // without clearing flags, so the changes marked so far are drawn by the first refresh that
    // gets through.
    if (regionMap == nullptr || dateLabel == nullptr) {
        return;  // the header is not built yet
    }
    KVXGameDataModel* game = regionMap->getGameData();
    dateLabel->setString(rowFormat("Date: %s", formatGameDate(game->getTurn())).c_str());
    // Either flag leads to the same rebuild of the tray, so both are cleared together and one
    // refresh does not leave a second rebuild waiting.
    if (trayDirty || statusDirty) {
        hudBar->buildCreditTray(0, game->getMoney());
        trayDirty = false;
        statusDirty = false;
    }
    if (quadrantDirty) {
        quadrantDirty = false;
        if (factionBanner != nullptr) {
            setSpriteImage(factionBanner, rowFormat("small_%s", factionBannerImage(quadrantFactionId())).c_str(), true);
        }
        quadrantNameLabel->setString(regionMap->getCurrentQuadrant()->getName().c_str());
        dangerLabel->setString(rowFormat("%d", quadrantDanger()).c_str());
        // The hover was made for the previous faction's id, so it is removed and a new one made.
        // Adding without removing would leave two hovers on the same banner.
        hoverLayer->removeHoverGroup(kHudFactionHoverGroup);
        giveBannerFactionHover();
    }
    if (reputationDirty) {
        writeReputation();
        reputationDirty = false;
    }
    KVMapShipSprite* ship = regionMap->getShipSprite();
    // Worked out at every refresh and not tied to a flag; without a ship the mark is switched off.
    hudBar->setCrewAlertVisible(ship != nullptr && ship->getCrewWithUnspentPoints() > 0);
    // Comes last and runs every time: the bar holds its own flags for fuel, hit points and hull,
    // which refreshTray and refreshAll set before they get here.
    hudBar->refresh();
}

void KVRegionMapHud::refreshTray() {
    trayDirty = true;
    // Fuel is drawn by the bar and not by the credit tray, so its flag is set on the bar, ahead of
    // the refresh that passes it on.
    hudBar->setFuelDirty(true);
    refresh();
}

void KVRegionMapHud::refreshAll() {
    // Leaves quadrantDirty alone: the name, danger, banner and faction hover are redrawn through
    // refreshQuadrant.
    reputationDirty = true;
    trayDirty = true;
    statusDirty = true;
    hudBar->setFuelDirty(true);
    hudBar->setHpDirty(true);
    hudBar->setHullDirty(true);
    refresh();
    KWGGameDb* gameDb = regionMap->getGameDb();
    // One entry in either count is enough to show the mark. refresh does not touch it, so a change
    // in missions needs this fuller call to appear.
    hudBar->setMissionsAlertVisible(gameDb->countGameMissions() > 0 || gameDb->countQuestLog2() > 0);
}

void KVRegionMapHud::refreshQuadrant() {
    quadrantDirty = true;
    // Reputation is held with the quadrant's owner, so entering another quadrant can change the
    // number even though no rank has changed.
    reputationDirty = true;
    refresh();
}

// ---- What the HUD shows

void KVRegionMapHud::setLandButtonEnabled(bool on) {
    if (landButton != nullptr) {
        landButton->setEnabled(on);
    }
}

// The quadrant-wide rumor is pinned under the events, in place of what was
// pinned before (the last place's rumor); no rumor leaves no pin.
void KVRegionMapHud::showQuadrantRumor(KVERumorQuadrantModel* rumor) {
    // The list is null until buildHeader has run, and stays null if its creation failed.
    if (eventList == nullptr) {
        return;
    }
    if (rumor == nullptr) {
        // Clearing the pins is followed by a refresh of the list here, so that the old rumor's row
        // leaves the screen as well.
        eventList->clearPinned();
        eventList->refresh();
        return;
    }
    const int type = rumor->getRumorType();
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setTitle(rowFormat("Quadrant-wide Rumor: %s", quadrantRumorName(type)));
    item->setText(quadrantRumorText(type, regionMap->getCurrentQuadrant()->getName().c_str()));
    // The entry's scope (3, the quadrant) and the rumor's type tell its hover
    // which rumor it explains.
    item->setItemId(kHudQuadrantRumorScope);
    item->setRefId(type);
    // The count field carries the turn on which the rumor began; the entry itself is dated with
    // the present turn, given below.
    item->setCount(rumor->getTurnStarted());
    eventList->clearPinned();
    eventList->pinEvent(KVEShipsLogModel::createFromTableItem(regionMap->getGameData()->getTurn(), item));
}

void KVRegionMapHud::hideContent() {
    // Hides the header, bar, buttons and event list in one step. Children of the HUD itself, such
    // as the curtain and the remark box, are not affected.
    contentLayer->setVisible(false);
}

void KVRegionMapHud::showContent() {
    contentLayer->setVisible(true);
}

void KVRegionMapHud::fadeCurtainIn() {
    // The curtain stays opaque once the fade ends; it takes a call to fadeCurtainOut to clear it.
    curtain->runAction(engine::CCFadeIn::create(kHudCurtainSeconds));
}

void KVRegionMapHud::fadeCurtainOut() {
    curtain->runAction(engine::CCFadeOut::create(kHudCurtainSeconds));
}

void KVRegionMapHud::addWarningBackground(const CCPoint& position) {
    if (CCSprite* background = CCSprite::createWithSpriteFrameName("ui_hud_warning_bg.png")) {
        background->setPosition(position);
        // Being in the icon batch, the picture is hidden and shown together with the content. No
        // pointer to it is kept here.
        iconBatch->addChildWithZ(background, 21);
    }
}

void KVRegionMapHud::showBanner(int kind, const std::string& title, const std::string& subtitle,
                                const std::string& image) {
    const bool warning = kind == kHudWarningBannerKind;
    // The banner is laid out around a line one third of the way up the window. At a height of 768
    // that is 256, which puts the title at 306 and the subtitle at 356.
    const float h3 = static_cast<float>(winHeight) / 3;
    const float centre = static_cast<float>(winWidth / 2);
    if (KWGTextWriterWidget* writer =
            KWGTextWriterWidget::create(CCSize(static_cast<float>(winWidth), static_cast<float>(winHeight)), kind)) {
        writer->setAnchorPoint(CCPoint(0.5f, 0.5f));
        writer->setPosition(CCPoint(centre, h3 + 50));
        writer->setScale(1.5f);
        addChildWithZ(writer, 100);
        writer->writeText(title);
    }
    CCLabelBMFont* sub = CCLabelBMFont::create(subtitle.c_str(), kKWGFontTitle);
    sub->setOpacity(0);
    sub->setScale(1.3f);
    sub->setAnchorPoint(CCPoint(0.5f, 0.5f));
    sub->setPosition(CCPoint(centre, h3 + 100));
    addChildWithZ(sub, 100);
    // Visible for 0.25 + 1.7 + 0.3 = 2.25 seconds in all, then the label takes itself off the HUD,
    // so nobody has to clean it up.
    sub->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(1.7f),
                                              engine::CCFadeOut::create(0.3f), engine::CCRemoveSelf::create(true),
                                              nullptr));
    if (!image.empty()) {
        // Never added to the scene; it exists to learn how wide the title is, so that the picture
        // can be put to its left.
        CCLabelBMFont* measure = CCLabelBMFont::create(title.c_str(), warning ? kHudHeaderFont : kKWGFontTitle);
        const float titleWidth = measure->getContentSize().width;
        if (CCSprite* picture = CCSprite::createWithSpriteFrameName(image.c_str())) {
            picture->setOpacity(0);
            picture->setScale(0.6f);
            picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
            // The title is drawn at scale 1.5, so half its width on screen is 0.75 of the measured
            // width; another 160 points make room for the picture. With a centre of 512 and a
            // measured width of 200 the picture stands at 512 - 150 - 160 = 202.
            picture->setPosition(CCPoint(centre - 0.75f * titleWidth - 160, h3 + 40));
            addChildWithZ(picture, 99);
            picture->runAction(engine::CCSequence::create(
                engine::CCFadeIn::create(0.15f), engine::CCScaleTo::create(1.9f, 0.8f),
                engine::CCFadeOut::create(0.15f), engine::CCRemoveSelf::create(true), nullptr));
        }
    }
    const char* sweep = warning ? "animation_warning1.png" : "animation_welcome1.png";
    // Two sweeps cross in opposite directions; the second is smaller, slower and 35 points lower.
    runBannerSweep(sweep, h3, 1.0f, 1.0f, 0.5f, true);
    runBannerSweep(sweep, h3 - 35, 0.8f, 1.2f, 0.8f, false);
    const char* particles = warning ? "peffs/peffect_combat_welcome.plist" : "peffs/peffect_quad_welcome.plist";
    startBannerParticle(particles, CCPoint(-100, h3), 0);
    // The emitters sit 100 points outside the window on either side, and the right one is turned
    // half round to mirror the left.
    startBannerParticle(particles, CCPoint(static_cast<float>(winWidth + 100), h3), 180);
}

void KVRegionMapHud::showBannerShip(const std::string& picture) {
    CCSprite* ship = KVBannerShip::create(picture, static_cast<float>(winWidth), static_cast<float>(winHeight));
    if (ship != nullptr) {
        // No pointer is kept here, so the tag is the handle by which the ship can be found again.
        addChild(ship, kHudBannerShipZ, kHudBannerShipTag);
    }
}

void KVRegionMapHud::runBannerSweep(const char* frame, float y, float scale, float seconds, float rate,
                                    bool leftToRight) {
    CCSprite* sweep = CCSprite::createWithSpriteFrameName(frame);
    if (sweep == nullptr) {
        return;
    }
    const float offLeft = -330;
    const float offRight = static_cast<float>(winWidth + 330);
    sweep->setAnchorPoint(CCPoint(0, 0.5f));
    sweep->setOpacity(0);
    sweep->setScale(scale);
    sweep->setPosition(CCPoint(leftToRight ? offLeft : offRight, y));
    addChildWithZ(sweep, 98);
    // The fade lasts 0.15 + 1.9 + 0.15 = 2.2 seconds whatever the speed of the move.
    auto* fade = engine::CCSequence::create(engine::CCFadeIn::create(0.15f), engine::CCDelayTime::create(1.9f),
                                            engine::CCFadeOut::create(0.15f), nullptr);
    // Rates below 1 turn the usual easing round: the first half starts fast and slows towards the
    // middle, the second starts slowly and speeds away. At rate 0.5 the picture has covered about
    // 71 percent of the first stretch after half its time, so it lingers near the middle.
    auto* move = engine::CCSequence::create(
        engine::CCEaseIn::create(engine::CCMoveTo::create(seconds, CCPoint(static_cast<float>(winWidth / 2), y)), rate),
        engine::CCEaseOut::create(engine::CCMoveTo::create(seconds, CCPoint(leftToRight ? offRight : offLeft, y)),
                                  rate),
        nullptr);
    // Fade and move run side by side, and the removal waits for the longer one. With seconds at
    // 1.0 the move takes 2.0 and the fade decides at 2.2; with 1.2 the move decides at 2.4.
    sweep->runAction(engine::CCSequence::createWithTwoActions(engine::CCSpawn::createWithTwoActions(fade, move),
                                                              engine::CCRemoveSelf::create(true)));
}

// Finished systems are kept in a pool in the controller's lookup table under
// their file name and restarted instead of being made again.
void KVRegionMapHud::startBannerParticle(const char* file, const CCPoint& at, float rotation) {
    engine::CCDictionary* lookup = regionMap->getLookupDict();
    // Without a lookup table there is no pool and a new system is made for every call; if the key
    // holds something other than an array the cast gives null, and a new pool takes its place.
    auto* pool = lookup != nullptr ? dynamic_cast<engine::CCArray*>(lookup->objectForKey(file)) : nullptr;
    engine::CCParticleSystemQuad* system = nullptr;
    for (unsigned int i = 0; pool != nullptr && i < pool->count(); ++i) {
        auto* candidate = static_cast<engine::CCParticleSystemQuad*>(pool->objectAtIndex(i));
        // No parent means the system has finished and is free. showBanner starts two from the same
        // file: the first is already attached when the second call looks, so that call takes or
        // makes another, and the pool comes to hold two.
        if (candidate->getParent() == nullptr) {
            system = candidate;
            system->resetEmitter();
            // Leaving its parent stopped the system's updates, so they must be scheduled again; a
            // reset alone would leave it standing still.
            system->scheduleUpdate();
            break;
        }
    }
    if (system == nullptr) {
        system = engine::CCParticleSystemQuad::create(file);
        if (system == nullptr) {
            return;
        }
        if (pool == nullptr && lookup != nullptr) {
            pool = engine::CCArray::create();
            lookup->setObject(pool, file);
        }
        if (pool != nullptr) {
            // The array retains the system, which keeps it alive after it has removed itself from
            // the HUD.
            pool->addObject(system);
        }
    }
    system->setPosition(at);
    system->setPositionType(engine::kCCPositionTypeRelative);
    // This also returns the system to the pool: once it has finished it loses its parent, which is
    // the test for a free one above.
    system->setAutoRemoveOnFinish(true);
    system->setScale(0.8f);
    system->setRotation(rotation);
    addChildWithZ(system, 100);
}

// ---- Crew lines and the consult box

CCNode* KVRegionMapHud::createConsultBox() {
    KVBarkBox* box = KVBarkBox::create(1, regionMap);
    if (box != nullptr) {
        box->setOverlayDelegate(regionMap);
    }
    return box;
}

void KVRegionMapHud::crewRemark(const std::string& text) {
    // With no map, no ship or no working crew member there is nobody to speak, and the text is
    // dropped.
    KVMapShipSprite* ship = regionMap != nullptr ? regionMap->getShipSprite() : nullptr;
    KVEGameCharacterModel* speaker = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
    if (speaker != nullptr) {
        remark(speaker, text);
    }
}

void KVRegionMapHud::askToOverwriteSlot(int slot, std::function<void()> write) {
    // Stored before the dialog is shown, so the write is in place when the answer comes. There is
    // room for one request; asking again replaces the earlier one.
    pendingSlotWrite = std::move(write);
    showDialog(kSlotOverwriteDialog, "btn_yes", "btn_no", "", "Overwrite Save Slot",
               rowFormat("Save Slot %d holds a saved game. Overwrite it with the game as it stands now?", slot),
               "The game kept in the slot is lost.", this);
}

void KVRegionMapHud::onDialogResult(int dialogId, int result) {
    if (dialogId != kSlotOverwriteDialog) {
        return;
    }
    // The pending write is taken out and the field cleared before anything runs. Any answer, a no
    // included, uses up the request, and a write that asks for another slot does not have its new
    // request wiped afterwards.
    std::function<void()> write = std::move(pendingSlotWrite);
    pendingSlotWrite = nullptr;
    if (result == kKVEDialogYes && write) {
        write();
    }
}

void KVRegionMapHud::quadrantChatter() {
    KVMapShipSprite* ship = regionMap != nullptr ? regionMap->getShipSprite() : nullptr;
    KVEGameCharacterModel* speaker = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
    if (speaker != nullptr) {
        (void)kHudChatterTopic;  // the remark's topic: what the crew says of a quadrant
        // The line may come back empty, in which case remark leaves everything as it was.
        remark(speaker, speaker->quadrantChatter(regionMap->getQuadrantRumor(), GameCrewDice::shared()));
    }
}

// The line replaces what the consult box showed before.
void KVRegionMapHud::remark(KVEGameCharacterModel* speaker, const std::string& text) {
    // An empty line changes nothing: the earlier remark stays, both in the box and in lastRemark.
    if (text.empty()) {
        return;
    }
    // Recorded even when there is no box to show it in.
    lastRemark = text;
    if (auto* box = dynamic_cast<KVBarkBox*>(barkBox)) {
        // Placed before speaking, so the bubble's bounds read below are those of its final
        // position.
        placeRemarkOffShip(*box);
        box->speak(speaker, text, true);
        // No world name shows cut by the bubble while it stands.
        CCSprite* bubble = box->getBubble();
        if (regionMap != nullptr && bubble != nullptr && bubble->getParent() != nullptr) {
            const CCRect own = bubble->boundingBox();
            // The bounds are in the coordinates of the bubble's parent, while the names are hidden
            // by a rectangle in world coordinates, so two opposite corners are converted and the
            // size is taken from their difference.
            const CCPoint low = bubble->getParent()->convertToWorldSpace(own.origin);
            const CCPoint high = bubble->getParent()->convertToWorldSpace(CCPoint(own.getMaxX(), own.getMaxY()));
            regionMap->hideNamesUnder(CCRect(low.x, low.y, high.x - low.x, high.y - low.y), KVBarkBox::barkSeconds());
        }
    }
}

// A remark covers no ship: where the ship lies under the bubble's place at
// the top of the map (a ship come through a gate at the map's top), the
// bubble stands low over the bottom bar instead.
void KVRegionMapHud::placeRemarkOffShip(KVBarkBox& box) {
    const CCRect area = KVBarkBox::bubbleArea();
    // The point handed to placeBubble is the middle of the bubble's upper edge. It starts from the
    // usual place at each call, so a bubble lowered for an earlier remark goes back up once the
    // ship is out of the way.
    CCPoint top(area.origin.x + area.size.width / 2, area.getMaxY());
    KVMapShipSprite* ship = regionMap != nullptr ? regionMap->getShipSprite() : nullptr;
    CCNode* node = ship != nullptr ? ship->getNode() : nullptr;
    if (node != nullptr && node->getParent() != nullptr) {
        const CCPoint at = node->getParent()->convertToWorldSpace(node->getPosition());
        // A square of 120 points centred on the ship: at (500, 600) it spans 440 to 560 across and
        // 540 to 660 up.
        const CCRect reach(at.x - kHudShipReach, at.y - kHudShipReach, 2 * kHudShipReach, 2 * kHudShipReach);
        if (reach.intersectsRect(area)) {
            // The height is added because the point is the upper edge: an area 90 high gives 194,
            // and the foot then rests at 104.
            top.y = kHudRemarkFootLow + area.size.height;
        }
    }
    box.placeBubble(top, 1);
}

bool KVRegionMapHud::closeLinks() {
    // The panel has a toggle and no plain close, so without this test a call on a closed panel
    // would open it. The result tells the caller whether there was anything to close.
    if (hudBar == nullptr || !hudBar->isLinksPanelOpen()) {
        return false;
    }
    hudBar->toggleLinksPanel();
    return true;
}

void KVRegionMapHud::consultOfficers(engine::CCObject*) {
    closeLinks();
    auto* box = dynamic_cast<KVBarkBox*>(barkBox);
    if (box == nullptr) {
        return;
    }
    // Unlike the screens of addOverlay, the box is already a child of the HUD, so it is shown and
    // the overlay state set directly, with the content left visible behind it.
    box->setVisible(true);
    box->showTopic(1);
    overlayOpen = true;
    viewShifted = true;
    hudTab = kHudTabConsult;
}

// ---- Overlays

void KVRegionMapHud::setOverlayOpen(bool open, bool contentVisible) {
    // Visibility changes in two cases: opening with contentVisible false hides the content,
    // closing with it true shows it. The other two combinations leave it as it is, while the state
    // flags follow open every time.
    if (open && !contentVisible) {
        contentLayer->setVisible(false);
    } else if (!open && contentVisible) {
        contentLayer->setVisible(true);
    }
    overlayOpen = open;
    viewShifted = open;
}

void KVRegionMapHud::setMenuOpen(bool open, bool contentVisible) {
    // The map's queued actions stand still while the menu is open, so each opening must be matched
    // by a closing call or they stay paused. viewShifted is not touched here, in contrast to
    // setOverlayOpen.
    if (regionMap != nullptr) {
        if (open) {
            regionMap->pauseActionQueue();
        } else {
            regionMap->resumeActionQueue();
        }
    }
    if (open && !contentVisible) {
        contentLayer->setVisible(false);
    } else if (!open && contentVisible) {
        contentLayer->setVisible(true);
    }
    overlayOpen = open;
}

bool KVRegionMapHud::addOverlay(CCNode* screen, int width, int tab) {
    // A screen that could not be made leaves the content visible and the overlay state unchanged.
    if (screen == nullptr) {
        return false;
    }
    addChildWithZ(screen, kHudOverlayZ);
    // A width of 0 means no width of its own: the last overlayWidth is kept, as with the screens
    // of openShellScreen.
    if (width > 0) {
        overlayWidth = width;
    }
    setOverlayOpen(true, false);
    hudTab = tab;
    return true;
}

void KVRegionMapHud::overlayClosed() {
    // Restores the content and the state but does not remove the screen's node.
    setOverlayOpen(false, true);
    hudTab = kHudTabNone;
}

bool KVRegionMapHud::openShellScreen(KVScreenId screen) {
    KVScreenArgs args;
    args.regionMap = regionMap;
    args.caller = this;
    return addOverlay(KVScreens::make(screen, args), 0, kHudTabList);
}

// ---- Buttons

bool KVRegionMapHud::mapIsIdle() {
    // Without a region map the answer is no, so the handlers that ask here first can use the
    // pointer without a test of their own.
    return regionMap != nullptr && regionMap->isActionQueueIdle();
}

void KVRegionMapHud::onTravel(engine::CCObject*) {
    regionMap->travelOrder();
}

void KVRegionMapHud::onReturnToLandingZone(engine::CCObject*) {
    // Zone id 0 stands for no landing, and the tap then does nothing.
    if (regionMap->getLandedZoneId() != 0) {
        regionMap->returnToLandedZone();
    }
}

void KVRegionMapHud::onGameMenu(engine::CCObject*) {
    playSfx1();
    regionMap->openGameMenu();
}

void KVRegionMapHud::onShipStatus(engine::CCObject*) {
    // A tap while the map's action queue is busy is dropped, not remembered for later.
    if (mapIsIdle()) {
        regionMap->queueStatusScreen();
    }
}

void KVRegionMapHud::onContacts(engine::CCObject*) {
    // The sound lies inside the test, so a tap that is ignored is also silent; the other list
    // buttons do the same.
    if (mapIsIdle()) {
        playSfx1();
        regionMap->openContactList();
    }
}

void KVRegionMapHud::onMissions(engine::CCObject*) {
    if (mapIsIdle()) {
        playSfx1();
        regionMap->openMissionList();
    }
}

void KVRegionMapHud::onFactions(engine::CCObject*) {
    if (mapIsIdle()) {
        playSfx1();
        regionMap->queueRankList();
    }
}

void KVRegionMapHud::onRumors(engine::CCObject*) {
    if (mapIsIdle()) {
        playSfx1();
        regionMap->openRumorList();
    }
}

void KVRegionMapHud::onZoreAtlas(engine::CCObject*) {
    if (mapIsIdle()) {
        playSfx1();
        regionMap->queueWorldList();
    }
}

void KVRegionMapHud::onGalacticMap(engine::CCObject*) {
    if (mapIsIdle()) {
        playSfx1();
        regionMap->queueGalacticMap();
    }
}

void KVRegionMapHud::onCrew(engine::CCObject*) {
    // Does not close the links panel itself, as consultOfficers does before showing its box.
    if (mapIsIdle()) {
        playSfx1();
        regionMap->queueCrewList();
    }
}
