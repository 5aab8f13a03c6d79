#include "game/newgame/KVNewGameSummary.h"

#include <algorithm>
#include <cstdio>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameKit.h"
#include "models/KVEContactModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipTypeModel.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kContentWidth = 370;
constexpr float kSummaryPaneWidth = 430;
constexpr const char* kHeadingFont = kKVFontTableTitle;

std::string formatSummary(const char* pattern, const char* a, const char* b = "") {
    char text[512];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

// One line of a skill with a value above 0, in the pane's fixed order.
struct SkillLine {
    const char* label;
    int (KVEGameNewCharacterModel::*value)() const;
};

const SkillLine kSkillLines[] = {
    {"%2d Ship Ops ", &KVEGameNewCharacterModel::getSkShipOps},
    {"%2d Pilot ", &KVEGameNewCharacterModel::getSkPilot},
    {"%2d Navigation ", &KVEGameNewCharacterModel::getSkNavigation},
    {"%2d Repair ", &KVEGameNewCharacterModel::getSkRepair},
    {"%2d Electronics ", &KVEGameNewCharacterModel::getSkElectronics},
    {"%2d Gunnery ", &KVEGameNewCharacterModel::getSkGunnery},
    {"%2d Pistols", &KVEGameNewCharacterModel::getSkLightFirearms},
    {"%2d Rifles", &KVEGameNewCharacterModel::getSkHeavyFirearms},
    {"%2d Blades", &KVEGameNewCharacterModel::getSkMelee},
    {"%2d Evasion", &KVEGameNewCharacterModel::getSkEvasion},
    {"%2d Tactics", &KVEGameNewCharacterModel::getSkTactics},
    {"%2d Doctor", &KVEGameNewCharacterModel::getSkDoctor},
    {"%2d Command", &KVEGameNewCharacterModel::getSkCommand},
    {"%2d Negotiate", &KVEGameNewCharacterModel::getSkNegotiate},
    {"%2d Intimidate", &KVEGameNewCharacterModel::getSkIntimidate},
    {"%2d Explore", &KVEGameNewCharacterModel::getSkExplorer},
    {"%2d Stealth", &KVEGameNewCharacterModel::getSkStealth},
};

engine::CCNode* validityCell(bool valid) {
    engine::CCNode* cell = engine::CCNode::create();
    cell->setContentSize(CCSize(kContentWidth, 54));
    engine::CCSprite* icon =
        engine::CCSprite::createWithSpriteFrameName(valid ? "cc_template_valid.png" : "cc_template_invalid.png");
    icon->setPosition(CCPoint(kContentWidth / 2, 27));
    cell->addChildKeepZ(icon);
    return cell;
}

std::string contactNames(KVEGameNewCharacterModel* record) {
    std::string names;
    engine::CCArray* contacts = record->getContacts();
    for (unsigned int i = 0; contacts != nullptr && i < contacts->count(); ++i) {
        names += (i > 0 ? ", " : "") + static_cast<KVEContactModel*>(contacts->objectAtIndex(i))->getTypeName();
    }
    return names;
}

}  // namespace

int KVNewGameSummary::paneHeight(float screenHeight) {
    return std::max(402, static_cast<int>((screenHeight - 137) * 0.6 + 220));
}

void KVNewGameSummary::skillColumns(KVEGameNewCharacterModel* record, std::string& left, std::string& right) {
    left.clear();
    right.clear();
    int shown = 0;
    for (const SkillLine& line : kSkillLines) {
        const int value = (record->*line.value)();
        if (value <= 0) {
            continue;
        }
        char text[64];
        std::snprintf(text, sizeof(text), line.label, value);
        (shown % 2 == 0 ? left : right) += std::string(text) + "\n";
        ++shown;
    }
}

KVELinearLayerColumns* KVNewGameSummary::buildContent(KVLayer* screen, KVEGameNewCharacterModel* record,
                                                      KWGDataDb* dataDb, KVXCoreDb* coreDb, bool requireProfession) {
    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    layout->setColumnsWidth(static_cast<int>(kContentWidth));
    layout->reset(1);
    auto full = [&](const std::string& text, const char* font) {
        layout->addCell(screen->label(text.c_str(), -1, font, kContentWidth), 1);
    };
    const int professionRow = record->getProfessionId() + 100;
    KVEJobConfigModel* job = dataDb->readJobConfigById(professionRow);
    const bool jobFound = job != nullptr && job->getId() == professionRow;
    const bool valid = record->isValid(coreDb, dataDb) && (jobFound || !requireProfession);
    layout->addCell(validityCell(valid), 1);

    const std::string jobName = jobFound ? job->getName() : "UNKNOWN";
    full(formatSummary("Experience (%s): %s", KVNewGameKit::levelLetter(record->getPriorityProfession()),
                       jobName.c_str()),
         kHeadingFont);
    full(jobFound ? job->getDesc() : "", kKWGFontBody);

    full(formatSummary("Attributes (%s)", KVNewGameKit::levelLetter(record->getPriorityAttributes())), kHeadingFont);
    char physical[96];
    char mental[96];
    std::snprintf(physical, sizeof(physical), "%2d Strength\n%2d Quickness\n%2d Fortitude", record->getAttStrength(),
                  record->getAttQuickness(), record->getAttFortitude());
    std::snprintf(mental, sizeof(mental), "%2d Charisma\n%2d Wisdom\n%2d Resilience", record->getAttCharisma(),
                  record->getAttWisdom(), record->getAttResilience());
    layout->reset(2);
    layout->addCell(screen->label(physical, -1, kKWGFontBody, kContentWidth / 2), 1);
    layout->addCell(screen->label(mental, -1, kKWGFontBody, kContentWidth / 2), 2);

    layout->reset(1);
    full(formatSummary("Skills (%s)", KVNewGameKit::levelLetter(record->getPrioritySkills())), kHeadingFont);
    std::string left;
    std::string right;
    skillColumns(record, left, right);
    if (left.empty()) {
        full("No bonus Skill pts", kKWGFontBody);
    } else {
        layout->reset(2);
        layout->addCell(screen->label(left.c_str(), -1, kKWGFontBody, kContentWidth / 2), 1);
        if (!right.empty()) {
            layout->addCell(screen->label(right.c_str(), -1, kKWGFontBody, kContentWidth / 2), 2);
        }
        layout->reset(1);
    }

    full(formatSummary("Ship (%s)", KVNewGameKit::levelLetter(record->getPriorityShip())), kHeadingFont);
    KVEShipTypeModel* ship = record->getShip();
    full(ship != nullptr ? formatSummary("Flying the %s", ship->getShipTypeName().c_str()) : "No ship selected",
         kKWGFontBody);

    full(formatSummary("Contacts (%s)", KVNewGameKit::levelLetter(record->getPriorityContacts())), kHeadingFont);
    full(contactNames(record), kKWGFontBody);
    return layout;
}

engine::CCLayer* KVNewGameSummary::build(KVLayer* screen, engine::CCNode* parent, const std::string& title,
                                         KVELinearLayerColumns* layout, engine::CCLayer*& container) {
    const float paneHeight = static_cast<float>(KVNewGameSummary::paneHeight(screen->getContentSize().height));
    auto* pane = static_cast<engine::CCLayer*>(parent->getChildByTag(kKVSummaryPaneTag));
    const bool first = pane == nullptr || container == nullptr;
    if (first) {
        parent->removeChildByTag(kKVSummaryPaneTag);
        pane = engine::CCLayer::create();
        pane->setContentSize(CCSize(kSummaryPaneWidth, paneHeight));
        auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg7.png");
        frame->setContentSize(CCSize(kSummaryPaneWidth, paneHeight));
        frame->setAnchorPoint(CCPoint(0, 0));
        frame->setPosition(CCPoint(0, 0));
        pane->addChildKeepZ(frame);
        // One line under the pane's top, shrunk or cut to the pane's width:
        // a wrapped title would run past the top.
        engine::CCLabelBMFont* titleLabel = screen->label("", kKVSummaryTitleTag, kKWGFontTitle, 0);
        KVLayer::fitNameToWidth(titleLabel, title, kContentWidth);
        titleLabel->setAnchorPoint(CCPoint(0.5f, 0));
        titleLabel->setPosition(CCPoint(kSummaryPaneWidth / 2, paneHeight - 42));
        pane->addChild(titleLabel, 1, kKVSummaryTitleTag);
        parent->addChild(pane, 5, kKVSummaryPaneTag);
        container = engine::CCLayer::create();
    } else if (auto* titleLabel = dynamic_cast<engine::CCLabelBMFont*>(pane->getChildByTag(kKVSummaryTitleTag))) {
        KVLayer::fitNameToWidth(titleLabel, title, kContentWidth);
    }
    container->removeAllChildren();
    const CCSize viewSize(kSummaryPaneWidth, paneHeight - 64);
    const float contentHeight = std::max(static_cast<float>(layout->getTotalHeight() + 10), viewSize.height);
    layout->setPosition(CCPoint(0, contentHeight));
    container->addChildKeepZ(layout);
    if (first) {
        screen->attachScrollView(container, viewSize, CCSize(kSummaryPaneWidth, contentHeight), CCPoint(28, 6), pane);
    } else {
        screen->resetScrollView(container, viewSize, CCSize(kSummaryPaneWidth, contentHeight), CCPoint(28, 6));
    }
    return pane;
}
