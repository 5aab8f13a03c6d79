/*
 * Gives the ship-fight result screens their enemy ship, faction ranks, status bar, orders pane and
 * report tabs. Once openResult has succeeded, loadEnemyShip must run before the pane header or the
 * outcome setup is built, because both take the enemy's faction and rank from it. buildShipPane
 * can be called again after each order to redraw the result text, credits and table. The reports
 * each fill a ShipResoColumn from the current game and hand its layout to showInfoContent.
 */
#include "game/outcomes/KVCombatResolutionBaseShip.h"
#include "game/combat/KVRegionMapGame.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCString.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/combat/KVEncounterPaneHeader.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

const char* const kShipResoTitleFont = "fonts/font_kvx_modal_title.fnt";
const char* const kShipResoLineFont = "fonts/kvx_body_small_white.fnt";
const char* const kShipResoLogFont = "fonts/kvx_font_body.fnt";
const char* const kShipResoSheet = "sheets/combatbatch.plist";
// The highest damage at which a component still works: 59 is listed as damaged, 60 as destroyed.
constexpr int kShipResoBroken = 59;
// The highest health or spirit that is reported as an injury: 49 is listed, 50 is not.
constexpr int kShipResoLow = 49;
constexpr int kShipResoHudZ = 24;
// The header box above the orders table.
constexpr float kShipResoHeaderHeight = 125;

// Retains before releasing, so an object reachable only through the old one survives the change.
// Passing null just drops the held object.
void retainSwap(engine::CCObject* next, engine::CCObject*& held) {
    if (next == held) {
        return;
    }
    if (next != nullptr) {
        next->retain();
    }
    if (held != nullptr) {
        held->release();
    }
    held = next;
}

// A column of report lines as wide as the pane allows.
class ShipResoColumn {
public:
    // The column is held without a retain, so a builder should live only within one report method,
    // which ends by passing layout() on.
    ShipResoColumn(KVLayer& screen, float width)
        : screen(screen), width(width), column(KVELinearLayerColumns::create()) {
        column->setSpacing(6);
    }
    void title(const std::string& text) { add(text, kShipResoTitleFont); }
    void line(const std::string& text, const char* font = kShipResoLineFont) { add(text, font); }
    // Puts "None" under a title whose list stayed empty; call it after the list's loop and before
    // the next title.
    void noneUnless(bool shown) {
        if (!shown) {
            line("None");
        }
    }
    KVELinearLayerColumns* layout() { return column; }

private:
    void add(const std::string& text, const char* font) {
        // The width is passed to each label so that long lines keep to the column.
        column->addCell(screen.label(text.c_str(), -1, font, width), -1);
    }

    KVLayer& screen;
    float width;
    KVELinearLayerColumns* column;
};

}  // namespace

KVCombatResolutionBaseShip::~KVCombatResolutionBaseShip() {
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // three different pointer classes.
    for (engine::CCObject* held : {static_cast<engine::CCObject*>(enemyShip), static_cast<engine::CCObject*>(enemyRank),
                                   static_cast<engine::CCObject*>(quadrantRank)}) {
        if (held != nullptr) {
            held->release();
        }
    }
}

KVMapShipSprite* KVCombatResolutionBaseShip::getEnemyShip() {
    return enemyShip;
}

void KVCombatResolutionBaseShip::setEnemyShip(KVMapShipSprite* ship) {
    // A derived pointer cannot bind to retainSwap's CCObject*& parameter, so the field goes
    // through a base-class local and is cast back. The field must be written again afterwards,
    // since the swap changes only the local. The two rank setters work the same way.
    engine::CCObject* held = enemyShip;
    retainSwap(ship, held);
    enemyShip = static_cast<KVMapShipSprite*>(held);
}

KVECharacterRankModel* KVCombatResolutionBaseShip::getEnemyRank() {
    return enemyRank;
}

void KVCombatResolutionBaseShip::setEnemyRank(KVECharacterRankModel* rank) {
    engine::CCObject* held = enemyRank;
    retainSwap(rank, held);
    enemyRank = static_cast<KVECharacterRankModel*>(held);
}

KVECharacterRankModel* KVCombatResolutionBaseShip::getQuadrantRank() {
    return quadrantRank;
}

void KVCombatResolutionBaseShip::setQuadrantRank(KVECharacterRankModel* rank) {
    engine::CCObject* held = quadrantRank;
    retainSwap(rank, held);
    quadrantRank = static_cast<KVECharacterRankModel*>(held);
}

KVMapShipSprite* KVCombatResolutionBaseShip::ourShip() {
    return getGameMap()->getShipSprite();
}

int KVCombatResolutionBaseShip::loseCrewMorale(int amount, int count) {
    return KVRegionMapGame(getGameMap()).loseCrewMorale(amount, count);
}

int KVCombatResolutionBaseShip::enemyFactionId() {
    // Without an enemy ship the faction is 0, and that is also the id its rank is then looked up
    // with.
    return enemyShip != nullptr ? enemyShip->getShip()->getFactionId() : 0;
}

void KVCombatResolutionBaseShip::fillOutcomeSetup(KVShipOutcomeSetup& setup, KVRunningGame* game,
                                                  KVOutcomeReports* reports) {
    // Fills only the fields that ship outcomes share; the caller sets whatever its own rules add.
    // The pointers are borrowed, so the screen, game and reports must outlive the setup.
    setup.context = gameContext();
    setup.pending = getPending();
    setup.enemyRank = getEnemyRank();
    setup.enemyFactionId = enemyFactionId();
    setup.game = game;
    setup.reports = reports;
}

void KVCombatResolutionBaseShip::loadEnemyShip() {
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kShipResoSheet);
    KVRegionMap* map = getGameMap();
    // Must come before setEnemyRank below: enemyFactionId reads the ship stored here, and in the
    // other order the rank would be looked up for faction 0.
    setEnemyShip(KVCombatShipLoader::loadEnemy(getGameDb(), getDataDb(), getPending()->getCombatShipId()));
    KVEMapQuadrantModel* quadrant = map->getCurrentQuadrant();
    // Outside any quadrant the rank is looked up for faction 0.
    setQuadrantRank(map->getCharacterRank(quadrant != nullptr ? quadrant->getFactionId() : 0));
    setEnemyRank(map->getCharacterRank(enemyFactionId()));
}

void KVCombatResolutionBaseShip::addHud() {
    hudBar = KVRegionMapHudEverywhere::create();
    // The bar is optional: the screen goes on without it, and buildShipPane tests for it before
    // refreshing the credits.
    if (hudBar == nullptr) {
        return;
    }
    hudBar->setRegionMap(getGameMap());
    hudBar->setLayoutMode(3);
    hudBar->buildStatusBar(0);
    hudBar->buildCreditTray(3, getGameData()->getMoney());
    addChildWithZ(hudBar, kShipResoHudZ);
}

// ---- The orders pane

void KVCombatResolutionBaseShip::buildShipPane(const std::string& resultText) {
    if (hudBar != nullptr) {
        // An order may have changed the money, so the tray is built again with the current sum.
        hudBar->buildCreditTray(3, getGameData()->getMoney());
    }
    engine::CCNode* pane = getOrdersPane();
    // The old text is found by its tag and removed first, so a new one does not lie over it. An
    // empty resultText therefore just clears the last message.
    pane->removeChildByTag(kKVResoResultTextTag, true);
    if (KVXHoverLayer* hovers = getHoverLayer()) {
        hovers->removeHoverGroup(0);
    }
    const engine::CCSize size = getInnerSize();
    if (!resultText.empty()) {
        engine::CCLabelBMFont* text = label(resultText.c_str(), kKVResoResultTextTag, kShipResoLineFont,
                                            KVEncounterPaneHeader::reportWidth(size));
        // Anchored at its top left corner, so a longer text grows downwards from 14 below the
        // pane's top edge.
        text->setAnchorPoint(engine::CCPoint(0, 1));
        text->setPosition(engine::CCPoint(KVEncounterPaneHeader::reportLeft(size), size.height - 14));
        // The text keeps inside the header box, between the two banners.
        const float room = kShipResoHeaderHeight - 14;
        // The room is 125 - 14 = 111. A text 148 high is scaled by 111 / 148 = 0.75 and just fits;
        // a shorter one keeps its size.
        if (text->getContentSize().height > room) {
            text->setScale(room / text->getContentSize().height);
        }
        pane->addChild(text, 2, kKVResoResultTextTag);
    }
    // The count is set before the reload so that the table is rebuilt with as many rows as there
    // are commands now. The offset is read after the reload, which may have moved it.
    setCommandCount(static_cast<int>(getCommands()->count()));
    getTableView()->reloadData();
    setTableTopOffset(static_cast<int>(getTableView()->getContentOffset().y));
    addPaneHeader();
}

void KVCombatResolutionBaseShip::addPaneHeader() {
    KVEncounterFacts facts;
    facts.quadrantRank = getQuadrantRank();
    facts.enemyRank = getEnemyRank();
    facts.enemyFactionId = enemyFactionId();
    // Only the ship type depends on enemyShipShown; the faction and its rank reach the header
    // either way.
    facts.enemyShipType = enemyShipShown() ? getEnemyShip()->getShipType() : nullptr;
    facts.aiType = getPending()->getAiType();
    KVEncounterPaneHeader::build(*this, getOrdersPane(), getInnerSize(), getHoverLayer(), getGameMap(), facts);
}

// ---- Report tabs

void KVCombatResolutionBaseShip::showOrdersPane() {
    getOrdersPane()->setVisible(true);
    if (getHoverLayer() != nullptr) {
        getHoverLayer()->setVisible(true);
    }
}

void KVCombatResolutionBaseShip::showDamageReport(bool withOurShip) {
    ShipResoColumn report(*this, getInnerSize().width - 40);
    // The flag adds only the summary of hull, captain, cargo and crew. The component lists below
    // are our ship's in both cases.
    if (withOurShip) {
        KVEGameShipModel* ship = ourShip()->getShip();
        KVEGameCharacterModel* captain = ourShip()->getCaptain();
        report.title("Our Ship");
        report.line(rowFormat("The ship has %d of %d hull points remaining.", ship->getHull(), ship->getHullMax()));
        if (captain != nullptr) {
            report.line(rowFormat("The Captain is level %d and has %d of %d hit points.", captain->getLevel(),
                                  captain->getHealth(), captain->getMaxHealth()));
        }
        engine::CCDictionary* crew = ourShip()->getCrew();
        report.line(rowFormat("We carry %d units of cargo and have %d crew aboard.", ourShip()->getCargoTotal(),
                              crew != nullptr ? static_cast<int>(crew->count()) : 0));
    }
    engine::CCArray* compartments = ourShip()->getCompartments();
    // A ship without a compartment list counts as having none, so both headings below show "None".
    const unsigned int count = compartments != nullptr ? compartments->count() : 0;
    report.title("Components Destroyed");
    bool shown = false;
    // The list is walked twice so that all destroyed components stand under their own title before
    // the damaged ones. Damage of 75 appears here, 30 in the second pass, and 0 in neither.
    for (unsigned int i = 0; i < count; ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (room->getComponentDamage() > kShipResoBroken) {
            report.line(rowFormat("%s is non-functional with %d%% damage.", room->getComponentName().c_str(),
                                  room->getComponentDamage()));
            shown = true;
        }
    }
    report.noneUnless(shown);
    report.title("Components Damaged");
    shown = false;
    for (unsigned int i = 0; i < count; ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // The upper bound is the exact complement of the test in the first pass, so no component
        // is listed twice or dropped between the two.
        if (room->getComponentDamage() >= 1 && room->getComponentDamage() <= kShipResoBroken) {
            report.line(rowFormat("%s is functional but %d%% damaged.", room->getComponentName().c_str(),
                                  room->getComponentDamage()));
            shown = true;
        }
    }
    report.noneUnless(shown);
    showInfoContent(report.layout());
}

void KVCombatResolutionBaseShip::showCrewReport(int crewXp, bool withLevels) {
    ShipResoColumn report(*this, getInnerSize().width - 40);
    report.title("Log Entries");
    // Asks for the current turn's entries, not the whole log.
    engine::CCArray* logs = getGameDb()->readCaptainsLogs(getGameData()->getTurn());
    for (unsigned int i = 0; i < logs->count(); ++i) {
        report.line(static_cast<KVECaptainsLogModel*>(logs->objectAtIndex(i))->getLogEntry());
    }
    report.noneUnless(logs->count() > 0);
    // A negative crewXp leaves the section out; 0 still shows it, with 0 points earned.
    if (crewXp >= 0) {
        report.title("Crew Experience");
        report.line(rowFormat("Across the entire crew, %d experience points have been earned.", crewXp));
    }
    report.title("Crew Injuries");
    bool shown = false;
    engine::CCDictionary* crew = ourShip()->getCrew();
    engine::CCDictElement* element = nullptr;
    // The loop walks the live crew dictionary, so nothing inside it may add or remove members.
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Both tests compare points, not a share of the maximum: 45 health counts as wounded even
        // for a member whose maximum is 45.
        const bool hurt = member->getHealth() <= kShipResoLow;
        const bool low = member->getSpirit() <= kShipResoLow;
        std::string shownName = member->getDisplayName();
        if (withLevels) {
            // The trailing comma closes the inserted phrase, so the line reads like "Ana, a level
            // 7 Pilot, is wounded, and has 30 HP."
            shownName = rowFormat("%s, a level %d %s,", shownName.c_str(), member->getLevel(),
                                  getDataDb()->readJobConfigName(member->getJobType(), false).c_str());
        }
        // Points into shownName, so it is taken after the name has its final form; changing
        // shownName later would leave it dangling.
        const char* name = shownName.c_str();
        // The case with both comes first, since either single test would also match it and report
        // only half.
        if (hurt && low) {
            report.line(rowFormat("%s is wounded and demoralized with %d HP and %d MP.", name, member->getHealth(),
                                  member->getSpirit()));
        } else if (hurt) {
            report.line(rowFormat("%s is wounded, and has %d HP.", name, member->getHealth()));
        } else if (low) {
            report.line(rowFormat("%s is demoralized, and has %d MP.", name, member->getSpirit()));
        }
        shown = shown || hurt || low;
    }
    report.noneUnless(shown);
    showInfoContent(report.layout());
}

void KVCombatResolutionBaseShip::showCombatLog() {
    ShipResoColumn report(*this, getInnerSize().width - 40);
    report.title("Ship Combat Log");
    engine::CCArray* lines = getGameMap()->getShipCombatLog();
    // A missing log is treated like an empty one and ends in the message below.
    const unsigned int count = lines != nullptr ? lines->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* line = dynamic_cast<engine::CCString*>(lines->objectAtIndex(i));
        // Entries that are not strings are skipped.
        if (line != nullptr) {
            report.line(line->getCString(), kShipResoLogFont);
        }
    }
    if (count == 0) {
        report.line("No log entries to report, Captain!");
    }
    showInfoContent(report.layout());
}
