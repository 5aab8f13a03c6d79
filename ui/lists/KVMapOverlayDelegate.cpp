/*
 * Gives the two optional host callbacks empty bodies, so a host can leave them out.
 */
#include "ui/lists/KVMapOverlayDelegate.h"

void KVMapOverlayDelegate::highlightTile(const engine::CCPoint&, bool) {}

void KVMapOverlayDelegate::overlayHook(int) {}
