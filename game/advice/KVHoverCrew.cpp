/*
 * Keeps a popup in step with one fighter by throwing its content away and building it again.
 * Creation stores only the sprite dictionary, the key and the hotkey names; nothing is drawn until
 * setVisible finds the fighter under that key and passes it to buildContent. That method stacks
 * the header, the role, two bars and the effect rows in a column layout, measures the result,
 * sizes the background box around it and lastly shifts the box into the window. The measuring has
 * to follow the last cell, and the shift has to follow the sizing.
 */
#include "game/advice/KVHoverCrew.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVHoverCrewFighter.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

const char* const kCrewHoverTitleFont = kKVFontModalTitle;
const char* const kCrewHoverBlueFont = kKVFontBodySmallBlue;
const char* const kCrewHoverWhiteFont = kKVFontBodySmallWhite;
const char* const kCrewHoverBodyFont = kKVFontBody;
const int kCrewHoverWidth = 900;
// Targeting hotkeys of the four slots of each side.
const int kFirstTargetHotkey = 6045;
const int kLastTargetHotkey = 6048;
// Effects of a trait, hidden until the player knows the trait.
const int kTraitEffectType = 6;
// The value of getCharacterPlayerId that marks the player's own fighters; any other value is
// treated as the other side.
const int kPlayerSide = -1;

// Character ids 3 and 6 show their initiative without a role and use one fixed job icon, so no
// role text or icon is read from the database for them.
bool isXenoKind(const KVEGameCharacterModel& fighter) {
    return fighter.getCharacterId() == 3 || fighter.getCharacterId() == 6;
}

}  // namespace

// A failed init deletes the half-made object here. A successful one is autoreleased, so the caller
// must add it to a parent or retain it to keep it.
KVHoverCrew* KVHoverCrew::create(engine::CCDictionary* sprites, int spriteKey,
                                 const std::map<int, std::string>& keyNames) {
    auto* hover = new KVHoverCrew();
    if (!hover->init(sprites, spriteKey, keyNames)) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    return hover;
}

bool KVHoverCrew::init(engine::CCDictionary* sprites, int spriteKey, const std::map<int, std::string>& keyNames) {
    if (!initWithTexts("", "", "", "")) return false;
    // The role text and the job icon are read through getDataDb() later, on each build.
    openDataDb();
    m_keyNames = keyNames;
    m_sprites = sprites;
    m_spriteKey = spriteKey;
    // Calls the base version directly, so hiding the new node involves no fighter lookup.
    CCNode::setVisible(false);
    // buildContent copies this anchor to the box, which makes the box hang down and to the right
    // of the hover's position.
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

// A slot outside 0 to 3 gives an empty string. A valid slot whose key has no name still gives the
// line, with nothing after "Hotkey".
std::string KVHoverCrew::hotkeyLine(const KVEGameCharacterModel& fighter) const {
    const int slot = fighter.getSlot();
    if (slot < 0 || slot > 3) return "";
    // The two sides count in opposite directions: slot 0 is 6045 for the player's side and 6048
    // for the other, slot 3 is 6048 and 6045.
    const int key =
        fighter.getCharacterPlayerId() == kPlayerSide ? kFirstTargetHotkey + slot : kLastTargetHotkey - slot;
    const auto found = m_keyNames.find(key);
    return rowFormat("Targeting Hotkey %s", found != m_keyNames.end() ? found->second.c_str() : "");
}

// Effects of other types pass at once. For the player's fighter a trait effect is held back only
// when a trait with the same effect id is found and is not known yet; with no matching trait, or
// no trait array, the effect is listed.
bool KVHoverCrew::showsEffect(KVEGameCharacterModel& fighter, const KVEEffectModel& effect) {
    if (effect.getEffectType() != kTraitEffectType) return true;
    if (fighter.getCharacterPlayerId() != kPlayerSide) return false;
    engine::CCArray* traits = fighter.getTraits();
    for (unsigned int i = 0; traits && i < traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait && trait->getCharacterEffectId() == effect.getId() && trait->getCharacterKnows() != 1) return false;
    }
    return true;
}

void KVHoverCrew::setVisible(bool visible) {
    CCObject* object = m_sprites ? m_sprites->objectForIntKey(m_spriteKey) : nullptr;
    // The cast goes sideways from the dictionary's object to an interface, so it yields null for
    // an object that does not implement it. Each missing link (dictionary, key, interface,
    // character) ends in the same hidden state.
    auto* source = dynamic_cast<KVHoverCrewFighter*>(object);
    KVEGameCharacterModel* fighter = source ? source->getCharacter() : nullptr;
    if (!fighter || !visible) {
        CCNode::setVisible(false);
        return;
    }
    CCNode::setVisible(true);
    // Passing true while the hover is already shown builds again, so a repeated call refreshes the
    // figures. Hiding leaves the last box in place until the next build removes it.
    buildContent(*fighter);
}

// Cells between reset(2) and clear() name column 1 or 2; rows outside such a section use column 0.
// Removing the old children first keeps boxes from piling up over repeated shows.
void KVHoverCrew::buildContent(KVEGameCharacterModel& fighter) {
    removeAllChildren();
    auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_3.png");
    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    layout->setSpacing(5);
    layout->addCell(buildHeader(fighter), 0);
    layout->setColumnsWidth(kCrewHoverWidth);
    layout->reset(2);

    const std::string role =
        isXenoKind(fighter)
            ? rowFormat("%d Initiative", fighter.getInitScore())
            : rowFormat("%s with %d Initiative", fighter.roleDescription(*getDataDb()).c_str(), fighter.getInitScore());
    layout->addCell(makeLabel(role, -1, kCrewHoverBlueFont, kCrewHoverWidth), 1);
    layout->addCell(addProgressRow("HP (", kKVHoverCrewHealthTag, "", 1, 320, true,
                                   static_cast<float>(fighter.getHealth()), static_cast<float>(fighter.getMaxHealth())),
                    1);
    layout->addCell(addProgressRow("Morale (", kKVHoverCrewMoraleTag, "", 0, 320, true,
                                   static_cast<float>(fighter.getSpirit()), static_cast<float>(fighter.getMaxSpirit())),
                    2);
    layout->clear();
    layout->addCell(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"), 0);
    addEffectRows(layout, fighter);
    layout->addCell(makeLabel(" ", -1, kCrewHoverBodyFont, 0), 0);

    const int height = std::max(layout->getHeight(), layout->getTotalHeight());
    // Heights up to 120 share one minimum box: a height of 80 or 120 gives a box 160 high with the
    // layout at 140, while 121 gives 161 and 141. The layout thus starts 20 below the box's top,
    // and the width of 940 is the 900 of content plus 20 on either side.
    const bool shortBox = height < 121;
    layout->setPosition(CCPoint(20, shortBox ? 140.0f : static_cast<float>(height + 20)));
    box->addChildWithZ(layout, 5);
    box->setContentSize(CCSize(940, shortBox ? 160.0f : static_cast<float>(height + 40)));
    box->setAnchorPoint(getAnchorPoint());
    box->setPosition(CCPoint(0, 0));
    addChildKeepZ(box);
    // Relies on the size and anchor set above and on the box standing at (0, 0), since the corners
    // are worked out from the hover's origin.
    keepInWindow(box);
}

// A fighter near the middle of a narrow window would open the wide box past
// the edge it faces.
void KVHoverCrew::keepInWindow(CCNode* box) {
    // Without a parent the world position means nothing yet, so the box stays at the hover's
    // origin until a later show.
    if (getParent() == nullptr) return;
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const CCSize size = box->getContentSize();
    const CCPoint anchor = box->getAnchorPoint();
    // Corners of the box in the hover's own space: with anchor (0, 1) and a 940 by 300 box they
    // are (0, -300) and (940, 0).
    const CCPoint low = convertToWorldSpace(CCPoint(-anchor.x * size.width, -anchor.y * size.height));
    const CCPoint high = convertToWorldSpace(CCPoint((1 - anchor.x) * size.width, (1 - anchor.y) * size.height));
    // Gives the smallest move that brings a span inside 0 to limit: 700 to 1640 in a window of
    // 1280 moves by -360. A span longer than the window is centred instead: 100 to 1040 in 800
    // moves by -170 and overhangs by 70 at both ends.
    auto shift = [](float from, float to, float limit) {
        if (to - from > limit) return limit / 2 - (from + to) / 2;
        if (from < 0) return -from;
        return to > limit ? limit - to : 0.0f;
    };
    // The shifts are in world units but the position is in the hover's space: at scale 0.5 a world
    // shift of -100 becomes -200. The horizontal scale serves both axes, so the hover must be
    // scaled evenly.
    const float scale = size.width > 0 ? (high.x - low.x) / size.width : 1.0f;
    if (scale <= 0) return;
    box->setPosition(CCPoint(shift(low.x, high.x, window.width) / scale, shift(low.y, high.y, window.height) / scale));
}

CCNode* KVHoverCrew::buildHeader(KVEGameCharacterModel& fighter) {
    CCNode* header = CCNode::create();
    CCLabelBMFont* title = makeLabel(rowFormat("%s (Level %d)", fighter.getDisplayName().c_str(), fighter.getLevel()),
                                     -1, kCrewHoverTitleFont, kCrewHoverWidth);
    title->setAnchorPoint(CCPoint(0, 0));
    title->setPosition(CCPoint(0, 0));
    header->addChildKeepZ(title);
    // The job's icon stands left of the faction's banner, a little apart:
    // at its own place it covered most of the banner.
    float iconRight = 866;
    if (engine::CCSprite* badge =
            engine::CCSprite::createWithSpriteFrameName(factionSmallBannerImage(fighter.getFactionId()))) {
        badge->setAnchorPoint(CCPoint(0.5f, 0.5f));
        badge->setPosition(CCPoint(882, 18));
        header->addChildKeepZ(badge);
        // A banner 40 wide centred on 882 starts at 862, which puts the icon's right edge at 856.
        // A narrow banner, or none, leaves it at 866.
        iconRight = std::min(iconRight, badge->boundingBox().getMinX() - 6);
    }
    const std::string jobIcon =
        isXenoKind(fighter) ? "icon_job_xeno.png" : getDataDb()->readJobConfigIcon(fighter.getJobType());
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(jobIcon.c_str())) {
        icon->setScale(0.75f);
        // Anchored at its right edge, so a wider icon grows to the left, away from the banner.
        icon->setAnchorPoint(CCPoint(1, 0.5f));
        icon->setPosition(CCPoint(iconRight, 20));
        header->addChildKeepZ(icon);
    }
    const CCSize titleSize = title->getContentSize();
    // The row is as high as the title alone; the badge and the icon do not add to it.
    header->setContentSize(CCSize(static_cast<float>(std::max(static_cast<int>(titleSize.width + 30), kCrewHoverWidth)),
                                  titleSize.height));
    return header;
}

void KVHoverCrew::addEffectRows(KVELinearLayerColumns* layout, KVEGameCharacterModel& fighter) {
    engine::CCArray* effects = fighter.getEffects();
    if (!effects || effects->count() == 0) {
        layout->addCell(makeLabel("No Buffing or Crippling Effects active", -1, kCrewHoverTitleFont, kCrewHoverWidth),
                        0);
        return;
    }
    layout->addCell(makeLabel("Active Effects and Traits", kKVHoverCrewEffectsHeadingTag, kCrewHoverTitleFont, 0), 0);
    layout->setColumnsWidth(kCrewHoverWidth);
    layout->reset(2);
    int column = 1;
    for (unsigned int i = 0; i < effects->count(); ++i) {
        auto* effect = dynamic_cast<KVEEffectModel*>(effects->objectAtIndex(i));
        if (!effect || !showsEffect(fighter, *effect)) continue;
        CCLabelBMFont* name = makeLabel(effect->getEffectName(), -1, kCrewHoverWhiteFont, 380);
        CCLabelBMFont* description = makeLabel(characterEffectDescription(*effect, false), -1, kCrewHoverBlueFont, 380);
        // The name sits above the description, so its place depends on the wrapped description's
        // height. With 40 and 20 the name goes to y 45, the icon to 32.5 and the row is 65 high;
        // two heights of 20 make 45, which is raised to 60.
        const float descriptionHeight = description->getContentSize().height;
        const float nameHeight = name->getContentSize().height;
        CCNode* row = CCNode::create();
        description->setPosition(CCPoint(60, 2));
        name->setPosition(CCPoint(60, descriptionHeight + 5));
        row->addChildKeepZ(description);
        row->addChildKeepZ(name);
        if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(effect->getPngPath().c_str())) {
            icon->setAnchorPoint(CCPoint(0, 0.5f));
            icon->setPosition(CCPoint(5, (descriptionHeight + 5 + nameHeight) / 2));
            row->addChildKeepZ(icon);
        }
        row->setContentSize(CCSize(440, std::max(descriptionHeight + 5 + nameHeight, 60.0f)));
        layout->addCell(row, column);
        // Advances only after a row was added, so effects that were skipped leave no gap between
        // the columns.
        column = column == 1 ? 2 : 1;
    }
    // Closes the two-column section, so the caller's next cell can go into column 0. The early
    // return above never opened one.
    layout->clear();
}
