// The five card codes a stored hand keeps (the pending row of an
// expedition, a black-market operation or an orbital operation, each with
// slot1Id to slot5Id), by slot 1 to 5. Any other slot holds nothing and
// takes nothing.
#pragma once

template <class Hand>
int handSlotCode(Hand* hand, int slot) {
    switch (slot) {
    case 1:
        return hand->getSlot1Id();
    case 2:
        return hand->getSlot2Id();
    case 3:
        return hand->getSlot3Id();
    case 4:
        return hand->getSlot4Id();
    case 5:
        return hand->getSlot5Id();
    default:
        return 0;
    }
}

template <class Hand>
void storeHandSlotCode(Hand* hand, int slot, int code) {
    switch (slot) {
    case 1:
        hand->setSlot1Id(code);
        break;
    case 2:
        hand->setSlot2Id(code);
        break;
    case 3:
        hand->setSlot3Id(code);
        break;
    case 4:
        hand->setSlot4Id(code);
        break;
    case 5:
        hand->setSlot5Id(code);
        break;
    default:
        break;
    }
}
