// The interface a script engine would implement to follow engine objects and
// receive touch and control events. The game installs none; the engine's
// hooks (object destruction, script handler entries, controls) reach it only
// through CCScriptEngineManager.
#pragma once

namespace engine {

class CCArray;
class CCObject;

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua = 1,
    kScriptTypeJavascript = 2,  // follows every object, bound or not
};

class CCScriptEngineProtocol {
public:
    virtual ~CCScriptEngineProtocol() = default;

    virtual int getScriptType() = 0;
    // Forget the script object bound to an engine object being destroyed.
    virtual void removeScriptObjectByCCObject(CCObject* object) = 0;
    // Forget a script handler that no entry refers to any more.
    virtual void removeScriptHandler(int handler) = 0;
    // A control event for a registered handler; args holds the event's arguments.
    virtual int executeEventWithArgs(int handler, CCArray* args) = 0;
};

}  // namespace engine
