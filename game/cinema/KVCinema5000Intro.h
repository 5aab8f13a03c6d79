// The opening of a captain's career, in four steps: the court where the
// captain inherits a great-uncle's charter, the departure in a ship of the
// captain's own, the flight out among the stars with the officers, and the
// council in orbit where the first story contract is laid before the player.
// The first three steps play by themselves; the council is tapped through.
// Skip all jumps from the pictures to the council and from the council to
// the end; the space key does the same.
#pragma once

#include <string>

#include "game/cinema/KVCinemaWeaponLoan.h"
#include "game/story/cinematics/KVCinemaBase.h"

namespace engine {
class CCFiniteTimeAction;
class CCSprite;
}  // namespace engine

class KVEMapPlanetModel;

class KVCinema5000Intro : public KVCinemaBase {
public:
    static KVCinema5000Intro* create(int blockId, KVRegionMapBase* regionMap);
    bool init(int blockId, KVRegionMapBase* regionMap) override;
    ~KVCinema5000Intro() override;

    void buildScript() override;
    void runCinematic() override;
    void onSkipAll(engine::CCObject* sender) override;
    // Space skips, as the skip-all button does; so does Back.
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;
    // Also stops the looping sound of the flight.
    void onExitTransitionDidStart() override;

    // Properties.
    virtual engine::CCLayer* getAnimationLayer() { return m_animationLayer; }
    virtual void setAnimationLayer(engine::CCLayer* layer) { m_animationLayer = layer; }
    virtual int getLoopingSoundId() { return m_loopingSoundId; }
    virtual void setLoopingSoundId(int id) { m_loopingSoundId = id; }
    virtual bool isStarted() { return m_started; }
    virtual void setStarted(bool started) { m_started = started; }

    // Delayed calls of the steps: the charter's sparkle (data 1 shows it)
    // and the ship's engine flames once its set-up is complete.
    void showHealingSparkle(engine::CCNode* sender, void* data);
    void addEngineFlames(spine::spBone* engine, spine::spBone* engine2, spine::SkeletonAnimation* skeleton);

protected:
    KVCinema5000Intro();

private:
    void playCourtStep();
    void playDepartureStep();
    void playStarsStep();
    void playCouncilStep();
    void finishScene();
    // Moves the step index on and calls runCinematic again after delay.
    void scheduleNextStep(float delay);
    // Empties the animation layer (or makes it) and drops the step's backdrop.
    void clearStage();
    void addSkipButton(const engine::CCPoint& position, bool withBar, int z);
    void addCurtain();
    void addTypewriter(const std::string& text, const engine::CCPoint& position, const engine::CCPoint& anchor,
                       float scale);
    // Adds a cover backdrop with tag 101 and answers its scale.
    float addStepBackdrop(const char* file);
    engine::CCNode* makeActor(KVEGameCharacterModel* member, int idleRange);
    void addCourtBanners(float s);
    void addCourtActors();
    void addCourtTimeline(engine::CCNode* companion, engine::CCNode* captain);
    engine::CCSprite* addPicture(const char* file, const engine::CCPoint& anchor, const engine::CCPoint& position,
                                 float scale, int z);
    void addMotto(const char* text, const engine::CCPoint& position, const engine::CCPoint& anchor, float scale,
                  float start, float stay, int z);
    void addCouncilPlanet();
    void addFlightShip();
    void addFlightCrew();
    void runDelayed(float delay, engine::CCFiniteTimeAction* call);
    void playSoundLater(float delay, int effect);
    void playSoundCallback(engine::CCNode* sender, void* data);
    KVEMapPlanetModel* orbitPlanet();
    std::string passengerZoneName();

    engine::CCLayer* m_animationLayer = nullptr;  // child of the scene while the pictures play
    int m_loopingSoundId = 0;                     // 0 = none
    bool m_started = false;                       // the council has begun
    bool m_leaving = false;                       // the end has begun
    KVCinemaWeaponLoan m_weapons;                 // what the actors carry for the scene
};
