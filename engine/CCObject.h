// The root of every engine object, of the game's row models and of its
// screens: a manual reference count plus the bookkeeping that lets an object
// hand a reference to the autorelease pool. Containers, nodes and screens all
// rely on retain/release/autorelease defined here.
#pragma once

namespace engine {

class CCObject;
class CCDataVisitor;

// Passed to copyWithZone: the object a copy operation is filling, or null when
// the operation must allocate the copy itself.
class CCZone {
public:
    explicit CCZone(CCObject* object = nullptr) : m_pCopyObject(object) {}

    CCObject* m_pCopyObject;  // the copy being filled; null = allocate one
};

// The copy interface every object carries; classes that can be copied
// (actions, arrays, dictionaries, strings) override copyWithZone.
class CCCopying {
public:
    virtual CCObject* copyWithZone(CCZone* zone);
    virtual ~CCCopying() = default;
};

class CCObject : public CCCopying {
public:
    CCObject();
    // A copy is a new object: fresh id, one reference, no pool entries.
    CCObject(const CCObject& other);
    CCObject& operator=(const CCObject&) = delete;

    // Overridable behaviour.
    CCObject* copyWithZone(CCZone* zone) override;
    ~CCObject() override;
    virtual bool isEqual(const CCObject* other);
    virtual void acceptVisitor(CCDataVisitor& visitor);
    // Per-frame hook; the scheduler passes the elapsed seconds.
    virtual void update(float dt);

    // Ownership: release destroys the object when the last reference goes;
    // autorelease hands one reference to the current pool.
    void retain();
    void release();
    CCObject* autorelease();
    // copyWithZone(null); the caller owns the result (null when not copyable).
    CCObject* copy();

    // Queries.
    unsigned int retainCount() const { return m_uReference; }
    unsigned int autoreleaseCount() const { return m_uAutoReleaseCount; }
    unsigned int getObjectId() const { return m_uID; }
    int getScriptId() const { return m_nLuaID; }

private:
    friend class CCAutoreleasePool;

    unsigned int m_uID;                // process-wide serial, first object = 1
    int m_nLuaID;                      // bound script object; 0 = none
    unsigned int m_uReference;         // references held; 1 after construction
    unsigned int m_uAutoReleaseCount;  // entries in autorelease pools; 0 = none
};

}  // namespace engine
