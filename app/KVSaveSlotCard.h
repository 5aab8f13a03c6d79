// The summary card of one save slot with its heading: the captain's
// portrait, name, level and date, turn and ship over a framed panel, and
// one action button carrying the slot number. The save-slot screen shows
// them with Save and Overwrite buttons, captain management's restore list
// with Restore buttons. Built from a KVSaveSlotSummary; draws nothing for a
// slot whose file does not open beyond a plain "unreadable" card.
#pragma once

#include "engine/CCMenuItem.h"

namespace engine {
class CCNode;
class CCObject;
}  // namespace engine

class KVEInterfaceBuilder;
class KVSaveSlotSummary;

class KVSaveSlotCard {
public:
    static constexpr float kWidth = 340;
    static constexpr float kHeight = 180;

    // The heading over a card: "Save Slot #n", "Empty Slot #n", or the
    // unreadable note.
    static engine::CCNode* heading(const KVSaveSlotSummary& summary, int slot, KVEInterfaceBuilder& builder);
    // The card. The button is the frame buttonFrame + ".png" at scale 0.92,
    // tagged with the slot and carrying it as a boxed integer.
    static engine::CCNode* card(const KVSaveSlotSummary& summary, int slot, const char* buttonFrame,
                                engine::CCObject* target, engine::SEL_MenuHandler selector,
                                KVEInterfaceBuilder& builder);
    // The slot number a card's button carries; 0 for any other sender.
    static int slotOf(engine::CCObject* sender);
};
