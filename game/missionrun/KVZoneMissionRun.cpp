// The mission run's creation, step description, entry and exit, keys, the
// end panel's buttons, result lines and the step's story blocks. The orders
// are in KVZoneMissionRunCommands.cpp, the information tabs and end panel in
// KVZoneMissionRunPanes.cpp, the skill save in KVZoneMissionRunSave.cpp,
// the resolution in KVZoneMissionRunResolve.cpp and its outcomes in the
// files named after them.
#include "game/missionrun/KVZoneMissionRun.h"

#include <algorithm>
#include <vector>

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryNames.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/base/SceneFade.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kRunHudZ = 23;
constexpr float kRunFooterLeft = 250;
constexpr int kRunRowHeight = 140;
// The description, the warning and the payment line all carry this tag, so a lookup by tag cannot
// tell the three apart.
constexpr int kRunDescriptionTag = 6640;
constexpr int kRunCargoShortcut = 6009;
constexpr float kRunLeaveFade = 0.2f;
// The tallest a result icon is drawn: taller pictures are scaled down to it, smaller ones keep
// their size.
constexpr float kRunIconHeight = 50;
const char* const kRunDefaultIcon = "icon_prop_dot.png";
const char* const kRunDescriptionFont = "fonts/kvx_body_small_white.fnt";
const char* const kRunWarningFont = "fonts/font_body_red.fnt";
const char* const kRunPaymentFont = "fonts/kvx_body_yellow.fnt";
const char* const kRunSheet = "sheets/combatbatch.plist";

// The state row whose status gives the faction of a built-in contact listed with a negative
// faction id.
constexpr int kRunStoryFactionState = KVServiceStoryFlags::kExMercenaryFaction;

KVEGenericTableItem* runTab(const char* title, const char* text, const char* icon, int tab) {
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setTitle(title);
    item->setText(text);
    item->setImageName(icon);
    item->setItemId(tab);
    return item;
}

// The sentence a segment type adds to the step's title.
std::string runSegmentSentence(int segmentType, const std::string& segmentDesc, const std::string& itemName,
                               bool hasItem) {
    // Every non-empty sentence begins with a space because it is appended straight to the step's
    // title. Types 3, 5 and 7 name the mission's item and fall back to general words when its row
    // is missing. Type 6 is worded in showStepDescription, since its sentence goes before the
    // title; passed in here it would give the warning text.
    switch (segmentType) {
    case 1:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return "";
    case 2:
        return rowFormat(" We are here to retrieve the %s.", segmentDesc.c_str());
    case 3:
        return hasItem ? rowFormat(" We are here to deliver the %s.", itemName.c_str())
                       : " We are here to deliver a package.";
    case 4:
        return rowFormat(" We are here to take custody of a prisoner, one %s.", segmentDesc.c_str());
    case 5:
        return hasItem ? rowFormat(" We are here to discharge the prisoner, %s, from our ship.", itemName.c_str())
                       : " We are here to discharge the prisoner from our ship.";
    case 7:
        return hasItem ? rowFormat(" We are here to escort %s to this destination.", itemName.c_str())
                       : " We are here to escort our ship's passenger to this destination.";
    default:
        return " WARNING: Unable to describe this segment type.";
    }
}

// Puts a new object into a retained field and lets go of the old one; null clears the field. The
// new value is retained before the old is released, so storing the object the field already holds
// cannot destroy it on the way.
template <class T>
void runHold(T*& field, T* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (field != nullptr) {
        field->release();
    }
    field = value;
}

}  // namespace

// The screen is returned autoreleased, so a caller must add it to a scene or retain it to keep it.
// When init fails the object is deleted here, and the destructor copes with that because fields
// not yet filled are still null.
KVZoneMissionRun* KVZoneMissionRun::create(int zoneId, int missionStepId, KVRegionMap* map) {
    auto* screen = new KVZoneMissionRun();
    if (!screen->init(zoneId, missionStepId, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Releases what runHold retained. A new field filled through runHold must join this list, or its
// object leaks.
KVZoneMissionRun::~KVZoneMissionRun() {
    for (engine::CCObject* held :
         std::vector<engine::CCObject*>{resultIcons, resultLines, zone, zoneFactionRank, missionStep, missionSegment,
                                        mission, contact, localContact, missionItem}) {
        if (held != nullptr) {
            held->release();
        }
    }
}

void KVZoneMissionRun::setLocalContact(KVEGameContactModel* value) {
    runHold(localContact, value);
}

// The order matters: the map is stored before the rows are read, the rows before the contact and
// the overdue check, which need the mission, and the tray is added before its footer is stretched.
bool KVZoneMissionRun::init(int zoneId, int missionStepId, KVRegionMap* map) {
    if (!engine::CCLayer::init() || map == nullptr) {
        return false;
    }
    // Result icons are made later by frame name, so the sheet's frames are registered first.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kRunSheet);
    regionMap = map;
    adoptGameState(map);
    const engine::CCSize& size = getContentSize();
    setMapTile(engine::CCPoint(size.width, size.height));
    runHold(resultIcons, engine::CCArray::create());
    runHold(resultLines, engine::CCArray::create());
    readStepRows(zoneId, missionStepId);
    readContact();
    const int turn = getGameData()->getTurn();
    // A late mission loses half its payment at once and one percent more for every full 10 turns,
    // up to 25. With end turn 300, turn 301 gives 0.50, turn 345 gives 45 / 10 = 4 and so 0.46,
    // and from turn 550 on the factor stays at 0.25. On the end turn itself the payment is still
    // whole.
    if (mission->getEndTurn() < turn) {
        const int weeksOverdue = (turn - mission->getEndTurn()) / 10;
        paymentFactor = 1 - (50 + std::min(weeksOverdue, 25)) / 100.0;
    }
    addTabs();
    initCommandList(rowFormat("ATTEMPT MISSION: %s", mission->getMissionTitle().c_str()));
    setResultLineWidth(static_cast<int>(getInnerSize().width) - 20);
    addHud();
    // An approach's text may take three lines above its test line.
    setRowHeight(kRunRowHeight);
    buildCommands();
    stretchHudFooter();
    return true;
}

// Each read takes its id from an earlier one: the zone gives the faction for the rank, and the
// step gives the ids of its segment and mission.
void KVZoneMissionRun::readStepRows(int zoneId, int missionStepId) {
    KWGGameDb* gameDb = getGameDb();
    runHold(zone, gameDb->readMapZone(zoneId));
    runHold(zoneFactionRank, regionMap->getCharacterRank(zone->getFactionId()));
    runHold(missionStep, gameDb->readGameMissionStep(missionStepId));
    runHold(missionSegment, gameDb->readGameMissionSegment(missionStep->getMissionSegmentId()));
    runHold(mission, gameDb->readGameMission(missionStep->getMissionId()));
}

// Contact ids from 0 up are rows of the save and get their traits read as well. A negative id has
// no row, so a contact is put together in memory, with map zone -1, and its name, title and
// faction are filled in when the id is a built-in one. Either way the field is set, which
// blockCanRun relies on.
void KVZoneMissionRun::readContact() {
    const int contactId = mission->getContactId();
    if (contactId >= 0) {
        KVEGameContactModel* known = getGameDb()->readGameContact(contactId);
        known->setTraits(getGameDb()->readGameContactTraits(known->getId(), 0));
        runHold(contact, known);
        return;
    }
    KVEGameContactModel* story = KVEGameContactModel::create();
    story->setId(contactId);
    story->setMapZoneId(-1);
    if (const KVStoryNames::BuiltInContact* builtIn = KVStoryNames::builtInContact(contactId)) {
        story->setDisplayName(builtIn->name);
        story->setTypeName(builtIn->title);
        int faction = builtIn->factionId;
        // A negative faction means that the story decides it: the status of the state row is
        // taken, or faction 0 while that row does not exist.
        if (faction < 0) {
            KVEGameStateModel* state = getGameDb()->readGameState(kRunStoryFactionState);
            faction = state->getId() != -1 ? state->getStateStatus() : 0;
        }
        story->setFactionId(faction);
    }
    runHold(contact, story);
}

void KVZoneMissionRun::addTabs() {
    engine::CCArray* tabs = engine::CCArray::create();
    tabs->addObject(
        runTab("Give Orders", "Exactly how to carry out our risky mission is up to you, Captain", "btn_tab_orders", 1));
    tabs->addObject(runTab("Reputation and Contacts", "Every action has repercussions", "btn_tab_reputation", 2));
    tabs->addObject(runTab("Rumors and Conflicts", "Political events and rumored happenings may effect your decision",
                           "btn_tab_politics", 3));
    setTabs(tabs);
}

void KVZoneMissionRun::addHud() {
    hudBar = KVRegionMapHudEverywhere::create();
    if (hudBar == nullptr) {
        return;
    }
    hudBar->setRegionMap(regionMap);
    // The run shows only the credit tray: no status bar over the orders.
    hudBar->setLayoutMode(1);
    hudBar->buildCreditTray(0, getGameData()->getMoney());
    addChildWithZ(hudBar, kRunHudZ);
}

// The tray's footer runs from the tray to the screen's right edge.
void KVZoneMissionRun::stretchHudFooter() {
    // Without a tray, its panel or its footer, nothing is stretched. The footer is anchored at its
    // lower left corner, so a window 1280 wide gives it a width of 1030, from 250 to the edge.
    engine::CCNode* panel = hudBar != nullptr ? hudBar->getPanel() : nullptr;
    engine::CCNode* footer = panel != nullptr ? panel->getChildByTag(kKWGTagCreditTrayFooter) : nullptr;
    if (footer == nullptr) return;
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    footer->setContentSize(engine::CCSize(width - kRunFooterLeft, footer->getContentSize().height));
    footer->setAnchorPoint(engine::CCPoint(0, 0));
    footer->setPosition(engine::CCPoint(kRunFooterLeft, 0));
}

// An index past the last line, or an entry that is not a label, reads as an empty text.
std::string KVZoneMissionRun::resultText(unsigned int index) {
    if (resultLines == nullptr || index >= resultLines->count()) {
        return "";
    }
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(resultLines->objectAtIndex(index));
    return label != nullptr ? label->getString() : "";
}

void KVZoneMissionRun::addResultLine(const std::string& text, const std::string& iconFile,
                                     const std::string& fontFile) {
    engine::CCSprite* icon =
        engine::CCSprite::createWithSpriteFrameName(iconFile.empty() ? kRunDefaultIcon : iconFile.c_str());
    // A named icon that yields no sprite falls back to the same dot as an empty name.
    if (icon == nullptr) {
        icon = engine::CCSprite::createWithSpriteFrameName(kRunDefaultIcon);
    }
    // The height check keeps the division from meeting zero. A picture 80 high is scaled by 50 /
    // 80 = 0.625, while one 40 high is held at 1.
    if (icon != nullptr && icon->getContentSize().height > 0) {
        icon->setScale(std::min(kRunIconHeight / icon->getContentSize().height, 1.0f));
    }
    // An empty sprite is added when even the dot is missing, so that an icon and its line keep the
    // same index in the two arrays.
    resultIcons->addObject(icon != nullptr ? static_cast<engine::CCObject*>(icon) : engine::CCSprite::create());
    // The lines read at one size: a gold line takes the gold face of the
    // body's size, not the small one.
    const std::string font = fontFile == kKVFontBodySmallGold ? std::string(kKVFontBodyGold) : fontFile;
    // The line stands 60 points into its row, past the icon, and breaks 10
    // points short of the row's end.
    resultLines->addObject(label(text.c_str(), -1, font.c_str(), static_cast<float>(getResultLineWidth() - 70)));
}

void KVZoneMissionRun::showStepDescription(const std::string& extraText, const std::string& warning) {
    // The first call wins and later ones do nothing, whatever text they bring. A step with words
    // of its own must therefore call this before any general call does.
    if (segmentTextShown) {
        return;
    }
    segmentTextShown = true;
    std::string text = missionStep->getStepTitle();
    // The extra text takes the place of the segment's sentence; the two are not shown together.
    if (!extraText.empty()) {
        text = rowFormat("%s %s", text.c_str(), extraText.c_str());
    } else {
        // The item is read from the save here because missionItem is still null before the first
        // resolution.
        KVEGameMissionItemModel* item = getGameDb()->readGameMissionItem(mission->getId());
        const int type = missionSegment->getSegmentTypeId();
        if (type == 6) {
            text = rowFormat("We are here to welcome a new passenger, the %s, aboard our ship. %s",
                             missionSegment->getSegmentDesc().c_str(), text.c_str());
        } else {
            text +=
                runSegmentSentence(type, missionSegment->getSegmentDesc(), item->getItemName(), item->getId() != -1);
        }
    }
    // A step whose title is cleared starts with the segment's sentence.
    text.erase(0, text.find_first_not_of(' '));
    std::string paymentLine;
    const int payment = missionStep->getPayment();
    // A mission type above 1000 with no payment gets no payment line at all. For other types a
    // payment of 0 says that it is deferred.
    if (mission->getMissionType() <= 1000 || payment != 0) {
        // Cutting to a whole number drops the fraction: a payment of 1001 at factor 0.5 shows 500.
        const int due = static_cast<int>(paymentFactor * payment);
        // The exact comparison holds because the factor keeps its initial 1.0 unless the mission
        // is overdue, and then it is at most 0.5.
        if (payment > 0 && paymentFactor != 1.0) {
            paymentLine = rowFormat("If successful, we are only due %s as we have missed the mission's deadline.",
                                    formatMoney(due));
        } else if (payment > 0) {
            paymentLine = rowFormat("If successful, we are due %s in payment.", formatMoney(due));
        } else {
            paymentLine = "Our payment is deferred until a later step in this mission.";
        }
    }
    engine::CCNode* pane = getOrdersPane();
    const engine::CCSize paneSize = getInnerSize();
    const float width = paneSize.width - 40;
    engine::CCLabelBMFont* description = label(text.c_str(), kRunDescriptionTag, kRunDescriptionFont, width);
    description->setAnchorPoint(engine::CCPoint(0, 1));
    description->setPosition(engine::CCPoint(20, paneSize.height - 8));
    pane->addChildWithZ(description, 2);
    if (!warning.empty()) {
        engine::CCLabelBMFont* caution = label(warning.c_str(), kRunDescriptionTag, kRunWarningFont, width);
        caution->setAnchorPoint(engine::CCPoint(0, 1));
        // The warning follows the real height of the wrapped description. In a pane 400 high with
        // a description of 60, the description's top is at 392 and the warning's at 400 - 8 - 60 -
        // 16 = 316.
        caution->setPosition(engine::CCPoint(20, paneSize.height - 8 - description->getContentSize().height - 16));
        pane->addChildWithZ(caution, 2);
    }
    if (!paymentLine.empty()) {
        engine::CCLabelBMFont* due = label(paymentLine.c_str(), kRunDescriptionTag, kRunPaymentFont, width);
        due->setAnchorPoint(engine::CCPoint(0.5f, 0));
        // The payment line's lower edge has a fixed place, 134 below the pane's top, and does not
        // move with the texts above it.
        due->setPosition(engine::CCPoint(paneSize.width * 0.5f, paneSize.height - 134));
        pane->addChildWithZ(due, 2);
    }
}

// ---- Keys, entry and exit

engine::CCNode* KVZoneMissionRun::getMoreLinesSign() {
    return getTabPane() != nullptr ? getTabPane()->getChildByTag(kMoreLinesSignTag) : nullptr;
}

void KVZoneMissionRun::scrollViewDidScroll(engine::extension::CCScrollView* view) {
    KVLayerCommandList::scrollViewDidScroll(view);
    engine::CCNode* sign = getMoreLinesSign();
    // Scroll views other than the list's own leave the sign alone. It is hidden rather than
    // removed, so scrolling back up can show it again.
    if (sign != nullptr && view == getScrollView()) {
        sign->setVisible(leavesMoreBelow(view));
    }
}

void KVZoneMissionRun::keyReleased(int keyCode) {
    if (regionMap->shortcutOption(keyCode) == kRunCargoShortcut && hudBar != nullptr) {
        hudBar->openCargoList();
        return;
    }
    KVLayerCommandList::keyReleased(keyCode);
}

// Runs on the first entry and again whenever a scene pushed above this one closes; playPreBlock
// and pushBlock also call it directly when a block cannot play. The flags decide which stage is
// due: a deferred end panel, the block before the orders, the orders themselves or a step that
// resolves by itself.
void KVZoneMissionRun::onEnterTransitionDidFinish() {
    KVLayerCommandList::onEnterTransitionDidFinish();
    if (resultDeferred && approachResolved) {
        // Cleared first, so that a later entry does not build the end panel a second time.
        resultDeferred = false;
        showEndPanel();
        // A mission with no steps left keeps its row while the deferred block plays and loses it
        // here, before the game is committed.
        if (getGameDb()->countGameMissionStep(mission->getId()) == 0) {
            getGameDb()->deleteGameMission(mission->getId());
        }
        regionMap->commitGame();
        return;
    }
    if (!autoResolve) {
        const int blockId = missionStep->getPreBlockId();
        if (blockId >= 1 && isPreBlockReady() && !isPreBlockStarted()) {
            // The block starts through an action instead of inside this callback. The started flag
            // is set before the action runs, so the entry after the block goes on to the orders.
            runAction(engine::CCCallFunc::create(this, callfunc_selector(KVZoneMissionRun::playPreBlock)));
            setPreBlockStarted(true);
            return;
        }
        // Reached when the block has played or turned out unable to play. Once an approach is
        // resolved the tab pane must not be emptied any more, as it then belongs to the end panel.
        if (blockId >= 1 && (isPreBlockStarted() || !isPreBlockReady()) && !approachResolved) {
            getOrdersPane()->setVisible(true);
            getTabPane()->removeAllChildren(true);
            getTabPane()->setVisible(true);
            if (getTabMenu() != nullptr) {
                getTabMenu()->setVisible(true);
            }
        }
        return;
    }
    // Coming back from a pushed scene must not resolve the step, and so pay or fail it, twice.
    if (!approachResolved) {
        resolveApproach(missionStep->getMissionActionId());
    }
}

// ---- The end panel's buttons

void KVZoneMissionRun::continueTapped(engine::CCObject* /*sender*/) {
    if (!canLeave) {
        return;
    }
    playSfx1();
    // Input goes off before the fade, so that a second tap during it does not pop another scene.
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kRunLeaveFade);
}

void KVZoneMissionRun::plotCourseTapped(engine::CCObject* /*sender*/) {
    KWGGameDb* gameDb = getGameDb();
    KVEGameMissionStepModel* next = gameDb->readGameMissionStep(nextStepId);
    // A missing next step reads as id -1 and sets no course; the screen closes all the same.
    if (next->getId() != -1 && next->getCharacterKnows() == 2) {
        regionMap->planRouteToZone(next->getMapZoneId());
        regionMap->navigateToWaypoint(false);
    }
    playSfx1();
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kRunLeaveFade);
}

// ---- Story blocks

bool KVZoneMissionRun::blockCanRun(int blockId) {
    if (blockId < 1) {
        return false;
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    KVECharacterRankModel* rank = regionMap->getCharacterRank(contact->getFactionId());
    return block != nullptr && block->getId() != -1 &&
           blockPreconditionsMet(block, gameContext(), regionMap, rank, contact);
}

void KVZoneMissionRun::pushBlock(int blockId) {
    if (!blockCanRun(blockId)) {
        // While a result is deferred, the end panel waits for this screen to be entered again. A
        // block that is not pushed would never bring that entry about, so it is made by hand.
        if (resultDeferred) {
            // The block cannot play after all: the end panel shows now.
            onEnterTransitionDidFinish();
        }
        return;
    }
    KVScreenArgs args =
        KVBlockPlayerScreen::argsFor(regionMap, blockId, regionMap->getCharacterRank(contact->getFactionId()), this);
    args.now = true;
    KVScreens::open(KVScreenId::BlockPlayer, args);
}

void KVZoneMissionRun::playLossBlock() {
    // The id is read from the step at this moment, so a change made to the step during the
    // resolution counts.
    pushBlock(missionStep->getLossBlockId());
}

void KVZoneMissionRun::playWinBlock() {
    pushBlock(missionStep->getWinBlockId());
}

void KVZoneMissionRun::playPreBlock() {
    // Checked here although pushBlock checks too, because pushBlock just returns when no result is
    // deferred, and the orders would then not be brought up.
    if (!blockCanRun(missionStep->getPreBlockId())) {
        // With the ready flag off, the entry handler cannot schedule the block again and goes on
        // to show the orders.
        setPreBlockReady(false);
        onEnterTransitionDidFinish();  // the orders show at once
        return;
    }
    pushBlock(missionStep->getPreBlockId());
}
