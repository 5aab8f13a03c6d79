// The operations screen's layout: backdrop, title, the risk and reward
// factor panel with its odds, the operation menu, the card faces, the ready
// talents and the screen's buttons.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/roller/KVLandingSheet.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVEJobModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/WorldWords.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kOpsMenuTag = 3004;
constexpr int kOpsMenuBackdropTag = 3005;
constexpr int kOpsAdviceZ = 102;
constexpr float kCardWidth = 248.0f;
constexpr float kCardHeight = 401.0f;
constexpr float kCardGap = 12.0f;
constexpr float kPanelWidth = 380.0f;
constexpr float kCardPictureHeight = 90.0f;
constexpr int kCardMenuTagBase = 100;
constexpr int kFactorTagBase = 500;
constexpr float kFactorRightColumn = 200.0f;
const char* const kOpsSheet = "sheets/orbitops.plist";

const char* const kOpsDescriptions[] = {
    "Patrolling is a friendly action in which we help protect the system and its economy.",
    "Spying is an aggressive action in which we steal intelligence from the local faction.",
    "Blockading is hostile piracy and is opposed by the Faction's navy. We can hunt merchant ships for credits and "
    "cargo.",
    "Salvaging is risky business as you never know the full story and many other interested parties are also in "
    "the hunt."};

const char* opsDescription(int opType) {
    switch (opType) {
    case 1:
        return kOpsDescriptions[0];
    case 2:
        return kOpsDescriptions[1];
    case 3:
        return kOpsDescriptions[2];
    case 6:
        return kOpsDescriptions[3];
    default:
        return "";
    }
}

engine::CCLabelBMFont* opsLabel(const std::string& text, const char* font, float width) {
    engine::CCLabelBMFont* label = width > 0 ? engine::CCLabelBMFont::createWithWidth(text.c_str(), font, width)
                                             : engine::CCLabelBMFont::create(text.c_str(), font);
    return label;
}

// One line of a factor box: text and icon.
struct FactorLine {
    std::string text;
    const char* icon;
};

float planetScale(int size) {
    switch (size) {
    case 1:
        return 0.25f;
    case 2:
        return 0.5f;
    case 3:
        return 1.0f;
    case 4:
        return 1.5f;
    default:
        return 1.0f;
    }
}

}  // namespace

void KVWorldOrbitOps::loadArt() {
    // The card frames are the landing card game's.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kOpsSheet);
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kKVLandingSheet);
}

void KVWorldOrbitOps::buildScreen() {
    loadArt();
    const CCSize size = getContentSize();
    m_cardLayer = engine::CCLayer::create();
    addChildWithZ(m_cardLayer, 1);
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    const std::string title = rowFormat("%s in %s", operationName(m_opType), planet->getName().c_str());
    engine::CCLabelBMFont* titleLabel = opsLabel(title, "fonts/font_kvx_table4_title.fnt", -1);
    titleLabel->setAnchorPoint(CCPoint(0.5f, 1));
    titleLabel->setPosition(CCPoint(size.width / 2, size.height - 24));
    m_cardLayer->addChildKeepZ(titleLabel);
    addBackdrop();
    buildOperationMenu();
    buildFactorPanel();
    engine::CCMenuItemSprite* back =
        menuButtonWithHover("btn_mmain_back", this, menu_selector(KVLayer::navigateBackWithTap), "Back",
                            "Navigate back one screen.", "Esc", this);
    engine::CCMenu* nav = engine::CCMenu::create(back, nullptr);
    nav->setPosition(CCPoint(size.width - 60, 56));
    m_cardLayer->addChildWithZ(nav, 21);
    m_barkBox = KVBarkBox::create(m_screenKind, m_opsMap);
    if (m_barkBox != nullptr) {
        addChildWithZ(m_barkBox, kOpsAdviceZ);
    }
}

void KVWorldOrbitOps::addBackdrop() {
    const CCSize size = getContentSize();
    KVERegionModel* region = m_opsMap->getCurrentRegion();
    const int variant = region != nullptr ? region->getId() % 2 : 0;
    if (engine::CCSprite* space = engine::CCSprite::create(rowFormat("tiles/Spacebox_%d.jpg", variant).c_str())) {
        const float width = space->getContentSize().width;
        if (width < size.width) {
            space->setScale(size.width / width);
        }
        space->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChildWithZ(space, -2);
    }
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    const std::string file = rowFormat("planets/planet_%d_%d.png", planet->getType(), planet->getId() % 2);
    if (engine::CCSprite* picture = engine::CCSprite::create(file.c_str())) {
        picture->setPosition(CCPoint(size.width / 2, size.height / 2));
        picture->setScale(planetScale(planet->getSize()));
        addChildWithZ(picture, -2);
    }
}

// The factor panel at the left: the operation's description, the risk
// factors with the risk odds, the reward factors with the reward odds.
void KVWorldOrbitOps::buildFactorPanel() {
    const CCSize size = getContentSize();
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    KVEMapZoneModel* zone = m_orbitZone;
    KVMapShipSprite* ship = m_opsMap->getShipSprite();
    auto skill = [ship](int (KVEJobModel::*getter)() const) {
        int total = 0;
        if (KVEJobModel* crew = ship->getShipJobSkills()) total += (crew->*getter)();
        if (KVEJobModel* officers = ship->getOfficerSkills()) total += (officers->*getter)();
        return total;
    };
    KVEGameCharacterModel* captain = ship->getCaptain();
    std::vector<FactorLine> risk;
    std::vector<FactorLine> reward;
    switch (m_opType) {
    case 1:
        risk = {{rowFormat("Military %d", zone->getMilitaryRating()), "icon_prop_military.png"},
                {rowFormat("%s Size", worldSizeName(planet->getSize())), "icon_prop_systemsize.png"},
                {rowFormat("Trade Law %d", zone->getLawType()), "icon_prop_tradelaw.png"},
                {rowFormat("Starport %d", zone->getStarportRating()), "icon_prop_starport.png"}};
        reward = {{rowFormat("Trade Law %d", zone->getLawType()), "icon_prop_tradelaw.png"},
                  {rowFormat("Population %d", zone->getPopulationRating()), "icon_prop_population.png"},
                  {rowFormat("Command Skill %d", skill(&KVEJobModel::getSkCommand)), "icon_prop_command.png"},
                  {rowFormat("Capt Charisma %d", captain->getAttribute(5)), "icon_prop_charisma.png"},
                  {rowFormat("Navigation Skill %d", skill(&KVEJobModel::getSkNavigation)), "icon_prop_navigation.png"},
                  {rowFormat("Tactics Skill %d", skill(&KVEJobModel::getSkTactics)), "icon_prop_tactics.png"}};
        break;
    case 2:
        risk = {{rowFormat("Military %d", zone->getMilitaryRating()), "icon_prop_military.png"},
                {rowFormat("Law %d", zone->getLawType()), "icon_prop_government.png"}};
        reward = {
            {rowFormat("Spice %d", zone->getSpiceRating()), "icon_prop_spice.png"},
            {rowFormat("Government %d", zone->getGovRating()), "icon_prop_government.png"},
            {rowFormat("Capt Resilience %d", captain->getAttribute(6)), "icon_prop_resilience.png"},
            {rowFormat("Capt Wisdom %d", captain->getAttribute(4)), "icon_prop_wisdom.png"},
            {rowFormat("Navigation Skill %d", skill(&KVEJobModel::getSkNavigation)), "icon_prop_navigation.png"},
            {rowFormat("Electronics Skill %d", skill(&KVEJobModel::getSkElectronics)), "icon_prop_electronics.png"}};
        break;
    case 3:
        risk = {{rowFormat("Military %d", zone->getMilitaryRating()), "icon_prop_military.png"},
                {rowFormat("Government %d", zone->getGovRating()), "icon_prop_government.png"}};
        reward = {{rowFormat("Economy %d", zone->getEconRating()), "icon_prop_credits.png"},
                  {rowFormat("Starport %d", zone->getStarportRating()), "icon_prop_starport.png"},
                  {rowFormat("Capt Resilience %d", captain->getAttribute(6)), "icon_prop_resilience.png"},
                  {rowFormat("Capt Charisma %d", captain->getAttribute(5)), "icon_prop_charisma.png"},
                  {rowFormat("Pilot Skill %d", skill(&KVEJobModel::getSkPilot)), "icon_prop_pilot.png"},
                  {rowFormat("Intimidate Skill %d", skill(&KVEJobModel::getSkIntimidate)), "icon_prop_intimidate.png"}};
        break;
    case 6:
        risk = {{rowFormat("Danger %d", planet->getDanger()), "icon_prop_danger.png"},
                {rowFormat("%s", atmosphereName(planet->getAtmosphere())), "icon_prop_systemsize.png"}};
        reward = {
            {rowFormat("Economy %d", zone->getEconRating()), "icon_prop_credits.png"},
            {rowFormat("Starport %d", zone->getStarportRating()), "icon_prop_starport.png"},
            {rowFormat("Capt Wisdom %d", captain->getAttribute(4)), "icon_prop_wisdom.png"},
            {rowFormat("Electronics Skill %d", skill(&KVEJobModel::getSkElectronics)), "icon_prop_electronics.png"},
            {rowFormat("Pilot Skill %d", skill(&KVEJobModel::getSkPilot)), "icon_prop_pilot.png"},
            {rowFormat("Repair Skill %d", skill(&KVEJobModel::getSkRepair)), "icon_prop_repair.png"}};
        break;
    default:
        break;
    }
    engine::CCNode* panel = engine::CCNode::create();
    float y = size.height - 90;
    auto place = [panel, &y](engine::CCNode* node, float height) {
        node->setAnchorPoint(CCPoint(0, 1));
        node->setPosition(CCPoint(0, y));
        panel->addChildKeepZ(node);
        y -= height;
    };
    engine::CCLabelBMFont* description =
        opsLabel(opsDescription(m_opType), "fonts/kvx_body_small_blue.fnt", kPanelWidth);
    place(description, description->getContentSize().height + 12);
    int tag = kFactorTagBase;
    auto addBox = [this, panel, &place, &y, &tag](const char* header, const std::vector<FactorLine>& lines) {
        place(opsLabel(header, "fonts/kvx_body_yellow.fnt", -1), 40);
        for (size_t i = 0; i < lines.size(); ++i) {
            const float x = i % 2 == 0 ? 0.0f : kFactorRightColumn;
            addIconLabel(lines[i].text, tag, lines[i].icon, panel, CCPoint(x, y), true, 0.5f);
            tag += 2;
            if (i % 2 == 1 || i + 1 == lines.size()) {
                y -= 40;
            }
        }
        engine::CCLabelBMFont* odds = opsLabel("   ", "fonts/kvx_body_small_blue.fnt", kPanelWidth);
        odds->setAnchorPoint(CCPoint(0, 1));
        odds->setPosition(CCPoint(0, y));
        panel->addChildKeepZ(odds);
        y -= 60;
        return odds;
    };
    m_riskOddsLabel = addBox("Risk Factors", risk);
    m_rewardOddsLabel = addBox("Reward Factors", reward);
    panel->setPosition(CCPoint(24, 0));
    m_cardLayer->addChildWithZ(panel, 5);
    m_noTalentsLabel =
        opsLabel(rowFormat("We have no ready Talents that can be used during %s.", operationName(m_opType)),
                 "fonts/kvx_body_small_blue.fnt", kPanelWidth);
    m_noTalentsLabel->setAnchorPoint(CCPoint(0, 1));
    m_noTalentsLabel->setPosition(CCPoint(24, y - 8));
    m_noTalentsLabel->setVisible(false);
    m_cardLayer->addChildWithZ(m_noTalentsLabel, 5);
}

void KVWorldOrbitOps::buildOperationMenu() {
    m_cardLayer->removeChildByTag(kOpsMenuTag, true);
    m_cardLayer->removeChildByTag(kOpsMenuBackdropTag, true);
    const CCSize size = getContentSize();
    const bool compact = isCompactLayout(15);
    const int rumorType =
        m_orbitDelegate->getPlanetRumor() != nullptr ? m_orbitDelegate->getPlanetRumor()->getRumorType() : 0;
    const KVOrbitOffers offers = KVOrbitOpsRules::offers(m_orbitZone, rumorType, true);
    const engine::SEL_MenuHandler selectors[] = {
        menu_selector(KVWorldOrbitOps::switchToPatrol), menu_selector(KVWorldOrbitOps::switchToBlockade),
        menu_selector(KVWorldOrbitOps::switchToSpy), menu_selector(KVWorldOrbitOps::switchToSalvage)};
    int count = 0;
    const KVOrbitOperation* ops = KVOrbitOpsRules::operations(&count);
    engine::CCArray* items = engine::CCArray::create();
    for (int i = 0; i < count; ++i) {
        const KVOrbitOperation& op = ops[i];
        if (!KVOrbitOpsRules::offered(offers, op.opType)) {
            continue;
        }
        const char* frame = compact ? (op.opType == m_opType ? op.tabHighlight : op.tabFrame) : op.hexFrame;
        const std::string corner = op.hotkeyOption == 0 ? "" : m_opsMap->shortcutName(op.hotkeyOption);
        items->addObject(spriteButtonWithHover(frame, this, selectors[i], op.title, op.hoverText, corner, this));
    }
    if (items->count() == 0) {
        return;
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(4);
    menu->setPosition(CCPoint(size.width / 2, compact ? 62 : 76));
    m_cardLayer->addChild(menu, 21, kOpsMenuTag);
}

// A card face: frame by grade, title, picture, flavour, the summary with its
// icon, the note strip and the grade badge. It is laid out top down at the
// card's full size and scaled as a whole to fit five across. The face is a
// button: a tap uses the selected talent on it or draws it.
void KVWorldOrbitOps::buildCardFace(int position, KVEExplorerResultModel* card) {
    engine::CCNode* old = m_cardLayer->getChildByTag(kCardMenuTagBase + position);
    if (old != nullptr) {
        m_cardLayer->removeChild(old, true);
    }
    const CCSize size = getContentSize();
    const float room = size.width - kPanelWidth - 80;
    const float scale = std::min({1.0f, (room - 4 * kCardGap) / (5 * kCardWidth), (size.height - 300) / kCardHeight});
    const int grade = card->getGradeValue();
    const char* frameName = std::abs(grade) > 4 ? "ui_explorer_card_gold.png" : "ui_explorer_card_standard.png";
    auto face = [frameName]() {
        auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frameName);
        frame->setContentSize(CCSize(kCardWidth, kCardHeight));
        return frame;
    };
    engine::CCMenuItemSprite* item =
        engine::CCMenuItemSprite::create(face(), face(), face(), this, menu_selector(KVWorldOrbitOps::drawCard));
    item->setTag(position);
    float top = kCardHeight - 14;
    // A label centred under the cursor, shrunk by textScale; the cursor moves below it.
    auto stack = [item, &top](const std::string& text, const char* font, float width, float textScale) {
        // The label keeps its own scale (it wraps at its width); a holder shrinks it.
        engine::CCLabelBMFont* label = opsLabel(text, font, width / textScale);
        label->setAnchorPoint(CCPoint(0.5f, 1));
        engine::CCNode* holder = engine::CCNode::create();
        holder->setScale(textScale);
        holder->setPosition(CCPoint(kCardWidth / 2, top));
        holder->addChildKeepZ(label);
        item->addChildWithZ(holder, 3);
        top -= label->getContentSize().height * textScale + 8;
        return label;
    };
    stack(card->getCardTitle(), "fonts/kvx_body_yellow.fnt", kCardWidth - 90, 0.9f);
    const bool bannerPicture = (card->getCardCode() == 7 || card->getCardCode() == 104);
    const std::string picture = bannerPicture ? factionBannerImage(m_factionId) : card->getCardPicture();
    if (engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(picture.c_str())) {
        const float pictureScale = std::min((kCardWidth - 40) / sprite->getContentSize().width,
                                            kCardPictureHeight / sprite->getContentSize().height);
        sprite->setScale(pictureScale);
        sprite->setPosition(CCPoint(kCardWidth / 2, top - kCardPictureHeight / 2));
        item->addChildWithZ(sprite, 2);
    }
    top -= kCardPictureHeight + 8;
    stack(card->getFlavourText(), "fonts/kvx_body_small_blue.fnt", kCardWidth - 24, 0.7f);
    engine::CCLabelBMFont* summary = opsLabel(card->getCardSummary(), "fonts/kvx_body_small_blue.fnt", 215);
    summary->setAnchorPoint(CCPoint(0, 1));
    engine::CCNode* summaryHolder = engine::CCNode::create();
    summaryHolder->setScale(0.8f);
    summaryHolder->setPosition(CCPoint(64, top));
    summaryHolder->addChildKeepZ(summary);
    item->addChildWithZ(summaryHolder, 3);
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(card->getNoteIcon().c_str())) {
        icon->setScale(40.0f / std::max(icon->getContentSize().width, 1.0f));
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setPosition(CCPoint(12, top));
        item->addChildWithZ(icon, 3);
    }
    top -= std::max(summary->getContentSize().height * 0.8f, 32.0f) + 8;
    if (!card->getModifierNote().empty()) {
        stack(card->getModifierNote(), "fonts/kvx_body_small_blue.fnt", kCardWidth - 24, 0.7f);
    }
    const char* badge = grade > 0 ? "ui_explorer_card_reward.png" : "ui_explorer_card_risk.png";
    if (engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName(badge)) {
        mark->setPosition(CCPoint(kCardWidth - 26, kCardHeight - 26));
        mark->setScale(0.8f);
        item->addChildWithZ(mark, 4);
    }
    engine::CCLabelBMFont* value =
        opsLabel(grade > 0 ? rowFormat("+%d", grade) : rowFormat("%d", grade), "fonts/kvx_body_yellow.fnt", -1);
    value->setPosition(CCPoint(kCardWidth - 26, kCardHeight - 26));
    item->addChildWithZ(value, 5);
    item->setScale(scale);
    engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
    const float width = kCardWidth * scale;
    const float left = kPanelWidth + 60 + (room - 5 * width - 4 * kCardGap) / 2;
    menu->setPosition(CCPoint(left + (position - 1) * (width + kCardGap) + width / 2, size.height / 2 + 20));
    m_cardLayer->addChild(menu, 10, kCardMenuTagBase + position);
}

// The crew's talents of this operation that are ready now: one of each
// type (the last the query gives), Mission Success talents only while a
// mission step waits, in order of result and then of type, highest first.
void KVWorldOrbitOps::readReadyTalents() {
    static const int kTalentActions[] = {55, 53, 57, 55, 55, 55, 101};
    const int pendingType = m_pendingHand->getPendingType();
    const int action = pendingType >= 1 && pendingType <= 6 ? kTalentActions[pendingType - 1] : 55;
    engine::CCArray* talents = getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), action,
                                                                      m_opsMap->getShipSprite()->getShip()->getId());
    std::map<int, int> typeCounts;
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        auto* talent = dynamic_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned>(i)));
        const int seen = ++typeCounts[talent->getTalentType()];
        if ((talent->getResultType() == 24 && !m_hasMissionStep) || seen > 1) {
            talents->fastRemoveObjectAtIndex(static_cast<unsigned>(i));
        }
    }
    std::vector<KVETalentModel*> ordered;
    for (unsigned i = 0; i < talents->count(); ++i) {
        ordered.push_back(dynamic_cast<KVETalentModel*>(talents->objectAtIndex(i)));
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](KVETalentModel* a, KVETalentModel* b) {
        if (a->getResultType() != b->getResultType()) return a->getResultType() < b->getResultType();
        return a->getTalentType() > b->getTalentType();
    });
    engine::CCArray* sorted = engine::CCArray::create();
    for (KVETalentModel* talent : ordered) {
        sorted->addObject(talent);
    }
    sorted->retain();
    if (m_talents != nullptr) {
        m_talents->release();
    }
    m_talents = sorted;
    m_noTalentsLabel->setVisible(sorted->count() == 0);
}
