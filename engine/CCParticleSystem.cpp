/*
 * Simulates a particle emitter on the CPU, keeping the live particles packed at the front of one
 * array. The emitter is set up by initWithTotalParticles and the setters, or from a dictionary
 * that also supplies the texture. From then on update does the work each frame: it emits through
 * initParticle, moves survivors through stepParticle, drops the dead and reports to the hooks
 * particlesStepped and postStep. An init call must succeed before anything can be emitted, because
 * it allocates the array. Most parameters are read only when a particle is born, so later changes
 * leave live particles as they are.
 */
#include "engine/CCParticleSystem.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/ZipUtils.h"
#include "engine/base64.h"
#include "engine/ccMacros.h"
#include "platform/base/CCImage.h"

namespace engine {

namespace {

// A fresh value in [-1, 1) from the C library's generator.
float randomMinus1To1() {
    // The factor maps a 31-bit rand() onto a span of 2: 0 gives -1 and 1073741824 gives 0.
    return static_cast<float>(rand() * (2.0 / 2147483648.0) - 1.0);
}

constexpr float kParticleDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

// A NaN passes through unchanged, since both comparisons are false for it.
float clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// A colour varied channel by channel (red, green, blue, then alpha).
ccColor4F variedColor(const ccColor4F& base, const ccColor4F& variance) {
    // Each channel draws its own random number, in separate statements so that the order of draws
    // is fixed. A base of 0.9 with a variance of 0.3 ranges from 0.6 to 1.2 and is cut to 1.
    ccColor4F color;
    color.r = clamp01(base.r + variance.r * randomMinus1To1());
    color.g = clamp01(base.g + variance.g * randomMinus1To1());
    color.b = clamp01(base.b + variance.b * randomMinus1To1());
    color.a = clamp01(base.a + variance.a * randomMinus1To1());
    return color;
}

float floatFor(CCDictionary* dictionary, const char* key) {
    return dictionary->valueForKey(key)->floatValue();
}
int intFor(CCDictionary* dictionary, const char* key) {
    return dictionary->valueForKey(key)->intValue();
}

ccColor4F colorFor(CCDictionary* dictionary, const char* prefix) {
    // The channel names are appended to the prefix, so "startColor" reads startColorRed,
    // startColorGreen, startColorBlue and startColorAlpha.
    std::string p(prefix);
    return ccc4f(floatFor(dictionary, (p + "Red").c_str()), floatFor(dictionary, (p + "Green").c_str()),
                 floatFor(dictionary, (p + "Blue").c_str()), floatFor(dictionary, (p + "Alpha").c_str()));
}

bool sameBlend(const ccBlendFunc& a, GLenum src, GLenum dst) {
    return a.src == src && a.dst == dst;
}

// The texture file name relative to the particle file's own folder: a folder
// written in the file is replaced by that one. A name without a file part
// stays empty rather than naming the folder itself.
std::string textureNameInFolder(std::string name, const std::string& dirname) {
    size_t slash = name.rfind('/');
    // The empty test must come first: with no slash, slash + 1 wraps to 0, which would equal the
    // size of an empty name. A name such as "fx/" ends here as well.
    if (name.empty() || slash + 1 == name.size()) return "";
    // With the folder "fx/", "star.png" becomes "fx/star.png".
    if (slash == std::string::npos) return dirname.empty() ? name : dirname + name;
    // A name already in the folder is kept. With "fx/", "fx/star.png" passes here, while
    // "art/star.png" falls through and becomes "fx/star.png".
    if (name.compare(0, slash + 1, dirname) == 0 && dirname.size() == slash + 1) return name;
    return dirname + name.substr(slash + 1);
}

}  // namespace

// Leaves an emitter with no records and a cap of zero. It counts as active, but addParticle
// refuses until an init call has allocated the array and scheduled the updates.
CCParticleSystem::CCParticleSystem()
    : m_fElapsed(0),
      m_pParticles(nullptr),
      m_fEmitCounter(0),
      m_uParticleIdx(0),
      m_pBatchNode(nullptr),
      m_uAtlasIndex(0),
      m_bTransformSystemDirty(false),
      m_uAllocatedParticles(0),
      m_bIsActive(true),
      m_uParticleCount(0),
      m_fDuration(0),
      m_tSourcePosition(CCPointZero),
      m_tPosVar(CCPointZero),
      m_fLife(0),
      m_fLifeVar(0),
      m_fAngle(0),
      m_fAngleVar(0),
      m_fStartSize(0),
      m_fStartSizeVar(0),
      m_fEndSize(0),
      m_fEndSizeVar(0),
      m_tStartColor(),
      m_tStartColorVar(),
      m_tEndColor(),
      m_tEndColorVar(),
      m_fStartSpin(0),
      m_fStartSpinVar(0),
      m_fEndSpin(0),
      m_fEndSpinVar(0),
      m_fEmissionRate(0),
      m_uTotalParticles(0),
      m_pTexture(nullptr),
      m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_bOpacityModifyRGB(false),
      m_ePositionType(kCCPositionTypeFree),
      m_bIsAutoRemoveOnFinish(false),
      m_nEmitterMode(kCCParticleModeGravity) {
    modeA.gravity = CCPointZero;
    modeA.speed = modeA.speedVar = 0;
    modeA.tangentialAccel = modeA.tangentialAccelVar = 0;
    modeA.radialAccel = modeA.radialAccelVar = 0;
    modeA.rotationIsDir = false;
    modeB.startRadius = modeB.startRadiusVar = 0;
    modeB.endRadius = modeB.endRadiusVar = 0;
    modeB.rotatePerSecond = modeB.rotatePerSecondVar = 0;
}

// The records come from calloc and so go back through free. The texture is the one reference given
// up here; the batch node is held without a retain.
CCParticleSystem::~CCParticleSystem() {
    free(m_pParticles);
    CC_SAFE_RELEASE(m_pTexture);
}

// Creation -----------------------------------------------------------------

bool CCParticleSystem::init() {
    return initWithTotalParticles(150);
}

// Allocates the records and resets blending, position type, emitter mode and auto-removal to their
// defaults. Settings of those kinds must therefore be made after this call, as initWithDictionary
// does.
bool CCParticleSystem::initWithTotalParticles(unsigned int numberOfParticles) {
    m_uTotalParticles = numberOfParticles;
    free(m_pParticles);
    // At least one record is requested, because calloc may return null for a size of zero and that
    // would be taken for a failure.
    m_pParticles =
        static_cast<tCCParticle*>(calloc(numberOfParticles != 0 ? numberOfParticles : 1, sizeof(tCCParticle)));
    if (m_pParticles == nullptr) {
        // With no records held, addParticle refuses even though the cap is already set.
        m_uAllocatedParticles = 0;
        return false;
    }
    m_uAllocatedParticles = numberOfParticles;
    m_bIsActive = true;
    m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_ePositionType = kCCPositionTypeFree;
    m_nEmitterMode = kCCParticleModeGravity;
    m_bIsAutoRemoveOnFinish = false;
    m_bTransformSystemDirty = false;
    // The per-frame update starts here; without it nothing is emitted or moved.
    scheduleUpdateWithPriority(1);
    return true;
}

bool CCParticleSystem::initWithFile(const char* plistFile) {
    if (plistFile == nullptr) return false;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The resolved path is used for reading only; the texture folder below is cut from the name as
    // the caller gave it.
    m_sPlistFile = files->fullPathForFilename(plistFile);
    CCDictionary* dictionary = files->createCCDictionaryWithContentsOfFile(m_sPlistFile);
    if (dictionary == nullptr) return false;
    std::string name(plistFile);
    size_t slash = name.rfind('/');
    // The trailing slash stays, as textureNameInFolder expects: "fx/fire.plist" gives "fx/" and
    // "fire.plist" gives an empty folder.
    std::string dirname = slash != std::string::npos ? name.substr(0, slash + 1) : "";
    bool loaded = initWithDictionary(dictionary, dirname.c_str());
    // The dictionary came from a create call and is owned here, so it is released whether or not
    // loading worked.
    dictionary->release();
    return loaded;
}

// Reads the whole emitter from a dictionary. The order matters: the init call comes first because
// it resets the blend function and mode, and the texture comes last because setTexture may adjust
// the blend function read here. On a false return the parameters read so far stay set.
bool CCParticleSystem::initWithDictionary(CCDictionary* dictionary, const char* dirname) {
    if (dictionary == nullptr) return false;
    int maxParticles = intFor(dictionary, "maxParticles");
    // A negative count would become an allocation of billions of records.
    if (maxParticles < 0 || !initWithTotalParticles(static_cast<unsigned int>(maxParticles))) return false;
    m_fAngle = floatFor(dictionary, "angle");
    m_fAngleVar = floatFor(dictionary, "angleVariance");
    m_fDuration = floatFor(dictionary, "duration");
    m_tBlendFunc.src = static_cast<GLenum>(intFor(dictionary, "blendFuncSource"));
    m_tBlendFunc.dst = static_cast<GLenum>(intFor(dictionary, "blendFuncDestination"));
    m_tStartColor = colorFor(dictionary, "startColor");
    m_tStartColorVar = colorFor(dictionary, "startColorVariance");
    m_tEndColor = colorFor(dictionary, "finishColor");
    m_tEndColorVar = colorFor(dictionary, "finishColorVariance");
    m_fStartSize = floatFor(dictionary, "startParticleSize");
    m_fStartSizeVar = floatFor(dictionary, "startParticleSizeVariance");
    m_fEndSize = floatFor(dictionary, "finishParticleSize");
    m_fEndSizeVar = floatFor(dictionary, "finishParticleSizeVariance");
    // The file's source position moves the node itself; m_tSourcePosition, the offset of births
    // from the node, is not changed by it.
    setPosition(CCPoint(floatFor(dictionary, "sourcePositionx"), floatFor(dictionary, "sourcePositiony")));
    m_tPosVar =
        CCPoint(floatFor(dictionary, "sourcePositionVariancex"), floatFor(dictionary, "sourcePositionVariancey"));
    m_fStartSpin = floatFor(dictionary, "rotationStart");
    m_fStartSpinVar = floatFor(dictionary, "rotationStartVariance");
    m_fEndSpin = floatFor(dictionary, "rotationEnd");
    m_fEndSpinVar = floatFor(dictionary, "rotationEndVariance");
    if (!readModeParameters(dictionary)) return false;
    m_fLife = floatFor(dictionary, "particleLifespan");
    m_fLifeVar = floatFor(dictionary, "particleLifespanVariance");
    // At this rate a full set of particles is born in one average lifetime: 100 particles living 2
    // seconds give 50 births a second.
    m_fEmissionRate = m_uTotalParticles / m_fLife;
    return loadTexture(dictionary, dirname != nullptr ? dirname : "");
}

// Reads only the parameters of the mode named in the dictionary; those of the other mode keep
// their values. A mode other than gravity or radius makes the load fail.
bool CCParticleSystem::readModeParameters(CCDictionary* dictionary) {
    m_nEmitterMode = intFor(dictionary, "emitterType");
    if (m_nEmitterMode == kCCParticleModeGravity) {
        modeA.gravity = CCPoint(floatFor(dictionary, "gravityx"), floatFor(dictionary, "gravityy"));
        modeA.speed = floatFor(dictionary, "speed");
        modeA.speedVar = floatFor(dictionary, "speedVariance");
        modeA.radialAccel = floatFor(dictionary, "radialAcceleration");
        modeA.radialAccelVar = floatFor(dictionary, "radialAccelVariance");
        modeA.tangentialAccel = floatFor(dictionary, "tangentialAcceleration");
        modeA.tangentialAccelVar = floatFor(dictionary, "tangentialAccelVariance");
        modeA.rotationIsDir = dictionary->valueForKey("rotationIsDir")->boolValue();
        return true;
    }
    if (m_nEmitterMode == kCCParticleModeRadius) {
        // The file's maximum radius is where a particle starts and its minimum radius is where it
        // ends, so particles normally spiral inwards.
        modeB.startRadius = floatFor(dictionary, "maxRadius");
        modeB.startRadiusVar = floatFor(dictionary, "maxRadiusVariance");
        modeB.endRadius = floatFor(dictionary, "minRadius");
        // No key is read for this variance, so every particle from a file aims at the same end
        // radius.
        modeB.endRadiusVar = 0;
        modeB.rotatePerSecond = floatFor(dictionary, "rotatePerSecond");
        modeB.rotatePerSecondVar = floatFor(dictionary, "rotatePerSecondVariance");
        return true;
    }
    return false;
}

// Looks for the texture by file name first and falls back on image data embedded in the
// dictionary, which is base64 text around compressed bytes.
bool CCParticleSystem::loadTexture(CCDictionary* dictionary, const char* dirname) {
    m_bOpacityModifyRGB = false;
    std::string textureName = textureNameInFolder(dictionary->valueForKey("textureFileName")->getCString(), dirname);
    if (!textureName.empty()) {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        bool notify = files->isPopupNotify();
        // A missing file is an expected case with a fallback, so the popup is switched off for
        // this one lookup and its earlier setting is put back afterwards.
        files->setPopupNotify(false);
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureName.c_str());
        files->setPopupNotify(notify);
        if (texture != nullptr) {
            setTexture(texture);
            return true;
        }
    }
    const char* embedded = dictionary->valueForKey("textureImageData")->getCString();
    size_t embeddedLength = strlen(embedded);
    // Having no embedded image either is not an error: the emitter loads without a new texture.
    if (embeddedLength == 0) return true;

    unsigned char* decoded = nullptr;
    int decodedLength = base64Decode(reinterpret_cast<const unsigned char*>(embedded),
                                     static_cast<unsigned int>(embeddedLength), &decoded);
    // The decoder hands over a malloc-style buffer. The owner frees it on every return below, as
    // inflatedOwner does for the second buffer.
    std::unique_ptr<unsigned char, decltype(&free)> decodedOwner(decoded, &free);
    if (decoded == nullptr || decodedLength <= 0) return false;
    unsigned char* inflated = nullptr;
    int inflatedLength = ZipUtils::inflateMemory(decoded, static_cast<unsigned int>(decodedLength), &inflated);
    std::unique_ptr<unsigned char, decltype(&free)> inflatedOwner(inflated, &free);
    if (inflated == nullptr || inflatedLength <= 0) return false;
    CCImage image;
    if (!image.initWithImageData(inflated, inflatedLength)) return false;
    // The decoded picture is registered under the same name that was looked up above.
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(&image, textureName.c_str());
    if (texture == nullptr) return false;
    setTexture(texture);
    return true;
}

// Emission -----------------------------------------------------------------

bool CCParticleSystem::addParticle() {
    // The cap may have been raised above the records actually held.
    if (m_uParticleCount >= m_uTotalParticles || m_uParticleCount >= m_uAllocatedParticles) return false;
    // The first free record sits just past the live ones, at the index equal to the count.
    initParticle(&m_pParticles[m_uParticleCount]);
    ++m_uParticleCount;
    return true;
}

// Fills one record with randomised starting values and with rates of change per second, so that
// stepParticle only has to add rate times dt. Every field read later must be set here, since the
// record may hold the remains of a dead particle.
void CCParticleSystem::initParticle(tCCParticle* particle) {
    particle->timeToLive = m_fLife + m_fLifeVar * randomMinus1To1();
    // A life of zero makes the divisions below infinite or NaN, but update drops such a particle
    // before stepping it.
    if (particle->timeToLive < 0) particle->timeToLive = 0;

    particle->pos.x = m_tSourcePosition.x + m_tPosVar.x * randomMinus1To1();
    particle->pos.y = m_tSourcePosition.y + m_tPosVar.y * randomMinus1To1();

    ccColor4F start = variedColor(m_tStartColor, m_tStartColorVar);
    ccColor4F end = variedColor(m_tEndColor, m_tEndColorVar);
    float life = particle->timeToLive;
    particle->color = start;
    // Change per second over the whole life: red going from 0.2 to 0.8 in 3 seconds gives 0.2.
    particle->deltaColor =
        ccc4f((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life);

    float startSize = m_fStartSize + m_fStartSizeVar * randomMinus1To1();
    if (startSize < 0) startSize = 0;
    particle->size = startSize;
    // This special end size means no change: the particle keeps its random start size, and the end
    // variance is ignored.
    if (m_fEndSize == kCCParticleStartSizeEqualToEndSize) {
        particle->deltaSize = 0;
    } else {
        float endSize = m_fEndSize + m_fEndSizeVar * randomMinus1To1();
        if (endSize < 0) endSize = 0;
        particle->deltaSize = (endSize - startSize) / life;
    }

    float startSpin = m_fStartSpin + m_fStartSpinVar * randomMinus1To1();
    float endSpin = m_fEndSpin + m_fEndSpinVar * randomMinus1To1();
    particle->rotation = startSpin;
    particle->deltaRotation = (endSpin - startSpin) / life;

    // Remembers where the emitter was at birth, so that drawnPosition can cancel its later
    // movement. The grouped type needs no such record, as its particles move with the emitter.
    if (m_ePositionType == kCCPositionTypeRelative) {
        particle->startPos = m_obPosition;
    } else if (m_ePositionType == kCCPositionTypeFree) {
        particle->startPos = convertToWorldSpace(CCPointZero);
    }

    // Angles are kept in degrees in the parameters and in radians in the particle.
    float a = (m_fAngle + m_fAngleVar * randomMinus1To1()) * kParticleDegreesToRadians;
    if (m_nEmitterMode == kCCParticleModeRadius) {
        float startRadius = modeB.startRadius + modeB.startRadiusVar * randomMinus1To1();
        particle->modeB.radius = startRadius;
        // As with the end size, a special value keeps the radius constant for the whole life.
        if (modeB.endRadius == kCCParticleStartRadiusEqualToEndRadius) {
            particle->modeB.deltaRadius = 0;
        } else {
            float endRadius = modeB.endRadius + modeB.endRadiusVar * randomMinus1To1();
            particle->modeB.deltaRadius = (endRadius - startRadius) / life;
        }
        particle->modeB.angle = a;
        // Despite the field's name the stored value is in radians per second, the unit in which
        // stepParticle advances the angle.
        particle->modeB.degreesPerSecond =
            (modeB.rotatePerSecond + modeB.rotatePerSecondVar * randomMinus1To1()) * kParticleDegreesToRadians;
        return;
    }
    float speed = modeA.speed + modeA.speedVar * randomMinus1To1();
    // The direction vector carries the speed as its length, so it is a velocity: angle 0 with
    // speed 50 gives (50, 0).
    particle->modeA.dir = CCPoint(cosf(a) * speed, sinf(a) * speed);
    particle->modeA.radialAccel = modeA.radialAccel + modeA.radialAccelVar * randomMinus1To1();
    particle->modeA.tangentialAccel = modeA.tangentialAccel + modeA.tangentialAccelVar * randomMinus1To1();
    if (modeA.rotationIsDir) {
        // Replaces the random start spin with the direction of flight. The sign flips because
        // atan2f counts counterclockwise and node rotation clockwise: flying straight up gives
        // -90. The spin rate computed above still applies.
        particle->rotation = -atan2f(particle->modeA.dir.y, particle->modeA.dir.x) * kRadiansToDegrees;
    }
}

// Starts emission again from time zero. The live particles are not removed here; with no life
// left, they are dropped by the next update that runs while the node is visible.
void CCParticleSystem::resetEmitter() {
    m_bIsActive = true;
    m_fElapsed = 0;
    for (unsigned int i = 0; i < m_uParticleCount; ++i) m_pParticles[i].timeToLive = 0;
    m_uParticleIdx = m_uParticleCount;
}

// One frame ------------------------------------------------------------------

CCPoint CCParticleSystem::currentEmitterPosition() {
    // Uses the same coordinate space per type as initParticle does for startPos, so that
    // subtracting the two gives the emitter's movement since the birth.
    if (m_ePositionType == kCCPositionTypeRelative) return m_obPosition;
    if (m_ePositionType == kCCPositionTypeFree) return convertToWorldSpace(CCPointZero);
    return CCPointZero;
}

// Advances one particle by dt seconds. In gravity mode forces change its velocity; in radius mode
// its position is rebuilt from an angle and a radius, so the position given at birth is
// overwritten.
void CCParticleSystem::stepParticle(tCCParticle* p, float dt) {
    if (m_nEmitterMode == kCCParticleModeGravity) {
        CCPoint radial = CCPointZero;
        // At the origin there is no outward direction and the length is zero, so the radial vector
        // stays zero and only gravity acts.
        if (p->pos.x != 0 || p->pos.y != 0) {
            float length = sqrtf(p->pos.x * p->pos.x + p->pos.y * p->pos.y);
            radial = CCPoint(p->pos.x / length, p->pos.y / length);
        }
        // The tangent is the outward unit vector turned by 90 degrees. At (3, 4) the length is 5,
        // outward is (0.6, 0.8) and the tangent (-0.8, 0.6). It must be taken before radial is
        // scaled on the next line.
        CCPoint tangential(-radial.y * p->modeA.tangentialAccel, radial.x * p->modeA.tangentialAccel);
        radial = CCPoint(radial.x * p->modeA.radialAccel, radial.y * p->modeA.radialAccel);
        CCPoint accel(radial.x + tangential.x + modeA.gravity.x, radial.y + tangential.y + modeA.gravity.y);
        // The velocity is updated first, and the new velocity then moves the particle.
        p->modeA.dir = CCPoint(p->modeA.dir.x + accel.x * dt, p->modeA.dir.y + accel.y * dt);
        p->pos = CCPoint(p->pos.x + p->modeA.dir.x * dt, p->pos.y + p->modeA.dir.y * dt);
    } else {
        p->modeB.angle += p->modeB.degreesPerSecond * dt;
        p->modeB.radius += p->modeB.deltaRadius * dt;
        // The minus signs put angle 0 on the left of the centre, at (-radius, 0).
        p->pos.x = -cosf(p->modeB.angle) * p->modeB.radius;
        p->pos.y = -sinf(p->modeB.angle) * p->modeB.radius;
    }
    p->color.r += p->deltaColor.r * dt;
    p->color.g += p->deltaColor.g * dt;
    p->color.b += p->deltaColor.b * dt;
    p->color.a += p->deltaColor.a * dt;
    p->size += p->deltaSize * dt;
    // A shrinking particle stops at zero instead of taking a negative size.
    if (p->size < 0) p->size = 0;
    p->rotation += p->deltaRotation * dt;
}

// Runs one frame: emission, then ageing and movement, then the hooks. An invisible emitter still
// emits and uses up its duration, but its particles neither age nor move until it is shown again.
void CCParticleSystem::update(float dt) {
    // An emission rate of zero also stops the clock, so the duration does not run out.
    if (m_bIsActive && m_fEmissionRate != 0) {
        float rate = 1.0f / m_fEmissionRate;
        // Time is saved up only while there is room, so a full emitter does not build up a debt of
        // births to release at once later.
        if (m_uParticleCount < m_uTotalParticles) {
            m_fEmitCounter += dt;
            // The interval is in seconds per particle. At 10 births a second it is 0.1, so a dt of
            // 0.25 from an empty counter emits two and carries about 0.05 over.
            while (m_uParticleCount < m_uTotalParticles && m_fEmitCounter > rate) {
                // The cap can exceed the records held. A refusal then changes neither count nor
                // counter, and without the break the loop would not end.
                if (!addParticle()) break;
                m_fEmitCounter -= rate;
            }
        }
        m_fElapsed += dt;
        if (m_fDuration != kCCParticleDurationInfinity && m_fElapsed > m_fDuration) {
            // Only emission ends here; particles already alive run out their lives below.
            m_bIsActive = false;
            m_fElapsed = m_fDuration;
            m_fEmitCounter = 0;
        }
    }

    m_uParticleIdx = 0;
    CCPoint currentPosition = currentEmitterPosition();
    if (m_bVisible) {
        while (m_uParticleIdx < m_uParticleCount) {
            tCCParticle* p = &m_pParticles[m_uParticleIdx];
            p->timeToLive -= dt;
            if (p->timeToLive > 0) {
                stepParticle(p, dt);
                ++m_uParticleIdx;
                continue;
            }
            // The last live particle fills the gap and the index stays put, so the moved one is
            // still aged in this frame. With 5 alive and number 1 dead, number 4 moves to 1 and 4
            // remain. Array order is therefore not order of birth.
            if (m_uParticleIdx != m_uParticleCount - 1) *p = m_pParticles[m_uParticleCount - 1];
            --m_uParticleCount;
            if (m_uParticleCount == 0 && m_bIsAutoRemoveOnFinish) {
                // The scheduler keeps this alive until its update loop ends.
                unscheduleUpdate();
                // Removal may drop the parent's reference, so the method returns at once and both
                // hooks are skipped.
                if (m_pParent != nullptr) m_pParent->removeChild(this, true);
                return;
            }
        }
        // Scale and rotation changes set this flag, and it stays set until an update runs while
        // the node is visible.
        m_bTransformSystemDirty = false;
        particlesStepped(currentPosition);
    }
    // Runs for an invisible emitter too, unlike particlesStepped.
    postStep();
}

// Gives the place to draw a particle in the emitter's own space. For the ungrouped types the
// emitter's movement since the birth is taken off: born at x 100 with the emitter now at 130, a
// particle at 5 is drawn at -25 and so seems to stay behind.
CCPoint CCParticleSystem::drawnPosition(const tCCParticle& particle, const CCPoint& emitterAt, tCCPositionType type) {
    if (type == kCCPositionTypeGrouped) return particle.pos;
    return CCPoint(particle.pos.x - (emitterAt.x - particle.startPos.x),
                   particle.pos.y - (emitterAt.y - particle.startPos.y));
}

// Repeats the frame work without advancing time: living particles keep their age, those with no
// life left are dropped, and the hooks run again.
void CCParticleSystem::updateWithNoTime() {
    update(0.0f);
}

void CCParticleSystem::updateQuadWithParticle(tCCParticle*, const CCPoint&) {}

// Empty hook, called after the live particles have moved; the position passed is the one
// drawnPosition takes as emitterAt.
void CCParticleSystem::particlesStepped(const CCPoint&) {}

void CCParticleSystem::postStep() {}

// Node changes -----------------------------------------------------------------

void CCParticleSystem::setScaleX(float scaleX) {
    m_bTransformSystemDirty = true;
    CCNode::setScaleX(scaleX);
}

void CCParticleSystem::setScaleY(float scaleY) {
    m_bTransformSystemDirty = true;
    CCNode::setScaleY(scaleY);
}

void CCParticleSystem::setScale(float scale) {
    m_bTransformSystemDirty = true;
    CCNode::setScale(scale);
}

void CCParticleSystem::setRotation(float rotation) {
    m_bTransformSystemDirty = true;
    CCNode::setRotation(rotation);
}

// Texture and blending ---------------------------------------------------------

CCTexture2D* CCParticleSystem::getTexture() {
    return m_pTexture;
}

void CCParticleSystem::setTexture(CCTexture2D* texture) {
    if (m_pTexture == texture) return;
    // The new texture is retained before the old one is released, and the blend function is then
    // matched to the new one's alpha format.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    updateBlendFunc();
}

ccBlendFunc CCParticleSystem::getBlendFunc() {
    return m_tBlendFunc;
}

// The requested pair may not be the one kept: updateBlendFunc can replace it to suit the texture.
void CCParticleSystem::setBlendFunc(ccBlendFunc blendFunc) {
    if (sameBlend(m_tBlendFunc, blendFunc.src, blendFunc.dst)) return;
    m_tBlendFunc = blendFunc;
    updateBlendFunc();
}

bool CCParticleSystem::isBlendAdditive() {
    return sameBlend(m_tBlendFunc, GL_SRC_ALPHA, GL_ONE);
}

// Switching additive off picks the normal pair for the texture's alpha format. With no texture it
// picks the premultiplied pair, which setTexture corrects later if needed.
void CCParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE};
    } else if (m_pTexture != nullptr && !m_pTexture->hasPremultipliedAlpha()) {
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    } else {
        m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    }
}

// Fits the default pair to the texture. GL_ONE as source expects colours already multiplied by
// alpha, so a premultiplied texture keeps it and turns the modify flag on, while any other gets
// GL_SRC_ALPHA instead. Other pairs are left alone with the flag off.
void CCParticleSystem::updateBlendFunc() {
    if (m_pTexture == nullptr) return;
    m_bOpacityModifyRGB = false;
    if (sameBlend(m_tBlendFunc, GL_ONE, GL_ONE_MINUS_SRC_ALPHA)) {
        if (m_pTexture->hasPremultipliedAlpha()) {
            m_bOpacityModifyRGB = true;
        } else {
            m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        }
    }
}

// Plain parameters ---------------------------------------------------------------

CCNode* CCParticleSystem::getBatchNode() {
    return m_pBatchNode;
}
// The pointer is kept without a retain, so the caller must clear it before the batch node goes
// away.
void CCParticleSystem::setBatchNode(CCNode* batchNode) {
    m_pBatchNode = batchNode;
}
unsigned int CCParticleSystem::getAtlasIndex() {
    return m_uAtlasIndex;
}
void CCParticleSystem::setAtlasIndex(unsigned int index) {
    m_uAtlasIndex = index;
}
unsigned int CCParticleSystem::getParticleCount() {
    return m_uParticleCount;
}
float CCParticleSystem::getDuration() {
    return m_fDuration;
}
// Seconds of emission, or kCCParticleDurationInfinity for no end. Raising it after emission has
// ended does not restart it; resetEmitter does.
void CCParticleSystem::setDuration(float duration) {
    m_fDuration = duration;
}
const CCPoint& CCParticleSystem::getSourcePosition() {
    return m_tSourcePosition;
}
// An offset from the emitter at which new particles are born.
void CCParticleSystem::setSourcePosition(const CCPoint& position) {
    m_tSourcePosition = position;
}
const CCPoint& CCParticleSystem::getPosVar() {
    return m_tPosVar;
}
void CCParticleSystem::setPosVar(const CCPoint& posVar) {
    m_tPosVar = posVar;
}
float CCParticleSystem::getLife() {
    return m_fLife;
}
// The emission rate is not recomputed from the new life; that happens only when loading from a
// dictionary.
void CCParticleSystem::setLife(float life) {
    m_fLife = life;
}
float CCParticleSystem::getLifeVar() {
    return m_fLifeVar;
}
void CCParticleSystem::setLifeVar(float lifeVar) {
    m_fLifeVar = lifeVar;
}
float CCParticleSystem::getAngle() {
    return m_fAngle;
}
void CCParticleSystem::setAngle(float angle) {
    m_fAngle = angle;
}
float CCParticleSystem::getAngleVar() {
    return m_fAngleVar;
}
void CCParticleSystem::setAngleVar(float angleVar) {
    m_fAngleVar = angleVar;
}
const CCPoint& CCParticleSystem::getGravity() {
    return modeA.gravity;
}
// Read at every step, so unlike speed and the accelerations it also acts on particles already in
// flight.
void CCParticleSystem::setGravity(const CCPoint& gravity) {
    modeA.gravity = gravity;
}
float CCParticleSystem::getSpeed() {
    return modeA.speed;
}
void CCParticleSystem::setSpeed(float speed) {
    modeA.speed = speed;
}
float CCParticleSystem::getSpeedVar() {
    return modeA.speedVar;
}
void CCParticleSystem::setSpeedVar(float speedVar) {
    modeA.speedVar = speedVar;
}
float CCParticleSystem::getTangentialAccel() {
    return modeA.tangentialAccel;
}
void CCParticleSystem::setTangentialAccel(float accel) {
    modeA.tangentialAccel = accel;
}
float CCParticleSystem::getTangentialAccelVar() {
    return modeA.tangentialAccelVar;
}
void CCParticleSystem::setTangentialAccelVar(float accelVar) {
    modeA.tangentialAccelVar = accelVar;
}
float CCParticleSystem::getRadialAccel() {
    return modeA.radialAccel;
}
void CCParticleSystem::setRadialAccel(float accel) {
    modeA.radialAccel = accel;
}
float CCParticleSystem::getRadialAccelVar() {
    return modeA.radialAccelVar;
}
void CCParticleSystem::setRadialAccelVar(float accelVar) {
    modeA.radialAccelVar = accelVar;
}
bool CCParticleSystem::getRotationIsDir() {
    return modeA.rotationIsDir;
}
void CCParticleSystem::setRotationIsDir(bool rotationIsDir) {
    modeA.rotationIsDir = rotationIsDir;
}
float CCParticleSystem::getStartRadius() {
    return modeB.startRadius;
}
void CCParticleSystem::setStartRadius(float radius) {
    modeB.startRadius = radius;
}
float CCParticleSystem::getStartRadiusVar() {
    return modeB.startRadiusVar;
}
void CCParticleSystem::setStartRadiusVar(float radiusVar) {
    modeB.startRadiusVar = radiusVar;
}
float CCParticleSystem::getEndRadius() {
    return modeB.endRadius;
}
// The value kCCParticleStartRadiusEqualToEndRadius keeps each particle at its start radius.
void CCParticleSystem::setEndRadius(float radius) {
    modeB.endRadius = radius;
}
float CCParticleSystem::getEndRadiusVar() {
    return modeB.endRadiusVar;
}
void CCParticleSystem::setEndRadiusVar(float radiusVar) {
    modeB.endRadiusVar = radiusVar;
}
float CCParticleSystem::getRotatePerSecond() {
    return modeB.rotatePerSecond;
}
// Takes degrees per second; initParticle converts them to radians for each new particle.
void CCParticleSystem::setRotatePerSecond(float degrees) {
    modeB.rotatePerSecond = degrees;
}
float CCParticleSystem::getRotatePerSecondVar() {
    return modeB.rotatePerSecondVar;
}
void CCParticleSystem::setRotatePerSecondVar(float degrees) {
    modeB.rotatePerSecondVar = degrees;
}
// False means that emission has ended, not that no particles are left; getParticleCount tells
// that.
bool CCParticleSystem::isActive() {
    return m_bIsActive;
}
float CCParticleSystem::getStartSize() {
    return m_fStartSize;
}
void CCParticleSystem::setStartSize(float size) {
    m_fStartSize = size;
}
float CCParticleSystem::getStartSizeVar() {
    return m_fStartSizeVar;
}
void CCParticleSystem::setStartSizeVar(float sizeVar) {
    m_fStartSizeVar = sizeVar;
}
float CCParticleSystem::getEndSize() {
    return m_fEndSize;
}
// The value kCCParticleStartSizeEqualToEndSize keeps each particle at its start size.
void CCParticleSystem::setEndSize(float size) {
    m_fEndSize = size;
}
float CCParticleSystem::getEndSizeVar() {
    return m_fEndSizeVar;
}
void CCParticleSystem::setEndSizeVar(float sizeVar) {
    m_fEndSizeVar = sizeVar;
}
const ccColor4F& CCParticleSystem::getStartColor() {
    return m_tStartColor;
}
void CCParticleSystem::setStartColor(const ccColor4F& color) {
    m_tStartColor = color;
}
const ccColor4F& CCParticleSystem::getStartColorVar() {
    return m_tStartColorVar;
}
void CCParticleSystem::setStartColorVar(const ccColor4F& color) {
    m_tStartColorVar = color;
}
const ccColor4F& CCParticleSystem::getEndColor() {
    return m_tEndColor;
}
void CCParticleSystem::setEndColor(const ccColor4F& color) {
    m_tEndColor = color;
}
const ccColor4F& CCParticleSystem::getEndColorVar() {
    return m_tEndColorVar;
}
void CCParticleSystem::setEndColorVar(const ccColor4F& color) {
    m_tEndColorVar = color;
}
float CCParticleSystem::getStartSpin() {
    return m_fStartSpin;
}
void CCParticleSystem::setStartSpin(float spin) {
    m_fStartSpin = spin;
}
float CCParticleSystem::getStartSpinVar() {
    return m_fStartSpinVar;
}
void CCParticleSystem::setStartSpinVar(float spinVar) {
    m_fStartSpinVar = spinVar;
}
float CCParticleSystem::getEndSpin() {
    return m_fEndSpin;
}
void CCParticleSystem::setEndSpin(float spin) {
    m_fEndSpin = spin;
}
float CCParticleSystem::getEndSpinVar() {
    return m_fEndSpinVar;
}
void CCParticleSystem::setEndSpinVar(float spinVar) {
    m_fEndSpinVar = spinVar;
}
float CCParticleSystem::getEmissionRate() {
    return m_fEmissionRate;
}
void CCParticleSystem::setEmissionRate(float rate) {
    m_fEmissionRate = rate;
}
unsigned int CCParticleSystem::getTotalParticles() {
    return m_uTotalParticles;
}
// Changes only the cap, not the array, so a value above the allocated records has no further
// effect. Lowering it below the live count removes nothing; births pause until enough have died.
void CCParticleSystem::setTotalParticles(unsigned int totalParticles) {
    m_uTotalParticles = totalParticles;
}
bool CCParticleSystem::isOpacityModifyRGB() {
    return m_bOpacityModifyRGB;
}
// The value lasts until the next updateBlendFunc with a texture set, which works the flag out
// afresh.
void CCParticleSystem::setOpacityModifyRGB(bool modify) {
    m_bOpacityModifyRGB = modify;
}
tCCPositionType CCParticleSystem::getPositionType() {
    return m_ePositionType;
}
// Best chosen before emission: live particles hold a startPos recorded under the type in force at
// their birth.
void CCParticleSystem::setPositionType(tCCPositionType type) {
    m_ePositionType = type;
}
bool CCParticleSystem::isAutoRemoveOnFinish() {
    return m_bIsAutoRemoveOnFinish;
}
// The node removes itself when its last particle dies in a visible update, even if emission is
// still active.
void CCParticleSystem::setAutoRemoveOnFinish(bool autoRemove) {
    m_bIsAutoRemoveOnFinish = autoRemove;
}
int CCParticleSystem::getEmitterMode() {
    return m_nEmitterMode;
}
// Set it before emission, as initParticle fills only the fields of the current mode and
// stepParticle reads those of the mode in force at each step.
void CCParticleSystem::setEmitterMode(int mode) {
    m_nEmitterMode = mode;
}

}  // namespace engine
