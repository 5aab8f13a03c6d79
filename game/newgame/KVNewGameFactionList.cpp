#include "game/newgame/KVNewGameFactionList.h"

#include <cstdio>
#include <string>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/newgame/KVNewGameFactionListCell.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapFactionModel.h"
#include "platform/GameAudio.h"
#include "rules/GameDescriptions.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Banner, name and motto of a row: 201 to 203.
constexpr int kFactionListBannerTag = 201;
constexpr int kFactionListNameTag = 202;
constexpr int kFactionListPaneWidth = 500;
constexpr int kCrewGroup = 1;
// Property icons are drawn at 64 points; a bonus line is 40 high.
constexpr float kBonusIconScale = 0.5f;
constexpr const char* kFactionListSectionFont = kKVFontTableTitle;
constexpr const char* kSpacer = "small_clear_button2.png";

// One bonus line of the pane: an icon and its text.
struct ZoneBonus {
    const char* text;
    const char* icon;
};

// Fixed texts: the bonuses the galaxy generator really gives live with it.
struct FactionBonuses {
    ZoneBonus first;
    ZoneBonus second;  // text null = none
};

constexpr ZoneBonus kNone = {nullptr, nullptr};
constexpr FactionBonuses kZoneBonuses[] = {
    {{"+4 Economy", "icon_prop_credits.png"}, {"+2 Starport", "icon_prop_starport.png"}},
    {{"+4 Military", "icon_prop_military.png"}, {"+2 Starport", "icon_prop_starport.png"}},
    {{"+4 Spice", "icon_prop_spice.png"}, {"+2 Government", "icon_prop_government.png"}},
    {{"+3 Economy", "icon_prop_credits.png"}, {"+3 Starport", "icon_prop_starport.png"}},
    {{"+8 Economy for Mining, Refinery and\nIndustrial Zones", "icon_prop_credits.png"},
     {"+2 Starport", "icon_prop_starport.png"}},
    {{"+4 Spice", "icon_prop_spice.png"}, {"+4 Military", "icon_prop_military.png"}},
    {{"+5 Economy", "icon_prop_credits.png"}, {"+3 Government", "icon_prop_government.png"}},
    {{"+4 Starport", "icon_prop_starport.png"}, {"+2 Military", "icon_prop_military.png"}},
    {{"+1 to All Ratings", "icon_prop_charisma.png"}, kNone},
};

// The faction whose bonus text runs over two lines stacks its lines.
constexpr int kStackedBonusFaction = 5;

// Descriptions only: clinics, spice halls, starports, exchanges, encounters
// and contacts apply these rules themselves.
const char* const kSpecialRules[][2] = {
    {"With the latest medical tech available to all citizens, cost of healing at Ve Vuviri clinics is reduced by "
     "20%.",
     "Prices are always high with Ve Vuviri, any bribe offered to Ve Vuviri ships in the void will be 50% higher "
     "than regular."},
    {"Out of reverence for military captains, bonus Spice and Medical supplies are made available at Rezaz faction "
     "holdings for captains with military rank (the bonus increases with Ranks).",
     nullptr},
    {"Plush with every comfort and type of spice, Rychart Spice Halls can raise crew Morale to 90 (instead of 80).",
     "As they say -- beware bargaining with Rychart! Any bribe offered to Rychart ships in the void will be 50% "
     "higher than regular."},
    {"Combining sure proficiency with advanced tech, Vidive starports repair ship hull and component damage in 20% "
     "less time than elsewhere.",
     nullptr},
    {"Never far from the arteries of their mining empire, Javat starports offer Water-Fuel at a 10% discount "
     "(always at least $1 less).",
     nullptr},
    {"The Bloodbadge bestows great prestige, Steel Song starports grant a 1% discount per grade of Edict on "
     "component upgrades.",
     "As they stick to their rigid code of honor, Steel Song Bounty Hunters you encounter while traveling the void "
     "will never accept bribes."},
    {"Strongly focused on their internal trading backbone, any trading within this network (Moklumnue-made cargo at "
     "a Moklumnue Exchange) adds a +15% profit bonus.",
     nullptr},
    {"Unrivaled expertise in ship construction eases upgrade cycles, Alta Mesa starports install new components in "
     "15% less time than elsewhere.",
     nullptr},
    {"Known to be both stubborn and of robust health, Davuvo Contacts live 30% longer than normal.",
     "Employing a unique blend of holistic medicine, spice products and medical tech, cost of healing at Davuvo "
     "clinics is reduced by 20%."},
};

constexpr int kListedFactions = static_cast<int>(sizeof kZoneBonuses / sizeof kZoneBonuses[0]);

bool isListedFaction(int factionId) {
    return factionId >= 1 && factionId <= kListedFactions;
}

std::string formatText(const char* format, const char* first, const char* second) {
    char text[512];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

}  // namespace

KVNewGameFactionList* KVNewGameFactionList::create(engine::CCArray* factions) {
    auto* list = new KVNewGameFactionList();
    if (list->initWithFactions(factions)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

KVNewGameFactionList::~KVNewGameFactionList() {
    if (m_factions != nullptr) {
        m_factions->release();
    }
    if (m_pane != nullptr) {
        m_pane->release();
    }
}

void KVNewGameFactionList::setFactions(engine::CCArray* factions) {
    if (factions != nullptr) {
        factions->retain();
    }
    if (m_factions != nullptr) {
        m_factions->release();
    }
    m_factions = factions;
}

bool KVNewGameFactionList::initWithFactions(engine::CCArray* factions) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    setFactions(factions != nullptr ? factions : engine::CCArray::create());
    m_factionCount = static_cast<int>(m_factions->count());
    openDataDb();
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);

    // The overlay keeps touches from the profile screen underneath.
    KVNewGameKit::addTouchCover(this);
    m_table =
        KVNewGameKit::addFramedList(this, this, this, static_cast<float>(m_cellWidth), listHeight(), m_tableOffsetY);
    return true;
}

KVEMapFactionModel* KVNewGameFactionList::factionAt(int row) {
    if (row < 0 || row >= m_factionCount) {
        return nullptr;
    }
    return static_cast<KVEMapFactionModel*>(m_factions->objectAtIndex(static_cast<unsigned int>(row)));
}

// ---- Table

CCSize KVNewGameFactionList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVNewGameFactionList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_factionCount);
}

engine::extension::CCTableViewCell* KVNewGameFactionList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                           unsigned int index) {
    KVEMapFactionModel* faction = factionAt(static_cast<int>(index));
    const int factionId = faction->getId();
    const float width = static_cast<float>(m_cellWidth);
    const float height = static_cast<float>(m_cellHeight);
    const char* banner = factionSmallBannerImage(factionId);
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVNewGameFactionListCell::create();
        KVNewGameKit::addBannerRow(this, cell, CCSize(width, height), banner, kFactionListBannerTag);
    }
    KVNewGameKit::fillBannerRow(this, cell, kFactionListBannerTag, banner, faction->getFactionName().c_str(),
                                factionMotto(factionId), static_cast<int>(index) == m_selectedRow);
    // Long names shrink to stay inside the row.
    fitLabelToWidth(static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kFactionListNameTag)),
                    width - KVNewGameKit::kBannerRowNameLeft - 4);
    return cell;
}

void KVNewGameFactionList::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    onRowTouched(static_cast<int>(cell->getIdx()));
}

void KVNewGameFactionList::onRowTouched(int row) {
    if (factionAt(row) == nullptr) {
        return;
    }
    if (row == m_selectedRow) {
        handOver(row);
        playSfx1();
        return;
    }
    m_selectedRow = row;
    playSfx20();
    buildDetailPane(row);
    reloadKeepingOffset();
}

void KVNewGameFactionList::reloadKeepingOffset() {
    KVNewGameKit::reloadKeepingOffset(m_table, m_tableOffsetY);
}

// ---- Choosing

void KVNewGameFactionList::handOver(int row) {
    KVEMapFactionModel* faction = factionAt(row);
    if (faction == nullptr || m_owner == nullptr) {
        return;
    }
    // closeSubScreen removes this list: nothing of it is touched afterwards.
    m_owner->setFaction(faction->getId());
    m_owner->closeSubScreen();
}

void KVNewGameFactionList::selectFaction(engine::CCObject*) {
    playSfx1();
    handOver(m_selectedRow);
}

// ---- Detail pane

void KVNewGameFactionList::buildDetailPane(int row) {
    KVEMapFactionModel* faction = factionAt(row);
    if (faction == nullptr) {
        return;
    }
    if (m_selectedRow == -1) {
        m_selectedRow = row;
        m_table->reloadData();
    }
    const int factionId = faction->getId();
    KVNewGameKit::clearPane(this, m_pane);

    KVELinearLayer* column = KVELinearLayer::create();
    column->setWidth(kFactionListPaneWidth);
    addHeader(column, faction);
    column->addNode(engine::CCSprite::createWithSpriteFrameName(kSpacer));
    column->addNode(label(factionDescription(factionId), -1, kKWGFontSmallWhite, kFactionListPaneWidth));
    char holdings[512];
    std::snprintf(holdings, sizeof holdings,
                  "In this galactic map, %s controls %d Quadrants and %d landing zones across %d systems.",
                  faction->getFactionName().c_str(), faction->getQuadrantCount(), faction->getZoneCount(),
                  faction->getPlanetCount());
    column->addNode(label(holdings, -1, kKWGFontSmallWhite, kFactionListPaneWidth));
    addZoneBonuses(column, factionId);
    addSpecialRules(column, factionId);
    addCrewAffinities(column, factionId);
    // Right of the table, its foot just above the Select bar.
    const CCSize win = getContentSize();
    KVNewGameKit::showPane(this, m_pane, column, listHeight(),
                           CCPoint(win.width / 2 - 110, win.height / 2 - listHeight() / 2 + 50), m_paneAttached);
    KVNewGameKit::addSelectButton(this, listHeight(), menu_selector(KVNewGameFactionList::selectFaction),
                                  "Select Faction",
                                  "Declare your loyalty to this Faction and return to new game setup.");
}

float KVNewGameFactionList::listHeight() {
    return getContentSize().height - 180;
}

void KVNewGameFactionList::addHeader(KVELinearLayer* column, KVEMapFactionModel* faction) {
    const int factionId = faction->getId();
    engine::CCNode* header = engine::CCNode::create();
    header->setContentSize(CCSize(kFactionListPaneWidth, 60));
    engine::CCLabelBMFont* name = label(faction->getFactionName().c_str(), -1, kKWGFontTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    name->setPosition(CCPoint(kFactionListPaneWidth / 2, 40));
    header->addChildKeepZ(name);
    const std::string motto = std::string("\"") + factionMotto(factionId) + "\"";
    engine::CCLabelBMFont* mottoLabel = label(motto.c_str(), -1, kKWGFontSmallBlue, 0);
    mottoLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    mottoLabel->setPosition(CCPoint(kFactionListPaneWidth / 2, 12));
    header->addChildKeepZ(mottoLabel);
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(factionBannerImage(factionId));
    banner->setScale(0.5f);
    banner->setAnchorPoint(CCPoint(0, 0));
    banner->setPosition(CCPoint(440, 0));
    header->addChildKeepZ(banner);
    column->addNode(header);
}

void KVNewGameFactionList::addZoneBonuses(KVELinearLayer* column, int factionId) {
    column->addNode(centeredLabelBlock("Zone Bonuses", -1, kFactionListSectionFont, kFactionListPaneWidth));
    column->addNode(
        label("These zone bonuses are applied, on all maps, to every zone controlled by this faction "
              "(including your homeworld.)",
              -1, kKWGFontSmallWhite, kFactionListPaneWidth));
    if (!isListedFaction(factionId)) {
        return;
    }
    const FactionBonuses& bonuses = kZoneBonuses[factionId - 1];
    const bool stacked = factionId == kStackedBonusFaction;
    const bool alone = bonuses.second.text == nullptr;
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(CCSize(kFactionListPaneWidth, stacked ? 80 : 40));
    auto place = [this, row](const ZoneBonus& bonus, float centreX, float bottom) {
        engine::CCNode* line = iconLabelBlock(bonus.text, -1, bonus.icon, CCPoint(0, 0), true, kBonusIconScale);
        line->setPosition(CCPoint(centreX - line->getContentSize().width / 2, bottom));
        row->addChildKeepZ(line);
    };
    if (stacked) {
        place(bonuses.first, kFactionListPaneWidth / 2, 40);
        place(bonuses.second, kFactionListPaneWidth / 2, 0);
    } else if (alone) {
        place(bonuses.first, kFactionListPaneWidth / 2, 0);
    } else {
        place(bonuses.first, 125, 0);
        place(bonuses.second, 375, 0);
    }
    column->addNode(row);
}

void KVNewGameFactionList::addSpecialRules(KVELinearLayer* column, int factionId) {
    if (!isListedFaction(factionId)) {
        return;
    }
    column->addNode(centeredLabelBlock("Special Rules", -1, kFactionListSectionFont, kFactionListPaneWidth));
    for (const char* rule : kSpecialRules[factionId - 1]) {
        if (rule != nullptr) {
            column->addNode(label(rule, -1, kKWGFontSmallWhite, kFactionListPaneWidth));
        }
    }
}

void KVNewGameFactionList::addCrewAffinities(KVELinearLayer* column, int factionId) {
    engine::CCArray* crewTypes = getDataDb()->readJobConfigsByGroup(kCrewGroup);
    for (unsigned int i = 0; crewTypes != nullptr && i < crewTypes->count(); ++i) {
        auto* crewType = static_cast<KVEJobConfigModel*>(crewTypes->objectAtIndex(i));
        if (crewType->getOption2() != factionId) {
            continue;
        }
        const std::string line = formatText(
            "If a %s is recruited from %s, they gain additional attribute bonuses for their faction "
            "affinity.",
            crewType->getName().c_str(), factionShortName(factionId));
        column->addNode(label(line.c_str(), -1, kKWGFontSmallWhite, kFactionListPaneWidth));
    }
}

// ---- Keys

void KVNewGameFactionList::keyReleased(int keyCode) {
    scrollByKey(keyCode, m_table, static_cast<float>(m_tableOffsetY), -1);
}
