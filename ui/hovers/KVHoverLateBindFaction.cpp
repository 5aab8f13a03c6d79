/*
 * Shows how the player stands with a faction and lists the conflicts that faction is in. The map
 * and the faction id are only stored at first; the first setVisible(true) runs buildContent, which
 * fetches the standing, makes one panel for each conflict and passes them to buildStandingBox.
 * That function draws on the hover it is given and marks it built, so it depends on its arguments
 * and not on this object's fields. placeVersusBanners likewise works on a node handed to it.
 */
#include "ui/hovers/KVHoverLateBindFaction.h"

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kFactionHoverBox = "ui_hoverbox_3.png";
const char* const kFactionHoverTitleFont = kKVFontModalTitle;
const char* const kFactionHoverBlueFont = kKVFontBodySmallBlue;
const char* const kFactionHoverWhiteFont = kKVFontBodySmallWhite;
constexpr int kFactionHoverWidth = 450;
// The standing of these two faction ids is made by createForFaction and not read from the game's
// rank table.
constexpr int kFactionHoverXenoA = 50;
constexpr int kFactionHoverXenoB = 51;
constexpr int kFactionHoverKindIconTag = 300;

}  // namespace

KVHoverLateBindFaction* KVHoverLateBindFaction::create(int factionId, KVRegionMapBase* regionMap) {
    // The init run by started takes no arguments, so the map and the id arrive after it. That is
    // early enough, because nothing reads them before the first show.
    auto* hover = started(new KVHoverLateBindFaction());
    if (hover == nullptr) {
        return nullptr;
    }
    hover->setRegionMap(regionMap);
    hover->setFactionId(factionId);
    return hover;
}

KVRegionMapBase* KVHoverLateBindFaction::getRegionMap() {
    return m_regionMap;
}
void KVHoverLateBindFaction::setRegionMap(KVRegionMapBase* regionMap) {
    m_regionMap = regionMap;
}
int KVHoverLateBindFaction::getFactionId() {
    return m_factionId;
}
void KVHoverLateBindFaction::setFactionId(int factionId) {
    m_factionId = factionId;
}
int KVHoverLateBindFaction::getWidth() {
    return m_width;
}
// This value does not steer the layout: the rows use kFactionHoverWidth, and a successful build
// overwrites the number with 450.
void KVHoverLateBindFaction::setWidth(int width) {
    m_width = width;
}

void KVHoverLateBindFaction::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (visible && !isBuilt()) {
        buildContent();
    }
}

// Every path ends in a create call or a row already checked for null. Faction 0, a lacking game
// and a faction without a rank row all fall through to the plain rank at the end, so the box can
// be drawn for them too.
KVECharacterRankModel* KVHoverLateBindFaction::standing() {
    if (m_factionId == kFactionHoverXenoA || m_factionId == kFactionHoverXenoB) {
        return KVECharacterRankModel::createForFaction(m_factionId);
    }
    KWGGameDb* game = m_regionMap != nullptr ? m_regionMap->getGameDb() : nullptr;
    if (m_factionId != 0 && game != nullptr) {
        auto* rank = dynamic_cast<KVECharacterRankModel*>(game->readCharacterRanksDict()->objectForIntKey(m_factionId));
        if (rank != nullptr) {
            return rank;
        }
    }
    return KVECharacterRankModel::create();
}

CCNode* KVHoverLateBindFaction::standingLine(KVHover* hover, int factionId, KVECharacterRankModel* rank) {
    // Faction 0 keeps no reputation, so one sentence replaces the three figures and the rank is
    // not read.
    if (factionId == 0) {
        return hover->addIconLabel("Indies are too disorganized to retain Rep", -1, "icon_prop_rep.png", CCPoint(0, 0),
                                   true, 1);
    }
    CCNode* line = CCNode::create();
    line->setContentSize(CCSize(kFactionHoverWidth, 36));
    const struct {
        std::string text;
        const char* icon;
        float x;
    } parts[] = {
        {rowFormat("Rank %d", rank->getRank()), "icon_prop_icon_contact_rank.png", 0},
        {rowFormat("Permit %d", rank->getPermit()), "icon_prop_icon_contact_permit.png", 150},
        {rowFormat("Edict %d", rank->getEdict()), "icon_prop_icon_contact_edict.png", 300},
    };
    // The line stands as tall as its icons, so the motto above it keeps
    // clear of them.
    float height = line->getContentSize().height;
    // The three items start at 0, 150 and 300, a third of the 450-point line each. One that cannot
    // be made leaves its third empty without moving the others.
    for (const auto& part : parts) {
        CCNode* item = hover->addIconLabel(part.text, -1, part.icon, CCPoint(0, 0), true, 1);
        if (item != nullptr) {
            item->setPosition(CCPoint(part.x, 0));
            line->addChildWithZ(item, 0);
            height = std::max(height, item->getContentSize().height);
        }
    }
    // The list stacks its nodes by content size, so the final height must be set before the line
    // is handed over. Icons 48 high raise it from 36 to 48.
    line->setContentSize(CCSize(kFactionHoverWidth, height));
    return line;
}

void KVHoverLateBindFaction::buildContent() {
    KVECharacterRankModel* rank = standing();
    std::vector<CCNode*> panels;
    KWGGameDb* game = m_regionMap != nullptr ? m_regionMap->getGameDb() : nullptr;
    engine::CCArray* conflicts = game != nullptr ? game->readGameConflictsByFaction(m_factionId) : nullptr;
    // Without a game database there is no conflict list, and the box then shows the standing
    // alone.
    for (unsigned int i = 0; conflicts != nullptr && i < conflicts->count(); ++i) {
        if (auto* conflict = dynamic_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i))) {
            panels.push_back(buildConflictRow(conflict));
        }
    }
    // The width is recorded only when the box was really made; otherwise the hover stays unbuilt
    // and the next show goes through all of this again.
    if (buildStandingBox(this, m_factionId, rank, panels)) {
        m_width = kFactionHoverWidth;
    }
}

// Rows are added from top to bottom: name with reputation, motto, standing line, then the panels
// in the order given. The name follows factionId while the motto follows the faction id stored in
// the rank. On false the hover has already been emptied and its built flag is untouched.
bool KVHoverLateBindFaction::buildStandingBox(KVHover* hover, int factionId, KVECharacterRankModel* rank,
                                              const std::vector<CCNode*>& panels) {
    hover->removeAllChildren();
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName(kFactionHoverBox);
    if (box == nullptr || rank == nullptr) {
        return false;  // the package lacks the box's frame
    }
    box->setAnchorPoint(hover->getAnchorPoint());
    KVELinearLayer* list = KVELinearLayer::create();
    list->addNode(hover->makeLabel(rowFormat("%s (Rep %d)", factionName(factionId), rank->getRep()), -1,
                                   kFactionHoverTitleFont, kFactionHoverWidth));
    list->addNode(hover->makeLabel(rowFormat("\"%s\"", factionMotto(rank->getFactionId())), -1, kFactionHoverBlueFont,
                                   kFactionHoverWidth));
    list->addNode(standingLine(hover, factionId, rank));
    for (CCNode* panel : panels) {
        list->addNode(panel);
    }
    const float listHeight = static_cast<float>(list->getTotalHeight());
    // The height can be read only after the last panel is in. A list 200 high is placed at 210 in
    // a box of 220, which leaves 10 points above and below.
    list->setPosition(CCPoint(10, listHeight + 10));
    box->addChildWithZ(list, 0);
    box->setContentSize(CCSize(kKVFactionStandingBoxWidth, listHeight + 20));
    hover->addChildWithZ(box, 0);
    hover->setBuilt(true);
    return true;
}

CCNode* KVHoverLateBindFaction::buildConflictRow(KVEGameConflictModel* conflict) {
    const float width = kFactionHoverWidth;
    CCNode* panel = CCNode::create();
    panel->setContentSize(CCSize(width, 120));

    std::string standingText = "Factions locked in a tie";
    // The smaller score is taken from the larger, so the lead shown is always positive: 120
    // against 90 reads "is winning by 30 pts", whichever side holds the 120. Equal scores keep the
    // tie text.
    if (conflict->getFactionScore() > conflict->getFactionScore2()) {
        standingText = rowFormat("%s is winning by %d pts", factionShortName(conflict->getFactionId()),
                                 conflict->getFactionScore() - conflict->getFactionScore2());
    } else if (conflict->getFactionScore() < conflict->getFactionScore2()) {
        standingText = rowFormat("%s is winning by %d pts", factionShortName(conflict->getFactionId2()),
                                 conflict->getFactionScore2() - conflict->getFactionScore());
    }

    CCNode* banners = CCNode::create();
    // The hover's own faction comes first and its opponent second, whichever side of the conflict
    // record it is on.
    placeVersusBanners(banners, CCPoint(0, 0), m_factionId, conflict->opponentOf(m_factionId), true);
    // Scaling the group shrinks the distances inside it too: the second banner's offset of 85
    // becomes 51, so it starts at 63 in the panel.
    banners->setScale(0.6f);
    banners->setPosition(CCPoint(12, 0));
    panel->addChildWithZ(banners, 0);

    CCLabelBMFont* kind = makeLabel(conflictTypeName(conflict->getConflictType()), -1, kFactionHoverTitleFont, width);
    // Stays 0 when there is no label, so the icon below can still be placed.
    float kindWidth = 0;
    if (kind != nullptr) {
        kind->setAnchorPoint(CCPoint(0.5f, 1));
        kind->setPosition(CCPoint(width / 2, 96));
        panel->addChildWithZ(kind, 0);
        kindWidth = kind->getContentSize().width;
    }
    if (CCSprite* icon = CCSprite::createWithSpriteFrameName(conflictTypeIcon(conflict->getConflictType()))) {
        icon->setScale(0.4f);
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        // Keeps the icon's left edge 40 points left of the centred label: a label 100 wide gives
        // 225 - 40 - 50 = 135.
        icon->setPosition(CCPoint(width / 2 - 40 - kindWidth / 2, 86));
        panel->addChild(icon, 0, kFactionHoverKindIconTag);
    }

    // Without game data the start turn stands in for the current one, which makes the duration 0.
    // Otherwise a conflict begun on turn 300 and seen on turn 340 has lasted 40 turns.
    const int turn = m_regionMap != nullptr && m_regionMap->getGameData() != nullptr
                         ? m_regionMap->getGameData()->getTurn()
                         : conflict->getTurnStarted();
    if (CCLabelBMFont* duration =
            makeLabel(rowFormat("For %s", formatDuration(turn - conflict->getTurnStarted(), false)), -1,
                      kFactionHoverBlueFont, width - 110)) {
        duration->setAnchorPoint(CCPoint(0, 0));
        duration->setPosition(CCPoint(120, 35));
        panel->addChildWithZ(duration, 0);
    }
    if (CCLabelBMFont* leader = makeLabel(standingText, -1, kFactionHoverWhiteFont, width - 120)) {
        leader->setAnchorPoint(CCPoint(0, 0.5f));
        leader->setPosition(CCPoint(120, 25));
        panel->addChildWithZ(leader, 0);
    }
    if (CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png")) {
        // The background reaches from -10 to 72, behind the duration and the leader line, and its
        // z of -1 keeps it under them.
        background->setContentSize(CCSize(width + 10, 82));
        background->setAnchorPoint(CCPoint(0, 0));
        background->setPosition(CCPoint(0, -10));
        panel->addChildWithZ(background, -1);
    }
    return panel;
}

void KVHoverLateBindFaction::placeVersusBanners(CCNode* node, const CCPoint& origin, int factionA, int factionB,
                                                bool visible) {
    // Old sprites are removed by tag first, so a repeated call on the same node replaces the group
    // and does not double it.
    node->removeChildByTag(kKWGTagVersusSign, true);
    node->removeChildByTag(kKWGTagFirstBanner, true);
    node->removeChildByTag(kKWGTagSecondBanner, true);
    // With the same faction on both sides there is no opponent to show: the sign and the first
    // banner are hidden, and the second banner stands alone at its usual place, 85 to the right.
    const bool sameFaction = factionA == factionB;
    const struct {
        const char* frame;
        CCPoint position;
        int tag;
        bool shown;
        float scale;
    } parts[] = {
        {"ui_mission_vs.png", CCPoint(origin.x + 50, origin.y + 50), kKWGTagVersusSign, visible && !sameFaction, 1.0f},
        {factionBannerImage(factionA), origin, kKWGTagFirstBanner, visible && !sameFaction, 0.5f},
        {factionBannerImage(factionB), CCPoint(origin.x + 85, origin.y), kKWGTagSecondBanner, visible, 0.5f},
    };
    for (const auto& part : parts) {
        CCSprite* sprite = CCSprite::createWithSpriteFrameName(part.frame);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setScale(part.scale);
        sprite->setAnchorPoint(CCPoint(0, 0));
        sprite->setPosition(part.position);
        // Hidden sprites are still added, so all those whose frame exists can be found by tag and
        // shown later.
        sprite->setVisible(part.shown);
        node->addChild(sprite, 0, part.tag);
    }
}
