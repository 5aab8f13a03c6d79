// A zone delegate for screen tests: it records what a service screen tells
// the hub (openings, closings, header refreshes, events) and offers the
// zone's rows and its ratings as the hub would, with nothing else.
#pragma once

#include <string>
#include <vector>

#include "game/zonekit/KVZoneDelegate.h"

namespace engine {
class CCNode;
}  // namespace engine

class RecordingZoneDelegate : public KVZoneDelegate {
public:
    void onSubScreenClosed() override { ++closedCount; }
    void onSubScreenOpened(engine::CCNode* screen) override {
        ++openedCount;
        openScreen = screen;
    }
    void refreshZoneHeader() override { ++headerRefreshCount; }
    void addHudEvent(KVEShipsLogModel* entry) override { events.push_back(entry); }
    bool startPendingCombat() override { return false; }
    std::string zoneBackgroundPath() override { return std::string(); }
    void showNotice(const std::string& text) override { notices.push_back(text); }
    void holdCombat(int combatId) override { heldCombats.push_back(combatId); }

    int closedCount = 0;
    int openedCount = 0;
    int headerRefreshCount = 0;
    engine::CCNode* openScreen = nullptr;
    // Not retained: read them while the test's pool still holds them.
    std::vector<KVEShipsLogModel*> events;
    std::vector<std::string> notices;
    std::vector<int> heldCombats;  // the fights handed to the hub, in turn
};
