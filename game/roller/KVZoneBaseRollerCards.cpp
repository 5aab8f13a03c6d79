// The card row of the five-card screen: one face per slot, built from its
// card and flipped open after the card back, left to right.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionSkew.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVRegionMap.h"
#include "game/roller/KVZoneBaseRoller.h"
#include "models/KVEExplorerResultModel.h"
#include "platform/GameAudio.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// Card faces' first sound: slot 1 plays effect 29, slot 5 effect 33.
constexpr int kCardFlipSoundBase = 28;
// A picture of exactly this size is hung from the top of the picture area; one of another size is
// centred and, if tall, shrunk.
constexpr float kCardPictureWidth = 234;
constexpr float kCardPictureHeight = 139;
// The orbital operations' cards pictured by the operating faction's badge:
// "Reputation Bonus" and "Local Favor".
constexpr int kReputationBonusCard = 7;
// These codes count only together with an orbital opType. On other screens a card with code 7 or
// 104 keeps its own picture.
constexpr int kLocalFavorCard = 104;

// The delay is part of the action, so several of these can run on one node at once, each starting
// at its own time.
engine::CCFiniteTimeAction* cardAfter(float delay, engine::CCFiniteTimeAction* action) {
    return engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay), action);
}

bool cardIsOrbitalOperation(int opType) {
    return opType == 1 || opType == 2 || opType == 3 || opType == 6;
}

}  // namespace

// The effect number travels in the pointer value itself, so data must never be dereferenced.
// Without a map nothing can be muted and the sound plays.
void KVZoneBaseRoller::playCardFlipSound(engine::CCNode*, void* data) {
    if (m_map != nullptr && m_map->isSfxMuted()) return;
    playEffect(static_cast<int>(reinterpret_cast<intptr_t>(data)), false);
}

// Adds two things to the screen: the card back, and one menu holding the face as its only item.
// The parts are children of the face, so they flip and scale with it. A null card or a slot
// outside 1-5 adds nothing.
void KVZoneBaseRoller::buildCardFace(int slot, KVEExplorerResultModel* card) {
    if (card == nullptr || slot < 1 || slot > 5) return;
    const float s = m_layout.cardScale;
    const CCPoint at = cardPosition(slot - 1);
    // The sign and size of this value choose the look. Beyond 4 either way the face is gold; above
    // 0 it gets the reward banner and mark, otherwise the risk ones. So -5 is a gold risk card and
    // +4 a standard reward card.
    const int value = card->getGradeValue();

    CCSprite* back = CCSprite::createWithSpriteFrameName("ui_explorer_card_back.png");
    back->setPosition(at);
    back->setScale(s);
    addChildWithZ(back, kKVRollerFaceZ - 1);
    const char* faceFrame = std::abs(value) > 4 ? "ui_explorer_card_gold.png" : "ui_explorer_card_standard.png";
    // The same frame serves the normal, pressed and disabled states, so touching a face does not
    // change its look.
    auto* face = engine::CCMenuItemSprite::create(
        CCSprite::createWithSpriteFrameName(faceFrame), CCSprite::createWithSpriteFrameName(faceFrame),
        CCSprite::createWithSpriteFrameName(faceFrame), this, menu_selector(KVZoneBaseRoller::useTalentOnCard));
    // The face is the sender that useTalentOnCard receives, so the tag gives the slot and the user
    // object the card. setRiskCardSelectors also finds the face by this tag.
    face->setTag(slot);
    face->setUserObject(card);
    const CCSize faceSize = face->getContentSize();

    // The flip: the back narrows to nothing in t, the face widens in the next t.
    const bool fast = m_map != nullptr && m_map->isCardSpeedDouble();
    // Each slot starts a little after the one to its left. At normal speed slot 5 waits 4 * 0.12 =
    // 0.48 s and is open at 0.88 s; at double speed it waits 0.16 s and is open at 0.32 s.
    const float d = (slot - 1) * (fast ? 0.04f : 0.12f);
    const float t = fast ? 0.08f : 0.2f;
    // The fade waits until the back has no width left, so it is not seen fading during the flip.
    back->runAction(cardAfter(d + t, engine::CCFadeOut::create(0.05f)));
    back->runAction(cardAfter(d, engine::CCSkewBy::create(t, 0, 12)));
    back->runAction(
        cardAfter(d, engine::CCCallFuncND::create(this, callfuncND_selector(KVZoneBaseRoller::playCardFlipSound),
                                                  reinterpret_cast<void*>(intptr_t{slot + kCardFlipSoundBase}))));
    back->runAction(cardAfter(d, engine::CCScaleTo::createXY(t, 0, s)));
    // The face begins with no width and a skew of -12. The skew by +12 brings it upright just as
    // it reaches full width, continuing the lean the back took from 0 to 12.
    face->setScaleX(0);
    face->setScaleY(s);
    face->setSkewY(-12);
    face->runAction(cardAfter(d + t, engine::CCScaleTo::createXY(t, s, s)));
    face->runAction(cardAfter(d + t, engine::CCSkewBy::create(t, 0, 12)));

    // Parts in the face's own, unscaled space: the face carries the scale.
    const float fw = faceSize.width;
    const float fh = faceSize.height;
    if (!m_environmentImage.empty()) {
        // It has the same place and z as a full-size picture but is added earlier, so such a
        // picture is drawn over it.
        if (CCSprite* environment = CCSprite::createWithSpriteFrameName(m_environmentImage.c_str())) {
            environment->setAnchorPoint(CCPoint(0.5f, 1));
            environment->setPosition(CCPoint(fw / 2, fh - 43));
            face->addChildWithZ(environment, 1);
        }
    }
    engine::extension::CCScale9Sprite* selector =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_selector_largeitem.png");
    // The mark reaches 10 points past the face at each side and 25 above and below.
    selector->setContentSize(CCSize(fw + 20, fh + 50));
    selector->setAnchorPoint(CCPoint(0.5f, 0.5f));
    selector->setPosition(CCPoint(fw / 2, fh / 2));
    selector->setVisible(false);
    // The pulse runs from the start, even while hidden; setRiskCardSelectors only has to change
    // the visibility.
    selector->runAction(engine::CCRepeatForever::create(static_cast<engine::CCActionInterval*>(
        engine::CCSequence::create(engine::CCScaleTo::createXY(0.75f, 1, 0.95f), engine::CCDelayTime::create(0.1f),
                                   engine::CCScaleTo::createXY(0.75f, 1, 1), nullptr))));
    face->addChild(selector, 5, kKVRollerSelectorTag);

    // The picture: a faction badge on the orbital operations' faction cards.
    CCSprite* picture = nullptr;
    const int code = card->getCardCode();
    if (cardIsOrbitalOperation(m_opType) && (code == kReputationBonusCard || code == kLocalFavorCard)) {
        picture = factionBanner(m_factionId, false);
        if (picture != nullptr) {
            picture->setPosition(CCPoint(fw / 2, fh - 120));
            // Badges are brought to a height of 115 whatever their frame: one 230 high gets scale
            // 0.5. The lower bound of 1 avoids dividing by zero.
            picture->setScale(115 / std::max(picture->getContentSize().height, 1.0f));
        }
    } else if (!card->getCardPicture().empty()) {
        picture = CCSprite::createWithSpriteFrameName(card->getCardPicture().c_str());
        if (picture != nullptr) {
            const CCSize size = picture->getContentSize();
            if (size.width == kCardPictureWidth && size.height == kCardPictureHeight) {
                picture->setAnchorPoint(CCPoint(0.5f, 1));
                picture->setPosition(CCPoint(fw / 2, fh - 43));
            } else {
                picture->setPosition(CCPoint(fw / 2, fh - 120));
                // Only heights over 130 shrink: a picture 200 high gets 0.575, while one 100 high
                // keeps its size.
                if (size.height > 130) picture->setScale(115 / size.height);
            }
        }
    }
    if (picture != nullptr) face->addChildWithZ(picture, 1);

    // Flavour, summary and note share this tag, and neighbouring slots overlap: slot 1's text tag
    // 5027 is also slot 2's title tag. Look a label up from its own face, not across the row.
    const int textTag = slot + kKVRollerTextTagBase;
    engine::CCLabelBMFont* title =
        label(card->getCardTitle().c_str(), slot + kKVRollerTitleTagBase, kKVFontTableTitle, 0);
    fitLabelToWidth(title, fw - 24);
    title->setAnchorPoint(CCPoint(0.5f, 0));
    title->setPosition(CCPoint(fw / 2, fh - 32));
    face->addChildWithZ(title, 2);
    engine::CCLabelBMFont* flavour = label(card->getFlavourText().c_str(), textTag, kKWGFontSmallBlue, 230);
    flavour->setAnchorPoint(CCPoint(0.5f, 1));
    flavour->setPosition(CCPoint(fw / 2, 206));
    face->addChildWithZ(flavour, 2);
    engine::CCLabelBMFont* summary = label(card->getCardSummary().c_str(), textTag, kKWGFontSmallWhite, 176);
    summary->setAnchorPoint(CCPoint(0, 0.5f));
    summary->setPosition(CCPoint(50, 94));
    face->addChildWithZ(summary, 1);
    if (!card->getNoteIcon().empty()) {
        if (CCSprite* icon = CCSprite::createWithSpriteFrameName(card->getNoteIcon().c_str())) {
            // Kept to the 36 points left of the summary.
            icon->setScale(std::min(1.0f, 36 / std::max(icon->getContentSize().width, 1.0f)));
            icon->setAnchorPoint(CCPoint(0, 0.5f));
            // An icon at most 36 wide starting at 12 ends by 48, just short of the summary at 50.
            icon->setPosition(CCPoint(12, 92));
            face->addChildWithZ(icon, 1);
        }
    }
    if (!card->getModifierNote().empty()) {
        CCSprite* strip = CCSprite::createWithSpriteFrameName("ui_explorer_card_bottom.png");
        strip->setAnchorPoint(CCPoint(0.5f, 0));
        strip->setPosition(CCPoint(fw / 2, 10));
        face->addChildWithZ(strip, 1);
        engine::CCLabelBMFont* note = label(card->getModifierNote().c_str(), textTag, kKWGFontSmallWhite, 230);
        note->setAnchorPoint(CCPoint(0.5f, 0.5f));
        note->setPosition(CCPoint(fw / 2, 32));
        face->addChildWithZ(note, 2);
    }
    CCSprite* banner =
        CCSprite::createWithSpriteFrameName(value > 0 ? "ui_explorer_card_reward.png" : "ui_explorer_card_risk.png");
    banner->setAnchorPoint(CCPoint(1, 0));
    banner->setPosition(CCPoint(242, fh - 183));
    face->addChildWithZ(banner, 1);
    CCSprite* mark = CCSprite::createWithSpriteFrameName(value > 0 ? "ui_explorer_card_result_good.png"
                                                                   : "ui_explorer_card_result_bad.png");
    mark->setAnchorPoint(CCPoint(0, 0.5f));
    mark->setPosition(CCPoint(0, 92));
    face->addChildWithZ(mark, 1);
    char valueText[16];
    // The plus sign has to be written out, as %d prints only a minus: 3 becomes "+3", -3 stays
    // "-3" and 0 stays "0".
    std::snprintf(valueText, sizeof valueText, value > 0 ? "+%d" : "%d", value);
    engine::CCLabelBMFont* valueLabel = label(valueText, slot + kKVRollerTitleTagBase, kKVFontBodyYellow, 0);
    valueLabel->setAnchorPoint(CCPoint(1, 0));
    valueLabel->setPosition(CCPoint(246, fh - 187));
    valueLabel->setScale(1.1f);
    face->addChildWithZ(valueLabel, 2);

    engine::CCMenu* menu = engine::CCMenu::create(face, nullptr);
    // Menu and face carry the same slot tag, one lookup level each.
    menu->setTag(slot);
    menu->setTouchPriority(0);
    menu->setPosition(at);
    // The menu carries the card's position and the face sits at its origin, so the flip narrows
    // and widens about the card's own place.
    face->setPosition(CCPoint(0, 0));
    addChildWithZ(menu, kKVRollerFaceZ);
}
