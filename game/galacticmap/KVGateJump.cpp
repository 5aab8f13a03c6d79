/*
 * Builds the gate crossing scene and runs its input and effects. init finds the gate and its far
 * side before anything is drawn and fails if either is missing. The briefing then decides whether
 * the jump is an emergency, and the button is worded from that decision, so the briefing has to be
 * built first. Events in the ship's skeleton animation light the engine flames and shoot star
 * streaks towards the vortex centre that addVortex fixed. The travel shortcut resolves the jump at
 * first and leaves the screen once jumped is set.
 */
#include "game/galacticmap/KVGateJump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCActionRotate.h"
#include "engine/CCAnimate.h"
#include "engine/CCAnimation.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionMapGateModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kJumpTalentAction = 35;
constexpr int kSaveTalentAction = 4;
constexpr int kJumpPanelZ = 5;
constexpr int kJumpMenuZ = 25;
constexpr int kJumpHudZ = 23;
constexpr int kJumpAdviceZ = 102;
constexpr float kJumpIconScale = 0.6f;
// Room kept free at either end of a button's face.
constexpr float kJumpCaptionMargin = 24;

// A particle effect of the screen: removed when done, relative, scaled.
engine::CCParticleSystemQuad* gateJumpParticle(const char* plist, float scale) {
    // A null from create is handed on to the caller, so a caller tests the result before placing
    // it.
    engine::CCParticleSystemQuad* effect = engine::CCParticleSystemQuad::create(plist);
    if (effect != nullptr) {
        effect->setAutoRemoveOnFinish(true);
        effect->setPositionType(engine::kCCPositionTypeRelative);
        effect->setScale(scale);
    }
    return effect;
}

// The words of a button centred on its face, shrunk to stay clear of its
// rounded ends when they are wider.
void fitJumpCaption(engine::CCSprite* caption, const CCSize& face) {
    // With a face 200 wide the room is 200 - 2 * 24 = 152, so a caption 190 wide is scaled to 0.8.
    // A caption that already fits keeps its scale and is not enlarged.
    caption->setPosition(CCPoint(face.width / 2, face.height / 2));
    const float room = face.width - 2 * kJumpCaptionMargin;
    const float width = caption->getContentSize().width;
    if (width > room && width > 0) {
        caption->setScale(room / width);
    }
}

}  // namespace

// ---- Creation

KVGateJump* KVGateJump::create(int direction, KVRegionMap* regionMap) {
    auto* jump = new KVGateJump();
    // A failed init deletes the object at once, so the destructor must cope with one that is only
    // partly built. On success the screen is autoreleased, and a caller who wants to keep it has
    // to retain it or add it to a parent.
    if (!jump->init(direction, regionMap)) {
        delete jump;
        return nullptr;
    }
    jump->autorelease();
    return jump;
}

engine::CCNode* KVGateJump::make(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? create(args.id, args.regionMap) : nullptr;
}

bool KVGateJump::init(int direction, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    // Set before readGate, which asks the controller for the current quadrant.
    controller = regionMap;
    adoptGameState(regionMap);
    spineManager = KVSpineManager::create();
    // Balanced by the release in the destructor, which also runs when readGate fails just below.
    spineManager->retain();
    if (!readGate(direction)) {
        return false;
    }
    addBackdrop();
    addShip();
    addVortex();
    std::map<int, std::string> keys;
    for (int option : {6007, 6008, 6009, 6011, 6044}) {
        keys[option] = controller->shortcutName(option);
    }
    addFloatingNav(keys, true, true, controller->isOrbitOpen(), menu_selector(KVGateJump::onShipStatus),
                   menu_selector(KVLayer::navigateBackWithTap), menu_selector(KVLayer::returnToOrbitScene));
    addHud();
    barkBox = KVBarkBox::create(3, controller);
    if (barkBox != nullptr) {
        addChildWithZ(barkBox, kJumpAdviceZ);
    }
    // The order matters: addBriefing may set emergency, and addJumpButton reads it to choose its
    // caption and hover text.
    addBriefing();
    addJumpButton();
    return true;
}

KVGateJump::~KVGateJump() {
    // These four are the references the screen holds itself. The HUD, bark box and skeleton belong
    // to the node tree as children, and the controller was never retained, so releasing any of
    // them here would be one release too many. Null entries occur when init stopped early.
    for (engine::CCObject* held :
         std::initializer_list<engine::CCObject*>{gate, arrivalGate, destinationQuadrant, spineManager}) {
        if (held != nullptr) {
            held->release();
        }
    }
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    // Either Spacebox picture may have been the backdrop, so both names are dropped from the
    // texture cache along with the ship's picture.
    for (const char* file : {"tiles/Spacebox_0.jpg", "tiles/Spacebox_1.jpg", "sprites/ship_approach.png"}) {
        textures->removeTextureForKey(file);
    }
}

// The new row is retained before the old one is released. If the same row is passed in again, the
// reverse order could free it while it is still being stored. Null is accepted and simply clears
// the field.
void KVGateJump::setGate(KVEMapGateModel* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (gate != nullptr) {
        gate->release();
    }
    gate = value;
}

// Keeps the retain-then-release order of setGate, for the same reason.
void KVGateJump::setArrivalGate(KVERegionMapGateModel* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (arrivalGate != nullptr) {
        arrivalGate->release();
    }
    arrivalGate = value;
}

void KVGateJump::setDestinationQuadrant(KVEMapQuadrantModel* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (destinationQuadrant != nullptr) {
        destinationQuadrant->release();
    }
    destinationQuadrant = value;
}

// Gives 0 when there is no current region, which makes addBackdrop pick Spacebox_0.
int KVGateJump::currentRegionId() {
    KVERegionModel* region = controller->getCurrentRegion();
    return region != nullptr ? region->getId() : 0;
}

// The gate of the current quadrant in that direction and what lies beyond.
bool KVGateJump::readGate(int direction) {
    KWGGameDb* gameDb = getGameDb();
    const int here = controller->getCurrentQuadrant()->getId();
    setGate(gameDb->readMapGateByDirection(here, direction));
    // A lookup that finds nothing is recognised by id -1, here and for the two rows read below.
    if (gate->getId() == -1) {
        return false;
    }
    int far = 0;
    int farDirection = 0;
    // A gate row joins two quadrants, and the current one may be stored on either side. For a gate
    // joining quadrant 4 (direction 1) to quadrant 9 (direction 3), a ship in 9 gets far = 4 and
    // farDirection = 1. A row that names the current quadrant on neither side is refused.
    if (gate->getQuadrant1_id() == here) {
        far = gate->getQuadrant2_id();
        farDirection = gate->getQuadrant2_dir();
    } else if (gate->getQuadrant2_id() == here) {
        far = gate->getQuadrant1_id();
        farDirection = gate->getQuadrant1_dir();
    } else {
        return false;
    }
    setDestinationQuadrant(gameDb->readMapQuadrant(far));
    if (destinationQuadrant->getId() == -1) {
        return false;
    }
    // The arrival gate is looked up in the far quadrant's region by the direction the gate has on
    // that side, not by the direction the ship left in. Without it the ship would have no place to
    // arrive, so the whole screen is refused.
    setArrivalGate(gameDb->readRegionMapGate(destinationQuadrant->getRegionId(), farDirection));
    return arrivalGate->getId() != -1;
}

void KVGateJump::addBackdrop() {
    const CCSize size = getContentSize();
    // The picture follows the parity of the region id: region 7 gives 7 % 2 = 1 and so Spacebox_1.
    // It lies at depth -1, below the stars at 0, the vortex at 1, the gate glow at 2 and the ship
    // at 3.
    const std::string picture = rowFormat("tiles/Spacebox_%d.jpg", currentRegionId() % 2);
    addCoverBackground(size, this, picture.c_str(), -1);
    if (engine::CCParticleSystemQuad* stars = gateJumpParticle("peffs/peff_kickstarter_starfield.plist", 5)) {
        stars->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChildWithZ(stars, 0);
    }
}

void KVGateJump::addShip() {
    KVMapShipSprite* ship = controller->getShipSprite();
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // Any damage at all to a component of type 3 is enough. The flag is settled before the
        // skeleton is loaded, because attachFlames reads it when the animation reports its setup
        // as complete.
        if (compartment->getComponentType() == 3 && compartment->getComponentDamage() != 0) {
            redFlames = true;
        }
    }
    skeleton = spineManager->loadSkeleton("sprites/ship_approach.json", "sprites/ship_approach.txt");
    // Without a skeleton the screen still opens, only with no ship. attachFlames and fireLines use
    // the skeleton unchecked, which holds because they are reached only through the listener
    // registered on it below.
    if (skeleton == nullptr) {
        return;
    }
    const std::string skin = ship->getShipType()->getSkinName();
    skeleton->setScale(1);
    // The ship type's skin is set after the shared one, so it is the skin in force. The return to
    // the setup pose follows both, so that the slots take their attachments from the final skin.
    skeleton->setSkin("Universal");
    skeleton->setSkin(skin.c_str());
    skeleton->setPosition(CCPoint(360, 260));
    skeleton->setToSetupPose();
    // The animation's name is built from the skin: a skin called "Scout" would need an animation
    // "Setup Scout". It plays once and does not loop.
    skeleton->setAnimation(0, rowFormat("Setup %s", skin.c_str()).c_str(), false);
    skeleton->setEventListener([this](int track, spine::spEvent* event) { onSkeletonEvent(track, event); });
    addChildWithZ(skeleton, 3);
}

void KVGateJump::addVortex() {
    const CCSize size = getContentSize();
    engine::CCNode* holder = engine::CCNode::create();
    addChildWithZ(holder, 1);
    // The holder and the warp point are set whether or not the vortex picture is found, since
    // fireLines adds its streaks to the one and aims them at the other. On a screen of 1000 by 800
    // the point is (650, 600).
    batchNode = holder;
    warpPoint = CCPoint(0.65f * size.width, 0.75f * size.height);
    engine::CCSprite* vortex = engine::CCSprite::createWithSpriteFrameName("frame_hyperwarp_0028.png");
    if (vortex != nullptr) {
        engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
        engine::CCAnimation* animation = engine::CCAnimation::create();
        // A frame missing from the cache is skipped, which shortens the animation but does not
        // stop it.
        auto addFrame = [&](int number) {
            if (engine::CCSpriteFrame* frame =
                    frames->spriteFrameByName(rowFormat("frame_hyperwarp_00%d.png", number).c_str())) {
                animation->addSpriteFrame(frame);
            }
        };
        // The frames run up from 29 to 70 and back down from 69 to 30. Leaving both end frames out
        // of the way back keeps them from showing twice in a row when the loop turns. That makes
        // 42 + 40 = 82 frames at 0.25 seconds, or 20.5 seconds a cycle.
        for (int number = 29; number <= 70; ++number) {
            addFrame(number);
        }
        for (int number = 69; number >= 30; --number) {
            addFrame(number);
        }
        animation->setDelayPerUnit(0.25f);
        vortex->runAction(engine::CCRepeatForever::create(engine::CCAnimate::create(animation)));
        vortex->setRotation(static_cast<float>(randomBelow(360)));
        // A slow turn of about two degrees a second. Each round goes 365 degrees, so it ends 5
        // degrees past where it began and the picture does not repeat exactly.
        vortex->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(180.0f, 365.0f)));
        vortex->setAnchorPoint(CCPoint(0.5f, 0.5f));
        vortex->setPosition(warpPoint);
        vortex->setScale(4);
        holder->addChildKeepZ(vortex);
    }
    if (engine::CCParticleSystemQuad* gateGlow = gateJumpParticle("peffs/peffect_kvx_hyperwarp_gate1.plist", 0.6f)) {
        gateGlow->setPosition(warpPoint);
        addChildWithZ(gateGlow, 2);
    }
}

void KVGateJump::addHud() {
    hud = KVRegionMapHudEverywhere::create();
    if (hud == nullptr) {
        return;
    }
    hud->setRegionMap(controller);
    // The standing in the header is the one with the faction of the quadrant the ship is leaving,
    // not of the destination.
    const int faction = controller->getCurrentQuadrant()->getFactionId();
    // buildHeader returns the value that buildStatusBar takes, so the header has to be built
    // first.
    const int left = hud->buildHeader(6, gate->getName(), getGameData()->getTurn(),
                                      controller->getCharacterRank(faction)->getRep(), gate->getDanger(), faction);
    hud->setLayoutMode(1);
    hud->buildStatusBar(left);
    hud->buildCreditTray(0, getGameData()->getMoney());
    hud->refreshAll();
    addChildWithZ(hud, kJumpHudZ);
}

// ---- Panels

void KVGateJump::addRow(KVELinearLayer* layout, const std::string& text, const char* icon, const char* font,
                        float width, std::vector<std::string>& texts) {
    // The text is recorded as the row is made, so the list keeps the order in which the rows were
    // added.
    texts.push_back(text);
    engine::CCNode* row = engine::CCNode::create();
    float left = 0;
    float height = 0;
    engine::CCSprite* picture = nullptr;
    // When the icon is null or its frame is not loaded, left stays 0 and the words take the full
    // width.
    if (icon != nullptr && engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(icon) != nullptr) {
        picture = engine::CCSprite::createWithSpriteFrameName(icon);
        const float side = 40;
        // Scaled by the longer side so that the icon fits a square of 40: a picture of 80 by 50 is
        // halved to 40 by 25.
        picture->setScale(side / std::max(picture->getContentSize().width, picture->getContentSize().height));
        picture->setAnchorPoint(CCPoint(0, 0.5f));
        left = side + 10;
        height = side;
        row->addChildKeepZ(picture);
    }
    // The words wrap in what the icon leaves over: a row 440 wide with an icon gives them 390.
    engine::CCLabelBMFont* words = label(text.c_str(), -1, font, width - left);
    words->setAnchorPoint(CCPoint(0, 0.5f));
    // The taller of icon and wrapped text sets the row's height, and both are centred on its half.
    // Text 64 high beside the icon makes a row of 64 with both at 32.
    height = std::max(height, words->getContentSize().height);
    words->setPosition(CCPoint(left, height / 2));
    if (picture != nullptr) {
        picture->setPosition(CCPoint(0, height / 2));
    }
    row->addChildKeepZ(words);
    // A plain node has no size of its own, so the row is given one before it is handed to the
    // layout.
    row->setContentSize(CCSize(width, height));
    layout->addNode(row);
}

// Collects the warnings first, then words the main line and the duration from the result. Only too
// weak a drive or too little fuel makes the jump an emergency; the storm and navigator rows are
// plain warnings. Nothing here sets emergency back to false, so a value set beforehand stands.
void KVGateJump::addBriefing() {
    KVMapShipSprite* ship = controller->getShipSprite();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    KVEGameShipModel* row = ship->getShip();
    const float width = getContentSize().width;
    // Half the screen, at most 700. A screen 1200 wide gives base 600, text 440 wide and, in
    // showPanel, a panel of 500.
    const float base = std::min(width / 2, 700.0f);
    const float text = base - 160;
    const char* white = kKWGFontSmallWhite;
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setSpacing(5);
    briefingTexts.clear();
    if (controller->getQuadrantRumorType() == 6) {
        addRow(
            layout,
            rowFormat("The quadrant-wide radiation storm affecting %s greatly increases the risk of Hyperwarp travel.",
                      controller->getCurrentQuadrant()->getName().c_str()),
            "icon_prop_danger.png", white, text, briefingTexts);
    }
    if (ship->getShipJobSkills()->getSkNavigation() < summary->getSkNavigation()) {
        addRow(layout, "We are understaffed in skilled Navigators. This jump will be risky!",
               "ui_hud_warning_navigation.png", white, text, briefingTexts);
    }
    // A drive mass equal to the ship's mass is enough. Below that the wording depends on the drive
    // alone: 4000 against a ship of 5000 names both figures, while 1500 is put down to damage. The
    // doubled percent sign prints as one.
    if (summary->getDriveMass() < summary->getMass()) {
        const std::string drive =
            summary->getDriveMass() > 2000
                ? rowFormat(
                      "Our Hyperwarp Drive is not powerful enough to safely jump our ship's current Mass (%d Drive "
                      "Mass and %d Ship Mass.)",
                      summary->getDriveMass(), summary->getMass())
                : rowFormat(
                      "Our Hyperwarp Drive is so damaged that it is not capable of powering a safe hyperwarp "
                      "jump (above 60%% Dmg).");
        addRow(layout, drive, "ui_hud_warning_comps.png", white, text, briefingTexts);
        emergency = true;
    }
    // Fuel exactly equal to the jump cost still counts as enough.
    if (row->getFuel() < summary->getJumpCost()) {
        addRow(layout, "We lack the Water-Fuel required for safe hyperwarp jump.", nullptr, white, text, briefingTexts);
        emergency = true;
    }
    if (emergency) {
        addRow(layout,
               rowFormat("We are about to make an EMERGENCY hyperwarp jump along %s to %s.", gate->getName().c_str(),
                         destinationQuadrant->getName().c_str()),
               "ui_hud_warning_hyper_notok.png", white, text, briefingTexts);
        addRow(layout,
               "Such a jump will risk damage to both ship and crew as well as taking much longer than the usual.",
               "icon_prop_danger.png", white, text, briefingTexts);
    } else {
        addRow(layout,
               rowFormat("We are about to hyperwarp jump along %s headed to %s.", gate->getName().c_str(),
                         destinationQuadrant->getName().c_str()),
               "ui_hud_warning_hyper_ok.png", white, text, briefingTexts);
        // Talents are listed only for a normal jump. Just the existence of a usable talent is
        // tested, with id -1 meaning none, so the row does not say whose it is.
        const int turn = getGameData()->getTurn();
        if (getGameDb()->readTalentUsableRandom(turn, kJumpTalentAction, row->getId())->getId() != -1) {
            addRow(layout, "A Hyperwarp Jump Talent is at the ready.", "icon_prop_trait.png", white, text,
                   briefingTexts);
        }
        if (getGameDb()->readTalentUsableRandom(turn, kSaveTalentAction, row->getId())->getId() != -1) {
            addRow(layout, "A Navigation Skill Save Talent is at the ready.", "icon_prop_navigation.png", white, text,
                   briefingTexts);
        }
    }
    if (engine::CCSprite* spacer = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png")) {
        layout->addNode(spacer);
    }
    // Uses the same comparison as the warning above, so the two agree. With a cost of 12, a tank
    // of 30 reads "Uses 12 of 30 Fuel" and a tank of 10 reads "Not Enough Fuel (12)".
    const std::string fuel = row->getFuel() < summary->getJumpCost()
                                 ? rowFormat("Not Enough Fuel (%d)", summary->getJumpCost())
                                 : rowFormat("Uses %d of %d Fuel", summary->getJumpCost(), row->getFuel());
    // An emergency jump is announced at five times the gate's length: a length of 6 is shown as
    // the duration of 30 turns.
    const std::string duration =
        rowFormat("Duration %s", formatDuration(gate->getLength() * (emergency ? 5 : 1), false));
    const std::string danger = rowFormat("Danger %d", gate->getDanger());
    engine::CCNode* facts = engine::CCNode::create();
    // The facts are placed by hand inside a node of fixed size. For a text width of 440 they start
    // at x 20, 160 and 320, with the middle one set lower so that neighbours have more room.
    facts->setContentSize(CCSize(text, 100));
    addIconLabel(fuel, 1, "icon_prop_fuel.png", facts, CCPoint(20, 60), true, kJumpIconScale);
    addIconLabel(duration, 3, "icon_prop_duration.png", facts, CCPoint(text / 2 - 60, 20), true, kJumpIconScale);
    addIconLabel(danger, 5, "icon_prop_danger.png", facts, CCPoint(text - 120, 60), true, kJumpIconScale);
    briefingTexts.insert(briefingTexts.end(), {fuel, duration, danger});
    layout->addNode(facts);
    // Comes last because showPanel measures the finished layout to size the frame.
    showPanel(layout, base, "HYPERWARP JUMP");
}

// The panel around a layout of rows: framed, titled and placed at the foot.
void KVGateJump::showPanel(KVELinearLayer* layout, float base, const char* title) {
    // Any panel already shown under this tag is taken away first, so a new one replaces it and
    // does not lie on top.
    removeChildByTag(kGateJumpPanelTag, true);
    const CCSize size = getContentSize();
    const float panelWidth = base - 100;
    const float layoutHeight = static_cast<float>(layout->getTotalHeight());
    // The rows get 75 extra for title and margins, within limits. On a screen 768 high, rows of
    // 300 give 375, rows of 30 give the minimum of 132, and rows of 700 are held to 668. The
    // minimum is applied last and wins on a very low screen.
    const float height = std::max(132.0f, std::min(layoutHeight + 75, size.height - 100));
    engine::extension::CCScale9Sprite* panel = frameWithInsets("ui_hoverbox_1.png", engine::CCRect(98, 99, 10, 2));
    // If the frame picture cannot be made, a plain node takes its place, so the rows and title are
    // still shown.
    engine::CCNode* holder = panel != nullptr ? static_cast<engine::CCNode*>(panel) : engine::CCNode::create();
    holder->setContentSize(CCSize(panelWidth, height));
    holder->setAnchorPoint(CCPoint(0.5f, 0));
    // The anchor is the middle of the lower edge. In the compact layout the panel's right edge
    // therefore meets the screen's right edge; otherwise the panel is centred.
    holder->setPosition(isCompactLayout(-1) ? CCPoint(size.width - panelWidth / 2, 124) : CCPoint(size.width / 2, 82));
    // Rows of 300 put the layout at 320 in a panel of 375, which leaves 55 above it for the title.
    // Layouts of 50 or less sit at a fixed 70, to suit the minimum panel height.
    layout->setPosition(CCPoint(20, layoutHeight > 50 ? layoutHeight + 20 : 70));
    holder->addChildKeepZ(layout);
    engine::CCLabelBMFont* heading = label(title, -1, kKVFontBodyYellow, 0);
    heading->setAnchorPoint(CCPoint(0.5f, 1));
    heading->setPosition(CCPoint(panelWidth / 2, height - 16));
    holder->addChildKeepZ(heading);
    addChild(holder, kJumpPanelZ, kGateJumpPanelTag);
}

void KVGateJump::addButton(const char* captionPrefix, const std::string& title, const std::string& text,
                           engine::SEL_MenuHandler selector) {
    // The earlier menu is removed by its tag, so two buttons cannot be live at once.
    removeChildByTag(kGateJumpMenuTag, true);
    const CCSize size = getContentSize();
    if (engine::extension::CCScale9Sprite* backer =
            frameWithInsets("main_hud_stack_bg_small_side.png", engine::CCRect(84, 50, 5, 5))) {
        backer->setContentSize(CCSize(300, 100));
        backer->setAnchorPoint(CCPoint(0.5f, 0));
        backer->setPosition(CCPoint(size.width / 2, -8));
        addChildWithZ(backer, kJumpMenuZ - 1);
    }
    // The hover box gets the title, the text and the name of the travel shortcut, the same option
    // that keyReleased answers to.
    engine::CCMenuItemSprite* button = menuButtonWithHover("btn_minigameblue3", this, selector, title, text,
                                                           controller->shortcutName(kLinkTravel), this);
    if (button == nullptr) {
        return;
    }
    // The caption is a picture laid on each face, since the words differ between the two states:
    // "btn_text_jump" leads to "btn_text_jump_normal.png" and "btn_text_jump_pressed.png". If a
    // frame is not loaded, that face stays without words but the button still works.
    for (engine::CCNode* image : {button->getNormalImage(), button->getSelectedImage()}) {
        const bool pressed = image == button->getSelectedImage();
        const std::string frame = std::string(captionPrefix) + (pressed ? "_pressed.png" : "_normal.png");
        if (image != nullptr &&
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str())) {
            engine::CCSprite* caption = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
            fitJumpCaption(caption, image->getContentSize());
            image->addChildKeepZ(caption);
        }
    }
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setPosition(CCPoint(size.width / 2, 59));
    addChild(menu, kJumpMenuZ, kGateJumpMenuTag);
}

// Only the caption and hover text differ between the two cases. Both buttons call the same
// handler.
void KVGateJump::addJumpButton() {
    if (emergency) {
        addButton("btn_text_emergencyjump", "Emergency Jump",
                  "Engage our hyperwarp in an extremely dangerous maneuver to travel to our destination quadrant",
                  menu_selector(KVGateJump::onJumpButton));
    } else {
        addButton("btn_text_jump", "Hyperwarp Jump",
                  "Engage our hyperwarp drive and travel to our destination quadrant",
                  menu_selector(KVGateJump::onJumpButton));
    }
}

// ---- Input

void KVGateJump::onJumpButton(engine::CCObject*) {
    performJump();
}

void KVGateJump::onContinue(engine::CCObject*) {
    // Input is switched off before leaving, so that a second tap during the transition does not
    // navigate back again.
    setInputEnabled(false);
    navigateBack(false);
}

void KVGateJump::onShipStatus(engine::CCObject*) {
    controller->openStatusScreen();
}

void KVGateJump::keyReleased(int keyCode) {
    // The key is first turned into a shortcut option by the controller, so this switch deals in
    // actions and not in key codes.
    switch (controller->shortcutOption(keyCode)) {
    case kLinkTravel:
        // One key serves both stages: it jumps while the jump is unresolved and continues
        // afterwards.
        if (jumped) {
            onContinue(nullptr);
        } else {
            performJump();
        }
        break;
    case kLinkCargo:
        // The screen can run without a HUD when its creation failed in addHud, and then this key
        // does nothing.
        if (hud != nullptr) {
            hud->openCargoList();
        }
        break;
    case kLinkShipStatus:
        controller->openStatusScreen();
        break;
    case kLinkMap:
        returnToRootScene(nullptr);
        break;
    default:
        break;
    }
}

// Leaves the screen whether or not the jump has been made.
void KVGateJump::keyBackClicked() {
    navigateBack(false);
}

void KVGateJump::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Input is turned on only when the transition has ended, after the base class has done its
    // part.
    setInputEnabled(true);
}

// ---- Effects of the ship's skeleton

void KVGateJump::onSkeletonEvent(int, spine::spEvent* event) {
    if (event == nullptr || event->data == nullptr) {
        return;
    }
    // These names must match the events in the skeleton's data exactly; an event with another name
    // is ignored. The number carried by "Fire Lines" is passed on as the strength of the burst.
    if (event->data->name == "Setup Complete") {
        attachFlames();
    } else if (event->data->name == "Fire Lines") {
        fireLines(event->intValue);
    }
}

void KVGateJump::attachFlames() {
    const char* plist = redFlames ? "peffs/peff_engine_red.plist" : "peffs/peff_engine_blue.plist";
    const struct {
        const char* bone;
        int tag;
    } engines[] = {{"Engine", kGateJumpFlameTag}, {"Engine 2", kGateJumpSecondFlameTag}};
    for (const auto& place : engines) {
        spine::spBone* bone = skeleton->findBone(place.bone);
        // A second engine whose bone lies exactly at the origin is taken as not present on this
        // ship. The first engine is skipped only when its bone is missing.
        if (bone == nullptr || (place.tag == kGateJumpSecondFlameTag && bone->worldX == 0 && bone->worldY == 0)) {
            continue;
        }
        // Clears the flame left by an earlier event, so a repeated setup does not stack flames on
        // one engine.
        skeleton->removeChildByTag(place.tag, true);
        if (engine::CCParticleSystemQuad* flame = gateJumpParticle(plist, 1)) {
            flame->setRotation(-135);
            flame->setAnchorPoint(CCPoint(0, 1));
            // The flame grows or shrinks with its bone: a bone scaled to 0.5 halves it. As a child
            // of the skeleton it also follows the ship's own movement and scale.
            flame->setScale(flame->getScale() * bone->scaleX);
            flame->setPosition(CCPoint(bone->x, bone->y));
            skeleton->addChild(flame, 1, place.tag);
        }
    }
}

void KVGateJump::fireLines(int burst) {
    spine::spBone* bone = skeleton->findBone("bone2");
    if (bone == nullptr) {
        return;
    }
    // The streaks are not children of the skeleton, so the bone's place is converted to the
    // screen's coordinates. With the skeleton at (360, 260) and scale 1, a bone at world (100, 50)
    // gives (460, 310).
    const CCPoint b(skeleton->getPositionX() + bone->worldX * skeleton->getScaleX(),
                    skeleton->getPositionY() + bone->worldY * skeleton->getScaleY());
    // The burst effect needs a strength of at least 1; the streaks below are fired for every
    // value.
    if (burst >= 1) {
        if (engine::CCParticleSystemQuad* effect = gateJumpParticle("peffs/peffect_kvx_hyperwarp_burst1.plist", 1)) {
            effect->setPosition(b);
            addChildWithZ(effect, 2);
        }
    }
    const float dx = b.x - warpPoint.x;
    const float dy = b.y - warpPoint.y;
    // The streaks' length grows with the distance to the vortex. A distance of 460 gives 460 / 23
    // = 20 and then 10, and each streak is stretched to 10 plus a random part drawn with 10 as its
    // bound. The division by 2 is done on whole numbers, so an odd value is rounded down.
    const int f = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 23) / 2;
    for (int i = 0; i < 15; ++i) {
        engine::CCSprite* streak =
            engine::CCSprite::createWithSpriteFrameName(randomCoin() ? "hwjump_stars1.png" : "hwjump_stars2.png");
        // The numbers are drawn before the null test, so a missing picture does not change how
        // many are drawn.
        const int k = randomFrom1(100);
        const int j = randomFrom1(5);
        const int j2 = randomFrom1(5);
        const bool up = randomCoin();
        if (streak == nullptr) {
            continue;
        }
        // The streaks start along a diagonal through the bone, to the upper left or the lower
        // right, and j and j2 keep them from forming one straight line. With k = 60, j = 2 and j2
        // = 5 the upper one starts 58 to the left and 55 above.
        const CCPoint at = up ? CCPoint(b.x - static_cast<float>(k - j), b.y + static_cast<float>(k - j2))
                              : CCPoint(b.x + static_cast<float>(k - j), b.y - static_cast<float>(k - j2));
        streak->setPosition(at);
        streak->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // Turns the streak onto its line to the vortex. atan2 gives radians counted anticlockwise
        // while the node's rotation is in degrees clockwise, hence the factor and the minus: a
        // start equally far right of and above the vortex gives -45.
        streak->setRotation(-std::atan2(at.y - warpPoint.y, at.x - warpPoint.x) * 180.0f / static_cast<float>(M_PI));
        const float stretch = static_cast<float>(f + randomFrom1(f));
        // The three actions run together. The move and the stretch take 0.3 seconds, but the
        // streak removes itself after 0.2, so it vanishes about two thirds of the way, already
        // thinned by the shrinking height. The closing null ends the argument list.
        streak->runAction(engine::CCSpawn::create(
            engine::CCMoveTo::create(0.3f, warpPoint), engine::CCScaleTo::createXY(0.3f, stretch, 0.0f),
            engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.2f),
                                                     engine::CCRemoveSelf::create(true)),
            nullptr));
        batchNode->addChildKeepZ(streak);
    }
}
