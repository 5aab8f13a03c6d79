// What a ship fight asks of the small craft out in space, which the ship
// combat screen still holds as figures: how many of a side are out or
// launching, how many stand at a position, and whether a ship has any out;
// and, as a turn is queued, the craft's part of it: readied, grounded or
// rallied by a talent, picked as a gun's target, launched and flown along
// their plans. The enemy's plan weighs its guns and talents by them. Sides
// and positions are ship player ids: 1 or -1. A fight without craft (a
// rules test's) answers none and queues nothing.
#pragma once

class KVCombatCraftSprite;
class KVEGameCharacterModel;
class KVETalentModel;
class KVFightShip;

class KVShipFightCraft {
public:
    virtual ~KVShipFightCraft() = default;

    // Craft of the side (-1 ours, else the enemy's) launched or launching.
    virtual int countLaunchedCraft(int side) = 0;
    // Craft of the side (1 ours, else the enemy's) at the position.
    virtual int countCraftAtPosition(int side, int position) = 0;
    // Whether the ship has a craft of its own out.
    virtual bool hasCraftOut(KVFightShip* ship) = 0;

    // ---- The turn's queue
    // Every craft out is back in action and untargeted.
    virtual void readyCraft() {}
    // A talent of the user's aimed at craft (its own, or the other
    // side's when not friendly) was queued: the craft it grounds or rallies.
    virtual void craftTalentQueued(KVFightShip* /*user*/, KVETalentModel* /*talent*/, bool /*friendly*/) {}
    // Craft of the owner's side (1 the enemy, else ours) out in space.
    virtual int countCraftOut(int /*owner*/) { return 0; }
    // A craft of the owner's side (1 the enemy, else ours) at the position
    // that a gun may pick, counted as picked; null when none.
    virtual KVCombatCraftSprite* pickCraftTarget(int /*position*/, int /*owner*/) { return nullptr; }
    // The GameSmallCraft row id of a picked craft.
    virtual int craftRowId(KVCombatCraftSprite* /*craft*/) { return -1; }
    // The ship's craft ordered out are queued to launch.
    virtual void queueLaunches(KVFightShip* /*ship*/) {}
    // One step of the flight plan of each of the ship's craft out.
    virtual void queueFlightPlans(KVFightShip* /*own*/, KVFightShip* /*other*/) {}
    // A talent of the user's purges the effects of a category from the
    // user's craft out: how many went.
    virtual int purgeCraftEffects(KVFightShip* /*user*/, int /*category*/) { return 0; }
    // A member of the ship fell: the craft they fly is lost with them.
    virtual void memberFell(KVFightShip* /*ship*/, KVEGameCharacterModel* /*member*/) {}
};
