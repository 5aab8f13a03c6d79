// A screen that opened a child list and hears from it: the child reports a
// code (what happened) and a value; each owner gives the codes their meaning.
#pragma once

class KVSubScreenOwner {
public:
    virtual ~KVSubScreenOwner() = default;
    virtual void onSubScreenEvent(int code, int value) = 0;
    // Asked before the child offers a purchase: true when the owner no
    // longer grants it (it says why itself).
    virtual bool refusesPurchase() { return false; }
};
