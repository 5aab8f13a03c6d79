/*
 * Moves the studio's numbers one step with wrap-around; the index and accessory steps both rest on
 * stepWrapped.
 */
#include "game/crew/KVCrewLooks.h"

int KVCrewLooks::stepWrapped(int value, int delta, int low, int high) {
    if (high < low) {
        return low;
    }
    const int next = value + delta;
    if (next < low) {
        return high;
    }
    if (next > high) {
        return low;
    }
    return next;
}

int KVCrewLooks::stepIndex(int index, int delta, int count) {
    return count <= 0 ? 0 : stepWrapped(index, delta, 0, count - 1);
}

int KVCrewLooks::stepAccessory(int accessoryId, int piece, int delta, int count) {
    int armband = armbandOf(accessoryId);
    int hat = hatOf(accessoryId);
    int eyewear = eyewearOf(accessoryId);
    int* moved = piece == 1 ? &armband : piece == 2 ? &hat : piece == 3 ? &eyewear : nullptr;
    // With count 3, accessory 2000003 and piece 1 stepped by +1 give armband 0, so 2000000. A
    // piece outside 1 to 3 moves nothing.
    if (moved != nullptr) {
        *moved = stepWrapped(*moved, delta, 0, count);
    }
    return packAccessories(armband, hat, eyewear);
}
