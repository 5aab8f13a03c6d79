// A script handler registered with the engine (by id), numbered with a
// process-wide entry id. Its destruction tells the installed script engine,
// if any, to forget the handler. Layers and controls would hold these; no
// script handler is ever registered in this game.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCScriptHandlerEntry : public CCObject {
public:
    // Creation: autoreleased, with the next entry id.
    static CCScriptHandlerEntry* create(int handler);
    ~CCScriptHandlerEntry() override;

    // Queries
    int getHandler() const { return m_nHandler; }
    int getEntryId() const { return m_nEntryId; }

protected:
    explicit CCScriptHandlerEntry(int handler);

    int m_nHandler;  // script handler id; 0 = none
    int m_nEntryId;  // from the process-wide counter; the first entry is 1
};

}  // namespace engine
