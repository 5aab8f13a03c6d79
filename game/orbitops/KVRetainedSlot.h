// A field of the orbital operations that keeps an engine object alive: the
// screen, its delegate and the draw hold their cards, zones and models this
// way, so each keeps what it points to retained and lets go of the old one.
#pragma once

class KVRetainedSlot {
public:
    // Retains the new value (may be null), releases the old one; the same
    // object is kept as it is.
    template <class T>
    static void assign(T*& slot, T* value) {
        if (slot == value) {
            return;
        }
        if (value != nullptr) {
            value->retain();
        }
        if (slot != nullptr) {
            slot->release();
        }
        slot = value;
    }
};
