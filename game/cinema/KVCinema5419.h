// The approach to the hidden laboratory: the crew spot the lab, warning
// lights blink and a smugglers' shuttle lands beside it, and the crew plan
// the assault.
#pragma once

#include "game/cinema/KVCinemaLab.h"

namespace engine {
class CCSprite;
}  // namespace engine

class KVRegionMapBase;

class KVCinema5419 : public KVCinemaLab {
public:
    static KVCinema5419* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema5419();
    void playStep(int step) override;

private:
    void addWarningLights();
    void landShuttle();
};
