// The era events whose handlers act on the story and the galaxy only
// through KVStoryEventPort, by code: the arcs install their handlers here,
// the era events run them over the region map, and the story check runs
// every one of them every way the game can go. An arc whose handlers still
// take the region map installs them in KVEraEvents instead.
#pragma once

#include <map>
#include <vector>

class KVStoryEventPort;

class KVStoryEvents {
public:
    // An event's effect, given the port and the code's argument.
    using Handler = void (*)(KVStoryEventPort& story, int argument);

    // Every handler the arcs install here, by code.
    static const std::map<int, Handler>& handlers();
    // The codes whose handler runs stages in a fixed order that hand on
    // only amounts and whether to go on: each stage as it runs alone, by
    // code. The story check records such a code stage by stage.
    static const std::map<int, std::vector<Handler>>& stages();

    void add(int code, Handler handler);
    void addStages(int code, std::vector<Handler> alone);

private:
    static const KVStoryEvents& installed();

    std::map<int, Handler> table;
    std::map<int, std::vector<Handler>> stageTable;
};
