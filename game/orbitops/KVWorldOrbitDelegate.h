// What the orbital operations screen reads of the world it works over: the
// orbited world, its system condition and its zones, and where it leaves the
// operation to reopen after a fight. The orbit screen implements it and
// hands itself to the operations it opens.
#pragma once

class KVEMapPlanetModel;
class KVERumorPlanetModel;

namespace engine {
class CCArray;
}

class KVWorldOrbitDelegate {
public:
    KVWorldOrbitDelegate() = default;
    KVWorldOrbitDelegate(const KVWorldOrbitDelegate&) = delete;
    KVWorldOrbitDelegate& operator=(const KVWorldOrbitDelegate&) = delete;
    virtual ~KVWorldOrbitDelegate();

    // The orbited world's row (retained; null until the screen reads it).
    virtual KVEMapPlanetModel* getPlanet();
    virtual void setPlanet(KVEMapPlanetModel* planet);
    // The world's system condition (retained; its id is -1 when it has none).
    virtual KVERumorPlanetModel* getPlanetRumor();
    virtual void setPlanetRumor(KVERumorPlanetModel* rumor);
    // The world's zone rows (retained; null until the zone panel loads them).
    virtual engine::CCArray* getOrbitalZones();
    virtual void setOrbitalZones(engine::CCArray* zones);
    // The operation type to reopen after a combat; 0 = none.
    virtual int getResumeOpType();
    virtual void setResumeOpType(int opType);

private:
    KVEMapPlanetModel* m_planet = nullptr;         // retained; null = not read yet
    KVERumorPlanetModel* m_planetRumor = nullptr;  // retained; null = not read yet
    engine::CCArray* m_orbitalZones = nullptr;     // retained; null = not loaded yet
    int m_resumeOpType = 0;                        // 0 = nothing to reopen
};
