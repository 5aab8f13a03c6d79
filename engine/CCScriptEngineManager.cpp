/*
 * Creates one manager on demand and lets it own the installed script engine, which is told when
 * engine objects are destroyed. Replacing, removing and purging all end in removeScriptEngine,
 * which deletes the engine and clears the pointer.
 */
#include "engine/CCScriptEngineManager.h"

#include "engine/CCObject.h"
#include "engine/CCScriptEngineProtocol.h"

namespace engine {

namespace {

CCScriptEngineManager* s_sharedManager = nullptr;  // null until first use

}  // namespace

CCScriptEngineManager* CCScriptEngineManager::sharedManager() {
    if (s_sharedManager == nullptr) s_sharedManager = new CCScriptEngineManager();
    return s_sharedManager;
}

bool CCScriptEngineManager::exists() {
    return s_sharedManager != nullptr;
}

void CCScriptEngineManager::purgeSharedManager() {
    delete s_sharedManager;
    s_sharedManager = nullptr;
}

CCScriptEngineManager::~CCScriptEngineManager() {
    removeScriptEngine();
}

void CCScriptEngineManager::setScriptEngine(CCScriptEngineProtocol* scriptEngine) {
    // Without this return, installing the current engine again would delete it and then store the
    // dangling pointer.
    if (scriptEngine == m_pScriptEngine) return;
    removeScriptEngine();
    m_pScriptEngine = scriptEngine;
}

void CCScriptEngineManager::removeScriptEngine() {
    delete m_pScriptEngine;
    m_pScriptEngine = nullptr;
}

void CCScriptEngineManager::onObjectDestroyed(CCObject* object) {
    if (s_sharedManager == nullptr) return;
    CCScriptEngineProtocol* scriptEngine = s_sharedManager->m_pScriptEngine;
    if (scriptEngine == nullptr) return;
    // An object with script id 0 is reported only to a JavaScript engine; other engines hear of
    // bound objects alone.
    if (object->getScriptId() != 0 || scriptEngine->getScriptType() == kScriptTypeJavascript) {
        scriptEngine->removeScriptObjectByCCObject(object);
    }
}

}  // namespace engine
