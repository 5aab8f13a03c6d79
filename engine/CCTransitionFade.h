// The game's scene transition: a full-window colour layer fades in over half
// the time, the visible scene is swapped, and the layer fades out over the
// other half. Nearly every screen is pushed and popped through one.
#pragma once

#include "engine/CCTransitionScene.h"
#include "engine/ccTypes.h"

namespace engine {

// Tag of the fade's colour layer.
constexpr int kSceneFade = static_cast<int>(0xFADEFADE);

class CCTransitionFade : public CCTransitionScene {
public:
    // Creation: black unless a colour is given.
    CCTransitionFade();
    static CCTransitionFade* create(float duration, CCScene* scene);
    static CCTransitionFade* createWithColor(float duration, CCScene* scene, const ccColor3B& color);
    virtual bool initWithDuration(float duration, CCScene* scene, const ccColor3B& color);
    bool initWithDuration(float duration, CCScene* scene) override;

    // Life cycle: the colour layer is added on enter and removed on exit.
    void onEnter() override;
    void onExit() override;

    // Queries.
    const ccColor4B& getColor() const { return m_tColor; }

private:
    ccColor4B m_tColor;  // fade colour; alpha always 0
};

}  // namespace engine
