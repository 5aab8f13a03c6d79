// The launched game's controller of the HUD tests: the crew-services
// controller that also writes down, by name and in order, every screen
// opener, queue entry, zoom and travel order that a HUD button or a key
// reaches, so a test can tell which action a button or key ran. Header only.
#pragma once

#include <string>
#include <vector>

#include "tests/support/map/CrewServicesRegionMap.h"

class HudRecordingMap : public CrewServicesRegionMap {
public:
    void navigateToWaypoint(bool go) override { calls.push_back(go ? "navigateToWaypoint(go)" : "navigateToWaypoint"); }
    void openMissionList() override { calls.push_back("openMissionList"); }
    void openContactList() override { calls.push_back("openContactList"); }
    void openRumorList() override { calls.push_back("openRumorList"); }
    void openGameMenu() override { calls.push_back("openGameMenu"); }
    void queueRankList() override { calls.push_back("queueRankList"); }
    void queueWorldList() override { calls.push_back("queueWorldList"); }
    void queueGalacticMap() override { calls.push_back("queueGalacticMap"); }
    void queueCrewList() override { calls.push_back("queueCrewList"); }
    void queueStatusScreen() override { calls.push_back("queueStatusScreen"); }
    void returnToLandedZone() override { calls.push_back("returnToLandedZone"); }
    void zoomIn() override { calls.push_back("zoomIn"); }
    void zoomOut() override { calls.push_back("zoomOut"); }
    void centerMapOn(const engine::CCPoint&, bool immediate, bool follow) override {
        calls.push_back(std::string("centerMapOn") + (immediate ? "(now" : "(glide") + (follow ? ",follow)" : ")"));
    }
    void pauseActionQueue() override { calls.push_back("pauseActionQueue"); }
    void resumeActionQueue() override { calls.push_back("resumeActionQueue"); }

    // The last call written down; empty when there was none.
    std::string lastCall() const { return calls.empty() ? std::string() : calls.back(); }

    std::vector<std::string> calls;
};
