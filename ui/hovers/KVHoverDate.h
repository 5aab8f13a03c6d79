// The hover of the HUD's solar date: the date with the day of the week, the
// turn count, and how the calendar works. Built on the first show; every
// later show only relabels the date and the turn.
#pragma once

#include <string>

#include "ui/hovers/KVHover.h"

class KVRegionMapBase;

class KVHoverDate : public KVHover {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on
    // failure. The first argument is not used.
    static KVHoverDate* create(int unused, KVRegionMapBase* regionMap);
    virtual bool init(int unused, KVRegionMapBase* regionMap);

    // The turn label (a child of the box; not retained) and the running game
    // (not retained). The date label is kept as node B.
    virtual engine::CCNode* getTurnLabel();
    virtual void setTurnLabel(engine::CCNode* label);
    virtual KVRegionMapBase* getRegionMap();
    virtual void setRegionMap(KVRegionMapBase* regionMap);

    // Showing builds the box the first time and relabels it afterwards.
    void setVisible(bool visible) override;

    // "<date>, Day <n>" and "Turn <n>" for a game turn.
    static std::string dateText(int turn);
    static std::string turnText(int turn);

protected:
    KVHoverDate() = default;

private:
    int currentTurn();
    void buildBox(int turn);

    engine::CCNode* m_turnLabel = nullptr;   // not retained; null = none
    KVRegionMapBase* m_regionMap = nullptr;  // not retained; null = none
};
