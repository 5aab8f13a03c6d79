/*
 * Builds the heading and the card of a save slot as node trees from a summary already read,
 * without touching the slot's file. The summary's state picks one of three wordings and either the
 * captain's face or a placeholder, and the action button is added in all three cases. The button
 * carries its slot number as a user object, which slotOf reads back when the button's handler
 * receives it as sender.
 */
#include "app/KVSaveSlotCard.h"

#include <string>

#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameCharacterModel.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KVEInterfaceBuilder.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr const char* kSaveSlotCardTitleFont = kKVFontModalTitle;
constexpr const char* kNameFont = kKVFontTableTitle;
constexpr const char* kSaveSlotCardBodyFont = kKVFontBody;
// The captain's lines stand right of the portrait and wrap inside the card.
constexpr float kFaceTextX = 108;
// 340 - 108 - 10 = 222 points, which leaves a 10 point margin at the card's right edge.
constexpr float kFaceTextWidth = KVSaveSlotCard::kWidth - kFaceTextX - 10;

void place(engine::CCNode* parent, engine::CCNode* child, const CCPoint& position) {
    child->setPosition(position);
    parent->addChildKeepZ(child);
}

// The portrait is optional: with no captain row, or when buildPortrait gives nothing, the text
// lines are still placed and the space on the left stays blank.
void addReadableFace(engine::CCNode* card, const KVSaveSlotSummary& summary, KVEInterfaceBuilder& builder) {
    if (KVEGameCharacterModel* captain = summary.getCaptain()) {
        if (engine::CCSprite* portrait = captain->buildPortrait(2, nullptr)) {
            portrait->setScale(0.32f);
            place(card, portrait, CCPoint(10, 60));
        }
    }
    place(card, builder.label(summary.getCaptainName().c_str(), -1, kNameFont, kFaceTextWidth),
          CCPoint(kFaceTextX, 155));
    // The formatted CCString is a temporary engine object, so its text is copied into a
    // std::string. The date uses the stored turn, while the line below it shows the turn as
    // converted by shownTurn.
    const std::string date =
        engine::CCString::createWithFormat("Level %d at %s", summary.getLevel(), formatGameDate(summary.getTurn()))
            ->getCString();
    place(card, builder.label(date.c_str(), -1, kSaveSlotCardBodyFont, kFaceTextWidth), CCPoint(kFaceTextX, 130));
    place(card,
          builder.labelWithFormat("Turn %d", KVSaveSlots::shownTurn(summary.getTurn()), -1, kSaveSlotCardBodyFont,
                                  kFaceTextWidth),
          CCPoint(kFaceTextX, 105));
    // One line above the Restore button: a long name shrinks, then is cut
    // with "...", rather than wrapping down under the button.
    engine::CCLabelBMFont* shipLabel = builder.label("", -1, kSaveSlotCardBodyFont, 0);
    KVEInterfaceBuilder::fitNameToWidth(shipLabel, "Flying \"" + summary.getShipName() + "\"", kFaceTextWidth);
    // Anchored by its top left corner, the line hangs down from y 100, so a name that was shrunk
    // to fit still starts at the same height.
    shipLabel->setAnchorPoint(CCPoint(0, 1));
    place(card, shipLabel, CCPoint(kFaceTextX, 100));
}

void addEmptyFace(engine::CCNode* card, const char* text, KVEInterfaceBuilder& builder) {
    engine::CCSprite* empty = engine::CCSprite::createWithSpriteFrameName("ui_slaveslot_empty.png");
    empty->setAnchorPoint(CCPoint(0, 0));
    place(card, empty, CCPoint(10, 60));
    place(card, builder.label(text, -1, kSaveSlotCardBodyFont, 310), CCPoint(122, 106));
}

}  // namespace

// A state that is neither readable nor Empty gets the unreadable wording, so slot 3 with a damaged
// file is headed "Unreadable Slot #3". The title is centred at x 155, half of the block's 310
// points; changing one number means changing the other.
engine::CCNode* KVSaveSlotCard::heading(const KVSaveSlotSummary& summary, int slot, KVEInterfaceBuilder& builder) {
    const char* format = summary.isReadable()                                    ? "Save Slot #%d"
                         : summary.getState() == KVSaveSlotSummary::State::Empty ? "Empty Slot #%d"
                                                                                 : "Unreadable Slot #%d";
    engine::CCNode* block = engine::CCNode::create();
    block->setContentSize(CCSize(310, 30));
    engine::CCLabelBMFont* title = builder.labelWithFormat(format, slot, -1, kSaveSlotCardTitleFont, 0);
    title->setAnchorPoint(CCPoint(0.5f, 0));
    place(block, title, CCPoint(155, 0));
    return block;
}

engine::CCNode* KVSaveSlotCard::card(const KVSaveSlotSummary& summary, int slot, const char* buttonFrame,
                                     engine::CCObject* target, engine::SEL_MenuHandler selector,
                                     KVEInterfaceBuilder& builder) {
    engine::CCNode* card = engine::CCNode::create();
    card->setContentSize(CCSize(kWidth, kHeight));
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_dropout.png");
    // The frame is 12 points taller than the card's content size of 180, so it reaches above the
    // height that a parent sees when it lays cards out.
    frame->setContentSize(CCSize(kWidth, 192));
    frame->setAnchorPoint(CCPoint(0, 0));
    place(card, frame, CCPoint(0, 0));
    if (summary.isReadable()) {
        addReadableFace(card, summary, builder);
    } else if (summary.getState() == KVSaveSlotSummary::State::Empty) {
        addEmptyFace(card, "[ Unused Save Slot ]", builder);
    } else {
        // Kept on disk for the player; it just cannot be shown or used.
        addEmptyFace(card, "[ Unreadable Save Slot ]", builder);
    }
    engine::CCMenuItemSprite* button = builder.menuItemFromFrame(buttonFrame, target, selector, slot, true);
    button->setScale(0.92f);
    // slotOf reads this boxed number and not the tag set through menuItemFromFrame. Without it a
    // tap would come back as slot 0.
    button->setUserObject(engine::CCInteger::create(slot));
    // The closing nullptr marks the end of the item list for the variadic create.
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    place(card, menu, CCPoint(170, 34));
    return card;
}

// Each cast gives null for a null or unfitting object, so a sender that is not a card button falls
// through to 0. A boxed number that isValidSlot rejects also becomes 0, so callers need to test
// for 0 only.
int KVSaveSlotCard::slotOf(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(sender);
    auto* number = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    const int slot = number != nullptr ? number->getValue() : 0;
    return KVSaveSlots::isValidSlot(slot) ? slot : 0;
}
