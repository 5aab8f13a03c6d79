// The process-wide holder of the installed script engine (none in this
// game). Object destruction, script handler entries and controls ask it for
// the engine; the director purges it when it is destroyed.
#pragma once

namespace engine {

class CCObject;
class CCScriptEngineProtocol;

class CCScriptEngineManager {
public:
    // Singleton: created on first use.
    static CCScriptEngineManager* sharedManager();
    static bool exists();
    // Deletes the installed engine, if any, and the manager.
    static void purgeSharedManager();

    // The installed engine; null when none.
    CCScriptEngineProtocol* getScriptEngine() const { return m_pScriptEngine; }
    // Takes ownership; a previously installed engine is deleted.
    void setScriptEngine(CCScriptEngineProtocol* scriptEngine);
    void removeScriptEngine();

    // The destruction hook of every engine object. Consults the manager only
    // when it already exists, so it never creates one.
    static void onObjectDestroyed(CCObject* object);

private:
    CCScriptEngineManager() = default;
    ~CCScriptEngineManager();

    CCScriptEngineProtocol* m_pScriptEngine = nullptr;  // owned; null = none installed
};

}  // namespace engine
