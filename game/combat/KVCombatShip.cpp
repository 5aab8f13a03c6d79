// The ship combat screen's build, its turn cycle and the dispatch of its
// actions to their handlers.
#include "game/combat/KVCombatShip.h"

#include <algorithm>
#include <memory>

#include "db/KWGDataDb.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "models/KVEOptionModel.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/combat/KVCombatSystemMenu.h"
#include "game/combat/KVShipCombatEndCheck.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "platform/KeyCodeTable.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "models/KVEGameSmallCraftModel.h"
#include "ui/widgets/KVHullPicture.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"
#include "game/story/KVSpineManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipDeckCompartmentModel.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

const char* const kShipCombatSheet = "sheets/combatbatch.plist";
// Z orders of the screen's own children: background -1, side frames 5, ships 6, overlay 19, board
// 99, hovers 1000. The board layer therefore covers the ships, and hover texts cover the board.
// Keep new children between these values to preserve that stacking.
constexpr int kBoardZ = 99;
constexpr int kOverlayZ = 19;
constexpr int kShipZ = 6;
constexpr int kShipCombatHoverZ = 1000;
// The board at scale 1: its frames' height (their foot lies 10 under the
// board's) and the top of the far row of craft over the board's foot. The
// status panels stand 180 under the window's top, their rows reach 168
// under it; the footer's top.
constexpr float kSideFrameHeight = 420;
constexpr float kCraftRowTop = 540;
constexpr float kStatusPanelsAt = 180;
constexpr float kStatusRowsFoot = 168;
constexpr float kFooterTop = 175;
// Counted inside boardLayer, not among the screen's own children: 102 puts the box over the
// board's menus (10), labels (22) and headline (24), while the hover layer at 1000 still lies
// above the whole board.
constexpr int kConsultBoxZ = 102;
constexpr int kNoActionDialog = 1;
constexpr unsigned int kLogLimit = 61;
// These numbers are the option keys that readCombatKeys files under a key code and that
// keyReleased switches on. The same numbers go to shortcutName for the buttons' hover texts, so a
// changed value has to match the option rows as well.
constexpr int kEndTurnShortcut = 6031;
constexpr int kCombatLogShortcut = 6033;
constexpr int kShipStatusShortcut = 6032;
constexpr int kWeaponsShortcut = 6035;
constexpr int kRepeatShortcut = 6042;
constexpr int kTalentsShortcut = 6036;
constexpr int kCombatKeyGroup = 2;
// First of ten consecutive shortcuts for the grid items, 6021 to 6030. The run ends right before
// kEndTurnShortcut at 6031, so it cannot be lengthened without taking in other commands.
constexpr int kFightFirstItemShortcut = 6021;
constexpr int kFightAdvanceShortcut = 6034;
constexpr int kFightRetreatShortcut = 6043;
constexpr int kFightSpeedShortcut = 6049;
constexpr int kShipCombatSpeedOption = 20;

}  // namespace

// Returns an autoreleased screen, or null when init refuses its arguments. On refusal the
// destructor runs on a screen that was barely built, which is why it tests its pointers before
// using them.
KVCombatShip* KVCombatShip::create(KVCombatDelegate* combatDelegate, KVRegionMap* map) {
    auto* screen = new KVCombatShip();
    if (!screen->init(combatDelegate, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatShip::~KVCombatShip() {
    // A figure off the screen (a test's craft) keeps its shaking and fading
    // with the action manager until stopped here.
    for (auto& figure : craftFigures) {
        // cleanup stops the figure's running actions first; releasing it before that could leave
        // the action manager holding on to it.
        figure.second->cleanup();
        figure.second->release();
    }
    for (engine::CCObject* held : {static_cast<engine::CCObject*>(talentList), static_cast<engine::CCObject*>(spines),
                                   static_cast<engine::CCObject*>(particlePool)}) {
        if (held != nullptr) {
            held->release();
        }
    }
    if (enemyShip != nullptr) {
        if (enemyShip->getShipType() != nullptr) {
            engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
            // The paths are read from the ship's type, so the textures must be dropped before the
            // ship is released. Removing them from the cache keeps the pictures of past opponents
            // from piling up over many fights.
            textures->removeTextureForKey(enemyShip->getShipType()->imagePath().c_str());
            textures->removeTextureForKey(enemyShip->getShipType()->topImagePath().c_str());
        }
        enemyShip->release();
    }
}

// Builds the whole fight in an order that matters: the delegate before pending() is used, both
// ships before their fight figures, the figures before the KVShipFight that points to them, and
// the board before craft are shown on it. The refusals come first, before anything is retained.
bool KVCombatShip::init(KVCombatDelegate* combatDelegate, KVRegionMap* map) {
    if (!engine::CCLayer::init() || combatDelegate == nullptr || map == nullptr ||
        combatDelegate->getCombatPending() == nullptr || map->getShipSprite() == nullptr) {
        return false;
    }
    setTakesKeysWhileShown(true);
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kShipCombatSheet);
    // The crew's talent buttons.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/crewcombatbatch.plist");
    // The status panels' icons: their sheet is read now rather than at the
    // first turn's start.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("icon_prop_hull.png");
    // The fonts of the turn's floating numbers and notes, of the order
    // grid's counts and of the callouts over the ships, likewise.
    for (const char* font :
         {kKWGFontNumbers, kKVFontNumbersRed, kKVFontBodyGold, kKVFontNumbersBold, kKVFontBodySmallGold}) {
        engine::CCLabelBMFont::create("", font);
    }
    // The sounds the fight's own turns play (a range change, an engine
    // struck), likewise read now rather than at their first use.
    for (int effect : {26, 38}) {
        preloadEffect(effect);
    }
    delegate = combatDelegate;
    takeGameState(map);
    // Our ship is borrowed from the map and is not retained here, so the map has to outlive the
    // screen. The enemy ship, by contrast, is retained below and released in the destructor.
    ourShip = map->getShipSprite();
    actingShip = ourShip;
    enemyShip = KVCombatShipLoader::loadFight(getGameDb(), getDataDb(), pending(), ourShip);
    enemyShip->retain();
    ourFightShip = std::make_unique<KVFightShipFigure>(ourShip);
    enemyFightShip = std::make_unique<KVFightShipFigure>(enemyShip);
    KVShipFightSetup setup;
    // The fight receives plain pointers to the figures, to the row and to the game wrapper. The
    // screen owns the figures and the wrapper through unique_ptr members, so they must not be
    // replaced while shipFight lives.
    setup.ours = ourFightShip.get();
    setup.enemy = enemyFightShip.get();
    setup.pending = pending();
    setup.context = gameContext();
    // The fight reports back to this screen through this pointer, so that the rules need no
    // knowledge of how the screen is drawn.
    setup.reactions = this;
    fightGame = std::make_unique<KVRegionMapGame>(regionMap);
    setup.game = fightGame.get();
    shipFight = std::make_unique<KVShipFight>(setup);
    talentList = engine::CCArray::create();
    talentList->retain();
    readCombatKeys();
    buildBoard();
    // Craft already out when the fight was left are put back in the rules for both ships first;
    // showLaunchedCraft then draws from that state, so it has to follow both calls.
    shipFight->restoreLaunchedCraft(fightShip(ourShip));
    shipFight->restoreLaunchedCraft(fightShip(enemyShip));
    showLaunchedCraft();
    // Opening comes last, so that whatever the fight reports from here on finds the labels, panels
    // and menus that buildBoard made.
    shipFight->open();
    return true;
}

void KVCombatShip::takeGameState(KVRegionMap* map) {
    regionMap = map;
    adoptGameState(map);
    const CCSize& size = getContentSize();
    setMapTile(CCPoint(size.width, size.height));
    margin = isCompactLayout(-1) ? 10 : 30;
}

// The combat keys: the defaults, then the player's own choices.
void KVCombatShip::readCombatKeys() {
    engine::CCDictionary* options = engine::CCDictionary::create();
    // The defaults go in first so that stored rows can replace them. Without a core database the
    // defaults stand alone, and the fight can still be played by keyboard.
    buildOptionDefaults(kCombatKeyGroup, options);
    if (getCoreDb() != nullptr) {
        getCoreDb()->readOptions(kCombatKeyGroup, options);
    }
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(options, element) {
        auto* option = static_cast<KVEOptionModel*>(element->getObject());
        if (option->getOptionGroup() == kCombatKeyGroup) {
            // The map runs from key code (the option's value) to command number (the option's
            // key), the way keyReleased looks it up. If two commands share a key code, the one
            // visited later replaces the other.
            combatKeys[option->getOptionValue()] = option->getOptionKey();
        }
    }
}

KVEGameCombatPendingModel* KVCombatShip::pending() {
    // Asked of the delegate at each call, so this screen keeps no pointer of its own to the row.
    return delegate->getCombatPending();
}

// Later steps lean on earlier ones: the consult box needs boardLayer, the buttons need hoverLayer,
// the skeletons and side frames need the scale, and addLabels searches for the order menu that
// addCommandButtons tagged.
void KVCombatShip::buildBoard() {
    const CCSize size = getContentSize();
    boardLayer = engine::CCLayer::create();
    boardLayer->setPosition(CCPoint(0, 0));
    boardLayer->setAnchorPoint(CCPoint(0, 0));
    addChildWithZ(boardLayer, kBoardZ);
    hoverLayer = KVXHoverLayer::create();
    addChildWithZ(hoverLayer, kShipCombatHoverZ);
    addConsultBox();
    overlay = engine::CCNode::create();
    addChildWithZ(overlay, kOverlayZ);
    KVERegionModel* region = regionMap->getCurrentRegion();
    // The region's id picks one of two backdrops by its parity: region 7 shows Spacebox_1, region
    // 8 Spacebox_0. Without a current region it is Spacebox_0.
    const int variant = region != nullptr ? region->getId() % 2 : 0;
    addCoverBackground(size, this, rowFormat("tiles/Spacebox_%d.jpg", variant).c_str(), -1);
    KVCombatHeader::addShadow(this, size);
    // The tighter of width and height decides. A 1280 by 800 window gives 568 / 720 = 0.789 by
    // width and 800 / 845 = 0.947 by height, so 0.789 is used. The two 720-wide frames then take
    // up about 8/9 of the width and cannot overlap in the middle.
    const float shipScale =
        std::min(static_cast<float>(static_cast<int>(size.width / 2.25f)) / 720.0f, size.height / 845.0f);
    boardRise = riseOfBoard(shipScale);
    // The frames' foot lies 10 scaled units under the board's. In a 1280 by 800 window with a rise
    // of 206 that puts it at about 198.
    const float frameY = boardRise - 10 * shipScale;
    layoutScale = shipScale;
    // The local variable hides the member of the same name, hence the explicit this.
    // addShipSkeletons reads the member, so it has to be set before the ships are added.
    this->shipScale = shipScale;
    addSideFrames(shipScale, frameY);
    starsBatch = starStreaks.build(this, static_cast<int>(size.width), static_cast<int>(size.height),
                                   callfuncN_selector(KVCombatShip::respawnZoreLeft),
                                   callfuncN_selector(KVCombatShip::respawnZoreRight));
    header.build(*this, this, size, ourShip->getCaptain(), enemyShip->getCaptain());
    addShipSkeletons(frameY);
    addShipBars(ourShip);
    addShipBars(enemyShip);
    addShipSelectors(frameY);
    addRangeDisplay();
    addFooter();
    addCommandButtons();
    addLabels();
    buildOrderGrid();
    addPager();
}

// The box hears Escape and the space bar through the screen, so that one
// key press never closes the advice and opens the system menu as well.
void KVCombatShip::addConsultBox() {
    // The box may be missing, and the fight goes on without it; whatever uses consultBox later has
    // to test it for null, as onConsult and the two key handlers do.
    consultBox = KVBarkBox::create(kKVAdviceTopicShipCombat, regionMap);
    if (consultBox == nullptr) {
        return;
    }
    consultBox->setTakesKeysWhileShown(false);
    boardLayer->addChildWithZ(consultBox, kConsultBoxZ);
}

float KVCombatShip::riseOfBoard(float scale) {
    const float lowest = isCompactLayout(-1) ? 140.0f : 180.0f;
    const float rowsFoot = getContentSize().height - kStatusRowsFoot;
    // Centres the frames, less 20 units of their height, between the footer's top and the foot of
    // the status rows. At 1280 by 800 and scale 0.789 this gives (632 + 175 - 315.6) / 2 = 245.7.
    const float centred = (rowsFoot + kFooterTop - (kSideFrameHeight - 20) * scale) / 2;
    // The highest rise at which the far row of craft still stays under the status rows: 632 - 426
    // = 206 in the same window, which is lower than the centred 245.7 and so wins.
    const float belowCraft = rowsFoot - kCraftRowTop * scale;
    // The lower limit is applied last and therefore beats both other wishes. In a very low window
    // the board stays at 180 (140 in the compact layout), even if the craft then reach up into the
    // status rows.
    return std::max(lowest, std::min(centred, belowCraft));
}

void KVCombatShip::addSideFrames(float shipScale, float frameY) {
    const CCSize size = getContentSize();
    engine::CCSprite* enemySide = engine::CCSprite::createWithSpriteFrameName("ui_combat_grid2_e.png");
    engine::CCSprite* ourSide = engine::CCSprite::createWithSpriteFrameName("ui_combat_grid2.png");
    // Anchored at its bottom right corner and placed at the window's right edge, so scaling
    // shrinks the frame towards the edge. Our frame does the same at the left with its anchor at
    // 0, and its picture is mirrored.
    enemySide->setAnchorPoint(CCPoint(1, 0));
    enemySide->setPosition(CCPoint(size.width, frameY));
    ourSide->setFlipX(true);
    ourSide->setAnchorPoint(CCPoint(0, 0));
    ourSide->setPosition(CCPoint(0, frameY));
    for (engine::CCSprite* side : {enemySide, ourSide}) {
        side->setScale(shipScale);
        addChildWithZ(side, 5);
    }
}

// The star streaks take callbacks on this screen, so this and its twin only pass the star on
// together with the side it belongs to; true stands for the left.
void KVCombatShip::respawnZoreLeft(engine::CCNode* star) {
    starStreaks.respawn(star, true);
}

void KVCombatShip::respawnZoreRight(engine::CCNode* star) {
    starStreaks.respawn(star, false);
}

// Each ship's skeleton stands in the middle of its side's frame; a ship
// whose skeleton cannot be read shows its type's picture there.
void KVCombatShip::addShipSkeletons(float frameY) {
    const CCSize size = getContentSize();
    const float frameWidth = 720 * shipScale;
    // 210 is half of the frames' height of 420, so the skeleton's origin sits in the middle of the
    // scaled frame.
    const float middleY = frameY + 210 * shipScale;
    for (KVMapShipSprite* ship : {ourShip, enemyShip}) {
        const bool enemy = ship == enemyShip;
        spine::SkeletonAnimation* skeleton = createShipSpine(ship);
        if (skeleton == nullptr) {
            // The ship's skeleton member is left unset here, so shipPoint falls back to its fixed
            // spot for this ship.
            addShipPicture(ship, enemy, shipScale, frameY);
            continue;
        }
        skeleton->setPosition(CCPoint(enemy ? size.width - frameWidth / 2 : frameWidth / 2, middleY));
        addChildWithZ(skeleton, kShipZ);
        (enemy ? enemySkeleton : ourSkeleton) = skeleton;
    }
}

void KVCombatShip::addShipPicture(KVMapShipSprite* ship, bool enemy, float shipScale, float frameY) {
    if (ship->getShipType() == nullptr) {
        return;
    }
    const CCSize size = getContentSize();
    const float frameWidth = 720 * shipScale;
    const float frameHeight = 420 * shipScale;
    // The picture gets 70 percent of the frame's width and 60 percent of its height, 504 by 252 at
    // scale 1, which leaves a border inside the frame.
    engine::CCSprite* picture =
        KVHullPicture::filling(ship->getShipType()->imagePath(), frameWidth * 0.7f, frameHeight * 0.6f);
    if (picture == nullptr) {
        return;
    }
    // Both sides use the type's same picture; mirroring the enemy's turns the two ships opposite
    // ways.
    picture->setFlipX(enemy);
    picture->setPosition(CCPoint(enemy ? size.width - frameWidth / 2 : frameWidth / 2, frameY + frameHeight / 2));
    addChildWithZ(picture, 6);
}

void KVCombatShip::addFooter() {
    const CCSize size = getContentSize();
    engine::extension::CCScale9Sprite* footer =
        frameWithInsets("ui_combat_footer.png", engine::CCRect(640, 0, 10, 175));
    footer->setAnchorPoint(CCPoint(0.5f, 0));
    // The footer leaves 20 free at each side but is not made narrower than its own picture, so in
    // a narrow window it runs past the edges instead. Its height of 175 has to match kFooterTop,
    // from which riseOfBoard works.
    footer->setContentSize(CCSize(std::max(size.width - 40, footer->getContentSize().width), 175));
    footer->setPosition(CCPoint(size.width / 2, 0));
    boardLayer->addChildKeepZ(footer);
    engine::extension::CCScale9Sprite* holder =
        frameWithInsets("ui_combat_tabholder.png", engine::CCRect(20, 20, 20, 20));
    holder->setContentSize(CCSize(580, 86));
    holder->setAnchorPoint(CCPoint(0.5f, 0));
    // The holder reaches from 125 to 211 and so overlaps the footer's top at 175. The order
    // buttons at 168 sit on its middle line, and the labels at 214 stand just over its upper edge;
    // move them together.
    holder->setPosition(CCPoint(size.width / 2, 125));
    boardLayer->addChildKeepZ(holder);
}

void KVCombatShip::addCommandButtons() {
    const CCSize size = getContentSize();
    const float right = size.width - 90 - margin;
    engine::CCMenu* turnMenu = engine::CCMenu::create(
        menuButtonWithHover("btn_endturn", this, menu_selector(KVCombatShip::onEndTurn), "End Turn",
                            "Finish giving order and commence the Turn. All ships will attempt to execute on their "
                            "orders",
                            regionMap->shortcutName(kEndTurnShortcut), hoverLayer),
        nullptr);
    turnMenu->setPosition(CCPoint(right, 124));
    // The third argument is a tag under which the menu can be found on the board. The order menu's
    // tag 2004 is looked up by addLabels and turnStarted, so it must stay the same in all three
    // places.
    boardLayer->addChild(turnMenu, 10, 2007);
    engine::CCMenu* infoMenu = engine::CCMenu::create(
        menuButtonWithHover("btn_combatlog", this, menu_selector(KVCombatShip::onCombatLog), "Combat Log",
                            "Review the detailed blow-by-blow of every combat turn",
                            regionMap->shortcutName(kCombatLogShortcut), hoverLayer),
        menuButtonWithHover("btn_combatstatus", this, menu_selector(KVCombatShip::onShipStatus), "Ship Status",
                            "Review the current health and status of your ship and crew in detail",
                            regionMap->shortcutName(kShipStatusShortcut), hoverLayer),
        menuButtonWithHover("btn_combatconsult", this, menu_selector(KVCombatShip::onConsult), "Consult Officers",
                            "Ask officers for advice on combat operations and what to do next", "", hoverLayer),
        nullptr);
    infoMenu->alignItemsHorizontally();
    infoMenu->setPosition(CCPoint(right, 46));
    boardLayer->addChild(infoMenu, 10, 2005);
    // The weapons button has to remain the first item, because addLabels takes child 0 of this
    // menu to hang the order count on it.
    engine::CCMenu* orderMenu = engine::CCMenu::create(
        menuButtonWithHover("btn_combat_weapons", this, menu_selector(KVCombatShip::showWeaponsPanel), "Fire Weapons",
                            "Fire as many weapons as you can by using available Reactor points",
                            regionMap->shortcutName(kWeaponsShortcut), hoverLayer),
        menuButtonWithHover("btn_combat_weapons_repeat", this, menu_selector(KVCombatShip::repeatFiringOrders),
                            "Repeat Firing Orders",
                            "Attempt to fire the exact same weapons that were fired last turn. Weapons that are "
                            "damaged or out of range will not fire.",
                            regionMap->shortcutName(kRepeatShortcut), hoverLayer),
        menuButtonWithHover(
            "btn_combat_talents", this, menu_selector(KVCombatShip::showTalentsPanel), "Choose Talent",
            "Use one of your crew of officer's Talents to your tactical advantage. You may use a single "
            "Talent per Turn.",
            regionMap->shortcutName(kTalentsShortcut), hoverLayer),
        menuButtonWithHover("btn_combat_fighters", this, menu_selector(KVCombatShip::showFightersPanel), "Fighters",
                            "Launch fighters from your bays and execute daring commands", "", hoverLayer),
        nullptr);
    orderMenu->alignItemsHorizontallyWithPadding(0);
    orderMenu->setPosition(CCPoint(size.width / 2, 168));
    // Hidden until turnStarted shows it, so no orders can be picked before the first turn has
    // begun.
    orderMenu->setVisible(false);
    boardLayer->addChild(orderMenu, 10, 2004);
}

void KVCombatShip::addLabels() {
    const CCSize size = getContentSize();
    reactorLabel = label("", -1, kKWGFontSmallBlue, 0);
    reactorLabel->setAnchorPoint(CCPoint(1, 0));
    // At 280 right of the middle with its right edge as anchor, the label ends 10 inside the
    // 580-wide holder. The order's name mirrors it at the left, so both texts grow towards the
    // middle.
    reactorLabel->setPosition(CCPoint(size.width / 2 + 280, 214));
    boardLayer->addChildWithZ(reactorLabel, 22);
    orderNameLabel = label("", -1, kKWGFontSmallWhite, 0);
    orderNameLabel->setAnchorPoint(CCPoint(0, 0));
    orderNameLabel->setPosition(CCPoint(size.width / 2 - 280, 214));
    boardLayer->addChildWithZ(orderNameLabel, 22);
    headline = label("", 1502, kKWGFontTitle, 0);
    headline->setAnchorPoint(CCPoint(0.5f, 0));
    headline->setPosition(CCPoint(size.width / 2, size.height * 0.78f));
    headline->setVisible(false);
    boardLayer->addChildWithZ(headline, 24);
    orderCountLabel = label("", -1, kKWGFontSmallWhite, 0);
    // The count stands inside the weapons button's top right corner, clear
    // of its icon and of the next button.
    orderCountLabel->setAnchorPoint(CCPoint(1, 1));
    if (auto* orders = dynamic_cast<engine::CCMenu*>(boardLayer->getChildByTag(2004))) {
        auto* weapons = static_cast<engine::CCNode*>(orders->getChildren()->objectAtIndex(0));
        const CCSize button = weapons->getContentSize();
        // Given in the button's own coordinates, because the label becomes its child and moves
        // with it: 4 in from the right edge and 2 under the top.
        orderCountLabel->setPosition(CCPoint(button.width - 4, button.height - 2));
        weapons->addChildWithZ(orderCountLabel, 5);
    }
    engine::CCLabelBMFont* title = label("", 1101, kKWGFontSmallWhite, 0);
    title->setAnchorPoint(CCPoint(1, 1));
    title->setPosition(CCPoint(size.width - margin - 64, size.height - kCaptainTitleTop));
    boardLayer->addChildWithZ(title, 22);
    addStatusPanels();
    refreshReactorLabels();
}

// Our panel under our reactor label, the enemy's under theirs.
void KVCombatShip::addStatusPanels() {
    const CCSize size = getContentSize();
    ourStatusPanel = engine::CCNode::create();
    ourStatusPanel->setPosition(CCPoint(2.0f * margin, size.height - kStatusPanelsAt));
    boardLayer->addChildWithZ(ourStatusPanel, 20);
    enemyStatusPanel = engine::CCNode::create();
    // The node's origin is the panel's left edge, so 340 is kept free for its rows. With a margin
    // of 30 the panel starts 400 from the right edge, which leaves the same 60 outside that our
    // panel has at the left.
    enemyStatusPanel->setPosition(CCPoint(size.width - 2.0f * margin - 340, size.height - kStatusPanelsAt));
    boardLayer->addChildWithZ(enemyStatusPanel, 20);
}

// ---- The turn cycle

void KVCombatShip::update(float dt) {
    // Wounds, heals and deaths reach the captains from many handlers.
    header.refresh(*this, ourShip->getCaptain(), enemyShip->getCaptain());
    KVShipCombatAction action;
    // Hands over at most one action per frame. pump gets busy as well, the flag that is set while
    // another scene covers the screen.
    if (shipFight->pump(dt, busy, action)) {
        dispatchAction(action);
    }
}

void KVCombatShip::queueAction(const KVShipCombatAction& action) {
    shipFight->queueAction(action);
}

void KVCombatShip::queueFollowUp(const KVShipCombatAction& action) {
    shipFight->queueFollowUp(action);
}

// Codes without a rule only use up their interval.
void KVCombatShip::dispatchAction(const KVShipCombatAction& action) {
    shipFight->runRule(action);
}

// The turn's orders start afresh over the ships as the fight left them.
void KVCombatShip::turnStarted() {
    // Everything chosen last turn is forgotten before the grids and labels are refreshed, since
    // they would otherwise show old choices. For the three selections -1 means nothing is
    // selected.
    actingShip = ourShip;
    selectedOrder = -1;
    selectedWeapon = -1;
    selectedCraft = -1;
    lastOrderedWeapon = nullptr;
    // The consent to stand down holds for one turn only; the next idle End Turn asks again.
    noActionConfirmed = false;
    ourDamageStack = 0;
    enemyDamageStack = 0;
    KVEGameCombatPendingModel* row = pending();
    refreshTalentList();
    refreshStatusPanels();
    updateTurnLabel();
    updateReactorLabel(actingShip);
    // The row counts turns from 0 while the player sees them from 1: turn 0 gets the opening note,
    // and turn 1 is announced as TURN 2.
    if (row->getCombatTurn() == 0) {
        showCombatToast("STARTING COMBAT", "First Round of Combat Starts Now!");
    } else {
        showCombatToast(rowFormat("TURN %d", row->getCombatTurn() + 1), "");
    }
    boardLayer->setVisible(true);
    if (engine::CCNode* orders = boardLayer->getChildByTag(2004)) {
        orders->setVisible(true);
    }
    refreshRangeButtons(true);
    setOrderMode(1);
    refreshReactorLabels();
    // Input was closed by commenceTurn and is opened again as the last step, once labels, buttons
    // and order mode belong to the new turn.
    setInputEnabled(true);
}

void KVCombatShip::planEnemyTurn() {
    // Runs the rule for the enemy's orders at once instead of queueing it, so it takes no turn in
    // the pump.
    shipFight->runRule(KVShipCombatAction::make(KVShipActionEnemyOrders, 0));
}

// The router serves the row in its new state and opens its result screen.
void KVCombatShip::resultReady() {
    // Closed first, so that no tap can give an order while the screen is on its way out.
    setInputEnabled(false);
    navigateBack(false);
}

// The single way into a turn's resolution, reached from onEndTurn directly or through the Yes of
// its question. Input closes before the orders are sent, so they cannot be changed while being
// carried out.
void KVCombatShip::commenceTurn() {
    playSfx1();
    showFloatingText("Sending Orders!", CCPoint(getContentSize().width / 2, getContentSize().height - kFightNoteTop),
                     kKWGFontNumbers);
    setInputEnabled(false);
    shipFight->sendOrders();
}

void KVCombatShip::addLogLine(const std::string& text) {
    engine::CCArray* lines = regionMap->getShipCombatLog();
    if (lines == nullptr) {
        return;
    }
    // Each call adds one line, so dropping one is enough to hold the log at its limit: with 61
    // lines the oldest goes, the new one comes in, and 61 remain. The log belongs to the map and
    // not to this screen.
    if (lines->count() >= kLogLimit) {
        lines->removeObjectAtIndex(0);
    }
    lines->addObject(engine::CCString::create(text));
}

void KVCombatShip::fightLog(const std::string& text) {
    addLogLine(text);
}

// Our ship stands in the left half, the enemy in the right.
KVFightShip* KVCombatShip::fightShip(KVMapShipSprite* ship) const {
    if (ship == nullptr) {
        return nullptr;
    }
    // Whatever is neither null nor our ship counts as the enemy; there is no check that it is
    // enemyShip. figureOf goes the other way under the same rule.
    return ship == ourShip ? static_cast<KVFightShip*>(ourFightShip.get()) : enemyFightShip.get();
}

KVMapShipSprite* KVCombatShip::figureOf(KVFightShip* ship) const {
    if (ship == nullptr) {
        return nullptr;
    }
    return ship == ourFightShip.get() ? ourShip : enemyShip;
}

CCPoint KVCombatShip::shipPoint(KVMapShipSprite* ship) {
    if (spine::SkeletonAnimation* skeleton = shipSkeletonOf(ship)) {
        return skeleton->getPosition();
    }
    const CCSize& size = getContentSize();
    // Without a skeleton the ship is taken to stand at a quarter or three quarters of the width,
    // at half height: 400 and 1200 in a window 1600 wide.
    return CCPoint(ship == ourShip ? size.width / 4 : size.width * 3 / 4, size.height / 2);
}

// ---- Notes

void KVCombatShip::showNotYet(const char* what) {
    showToast(rowFormat("%s cannot be ordered yet.", what));
    setInputEnabled(true);
}

// True only when the turn would pass with no weapon order, no craft set to launch, no range
// change, no boarding and no talent. A new kind of order has to be added here too, or End Turn
// would ask about standing down although it was given.
bool KVCombatShip::nothingOrdered() {
    bool launching = false;
    engine::CCArray* crafts = ourShip->getSmallCraft();
    for (unsigned int i = 0; crafts != nullptr && i < crafts->count(); ++i) {
        launching = launching || static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i))->getLaunching();
    }
    return getOrdersGiven() == 0 && !launching && ordersOf(ourShip).rangeMove == 0 &&
           ordersOf(ourShip).boardingOrder != 1 && getChosenTalent(ourShip) == nullptr;
}

// ---- Buttons

void KVCombatShip::onEndTurn(engine::CCObject*) {
    // The question replaces the turn's start; the turn goes on from onDialogResult if the answer
    // is yes.
    if (!noActionConfirmed && nothingOrdered()) {
        playSfx1();
        showDialog(kNoActionDialog, "btn_yes", "btn_no", "", "Take No Action?",
                   "Are you sure you want to order your ship and crew to stand down - firing no weapons, launching no "
                   "craft, attempting no range change and using no Talent?",
                   "", nullptr);
        return;
    }
    commenceTurn();
}

void KVCombatShip::onDialogResult(int dialogId, int result) {
    // Any other answer changes nothing, and the player goes on giving orders in the same turn.
    if (dialogId == kNoActionDialog && result == 1) {
        noActionConfirmed = true;
        commenceTurn();
    }
}

// The log's button and key open the log, or close it when it is open.
void KVCombatShip::onCombatLog(engine::CCObject*) {
    playSfx1();
    if (isCombatLogOpen()) {
        closePopup(nullptr);
        return;
    }
    showCombatLog();
}

void KVCombatShip::onShipStatus(engine::CCObject*) {
    regionMap->openStatusScreen();
}

// Each consult teaches the next lesson not yet given in this game and
// opens the order tab its highlights fall on.
void KVCombatShip::onConsult(engine::CCObject*) {
    if (consultBox == nullptr) {
        showNotYet("Officers' advice");
        return;
    }
    consultBox->hideBarks();
    playSfx1();
    const int tab = consultBox->showTopic(kKVAdviceTopicShipCombat);
    // Tabs are 1 for weapons, 2 for talents and 3 for fighters. Any other result leaves the open
    // tab as it is. The tab is switched before the pages start, so their highlights find the right
    // buttons.
    if (tab >= 1 && tab <= 3) {
        setOrderMode(tab);
    }
    consultBox->startPages();
}

void KVCombatShip::showWeaponsPanel(engine::CCObject*) {
    playSfx1();
    setOrderMode(1);
}

void KVCombatShip::showTalentsPanel(engine::CCObject*) {
    playSfx1();
    setOrderMode(2);
}

void KVCombatShip::showFightersPanel(engine::CCObject*) {
    playSfx1();
    setOrderMode(3);
}

// ---- Engine and input hooks

// The pump runs while the screen is on the stage.
void KVCombatShip::onEnter() {
    KVLayer::onEnter();
    scheduleUpdate();
}

void KVCombatShip::onExit() {
    unscheduleUpdate();
    KVLayer::onExit();
}

// The layers on top are dealt with first: an open advice box, then a turn being resolved (the key
// is swallowed), a question, the combat log, and at last the system menu. Changing this order
// would let one press reach something lying beneath an open box.
void KVCombatShip::keyBackClicked() {
    if (consultBox != nullptr && consultBox->isOpen()) {
        consultBox->keyBackClicked();
        return;
    }
    if (busy || !getQueues().isEmpty()) {
        return;  // the turn is being resolved
    }
    if (getDialogNode() != nullptr) {
        KVLayer::keyBackClicked();
        return;
    }
    if (isCombatLogOpen()) {
        closePopup(nullptr);
        return;
    }
    // If the menu does not open, the note tells the player why the key does not end the fight.
    if (!KVCombatSystemMenu::open(this, regionMap)) {
        showToast("The fight must be seen through: give your orders and End Turn.");
    }
}

void KVCombatShip::keyReleased(int keyCode) {
    if (consultBox != nullptr && consultBox->isOpen()) {
        consultBox->keyReleased(keyCode);
        return;
    }
    if (busy || !getQueues().isEmpty()) {
        return;  // the turn is being resolved
    }
    if (getDialogId() != 0) {
        return;  // an open question is answered first
    }
    const bool scroll = keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown;
    const auto found = combatKeys.find(keyCode);
    // An unbound key becomes 0, which is no shortcut's number, so it passes through the tests
    // below without effect.
    const int option = found != combatKeys.end() ? found->second : 0;
    if (isCombatLogOpen()) {
        // The log lies over the orders, as a tap beside it closes it: the
        // scroll keys move it, its own key closes it and the orders' keys
        // wait (End Turn asked its question over the log).
        if (scroll) {
            scrollCombatLog(keyCode);
        } else if (option == kCombatLogShortcut) {
            onCombatLog(nullptr);
        }
        return;
    }
    if (scroll) {
        if (keyCode == platform::KeyCodeTable::kScrollUp) {
            pageOrderGridUp();
        } else {
            pageOrderGridDown();
        }
    }
    // Turns the shortcut into a grid index from 0 to 9: 6021 chooses item 0, and 6023 item 2.
    if (option >= kFightFirstItemShortcut && option <= kFightFirstItemShortcut + 9) {
        chooseGridItem(option - kFightFirstItemShortcut);
        return;
    }
    switch (option) {
    case kFightAdvanceShortcut:
        // At range 1 there is nothing left to close, so the advance key orders boarding instead.
        // In both cases the key is a toggle: pressed while its order already stands (boardingOrder
        // 1, or rangeMove -1), it goes back to holding the range.
        if (pending()->getCombatRange() == 1) {
            if (ordersOf(ourShip).boardingOrder == 1) {
                orderMaintainRange(nullptr);
            } else {
                orderBoard(nullptr);
            }
        } else if (ordersOf(ourShip).rangeMove == -1) {
            orderMaintainRange(nullptr);
        } else {
            orderAdvance(nullptr);
        }
        break;
    case kFightRetreatShortcut:
        // The same toggle for the opposite direction: a rangeMove of 1 is a retreat already
        // ordered, and a second press returns to holding the range.
        if (ordersOf(ourShip).rangeMove == 1) {
            orderMaintainRange(nullptr);
        } else {
            orderRetreat(nullptr);
        }
        break;
    case kEndTurnShortcut:
        onEndTurn(nullptr);
        break;
    case kCombatLogShortcut:
        onCombatLog(nullptr);
        break;
    case kShipStatusShortcut:
        onShipStatus(nullptr);
        break;
    case kWeaponsShortcut:
        showWeaponsPanel(nullptr);
        break;
    case kRepeatShortcut:
        repeatFiringOrders(nullptr);
        break;
    case kTalentsShortcut:
        showTalentsPanel(nullptr);
        break;
    case kFightSpeedShortcut:
        toggleCombatSpeed();
        break;
    default:
        break;
    }
}

void KVCombatShip::menuBoxClosed() {}

// Fast combat only changes how the fight is shown; the choice is stored at
// once and outlives the fight.
void KVCombatShip::toggleCombatSpeed() {
    engine::CCDictionary* options = regionMap->getOptions();
    auto* row =
        options != nullptr ? dynamic_cast<KVEOptionModel*>(options->objectForIntKey(kShipCombatSpeedOption)) : nullptr;
    if (row == nullptr) {
        return;  // the map loads its options, defaults first, before any fight
    }
    // 1 means fast; any other value is treated as normal and becomes 1.
    if (row->getOptionValue() == 1) {
        row->setOptionValue(0);
        showCombatToast("Normal Speed Combat", "Combat speed is reduced");
    } else {
        row->setOptionValue(1);
        showCombatToast("Fast Speed Combat", "Combat speed is increased");
    }
    if (getCoreDb() != nullptr) {
        // An id of -1 marks a default that has no row in the database yet. It is inserted and
        // keeps the id it gets, so the next toggle updates that row instead of adding a second
        // one.
        if (row->getId() == -1) {
            row->setId(static_cast<int>(getCoreDb()->insertOption(row)));
        } else {
            getCoreDb()->updateOption(row);
        }
    }
    // Runs without a core database as well, so the new speed takes effect in this session even
    // when it cannot be stored.
    regionMap->applyOptions();
}

// Covered by another scene, the screen holds still until shown again.
void KVCombatShip::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // busy reaches pump through update and also makes both key handlers ignore keys, apart from
    // those for an open advice box. It is cleared again in onEnterTransitionDidFinish, so the two
    // hooks have to stay a pair.
    busy = true;
    hoverLayer->setVisible(false);
}

void KVCombatShip::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    busy = false;
    hoverLayer->setVisible(true);
}

// A number key places the order of that grid item, as a tap on it does.
void KVCombatShip::chooseGridItem(int index) {
    // Number keys work for weapons and talents only. In mode 3, the fighters, and while the grid
    // is hidden they do nothing.
    if (orderGrid == nullptr || !orderGrid->isVisible() || orderMode == 3) {
        return;
    }
    engine::CCArray* items = orderItems(orderMode);
    // The keys offer ten places but the list may be shorter: with four items, index 4 and above
    // are ignored. The count is cast because it is unsigned and the index is not.
    if (items == nullptr || index >= static_cast<int>(items->count())) {
        return;
    }
    placeOrder(index);
}
