#include "engine/layoutcheck/SceneCheck.h"

#include "engine/CCDirector.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCScene.h"
#include "engine/layoutcheck/KnownLayoutFaults.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace layoutcheck {

std::vector<std::string> checkRunningScene() {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = director->getRunningScene();
    std::vector<std::string> faults;
    // No finger is put down: a road plays on after its check, and a tap
    // let go as cancelled still moves what answers on its touch's start.
    if (scene != nullptr) faults = layoutFaults(scene, director->getWinSize());
    std::vector<std::string> missing;
    for (const std::string& asset : engine::CCMissingAsset::takeReports()) {
        missing.push_back("asked for and not found: " + asset);
    }
    for (std::string& fault : leaveOutKnown(missing, director->getWinSize())) faults.push_back(std::move(fault));
    // The check drew the scene off the screen; the next frame is drawn whole.
    director->redrawNextFrame();
    return faults;
}

}  // namespace layoutcheck
