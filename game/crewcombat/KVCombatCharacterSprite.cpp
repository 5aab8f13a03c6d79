#include "game/crewcombat/KVCombatCharacterSprite.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KVEInterfaceBuilder.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kFigureStatBoxTag = 1000;
constexpr float kFigurePortraitShare = 0.55f;  // of the cell's height, above the stat box
constexpr float kFigureStatShare = 0.4f;       // of the cell's height, the stat box

}  // namespace

KVCombatCharacterSprite* KVCombatCharacterSprite::create(KVEGameCharacterModel* member, const CCSize& cellSize) {
    auto* figure = new KVCombatCharacterSprite();
    if (!figure->initWithMember(member, cellSize)) {
        delete figure;
        return nullptr;
    }
    figure->autorelease();
    return figure;
}

KVCombatCharacterSprite::~KVCombatCharacterSprite() {
    if (member != nullptr) {
        member->release();
    }
}

bool KVCombatCharacterSprite::initWithMember(KVEGameCharacterModel* fighter, const CCSize& cellSize) {
    if (fighter == nullptr || !engine::CCNode::init()) {
        return false;
    }
    member = fighter;
    member->retain();
    setContentSize(cellSize);
    setAnchorPoint(CCPoint(0.5f, 0));
    addPortrait(cellSize);
    addStatBox(cellSize);
    refreshStats();
    return true;
}

int KVCombatCharacterSprite::getSide() const {
    return member->getCharacterPlayerId();
}

int KVCombatCharacterSprite::getSlot() const {
    return member->getSlot();
}

// Our fighters face right, toward the enemy; the enemy's face left.
void KVCombatCharacterSprite::addPortrait(const CCSize& cellSize) {
    engine::CCSprite* portrait = member->buildPortrait(1, nullptr);
    if (portrait == nullptr) {
        return;
    }
    // A portrait without an outfit picture is an empty root over its
    // layers: the largest layer gives its size.
    CCSize art = portrait->getContentSize();
    engine::CCArray* layers = portrait->getChildren();
    for (unsigned int i = 0; layers != nullptr && i < layers->count(); ++i) {
        const CCSize& layer = static_cast<engine::CCNode*>(layers->objectAtIndex(i))->getContentSize();
        art = CCSize(std::max(art.width, layer.width), std::max(art.height, layer.height));
    }
    const float room = cellSize.height * kFigurePortraitShare;
    const float fit =
        art.width > 0 && art.height > 0 ? std::min(cellSize.width * 0.9f / art.width, room / art.height) : 1.0f;
    portrait->setScaleX(getSide() == 1 ? fit : -fit);
    portrait->setScaleY(fit);
    portrait->setAnchorPoint(CCPoint(0.5f, 0));
    portrait->setPosition(CCPoint(cellSize.width / 2, cellSize.height * (1 - kFigurePortraitShare)));
    addChildWithZ(portrait, 1);
}

void KVCombatCharacterSprite::addStatBox(const CCSize& cellSize) {
    const float width = cellSize.width * 0.9f;
    const float height = cellSize.height * kFigureStatShare;
    engine::extension::CCScale9Sprite* box =
        KVEInterfaceBuilder::frameWithInsets("ui_combat_crew_statbox.png", engine::CCRect(12, 12, 196, 136));
    box->setContentSize(CCSize(width, height));
    box->setAnchorPoint(CCPoint(0.5f, 0));
    box->setPosition(CCPoint(cellSize.width / 2, 0));
    addChild(box, 2, kFigureStatBoxTag);
    const float inner = width - 16;
    engine::CCLabelBMFont* name =
        engine::CCLabelBMFont::create(member->getDisplayName().c_str(), kKVFontBodySmallWhite);
    healthLabel = engine::CCLabelBMFont::create("HP", kKVFontBodySmallWhite);
    moraleLabel = engine::CCLabelBMFont::create("Morale", kKVFontBodySmallBlue);
    initiativeLabel = engine::CCLabelBMFont::create("Initiative", kKVFontBodySmallGold);
    engine::CCLabelBMFont* rows[] = {name, healthLabel, moraleLabel, initiativeLabel};
    rowHeight = (height - 12) / 4;
    rowWidth = inner;
    float y = height - 6;
    for (engine::CCLabelBMFont* row : rows) {
        row->setAnchorPoint(CCPoint(0, 1));
        row->setPosition(CCPoint(8, y));
        box->addChildWithZ(row, 1);
        fitRow(row);
        y -= rowHeight;
    }
}

// A row keeps to its line of the box: shrunk to its width and height.
void KVCombatCharacterSprite::fitRow(engine::CCLabelBMFont* row) {
    row->setScale(1.0f);
    const CCSize& size = row->getContentSize();
    float fit = 1.0f;
    if (size.width > rowWidth && size.width > 0) {
        fit = rowWidth / size.width;
    }
    if (size.height * fit > rowHeight && size.height > 0) {
        fit = rowHeight / size.height;
    }
    row->setScale(fit);
}

void KVCombatCharacterSprite::refreshStats() {
    healthLabel->setString(rowFormat("HP %d/%d", member->getHealth(), member->getMaxHealth()).c_str());
    moraleLabel->setString(rowFormat("Morale %d/%d", member->getSpirit(), member->getMaxSpirit()).c_str());
    if (member->getInitScore() >= 1) {
        initiativeLabel->setString(rowFormat("Initiative %d", member->getInitScore()).c_str());
    } else if (member->getInitiativePenalty()) {
        initiativeLabel->setString("Penalty!");
    } else {
        initiativeLabel->setString("Initiative 0");
    }
    for (engine::CCLabelBMFont* row : {healthLabel, moraleLabel, initiativeLabel}) {
        fitRow(row);
    }
}

CCPoint KVCombatCharacterSprite::overHead() {
    return CCPoint(getPosition().x, getPosition().y + getContentSize().height * 0.78f);
}
