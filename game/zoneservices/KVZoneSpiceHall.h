// The "QUADRANT NEWS" panel of a zone's spice hall: the latest galaxy news
// of the current region, newest first, under a short introduction. It has
// no list or commands: the captain reads, scrolls and closes it.
#pragma once

#include <string>
#include <vector>

#include "game/zoneservices/KVZoneSpiceHallBase.h"

class KVZoneSpiceHall : public KVZoneSpiceHallBase {
public:
    static KVZoneSpiceHall* create(KVZoneDelegate* zone, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zone, KVRegionMap* regionMap);

    // The news frame's width and height in a window of a size.
    static engine::CCSize newsFrameSize(const engine::CCSize& window, bool compact);
    // The lines the panel shows, introduction first.
    const std::vector<std::string>& getLines() const { return lines; }

    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView*, unsigned int) override {
        return nullptr;
    }
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}
    void keyReleased(int keyCode) override;

protected:
    KVZoneSpiceHall() = default;

private:
    void buildNewsFrame();
    void showNews();

    std::vector<std::string> lines;
};
