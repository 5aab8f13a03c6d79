// The particle emitter: a node that creates particles at a rate, gives each a
// randomised life, colour, size, spin and motion, moves them every frame in
// gravity or radius mode and retires them when their life runs out. Its
// parameters come from a particle editor's property list (the game's "peffs/"
// effects: engine flames, explosions, shots, warps, starfields). It draws
// nothing itself; CCParticleSystemQuad turns each particle into a quad.
// Random variation draws from the C library's rand().
#pragma once

#include <string>

#include "engine/CCNode.h"
#include "engine/CCTextureProtocol.h"
#include "engine/ccTypes.h"

namespace engine {

class CCDictionary;
class CCTexture2D;

// One live particle; the records of a system form one zero-filled array.
struct tCCParticle {
    CCPoint pos;
    CCPoint startPos;
    ccColor4F color;
    ccColor4F deltaColor;
    float size;
    float deltaSize;
    float rotation;
    float deltaRotation;
    float timeToLive;
    unsigned int atlasIndex;
    // Gravity mode.
    struct {
        CCPoint dir;
        float radialAccel;
        float tangentialAccel;
    } modeA;
    // Radius mode.
    struct {
        float angle;
        float degreesPerSecond;
        float radius;
        float deltaRadius;
    } modeB;
};

// Emission lasts forever.
constexpr float kCCParticleDurationInfinity = -1.0f;
// The end size (or end radius) equals the start value.
constexpr float kCCParticleStartSizeEqualToEndSize = -1.0f;
constexpr float kCCParticleStartRadiusEqualToEndRadius = -1.0f;

enum {
    kCCParticleModeGravity = 0,
    kCCParticleModeRadius = 1,
};

// How particles follow the emitter when it moves.
enum tCCPositionType {
    kCCPositionTypeFree = 0,      // they stay where they were emitted in the world
    kCCPositionTypeRelative = 1,  // they stay where they were emitted in the parent
    kCCPositionTypeGrouped = 2,   // they move with the emitter
};

class CCParticleSystem : public CCNode, public CCTextureProtocol {
public:
    CCParticleSystem();
    ~CCParticleSystem() override;

    // Creation: init is 150 particles; initWithFile reads a particle property
    // list (false when unreadable or invalid).
    bool init() override;
    virtual bool initWithTotalParticles(unsigned int numberOfParticles);
    bool initWithFile(const char* plistFile);
    bool initWithDictionary(CCDictionary* dictionary, const char* dirname);

    // Emission.
    bool addParticle();
    // Back to emitting; every live particle dies at the next update.
    void resetEmitter();

    // Node behaviour: the transform setters mark the system's transform dirty.
    void update(float dt) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setScale(float scale) override;
    using CCNode::setScale;
    void setRotation(float rotation) override;

    // Batch membership (no particle batch exists; the values are only kept).
    virtual CCNode* getBatchNode();
    virtual void setBatchNode(CCNode* batchNode);
    virtual unsigned int getAtlasIndex();
    virtual void setAtlasIndex(unsigned int index);

    // Parameters.
    virtual unsigned int getParticleCount();
    virtual float getDuration();
    virtual void setDuration(float duration);
    virtual const CCPoint& getSourcePosition();
    virtual void setSourcePosition(const CCPoint& position);
    virtual const CCPoint& getPosVar();
    virtual void setPosVar(const CCPoint& posVar);
    virtual float getLife();
    virtual void setLife(float life);
    virtual float getLifeVar();
    virtual void setLifeVar(float lifeVar);
    virtual float getAngle();
    virtual void setAngle(float angle);
    virtual float getAngleVar();
    virtual void setAngleVar(float angleVar);
    // Gravity mode.
    virtual const CCPoint& getGravity();
    virtual void setGravity(const CCPoint& gravity);
    virtual float getSpeed();
    virtual void setSpeed(float speed);
    virtual float getSpeedVar();
    virtual void setSpeedVar(float speedVar);
    virtual float getTangentialAccel();
    virtual void setTangentialAccel(float accel);
    virtual float getTangentialAccelVar();
    virtual void setTangentialAccelVar(float accelVar);
    virtual float getRadialAccel();
    virtual void setRadialAccel(float accel);
    virtual float getRadialAccelVar();
    virtual void setRadialAccelVar(float accelVar);
    virtual bool getRotationIsDir();
    virtual void setRotationIsDir(bool rotationIsDir);
    // Radius mode.
    virtual float getStartRadius();
    virtual void setStartRadius(float radius);
    virtual float getStartRadiusVar();
    virtual void setStartRadiusVar(float radiusVar);
    virtual float getEndRadius();
    virtual void setEndRadius(float radius);
    virtual float getEndRadiusVar();
    virtual void setEndRadiusVar(float radiusVar);
    virtual float getRotatePerSecond();
    virtual void setRotatePerSecond(float degrees);
    virtual float getRotatePerSecondVar();
    virtual void setRotatePerSecondVar(float degrees);
    // Looks.
    virtual bool isActive();
    virtual bool isBlendAdditive();
    virtual void setBlendAdditive(bool additive);
    virtual float getStartSize();
    virtual void setStartSize(float size);
    virtual float getStartSizeVar();
    virtual void setStartSizeVar(float sizeVar);
    virtual float getEndSize();
    virtual void setEndSize(float size);
    virtual float getEndSizeVar();
    virtual void setEndSizeVar(float sizeVar);
    virtual const ccColor4F& getStartColor();
    virtual void setStartColor(const ccColor4F& color);
    virtual const ccColor4F& getStartColorVar();
    virtual void setStartColorVar(const ccColor4F& color);
    virtual const ccColor4F& getEndColor();
    virtual void setEndColor(const ccColor4F& color);
    virtual const ccColor4F& getEndColorVar();
    virtual void setEndColorVar(const ccColor4F& color);
    virtual float getStartSpin();
    virtual void setStartSpin(float spin);
    virtual float getStartSpinVar();
    virtual void setStartSpinVar(float spinVar);
    virtual float getEndSpin();
    virtual void setEndSpin(float spin);
    virtual float getEndSpinVar();
    virtual void setEndSpinVar(float spinVar);
    virtual float getEmissionRate();
    virtual void setEmissionRate(float rate);
    virtual unsigned int getTotalParticles();
    virtual void setTotalParticles(unsigned int totalParticles);
    CCTexture2D* getTexture() override;
    // Retains the texture and adapts the blend function to its alpha.
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc getBlendFunc() override;
    void setBlendFunc(ccBlendFunc blendFunc) override;
    virtual bool isOpacityModifyRGB();
    virtual void setOpacityModifyRGB(bool modify);
    virtual tCCPositionType getPositionType();
    virtual void setPositionType(tCCPositionType type);
    virtual bool isAutoRemoveOnFinish();
    virtual void setAutoRemoveOnFinish(bool autoRemove);
    virtual int getEmitterMode();
    virtual void setEmitterMode(int mode);

    // Drawing hooks for subclasses: the quad of one particle at a place (at
    // the index being processed); the live particles moved by an update,
    // with where the emitter then was (drawnPosition places each); and the
    // end of every update, moved or not.
    virtual void updateQuadWithParticle(tCCParticle* particle, const CCPoint& newPosition);
    virtual void particlesStepped(const CCPoint& emitterAt);
    virtual void postStep();
    virtual void updateWithNoTime();
    virtual void updateBlendFunc();

    const std::string& getPlistFile() const { return m_sPlistFile; }
    // The live particle records (getParticleCount of them).
    const tCCParticle* getParticles() const { return m_pParticles; }

protected:
    void initParticle(tCCParticle* particle);
    // Where the emitter is, in the space particles are kept in.
    CCPoint currentEmitterPosition();
    // Moves one live particle by dt.
    void stepParticle(tCCParticle* particle, float dt);
    // Where a particle is drawn with the emitter at emitterAt (the emitter's
    // place when the particle was last moved): kept apart from the emitter
    // unless the position type groups them.
    static CCPoint drawnPosition(const tCCParticle& particle, const CCPoint& emitterAt, tCCPositionType type);
    // The texture named by a particle file, or its embedded image.
    bool loadTexture(CCDictionary* dictionary, const char* dirname);
    bool readModeParameters(CCDictionary* dictionary);

    std::string m_sPlistFile;  // full path of the property list; "" = built in code
    float m_fElapsed;          // seconds since emission started
    struct {
        CCPoint gravity;
        float speed;
        float speedVar;
        float tangentialAccel;
        float tangentialAccelVar;
        float radialAccel;
        float radialAccelVar;
        bool rotationIsDir;
    } modeA;  // gravity mode parameters
    struct {
        float startRadius;
        float startRadiusVar;
        float endRadius;
        float endRadiusVar;
        float rotatePerSecond;
        float rotatePerSecondVar;
    } modeB;                      // radius mode parameters
    tCCParticle* m_pParticles;    // malloc'd, m_uAllocatedParticles records; null = none
    float m_fEmitCounter;         // seconds of emission not yet turned into particles
    unsigned int m_uParticleIdx;  // particles processed this update; the number drawn
    CCNode* m_pBatchNode;         // not owned; always null here
    unsigned int m_uAtlasIndex;
    bool m_bTransformSystemDirty;        // scale or rotation changed since the last update
    unsigned int m_uAllocatedParticles;  // records in m_pParticles
    bool m_bIsActive;                    // emitting
    unsigned int m_uParticleCount;       // live particles
    float m_fDuration;                   // seconds; -1 = forever
    CCPoint m_tSourcePosition;
    CCPoint m_tPosVar;
    float m_fLife;
    float m_fLifeVar;
    float m_fAngle;  // degrees
    float m_fAngleVar;
    float m_fStartSize;  // points
    float m_fStartSizeVar;
    float m_fEndSize;  // -1 = the start size
    float m_fEndSizeVar;
    ccColor4F m_tStartColor;
    ccColor4F m_tStartColorVar;
    ccColor4F m_tEndColor;
    ccColor4F m_tEndColorVar;
    float m_fStartSpin;  // degrees
    float m_fStartSpinVar;
    float m_fEndSpin;
    float m_fEndSpinVar;
    float m_fEmissionRate;           // particles per second; 0 = none
    unsigned int m_uTotalParticles;  // cap of live particles
    CCTexture2D* m_pTexture;         // retained; null = draws nothing
    ccBlendFunc m_tBlendFunc;
    bool m_bOpacityModifyRGB;  // colours premultiplied by alpha
    tCCPositionType m_ePositionType;
    bool m_bIsAutoRemoveOnFinish;
    int m_nEmitterMode;  // kCCParticleModeGravity or kCCParticleModeRadius
};

}  // namespace engine
