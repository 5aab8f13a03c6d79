/*
 * Numbers each script handler entry from a process-wide counter and, when an entry with a nonzero
 * handler is destroyed, has the installed script engine drop that handler.
 */
#include "engine/CCScriptHandlerEntry.h"

#include "engine/CCScriptEngineManager.h"
#include "engine/CCScriptEngineProtocol.h"

namespace engine {

namespace {

int s_lastEntryId = 0;  // incremented before use

}  // namespace

CCScriptHandlerEntry::CCScriptHandlerEntry(int handler) : m_nHandler(handler), m_nEntryId(++s_lastEntryId) {}

CCScriptHandlerEntry* CCScriptHandlerEntry::create(int handler) {
    CCScriptHandlerEntry* entry = new CCScriptHandlerEntry(handler);
    entry->autorelease();
    return entry;
}

CCScriptHandlerEntry::~CCScriptHandlerEntry() {
    if (m_nHandler == 0) return;
    // exists() is asked first because sharedManager() would create a manager just to find no
    // engine in it.
    CCScriptEngineProtocol* scriptEngine =
        CCScriptEngineManager::exists() ? CCScriptEngineManager::sharedManager()->getScriptEngine() : nullptr;
    if (scriptEngine != nullptr) scriptEngine->removeScriptHandler(m_nHandler);
    m_nHandler = 0;
}

}  // namespace engine
