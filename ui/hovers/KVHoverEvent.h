// The hover of one row of the HUD event list: the ship's-log event's title
// and text, then what it did to ship and crew (hits, morale, component
// damage or repair, extra fuel, experience, the crew member concerned, the
// saving talents in reserve) and its detail lines. Built once, on its first
// show; it keeps its entry alive while it exists.
#pragma once

#include <string>
#include <vector>

#include "ui/hovers/KVHover.h"

class KVEShipsLogModel;
class KVRegionMapBase;

class KVHoverEvent : public KVHover {
public:
    // Creation: hidden, unbuilt, anchored at its upper left, in the group of
    // the entry's id; null on failure.
    static KVHoverEvent* create(KVEShipsLogModel* entry, KVRegionMapBase* regionMap);
    virtual bool init(KVEShipsLogModel* entry);
    ~KVHoverEvent() override;

    // A spare number (-1 after init).
    virtual int getNumber();
    virtual void setNumber(int number);
    // The running game (not retained); its ship names the crew member.
    virtual KVRegionMapBase* getRegionMap();
    virtual void setRegionMap(KVRegionMapBase* regionMap);
    // The event explained (retained).
    virtual KVEShipsLogModel* getLogEntry();
    virtual void setLogEntry(KVEShipsLogModel* entry);

    // Showing builds the box the first time.
    void setVisible(bool visible) override;

    // The effect rows of the entry, bottom row first: text and icon frame.
    struct EffectRow {
        std::string text;
        std::string icon;
    };
    std::vector<EffectRow> effectRows();

protected:
    KVHoverEvent() = default;

private:
    void buildBox();

    int m_number = -1;
    KVRegionMapBase* m_regionMap = nullptr;  // not retained; null = none
    KVEShipsLogModel* m_entry = nullptr;     // retained; null = none
};
