// The process-wide stack of autorelease pools. CCObject::autorelease feeds the
// current pool; the director pushes the first pool at start-up and pops
// (drains) once per frame after drawing.
#pragma once

namespace engine {

class CCArray;
class CCAutoreleasePool;
class CCObject;

class CCPoolManager {
public:
    // The one manager, built on first use; purge destroys it so that the next
    // call builds a fresh one.
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    ~CCPoolManager();

    // Pool stack: push makes a new current pool; pop drains the current pool
    // and removes it unless it is the bottom one.
    void push();
    void pop();
    // Clears every pool on the stack, bottom first.
    void finalize();

    // Autorelease bookkeeping for CCObject.
    void addObject(CCObject* object);
    void removeObject(CCObject* object);

    // Queries.
    CCAutoreleasePool* getCurReleasePool() const { return m_pCurReleasePool; }
    unsigned int poolCount() const;

private:
    CCPoolManager();

    CCArray* m_pReleasePoolStack;          // pools, bottom first; sole owner
    CCAutoreleasePool* m_pCurReleasePool;  // top of the stack; null = none
};

}  // namespace engine
