// Holding one reference-counted object in a member field: the field keeps
// its object retained, and a new value is retained before the old one goes,
// so setting a field to the object it already holds is safe.
#pragma once

namespace engine {

// Retains value (if any), releases what slot held (if any), stores value.
template <typename T>
void replaceRetained(T*& slot, T* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = value;
}

// Releases what slot held (if any) and leaves it null.
template <typename T>
void releaseRetained(T*& slot) {
    if (slot != nullptr) {
        slot->release();
        slot = nullptr;
    }
}

}  // namespace engine
