// The era events whose handlers act on the story and the galaxy only
// through KVStoryEventPort, by code: the arcs install their handlers here,
// the era events run them over the region map, and the story check runs
// every one of them every way the game can go. An arc whose handlers still
// take the region map installs them in KVEraEvents instead.
#pragma once

#include <map>

class KVStoryEventPort;

class KVStoryEvents {
public:
    // An event's effect, given the port and the code's argument.
    using Handler = void (*)(KVStoryEventPort& story, int argument);

    // Every handler the arcs install here, by code.
    static const std::map<int, Handler>& handlers();

    void add(int code, Handler handler);

private:
    std::map<int, Handler> table;
};
