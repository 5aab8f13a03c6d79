// The record book's and the hold's screens as the screen registry makes
// them: the captain's log pushed over the screen that opens it, and each
// book's tabs in the place of the page that asks for them. The app installs
// these makers, and so do the tests of the books, so a tab opens one way.
#pragma once

#include "game/map/KVScreenArgs.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVStatusBookScreens {
public:
    // The captain's log (KVScreenId::CaptainsLog), handing on the ship
    // status screen's delegate when that screen (args.caller) opens it.
    static engine::CCNode* makeCaptainsLog(const KVScreenArgs& args);
    // A record book tab (KVScreenId::RecordBookTab, args.mode the
    // KVStatusRecordBook::Tab), handing on the asking page's delegate.
    static engine::CCNode* makeRecordBookTab(const KVScreenArgs& args);
    // A hold tab (KVScreenId::CargoBookTab, args.mode the KVStatusCargoBook::Tab).
    static engine::CCNode* makeCargoBookTab(const KVScreenArgs& args);
    // Installs the three makers: the log pushed, the tabs in the page's place.
    static void install();
    static void uninstall();
};
