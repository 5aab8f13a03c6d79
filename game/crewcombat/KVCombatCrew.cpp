// The crew combat screen's build, its input and options, its log panel and
// its toast. The rules of the fight live in the other KVCombatCrew files.
#include "game/crewcombat/KVCombatCrew.h"

#include <algorithm>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KVEOptionDefaults.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCActionScale.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSizeTo.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVHoverCrew.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatHeader.h"
#include "game/combat/KVCombatSystemMenu.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/story/KVSpineManager.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEOptionModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "platform/skeleton/spAnimationStateData.h"
#include "rules/CombatWords.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KVEInterfaceBuilder.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The frame sheets are loaded in init before the build steps that make sprites by frame name,
// because a frame name resolves only once its sheet is in the shared frame cache.
const char* const kCrewSheet = "sheets/crewcombatbatch.plist";
const char* const kShipSheet = "sheets/combatbatch.plist";
const char* const kCrewEffectsSheet = "sheets/crewcombateffects.plist";
const char* const kCrewBackground = "planets/crewcombat_bg_1.jpg";
constexpr int kCrewHoverZ = 1000;
constexpr int kCrewUiZ = 19;
constexpr int kCrewFigureZ = 14;
constexpr int kSurrenderDialog = 1;
// Serves both as the key of the row in the region map's options and as that row's own option key,
// so refreshFastButton and toggleFastCombat find the same row. A value of 1 means fast.
constexpr int kFastCrewOption = 19;
// The option buttons share the footer's corner, 50 points a row.
constexpr float kCrewOptionScale = 0.72f;
// The paging keys are fixed key codes. keyReleased tests them before it looks in the shortcut
// table, so a shortcut bound to one of them is not reached.
constexpr int kPageUpKey = platform::KeyCodeTable::kScrollUp;
constexpr int kPageDownKey = platform::KeyCodeTable::kScrollDown;
// Combat shortcuts of the crew fight.
constexpr int kFirstTalentShortcut = 6021;
// Both ends belong to the range, so ten shortcuts choose talents: 6021 is index 0 of the talents
// and 6030 is index 9.
constexpr int kLastTalentShortcut = 6030;
constexpr int kShipStatusShortcut = 6032;
constexpr int kCombatLogShortcut = 6033;
constexpr int kFirstAimShortcut = 6045;
// Four shortcuts, one for each slot of a side; keyReleased turns the distance from the first into
// a slot.
constexpr int kLastAimShortcut = 6048;
constexpr int kFastShortcut = 6049;
constexpr int kAutoShortcut = 6050;
// Keys released while the fight is busy that wait for it.
constexpr size_t kKeysKeptWhileBusy = 4;
// The option group of the shortcut rows. readShortcuts both reads this group from the database and
// skips rows of other groups with it.
constexpr int kCombatShortcutGroup = 2;

}  // namespace

// Two-step creation: when init refuses, the half-built screen is deleted here and the caller gets
// null. The destructor therefore has to cope with members that were not filled yet. On success the
// screen is autoreleased, so the caller must add or retain it.
KVCombatCrew* KVCombatCrew::create(KVCombatDelegate* delegate, KVRegionMap* map) {
    auto* screen = new KVCombatCrew();
    if (!screen->init(delegate, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Gives back the references the screen took for itself. Layers such as hoverLayer, uiLayer and
// effectsLayer are missing from the list because the node tree owns them; releasing them here
// would be one release too many.
KVCombatCrew::~KVCombatCrew() {
    for (engine::CCObject* owned : std::initializer_list<engine::CCObject*>{
             logLabels, pendingLogLines, pendingLogStyles, ourFighters, enemyFighters, fighters, fallenFighters,
             particlePool, shownTalents, moveTalent, popupNode, spineManager}) {
        if (owned != nullptr) {
            owned->release();
        }
    }
    // Takes the large background out of the shared cache together with the screen, so its memory
    // does not stay in use after the fight. The next fight loads it from its file again.
    engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(kCrewBackground);
    // The figures still hold states over this data, but no longer play.
    for (spine::spAnimationStateData* data : animationData) {
        delete data;
    }
}

namespace {

// Factories such as CCArray::create return autoreleased objects, which would be gone once the pool
// drains. This takes a reference that lasts as long as the screen; each member filled through it
// needs its release in the destructor's list.
template <typename T>
T* retained(T* object) {
    object->retain();
    return object;
}

}  // namespace

// Refuses before anything is built when the delegate, the map, the pending fight or the map's ship
// is missing, so the later steps use them without checks. The order below matters: data and
// containers first, then geometry, then the views that are placed by it, and the fight's opening
// last.
bool KVCombatCrew::init(KVCombatDelegate* delegate, KVRegionMap* map) {
    if (!engine::CCLayer::init() || delegate == nullptr || map == nullptr || delegate->getCombatPending() == nullptr ||
        map->getShipSprite() == nullptr) {
        return false;
    }
    setTakesKeysWhileShown(true);
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kCrewSheet);
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kShipSheet);
    combatDelegate = delegate;
    regionMap = map;
    adoptGameState(map);
    mapGame = std::make_unique<KVRegionMapGame>(map);
    mapGame->setFightRow(delegate->getCombatPending());
    // A dead captain ends the game and takes the fight's screens with it.
    mapGame->setCaptainDiedHook([] { engine::CCDirector::sharedDirector()->popToRootScene(); });
    // The fight's rules ask for the block player through this hook, which opens it with this
    // screen as its owner argument and with the now flag set. The lambda holds a bare pointer to
    // the screen, so mapGame must not be used after the screen is gone.
    mapGame->setBlockPlayer([this](int blockId, KVECharacterRankModel* rank) {
        KVScreenArgs args = KVBlockPlayerScreen::argsFor(regionMap, blockId, rank, this);
        args.now = true;
        KVScreens::open(KVScreenId::BlockPlayer, args);
    });
    // The steps work on crewFight and on the object mapGame points to, so mapGame has to be made
    // and given its row and hooks before this line.
    steps = std::make_unique<KVCrewFightSteps>(crewFight, *mapGame);
    // Has to run before the option buttons and target cells are built, since their hovers are
    // given the key names collected here.
    readShortcuts();
    logLabels = retained(engine::CCArray::create());
    pendingLogLines = retained(engine::CCArray::create());
    pendingLogStyles = retained(engine::CCArray::create());
    ourFighters = retained(engine::CCDictionary::create());
    enemyFighters = retained(engine::CCDictionary::create());
    fighters = retained(engine::CCArray::create());
    fallenFighters = retained(engine::CCArray::create());
    shownTalents = retained(engine::CCArray::create());
    // A child of the screen itself and not of uiLayer, at a z far over the rest, so hovers cover
    // the figures, panels and toast. It exists before the build steps because the buttons and
    // cells register their hovers with it.
    hoverLayer = KVXHoverLayer::create();
    addChildWithZ(hoverLayer, kCrewHoverZ);
    spineManager = retained(KVSpineManager::create());
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kCrewEffectsSheet);
    effectsLayer = engine::CCNode::create();
    addChildWithZ(effectsLayer, kCrewUiZ);
    uiLayer = engine::CCLayer::create();
    // Sets cellSize, figureScale and groundY, which the background, log panel, fighters and target
    // cells read. Building any of them earlier would place it with unset measures.
    computeGeometry();
    buildBackground();
    buildLogPanel();
    // The turn's number is written over the header, which stays whole
    // inside the window's left edge.
    engine::CCSprite* turnHeader = KVCombatHeader::addPicture(uiLayer, 0, getContentSize().height);
    // In the compact layout the header stands at a fifth of the width, but no nearer to the edge
    // than half its own width. With a window of 1000 and a header of 500 that is max(200, 250) =
    // 250, so its left edge lies exactly at 0.
    const float turnX = isCompactLayout(-1)
                            ? std::max(getContentSize().width / 5, turnHeader->getContentSize().width / 2)
                            : getContentSize().width / 2;
    turnHeader->setPositionX(turnX);
    // Kept for layToastInARow, which must start the toast to the right of the header.
    turnHeaderRight = turnX + turnHeader->getContentSize().width / 2;
    // A fighter's hover opens under the header and the turn's toast by it.
    hoverLayer->setPinnedTopMargin(turnHeader->boundingBox().size.height + 4);
    buildFooter();
    buildOptionButtons();
    addChildWithZ(uiLayer, kCrewUiZ);
    buildTalentGrid();
    loadFighters();
    buildTargetSelectors();
    const CCSize size = getContentSize();
    // A fight that has not counted a turn yet is shown as turn 1, not 0.
    turnLabel = label(rowFormat("Turn %d", std::max(pending()->getCombatTurn(), 1)).c_str(), -1, kKVFontModalTitle, 0);
    turnLabel->setAnchorPoint(CCPoint(0.5f, 1));
    turnLabel->setPosition(CCPoint(turnX, size.height - 19));
    uiLayer->addChildWithZ(turnLabel, 22);
    // Opens the fight only now, when the log, labels, fighters and cells that its steps may change
    // are in place.
    steps->open();
    playEffect(4, false);
    return true;
}

// The combat shortcuts: the default rows of their group under the stored ones.
void KVCombatCrew::readShortcuts() {
    // The defaults go into the dictionary first and the stored rows of the group are read over
    // them, so a shortcut the player never changed still has a key. Without a core database the
    // defaults stand alone.
    engine::CCDictionary* rows = engine::CCDictionary::create();
    buildOptionDefaults(kOptionDefaultsCombatShortcuts, rows);
    if (KVXCoreDb* core = getCoreDb()) {
        core->readOptions(kCombatShortcutGroup, rows);
    }
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(rows, element) {
        auto* row = static_cast<KVEOptionModel*>(element->getObject());
        if (row->getOptionGroup() == kCombatShortcutGroup) {
            // In a shortcut row the option key is the shortcut's number and the option value is
            // the key code. Two tables are filled from it: key code to shortcut for keyReleased,
            // and shortcut to readable name for the hovers. If two shortcuts share a key code, the
            // one met last keeps it.
            shortcutByKey[row->getOptionValue()] = row->getOptionKey();
            keyNameByShortcut[row->getOptionKey()] = hotkeyName(row->getOptionValue());
        }
    }
}

std::string KVCombatCrew::shortcutKeyName(int shortcut) const {
    // Looks up with find, because operator[] would add an empty entry for an unbound shortcut, and
    // does not compile in a const method. An unbound shortcut gives an empty name.
    const auto found = keyNameByShortcut.find(shortcut);
    return found != keyNameByShortcut.end() ? found->second : std::string();
}

KVEGameCombatPendingModel* KVCombatCrew::pending() {
    return combatDelegate->getCombatPending();
}

bool KVCombatCrew::fast() {
    return regionMap->isCrewCombatFast();
}

// ---- Build

void KVCombatCrew::computeGeometry() {
    // The compact layout scales everything from a width of 1870. At 935 points the scale is 0.5,
    // the cell is 110 wide and its height is 110 * 1.72 = 189.2, cut to 189. Whole numbers keep
    // the cells on even points.
    const float width = getContentSize().width;
    if (isCompactLayout(-1)) {
        figureScale = width / 1870.0f;
        const int cellWidth = static_cast<int>(figureScale * 220);
        cellSize = CCSize(static_cast<float>(cellWidth), static_cast<float>(static_cast<int>(cellWidth * 1.72f)));
    } else {
        figureScale = 1.0f;
        // Four cells a side must fit half the window. The last cell's centre lies 3.75 cells from
        // the middle and its edge 4.25: with 220 points that is 935, just half of 1870. Narrower
        // windows take 200, which needs 1700 in all.
        cellSize = width < 1870 ? CCSize(200, 344) : CCSize(220, 378);
    }
    // The same 211 as footerHeight in buildOptionButtons and the height of the footer picture's
    // inset rectangle. The background, fighters and log panel are placed from it, so these numbers
    // have to change together.
    groundY = 211;
}

// Gives the point of a fighter's feet. Slot 0 is nearest the middle and the side's sign mirrors
// the row. With a width of 1870 and cells of 220, the enemy's slots 0 and 3 stand at x 1100 and
// 1760, and our slot 0 at 770, at y 411. A side that is neither of the two gives the middle of the
// screen.
CCPoint KVCombatCrew::positionForSlot(int side, int slot) {
    const float half = static_cast<float>(static_cast<int>(getContentSize().width / 2));
    const float y = static_cast<float>(groundY) + (figureScale < 1 ? 130.0f : 200.0f);
    if (side != kCrewSideOurs && side != kCrewSideEnemy) {
        return CCPoint(half, y);
    }
    return CCPoint(half + static_cast<float>(side) * (static_cast<float>(slot) + 0.75f) * cellSize.width, y);
}

namespace {
// Points the frame over a fighter's place keeps under the place's top, and
// over his stat box.
constexpr float kFighterFrameTopGap = 22;
constexpr float kFighterFrameFootGap = 3;
}  // namespace

// The frame starts 3 points over the stat box and ends 22 under the cell's top. For a cell 378
// high that is 378 - 22 + 9 - 3 = 362.
CCSize KVCombatCrew::fighterFrameSize() const {
    return CCSize(cellSize.width, cellSize.height - kFighterFrameTopGap + kFigureStatBoxDrop - kFighterFrameFootGap);
}

// Turns the feet into the frame's middle, since the marker and the cells are anchored there. With
// feet at 411 and a frame 362 high the centre is 411 - 9 + 3 + 181 = 586, so the frame reaches
// from 405 to 767.
CCPoint KVCombatCrew::fighterFrameCentre(int side, int slot) {
    const CCPoint feet = positionForSlot(side, slot);
    return CCPoint(feet.x, feet.y - kFigureStatBoxDrop + kFighterFrameFootGap + fighterFrameSize().height / 2);
}

void KVCombatCrew::buildBackground() {
    const CCSize size = getContentSize();
    addChildWithZ(addGridBackground(size), -1);
    // The picture may fail to load or have no width. Then the grid added before it remains the
    // whole background, and the division by its width below is not reached.
    engine::CCSprite* picture = engine::CCSprite::create(kCrewBackground);
    if (picture != nullptr && picture->getContentSize().width > 0) {
        picture->setAnchorPoint(CCPoint(0, 0));
        const float rise = isCompactLayout(-1) ? 113.74999f : 175.0f;
        picture->setPosition(CCPoint(0, static_cast<float>(groundY) + rise));
        picture->setScale(size.width / picture->getContentSize().width);
        // An opaque picture: drawn without blending it looks the same and
        // hides the grid beneath it, so the fighters' moving parts redraw
        // one layer instead of two.
        picture->setBlendFunc(engine::ccBlendFunc{GL_ONE, GL_ZERO});
        // Has the same z as the grid. Nodes with equal z are drawn in the order they were added,
        // so the picture must be added after the grid to cover it.
        addChildWithZ(picture, -1);
    }
}

void KVCombatCrew::buildLogPanel() {
    const CCSize size = getContentSize();
    engine::extension::CCScale9Sprite* panel = frameWithInsets("block2.png", engine::CCRect(8, 8, 16, 16));
    // The panel ends over the footer, whose buttons stay in sight.
    panel->setContentSize(CCSize(size.width * 0.25f + 30, size.height - static_cast<float>(groundY)));
    panel->setAnchorPoint(CCPoint(1, 1));
    panel->setPosition(CCPoint(size.width, size.height));
    panel->setOpacity(202);
    panel->setVisible(false);
    // The panel is found again by this tag in toggleLogPanel, which takes its visibility as the
    // state of the whole log.
    uiLayer->addChild(panel, 20, kCrewLogPanelTag);
    logLayer = engine::CCLayer::create();
    logLayer->setAnchorPoint(CCPoint(0, 1));
    // The rows start 15 points inside the panel, whose left edge is at 0.75 of the width less 30.
    // They are anchored at their top left and run down from the layer's y 0, which is the window's
    // top.
    logLayer->setPosition(CCPoint(size.width * 0.75f - 15, size.height));
    logLayer->setVisible(false);
    uiLayer->addChildWithZ(logLayer, 20);
    logHeight = 0;
}

namespace {

// The footer leaves 100 points of the screen free and grows to 1750 at most, but it never gets
// narrower than its frame. With a frame of 1000, a screen of 1920 gives 1750, one of 1280 gives
// 1180, and one of 1024 keeps 1000.
int footerWidth(float screenWidth, float frameWidth) {
    return frameWidth < screenWidth - 100 ? static_cast<int>(std::min(screenWidth - 100, 1750.0f))
                                          : static_cast<int>(frameWidth);
}

}  // namespace

void KVCombatCrew::buildFooter() {
    const CCSize size = getContentSize();
    engine::extension::CCScale9Sprite* footer =
        frameWithInsets("ui_combat_crew_footer.png", engine::CCRect(566, 0, 10, 211));
    const int width = footerWidth(size.width, footer->getContentSize().width);
    footer->setContentSize(CCSize(static_cast<float>(width), footer->getContentSize().height));
    footer->setAnchorPoint(CCPoint(0.5f, 0));
    footer->setPosition(CCPoint(size.width / 2, 0));
    uiLayer->addChildWithZ(footer, 1);
    const float height = footer->getContentSize().height;
    talentNameLabel = engine::CCLabelBMFont::create("", kKVFontModalTitle);
    talentNameLabel->setAnchorPoint(CCPoint(0.5f, 0));
    // Puts the label's middle 337 points right of the footer's left edge at any footer width: for
    // 1750 it is 875 - 337 = 538 left of the screen's centre.
    talentNameLabel->setPosition(CCPoint(size.width / 2 - static_cast<float>(width / 2 - 337), height - 31));
    talentNameLabel->setScale(0.9f);
    uiLayer->addChildWithZ(talentNameLabel, 10);
}

int KVCombatCrew::footerSpan() {
    // Takes 1000 for the frame's width, where buildFooter measures the picture itself. Both give
    // the same span as long as the screen less 100 is wider than either.
    return footerWidth(getContentSize().width, 1000);
}

void KVCombatCrew::buildOptionButtons() {
    const CCSize size = getContentSize();
    const float footerHeight = 211;
    // The talents take the footer less 400 points, and the option menus are placed from their left
    // end. A footer of 1750 leaves 1350, so left is 675 points left of the centre.
    const int talentsWidth = footerWidth(size.width, 1000) - 400;
    const float left = size.width / 2 - static_cast<float>(talentsWidth / 2);
    engine::CCMenuItemSprite* autoButton = menuButtonWithHover(
        "btn_combatlopt_auto", this, menu_selector(KVCombatCrew::toggleAutoCombat), "Auto-Combat",
        "Allow the AI to run your team; beware using this on close battle as you may be disappointed. Toggle off to "
        "take control again",
        shortcutKeyName(kAutoShortcut), hoverLayer);
    engine::CCMenuItemSprite* fastButton =
        menuButtonWithHover("btn_combatlopt_fast", this, menu_selector(KVCombatCrew::toggleFastCombat), "Fast Combat",
                            "Skip animations and SFX for faster combat", shortcutKeyName(kFastShortcut), hoverLayer);
    // The buttons are scaled before the menu is aligned, because the alignment measures each item
    // with its scale; scaled afterwards they would stand too far apart.
    autoButton->setScale(kCrewOptionScale);
    fastButton->setScale(kCrewOptionScale);
    // The order is relied on elsewhere: toggleAutoCombat takes child 0 of this menu as its button
    // and refreshFastButton takes child 1.
    engine::CCMenu* options = engine::CCMenu::create(autoButton, fastButton, nullptr);
    options->alignItemsHorizontallyWithPadding(2);
    options->setPosition(CCPoint(left - 135, footerHeight - 90));
    uiLayer->addChild(options, 10, kCrewOptionMenuTag);
    engine::CCMenu* info = engine::CCMenu::create(
        menuButtonWithHover("btn_combatlog", this, menu_selector(KVCombatCrew::toggleLogPanel), "View Combat Log",
                            "Detailed blow-by-blow of every action in combat", shortcutKeyName(kCombatLogShortcut),
                            hoverLayer),
        menuButtonWithHover("btn_combatstatus", this, menu_selector(KVCombatCrew::openShipStatus), "Ship Status",
                            "Detailed view of ship and crew status", shortcutKeyName(kShipStatusShortcut), hoverLayer),
        nullptr);
    for (unsigned int i = 0; i < info->getChildrenCount(); ++i) {
        static_cast<engine::CCNode*>(info->getChildren()->objectAtIndex(i))->setScale(kCrewOptionScale);
    }
    info->alignItemsHorizontallyWithPadding(5);
    info->setPosition(CCPoint(left - 104, footerHeight - 140));
    uiLayer->addChild(info, 10, kCrewInfoMenuTag);
    engine::CCMenu* surrender = engine::CCMenu::create(
        menuButtonWithHover("btn_escape", this, menu_selector(KVCombatCrew::askSurrender), "Surrender",
                            "End combat by laying down weapons and submitting to the enemy. Unless we have positive "
                            "Reputation, we should expect full casualties.",
                            "", hoverLayer),
        nullptr);
    static_cast<engine::CCNode*>(surrender->getChildren()->objectAtIndex(0))->setScale(kCrewOptionScale);
    surrender->setPosition(CCPoint(left - 135, footerHeight - 46));
    uiLayer->addChild(surrender, 10, kCrewSurrenderMenuTag);
    // The fast button was built in its normal look. This shows the stored option on it, and needs
    // the menu to be in uiLayer already, since it looks it up by tag.
    refreshFastButton();
}

// The eight target cells (ours to be helped, theirs to be attacked), each
// pulsing, with the hover of the fighter it stands for; then the frame that
// marks whose turn it is.
void KVCombatCrew::buildTargetSelectors() {
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        for (int slot = 0; slot < 4; ++slot) {
            buildTargetSelector(side, slot);
        }
    }
    currentMarker = frameWithInsets("ui_combat_selector_current.png", engine::CCRect(40, 40, 8, 8));
    const CCSize frame = fighterFrameSize();
    currentMarker->setContentSize(frame);
    currentMarker->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Starts over no one, at the middle and fully transparent, while its pulse already runs. It is
    // anchored at its centre, so when the size shrinks by 40 each edge moves in by 20 and the
    // frame stays centred on its fighter.
    currentMarker->setPosition(CCPoint(getContentSize().width / 2, fighterFrameCentre(kCrewSideEnemy, 0).y));
    currentMarker->setOpacity(0);
    currentMarker->runAction(engine::CCRepeatForever::create(
        engine::CCSequence::createWithTwoActions(engine::CCSizeTo::create(1.2f, frame.width - 40, frame.height - 40),
                                                 engine::CCSizeTo::create(1.0f, frame.width, frame.height))));
    uiLayer->addChildWithZ(currentMarker, kCurrentMarkerZ);
}

void KVCombatCrew::buildTargetSelector(int side, int slot) {
    const char* frame = side == kCrewSideOurs ? "ui_selector_largeitems_buff.png" : "ui_selector_largeitems_attack.png";
    // A menu item needs separate nodes for its three states, so each call builds a new one. The
    // normal image pulses at full opacity, the selected one pulses at half, and the disabled one
    // stays still at half.
    auto makeImage = [&](bool pulses, GLubyte opacity) {
        engine::extension::CCScale9Sprite* image = frameWithInsets(frame, engine::CCRect(20, 20, 68, 68));
        image->setContentSize(fighterFrameSize());
        image->setOpacity(opacity);
        if (pulses) {
            image->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
                engine::CCScaleTo::createXY(0.75f, 1.0f, 0.95f), engine::CCDelayTime::create(0.1f),
                engine::CCScaleTo::createXY(0.75f, 1.0f, 1.0f), nullptr)));
        }
        return image;
    };
    engine::CCMenuItemSprite* item =
        engine::CCMenuItemSprite::create(makeImage(true, 255), makeImage(true, 128), makeImage(false, 128), this,
                                         menu_selector(KVCombatCrew::onTargetTapped));
    // Both sides share one run of tags: our slots take 0 to 3 after the first tag and the enemy's
    // 4 to 7, so the enemy's slot 2 has the first tag plus 6.
    const int tag = kCrewSelectorFirstTag + (side == kCrewSideOurs ? slot : 4 + slot);
    item->setTag(tag);
    // Each cell has a menu of its own, placed on the frame's centre with the item at the menu's
    // origin. The menu's tag is the item's plus 100, so both can be reached from side and slot.
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    menu->setPosition(fighterFrameCentre(side, slot));
    uiLayer->addChild(menu, 15, 100 + tag);
    hoverLayer->addHover(
        item, KVHoverCrew::create(side == kCrewSideOurs ? ourFighters : enemyFighters, slot, keyNameByShortcut));
    pinFighterHover(item, side, slot);
    lightCell(side, slot, false);  // lit while a talent is being aimed
}

// A fighter's hover opens over his stat box, from its side away from the
// window's nearer edge, wherever the pointer rests on him: opened beside
// the pointer, its edge ran through the names in the stat boxes beside.
void KVCombatCrew::pinFighterHover(engine::CCNode* item, int side, int slot) {
    // The pin is given relative to the cell's centre. For a centre at y 586 and feet at 411,
    // boxTop is 411 - 9 - 586 = -184, the top of the stat box. In the left half the left edge of
    // the frame is used and in the right half its right edge; a centre exactly in the middle
    // counts as left.
    const CCPoint centre = fighterFrameCentre(side, slot);
    const float half = fighterFrameSize().width / 2;
    const bool leftHalf = centre.x <= getContentSize().width / 2;
    const float boxTop = positionForSlot(side, slot).y - kFigureStatBoxDrop - centre.y;
    hoverLayer->pinHover(item, CCPoint(leftHalf ? 0.0f : 1.0f, 0.0f), CCPoint(leftHalf ? -half : half, boxTop));
}

// ---- Log

void KVCombatCrew::queueLogLine(const std::string& text, int style) {
    // Queued lines are not shown yet. They wait for the next addLogLine, which puts them under its
    // own line. Text and style sit in two arrays paired by index, so both must be added to and
    // emptied together.
    pendingLogLines->addObject(engine::CCString::create(text));
    pendingLogStyles->addObject(engine::CCInteger::create(style));
}

// Writes the result line first and then the queued details in the order they came, both to the
// panel and to the region map's log. Afterwards the two are trimmed separately, as they have
// different room.
void KVCombatCrew::addLogLine(const std::string& text, int style) {
    const CCSize size = getContentSize();
    auto place = [&](const std::string& line, int lineStyle, bool result) {
        // Style 0 is small and blue wherever it appears. For other styles the place decides:
        // yellow for the result line, small white for the queued ones.
        const char* font = lineStyle == 0 ? kKVFontBodySmallBlue : (result ? kKVFontBodyYellow : kKVFontBodySmallWhite);
        engine::CCLabelBMFont* row =
            engine::CCLabelBMFont::createWithWidth(line.c_str(), font, size.width * 0.25f + 10);
        row->setAnchorPoint(CCPoint(0, 1));
        row->setPosition(CCPoint(0, static_cast<float>(-logHeight)));
        logLayer->addChildKeepZ(row);
        logLabels->addObject(row);
        if (engine::CCArray* lines = regionMap->getCrewCombatLog()) {
            lines->addObject(engine::CCString::create(line));
        }
        if (engine::CCArray* styles = regionMap->getCrewCombatLogStyles()) {
            styles->addObject(engine::CCInteger::create(lineStyle));
        }
        // Heights are cut to whole numbers here and again in the same way when a row is removed,
        // so logHeight does not drift from the sum of the rows.
        logHeight += static_cast<int>(row->getContentSize().height);
        keptLineHeights.push_back(static_cast<int>(row->getContentSize().height));
        keptHeight += keptLineHeights.back();
    };
    place(text, style, true);
    for (unsigned int i = 0; i < pendingLogLines->count(); ++i) {
        place(static_cast<engine::CCString*>(pendingLogLines->objectAtIndex(i))->getCString(),
              static_cast<engine::CCInteger*>(pendingLogStyles->objectAtIndex(i))->getValue(), false);
    }
    pendingLogLines->removeAllObjects();
    pendingLogStyles->removeAllObjects();
    // The kept log may fill the window's height less 50, while the panel also stops over the
    // footer. In a window of 1080 the map keeps 1030 points of lines and the panel shows 819.
    trimKeptLog(size.height - 50);
    // The oldest lines leave the panel, which ends over the footer.
    int removed = 0;
    while (logHeight > size.height - static_cast<float>(groundY) - 50 && logLabels->count() > 0) {
        auto* oldest = static_cast<engine::CCLabelBMFont*>(logLabels->objectAtIndex(0));
        // The height is read before the row goes: the array holds a reference to it, and once that
        // is dropped too the label may be destroyed.
        const int height = static_cast<int>(oldest->getContentSize().height);
        oldest->removeFromParentAndCleanup(true);
        logLabels->removeObjectAtIndex(0);
        logHeight -= height;
        removed += height;
    }
    if (removed > 0) {
        // The rows left move up by the whole height removed, in one pass after the loop, so that
        // the first of them is back at the top and the next line can again be placed at
        // -logHeight.
        for (unsigned int i = 0; i < logLabels->count(); ++i) {
            auto* row = static_cast<engine::CCNode*>(logLabels->objectAtIndex(i));
            row->setPosition(CCPoint(row->getPosition().x, row->getPosition().y + static_cast<float>(removed)));
        }
    }
}

// The region map's log keeps the lines a window's height holds, its
// lines and styles paired for the result screens.
void KVCombatCrew::trimKeptLog(float room) {
    // keptLineHeights holds one height for each line this screen has placed, oldest first, and
    // stands in for measuring the map's texts. The heights are taken off even where the map has no
    // log arrays, so the loop comes to an end.
    while (keptHeight > room && !keptLineHeights.empty()) {
        engine::CCArray* lines = regionMap->getCrewCombatLog();
        if (lines != nullptr && lines->count() > 0) {
            lines->removeObjectAtIndex(0);
        }
        engine::CCArray* styles = regionMap->getCrewCombatLogStyles();
        if (styles != nullptr && styles->count() > 0) {
            styles->removeObjectAtIndex(0);
        }
        keptHeight -= keptLineHeights.front();
        keptLineHeights.pop_front();
    }
}

void KVCombatCrew::toggleLogPanel(engine::CCObject*) {
    playSfx1();
    engine::CCNode* panel = uiLayer->getChildByTag(kCrewLogPanelTag);
    // The new state is the opposite of the panel's, and the text layer is set to the same value,
    // so the two cannot end up showing one without the other.
    const bool show = panel != nullptr && !panel->isVisible();
    if (panel != nullptr) {
        panel->setVisible(show);
    }
    logLayer->setVisible(show);
}

// ---- Toast

void KVCombatCrew::showCombatToast(const std::string& title, const std::string& text) {
    // A new toast replaces the one still running. Removal with cleanup stops the old fades, and
    // the tags are free again for the three new nodes.
    for (int tag : {kCrewToastBackTag, kCrewToastTitleTag, kCrewToastTextTag}) {
        uiLayer->removeChildByTag(tag, true);
    }
    // One fade in, a wait and a fade out. The parts are timed apart: the title appears first and
    // lasts 2.8 seconds, the box 2.85 and the text 2.7. Once faded they stay in the layer,
    // invisible, until the next toast removes them.
    auto life = [](float in, float hold, float out) {
        return engine::CCSequence::create(engine::CCFadeIn::create(in), engine::CCDelayTime::create(hold),
                                          engine::CCFadeOut::create(out), nullptr);
    };
    engine::CCLabelBMFont* titleLabel = engine::CCLabelBMFont::createWithWidth(title.c_str(), kKVFontModalTitle, 600);
    engine::CCLabelBMFont* textLabel = engine::CCLabelBMFont::createWithWidth(text.c_str(), kKVFontBodySmallBlue, 300);
    engine::extension::CCScale9Sprite* back = frameWithInsets("ui_combat_toast.png", engine::CCRect(16, 16, 388, 32));
    back->setAnchorPoint(CCPoint(0.5f, 1));
    textLabel->setScale(0.9f);
    layToastInTwoLines(back, titleLabel, textLabel);
    // Where two lines reach down to the effect icons over the fighters (a
    // short window), the toast stands in one row.
    const float iconsTop = positionForSlot(kCrewSideOurs, 0).y + cellSize.height + 10;
    // The two-line layout is done first because its measured box decides. With cells of 378 the
    // icons start at 411 + 378 + 10 = 799. A box 100 high under a title 40 high ends at 880 in a
    // window of 1080 and stays; in one of 900 it ends at 700 and becomes a row.
    if (back->getPositionY() - back->getContentSize().height < iconsTop) {
        layToastInARow(back, titleLabel, textLabel);
    }
    back->setOpacity(0);
    uiLayer->addChild(back, 30, kCrewToastBackTag);
    back->runAction(life(0.35f, 2.0f, 0.5f));
    titleLabel->setOpacity(0);
    uiLayer->addChild(titleLabel, 31, kCrewToastTitleTag);
    titleLabel->runAction(life(0.2f, 2.2f, 0.4f));
    textLabel->setOpacity(0);
    uiLayer->addChild(textLabel, 31, kCrewToastTextTag);
    textLabel->runAction(life(0.3f, 2.1f, 0.3f));
}

// The name over the initiative line, the box's top 20 over the name and
// inside the window.
void KVCombatCrew::layToastInTwoLines(engine::CCNode* back, engine::CCNode* titleLabel, engine::CCNode* textLabel) {
    const CCSize size = getContentSize();
    const float titleHeight = titleLabel->getContentSize().height;
    const float textHeight = textLabel->getContentSize().height * textLabel->getScaleY();
    // base is the line between the two texts: the title stands on it and the text hangs 16 under
    // it. The second value keeps base + titleHeight + 20, the box's top, from passing the window's
    // top for a tall title.
    const float base =
        std::min(isCompactLayout(-1) ? size.height - 45 : size.height - 160, size.height - titleHeight - 20);
    const float width = std::max(titleLabel->getContentSize().width, textLabel->getContentSize().width * 0.9f) + 40;
    // The 40 points are 20 over the title, the 16 between the texts and 4 under the lower one.
    back->setContentSize(CCSize(width, titleHeight + textHeight + 40));
    back->setPosition(CCPoint(size.width / 2, base + titleHeight + 20));
    titleLabel->setAnchorPoint(CCPoint(0.5f, 0));
    titleLabel->setPosition(CCPoint(size.width / 2, base));
    textLabel->setAnchorPoint(CCPoint(0.5f, 1));
    textLabel->setPosition(CCPoint(size.width / 2, base - 16));
}

// On a short window the box hangs from the top as one row, the initiative
// line beside the name, right of the turn header: two lines reached down
// over the effect icons of the fighters under it.
void KVCombatCrew::layToastInARow(engine::CCNode* back, engine::CCNode* titleLabel, engine::CCNode* textLabel) {
    const CCSize size = getContentSize();
    const float gap = 16;
    const float titleWidth = titleLabel->getContentSize().width;
    const float textWidth = textLabel->getContentSize().width * textLabel->getScaleX();
    const float rowHeight =
        std::max(titleLabel->getContentSize().height, textLabel->getContentSize().height * textLabel->getScaleY());
    const float width = titleWidth + gap + textWidth + 40;
    const float height = rowHeight + 12;
    const float middle = size.height - 2 - height / 2;
    // Centred where there is room, otherwise pushed right until it is 8 points clear of the
    // header. In a window of 1000, a box 556 wide would start at 222; with the header ending at
    // 400 it starts at 408 and its title at 428.
    const float boxLeft = std::max(size.width / 2 - width / 2, turnHeaderRight + 8);
    const float left = boxLeft + 20;
    back->setContentSize(CCSize(width, height));
    // The box keeps the top-centre anchor set in showCombatToast, so its x is the middle of the
    // box and its top lies 2 points under the window's edge.
    back->setPosition(CCPoint(boxLeft + width / 2, size.height - 2));
    titleLabel->setAnchorPoint(CCPoint(0, 0.5f));
    titleLabel->setPosition(CCPoint(left, middle));
    textLabel->setAnchorPoint(CCPoint(0, 0.5f));
    textLabel->setPosition(CCPoint(left + titleWidth + gap, middle));
}

// Lets the base layer make the text, then finds it by its tag to correct its depth and place. If
// no such child is there, nothing is left to correct.
void KVCombatCrew::showFloatingText(const std::string& text, CCPoint position, const char* font) {
    KVLayer::showFloatingText(text, position, font);
    engine::CCNode* shown = getChildByTag(kKVEFlashTextTag);
    if (shown == nullptr) {
        return;
    }
    // Over the fighters and the panels, under the hover the pointer rests on.
    reorderChild(shown, kCrewHoverZ - 1);
    const float half = shown->getContentSize().width * shown->getScaleX() / 2;
    const float width = getContentSize().width;
    const float margin = 10;
    // Keeps the text 10 points inside both edges: 300 wide in a window of 1000, a wish for x 40
    // becomes 160. A text wider than the window less its margins is centred, since the two limits
    // would cross.
    shown->setPositionX(half * 2 + 2 * margin > width
                            ? width / 2
                            : std::min(std::max(position.x, half + margin), width - half - margin));
}

// ---- Options

void KVCombatCrew::refreshFastButton() {
    auto* menu = uiLayer->getChildByTag(kCrewOptionMenuTag);
    auto* button = menu != nullptr && menu->getChildrenCount() > 1
                       ? dynamic_cast<engine::CCMenuItemSprite*>(menu->getChildren()->objectAtIndex(1))
                       : nullptr;
    // Without an options table or a row for the fast option the button keeps the images it has.
    if (button == nullptr || regionMap->getOptions() == nullptr ||
        regionMap->getOptions()->objectForIntKey(kFastCrewOption) == nullptr) {
        return;
    }
    const bool on = regionMap->getOption(kFastCrewOption) == 1;
    // While the option is on, the two pictures change places, so the button looks held down at
    // rest and released while touched.
    button->setNormalImage(engine::CCSprite::createWithSpriteFrameName(on ? "btn_combatlopt_fast_pressed.png"
                                                                          : "btn_combatlopt_fast_normal.png"));
    button->setSelectedImage(engine::CCSprite::createWithSpriteFrameName(on ? "btn_combatlopt_fast_normal.png"
                                                                            : "btn_combatlopt_fast_pressed.png"));
}

void KVCombatCrew::toggleFastCombat(engine::CCObject*) {
    engine::CCDictionary* options = regionMap->getOptions();
    if (options == nullptr) {
        return;
    }
    auto* row = dynamic_cast<KVEOptionModel*>(options->objectForIntKey(kFastCrewOption));
    if (row == nullptr) {
        row = KVEOptionModel::create();
        // An id of -1 marks a row the database does not know yet. Further down it decides between
        // inserting, which supplies the real id, and updating.
        row->setId(-1);
        row->setOptionKey(kFastCrewOption);
        row->setOptionValue(0);
        row->setOptionGroup(0);
        options->setObjectForIntKey(row, kFastCrewOption);
    } else if (row->getOptionValue() == 1) {
        row->setOptionValue(0);
        showCombatToast("Normal Speed Combat", "Combat speed is reduced");
    } else {
        row->setOptionValue(1);
        showCombatToast("Fast Speed Combat", "Combat speed is increased");
    }
    if (row->getId() == -1) {
        row->setId(static_cast<int>(getCoreDb()->insertOption(row)));
    } else {
        getCoreDb()->updateOption(row);
    }
    // The map applies the changed options before the button is refreshed, because
    // refreshFastButton reads the value back through the map.
    regionMap->applyOptions();
    refreshFastButton();
}

void KVCombatCrew::toggleAutoCombat(engine::CCObject*) {
    autoCombat = !autoCombat;
    // The steps are told at once, whoever is acting, so the setting also holds for turns that come
    // later.
    steps->setAutoCombat(autoCombat);
    auto* menu = uiLayer->getChildByTag(kCrewOptionMenuTag);
    if (auto* button = menu != nullptr && menu->getChildrenCount() > 0
                           ? dynamic_cast<engine::CCMenuItemSprite*>(menu->getChildren()->objectAtIndex(0))
                           : nullptr) {
        button->setNormalImage(engine::CCSprite::createWithSpriteFrameName(
            autoCombat ? "btn_combatlopt_auto_pressed.png" : "btn_combatlopt_auto_normal.png"));
        button->setSelectedImage(engine::CCSprite::createWithSpriteFrameName(
            autoCombat ? "btn_combatlopt_auto_normal.png" : "btn_combatlopt_auto_pressed.png"));
    }
    const bool oursActing = currentFighter != nullptr && currentFighter->getSide() == kCrewSideOurs;
    if (!autoCombat) {
        showCombatToast("Auto Battle Disengaged", "You are now in control of your team's action");
        return;
    }
    // Only a turn of ours that is already under way has to be handed over. The player's half-made
    // choice is cleared first, then an AI turn for the acting fighter goes into the main queue.
    // During an enemy turn, or between turns, the switch changes without a toast or an action.
    if (oursActing) {
        showCombatToast("Auto Battle Engaged", "AI will now play your team's actions");
        clearTalentSelection();
        KVCrewCombatAction ai = KVCrewCombatAction::bare(KVCrewActionAiTurn);
        ai.actor = currentFighter->getMember();
        pushAction(KVCrewCombatQueues::Main, ai);
    }
}

void KVCombatCrew::openShipStatus(engine::CCObject*) {
    regionMap->openStatusScreen();
}

// ---- Surrender

void KVCombatCrew::askSurrender(engine::CCObject*) {
    KVCrewFight::Refusal refusal;
    // The rules are asked before the busy check, so the player learns why surrender is refused
    // even while the fight is showing something. If they allow it, the request is still dropped
    // without a word unless one of our fighters is waiting to act.
    if (!steps->maySurrender(refusal)) {
        showCombatToast(refusal.title, refusal.text);
        return;
    }
    if (busy || currentFighter == nullptr || currentFighter->getSide() != kCrewSideOurs) {
        return;
    }
    showDialog(kSurrenderDialog, "btn_yes", "btn_no", "", "Surrender to Enemy?",
               "We may surrender and lay down our weapons. We will be defeated in combat and at their mercy. If we "
               "have positive Rep with our enemy, some of our surviving combatants may be spared but perhaps not.",
               "", nullptr);
}

void KVCombatCrew::onDialogResult(int dialogId, int result) {
    // The dialog's id is checked because the callback serves the screen's dialogs in general. Any
    // result but 1 leaves the fight as it was.
    if (dialogId != kSurrenderDialog || result != 1) {
        return;
    }
    // Input stays off for the same 0.4 seconds the queue is held, so no tap or key meets the fight
    // between the surrender and its outcome. The delayed call to enableInput is what turns it on
    // again.
    setInputEnabled(false);
    steps->surrender();
    holdQueue(0.4f, 0.4f);
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.4f),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatCrew::enableInput))));
}

void KVCombatCrew::enableInput() {
    setInputEnabled(true);
}

// ---- Keys

// A key released while the fight is busy (its opening, a turn's show) is
// answered once it is ready, so Auto-Combat pressed as the fight comes back
// from its menu is kept, however many frames the wait takes.
void KVCombatCrew::keyReleased(int keyCode) {
    if (busy) {
        // Up to four keys are kept in the order they were released and further ones are dropped.
        // Keys are not gathered while the screen is off the stage.
        if (isRunning() && keysWhileBusy.size() < kKeysKeptWhileBusy) {
            keysWhileBusy.push_back(keyCode);
        }
        return;
    }
    if (keyCode == kPageUpKey) {
        pageTalentsUp(nullptr);
        return;
    }
    if (keyCode == kPageDownKey) {
        pageTalentsDown(nullptr);
        return;
    }
    const auto bound = shortcutByKey.find(keyCode);
    // An unbound key becomes 0, which lies in neither range below and ends in the switch's
    // default, so it does nothing.
    const int shortcut = bound != shortcutByKey.end() ? bound->second : 0;
    if (shortcut >= kFirstTalentShortcut && shortcut <= kLastTalentShortcut) {
        const int index = shortcut - kFirstTalentShortcut;
        // With five talents, 6023 gives index 2 and chooses it, while 6030 gives 9 and is ignored.
        if (index < talentCount) {
            chooseTalent(index);
        }
        return;
    }
    if (shortcut >= kFirstAimShortcut && shortcut <= kLastAimShortcut) {
        KVETalentModel* talent = getSelectedTalent();
        if (selectedTalentIndex == -1 || talent == nullptr) {
            return;
        }
        const int n = shortcut - kFirstAimShortcut;
        const bool friendly = friendlyTalent(talent);
        const int side = friendly ? kCrewSideOurs : kCrewSideEnemy;
        // Makes the aim keys run across the screen in one direction on both sides. Our slot 0 is
        // next to the middle and the enemy's slot 3 is at the right edge, so the first key means
        // the rightmost place either way: 6045 is our slot 0 or the enemy's slot 3.
        const int slot = friendly ? n : 3 - n;
        // The lit cells are the targets the chosen talent can be aimed at, so a key obeys the same
        // limit as a tap.
        if (isCellLit(side, slot)) {
            chooseTarget(side, slot);
        }
        return;
    }
    switch (shortcut) {
    case kShipStatusShortcut:
        openShipStatus(nullptr);
        break;
    case kCombatLogShortcut:
        toggleLogPanel(nullptr);
        break;
    case kFastShortcut:
        toggleFastCombat(nullptr);
        break;
    case kAutoShortcut:
        toggleAutoCombat(nullptr);
        break;
    default:
        break;
    }
}

void KVCombatCrew::keyBackClicked() {
    if (busy) {
        return;
    }
    // An open dialog takes the back key first. Otherwise the system menu is tried, and the toast
    // answers when it could not be opened.
    if (getDialogNode() != nullptr) {
        KVLayer::keyBackClicked();
        return;
    }
    if (!KVCombatSystemMenu::open(this, regionMap)) {
        showToast("The fight must be seen through: choose a talent and a target.");
    }
}

void KVCombatCrew::menuBoxClosed() {}

// ---- Engine hooks

void KVCombatCrew::onEnter() {
    KVLayer::onEnter();
    // Paired with onExit, so the screen gets updates only while it is on the stage, also when it
    // leaves for another screen and comes back.
    scheduleUpdate();
}

void KVCombatCrew::onExit() {
    unscheduleUpdate();
    KVLayer::onExit();
}

void KVCombatCrew::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Holds the action queue as the entering transition ends, so the fight's actions do not start
    // the moment the screen appears. It runs again on each return to the screen.
    holdQueue(3.0f, 0.6f);
}

void KVCombatCrew::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    keysWhileBusy.clear();  // pressed for a screen that is going
    // Marks the fight busy for the time the screen is covered or leaving, so keyReleased and
    // keyBackClicked do not act on it. The hovers are hidden too, or one could stay open through
    // the transition.
    busy = true;
    hoverLayer->setVisible(false);
}
