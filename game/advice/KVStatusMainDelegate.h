// What the ship status screen offers the panels and the advice box it
// hosts: the advice scrolls the screen's panel to the part a lesson points
// at. The ship status screen implements it.
#pragma once

class KVStatusMainDelegate {
public:
    virtual ~KVStatusMainDelegate() = default;

    // Scrolls the panel to the top, then down by offset points.
    virtual void scrollToOffset(int offset) = 0;
    // A small craft's pilot changed (the craft crew screen).
    virtual void onCraftCrewChanged() {}
};
