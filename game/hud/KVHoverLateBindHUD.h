// The HUD bar's "ALERT LIST": a framed list, opened by the alert bar, of
// what needs the captain's attention on the ship and crew, one row (an icon
// and a sentence) per alert: hyperwarp readiness, broken components, crew
// health and morale, understaffed posts, empty berths, crew to train or pay
// and the small craft in the hangars. Rebuilt from the ship's current state
// every time it opens. It is no KVHover: the HUD bar shows and hides it.
#pragma once

#include <string>
#include <vector>

#include "engine/CCNode.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/builder/KWGInterfaceBuilder.h"

class KVMapShipSprite;
class KVRegionMap;

// One alert row: its sentence and the frame of its icon.
struct KVHudAlert {
    std::string sentence;
    std::string icon;
};

class KVHoverLateBindHUD : public engine::CCNode, public KWGInterfaceBuilder, public KVMapGameActivity {
public:
    // Creation: hidden, anchored at its top centre; null on failure.
    static KVHoverLateBindHUD* create(KVRegionMap* regionMap);
    virtual bool init(KVRegionMap* regionMap);

    // Whether the list is open.
    virtual bool isShown();
    virtual void setShown(bool shown);

    // Showing rebuilds the rows from the ship; hiding keeps them until the
    // next show. Either way the list is then placed below the window's top.
    void setVisible(bool visible) override;

    // The alerts of the ship, in the order the list shows them; empty when
    // the ship has not been loaded.
    static std::vector<KVHudAlert> alertsOf(KVMapShipSprite* ship);

protected:
    KVHoverLateBindHUD() = default;

private:
    void buildList();
    void placeList();

    bool m_shown = false;   // the list is open
    int m_windowWidth = 0;  // window size in whole points, taken at init
    int m_windowHeight = 0;
};
