// A screen that opened a child list and hears from it: the child reports a
// code (what happened) and a value; each owner gives the codes their meaning.
#pragma once

class KVSubScreenOwner {
public:
    virtual ~KVSubScreenOwner() = default;
    virtual void onSubScreenEvent(int code, int value) = 0;
};
