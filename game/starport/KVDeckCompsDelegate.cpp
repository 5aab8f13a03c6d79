/*
 * Defines the virtual destructor, so deleting through the interface reaches the implementing
 * class.
 */
#include "game/starport/KVDeckCompsDelegate.h"

KVDeckCompsDelegate::~KVDeckCompsDelegate() = default;
