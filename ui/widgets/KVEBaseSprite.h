// The logic half of a figure that stands on a tile of a tile map and walks
// tile paths found by the shortest-path search: the player's ship on the
// region map, crew figures in ground combat. It knows its tile, the map that
// turns tiles into positions and tells which can be entered, and the drawn
// skeleton it moves. Before each step it asks its subclass whether it may
// enter the next tile; a refusal stops it in place, playing "Stand".
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {
class CCAction;
class CCArray;
class CCPointArray;
}  // namespace engine

namespace spine {
class SkeletonAnimation;
}

class KVERegionMap;
class KVEShortestPathStep;

class KVEBaseSprite : public engine::CCObject {
public:
    ~KVEBaseSprite() override;
    // Makes the lists and sets the step duration to the default.
    virtual bool init();

    // Where the figure stands, and who it is.
    virtual int getTileX();
    virtual void setTileX(int tileX);
    virtual int getTileY();
    virtual void setTileY(int tileY);
    virtual int getUserInt();
    virtual void setUserInt(int value);
    virtual std::string getName();
    virtual void setName(const std::string& name);
    // Handed to tryEnterTile; -1 = none.
    virtual int getSpriteId();
    virtual void setSpriteId(int spriteId);
    // The map the figure stands on (not retained) and the drawn node (retained).
    virtual KVERegionMap* getMap();
    virtual void setMap(KVERegionMap* map);
    virtual spine::SkeletonAnimation* getNode();
    virtual void setNode(spine::SkeletonAnimation* node);
    virtual bool isMoving();
    virtual void setMoving(bool moving);
    virtual bool getUserFlag();
    virtual void setUserFlag(bool flag);
    virtual int getUserValue();
    virtual void setUserValue(int value);

    // Starts walking the path that ends at lastStep, one tile per step, from
    // the next frame. A walk under way gives up the rest of its path.
    virtual void walkPath(KVEShortestPathStep* lastStep);

    // Subclass state that walking neither reads nor writes.
    virtual int getUserIndexA();
    virtual void setUserIndexA(int index);
    virtual int getUserIndexB();
    virtual void setUserIndexB(int index);
    virtual engine::CCArray* getUserListA();
    virtual void setUserListA(engine::CCArray* list);
    virtual engine::CCArray* getUserListB();
    virtual void setUserListB(engine::CCArray* list);

    // The walk: the steps still to go (KVEShortestPathStep, in walking
    // order), the length it started with, whether it should go on, whether
    // one was ever started, and the seconds per tile.
    virtual engine::CCArray* getPath();
    virtual void setPath(engine::CCArray* path);
    virtual int getPathLength();
    virtual void setPathLength(int length);
    // Clearing it stops the figure after the move under way.
    virtual bool getKeepWalking();
    virtual void setKeepWalking(bool keepWalking);
    virtual bool getWalkStarted();
    virtual void setWalkStarted(bool started);
    virtual float getStepDuration();
    virtual void setStepDuration(float seconds);
    virtual float defaultStepDuration();

    // Geometry and the map's tile tests.
    virtual float squaredDistance(const engine::CCPoint& a, const engine::CCPoint& b);
    // Between the positions of two steps, rounded up.
    virtual int stepDistance(KVEShortestPathStep* stepA, KVEShortestPathStep* stepB);
    virtual bool isWalkableTile(const engine::CCPoint& tile);
    virtual engine::CCPointArray* walkableNeighbours(const engine::CCPoint& tile);

    // Hooks: any answer but 0 lets a walk go on; whether the figure may take
    // the tile (the subclass moves tileX and tileY when it does).
    virtual int canWalk() = 0;
    virtual bool tryEnterTile(const engine::CCPoint& tile, int spriteId) = 0;
    // Called whenever a walk stops, before the map hears of it.
    virtual void onWalkEnded();

    // The drawn node.
    virtual void hide();
    virtual engine::CCPoint getTilePosition();
    virtual engine::CCPoint getNodePosition();
    virtual std::string className();

protected:
    KVEBaseSprite() = default;

private:
    // One step of a walk: enter the next tile and move there, or stop.
    void walkNextStep();
    void endWalk();
    void runWalkAction(engine::CCAction* action);

    int m_tileX = -1;                            // column; -1 = not placed
    int m_tileY = -1;                            // row; -1 = not placed
    int m_userInt = 0;                           // subclass's
    std::string m_name;                          // empty = unnamed
    int m_spriteId = -1;                         // -1 = none
    KVERegionMap* m_map = nullptr;               // not retained; null = none
    spine::SkeletonAnimation* m_node = nullptr;  // retained; null = none
    bool m_moving = false;                       // a walk is under way
    bool m_userFlag = false;                     // subclass's
    int m_userValue = 25;                        // subclass's
    int m_userIndexA = -1;                       // subclass's; -1 = none
    int m_userIndexB = -1;                       // subclass's; -1 = none
    engine::CCArray* m_userListA = nullptr;      // retained; subclass's
    engine::CCArray* m_userListB = nullptr;      // retained; subclass's
    engine::CCArray* m_path = nullptr;           // retained; steps still to walk
    int m_pathLength = 0;                        // steps when the walk started
    bool m_keepWalking = false;                  // false = stop after this move
    bool m_walkStarted = false;                  // a walk was ever started
    float m_stepDuration = 0;                    // seconds per tile
};
