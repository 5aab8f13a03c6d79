// The location-title cinematic: a backdrop, a typewriter title naming the
// place, a short exchange of lines and a closing announcement. The first
// step writes the title and shows the first line 3.5 s later; each tap then
// shows the next line, and the tap after the last one ends the scene. The
// warrant, defeat and arrival scenes derive from it and supply the
// backdrop, the title and the lines.
#pragma once

#include <cstddef>
#include <string>

#include "game/story/cinematics/KVCinemaBase.h"
#include "game/world/KVCinemaStoryFlags.h"

class KVEGameContactModel;

// One line of a scene's script: speaker kind (useCrewFace: 1 the captain,
// 2 an officer), font (0 speech, 1 announcement, 2 thought) and the text,
// in which "%s" stands for the name the scene inserts.
struct KVCinemaScriptLine {
    int crewFace;
    int font;
    const char* text;
};

class KVCinemaLocationTitle : public KVCinemaBase {
public:
    ~KVCinemaLocationTitle() override;

    void runCinematic() override;
    // Leaves once: a line scheduled by the title may still come due after
    // the last tap, and must not pop the screen below.
    void endCinematic() override;
    // Leaves at once, without waiting for the ready state (only once).
    void onSkipAll(engine::CCObject* sender) override;
    // Also stops the looping sound, when one plays.
    void onExitTransitionDidStart() override;

    // Properties.
    virtual engine::CCNode* getAnimationLayer() { return m_animationLayer; }
    virtual void setAnimationLayer(engine::CCNode* layer) { m_animationLayer = layer; }
    virtual int getLoopingSoundId() { return m_loopingSoundId; }
    virtual void setLoopingSoundId(int id) { m_loopingSoundId = id; }
    virtual bool isStarted() { return m_started; }
    virtual void setStarted(bool started) { m_started = started; }

    // The place the typewriter names at the start.
    virtual std::string titleText() = 0;

protected:
    KVCinemaLocationTitle() = default;
    // Adds the backdrop and remembers it, so that the scene's end frees its texture.
    void addBackdrop(const char* file);
    // The full name of the contact who placed the death warrant; empty when
    // there is none.
    std::string warrantIssuerName();
    // A story flag of the cinematics' table (KVCinemaStoryFlags.h): whether
    // the save holds a row of it, and its status (0 when it holds none).
    bool hasState(KVCinemaFlag flag);
    int stateStatus(KVCinemaFlag flag);
    // A flag the scene's story rule reads, asked as the rule asks it (the
    // brood arrival's commander): the story check records it with the rule.
    bool ruleFlagSet(int stateType);
    // Queues the lines, with name in place of each "%s".
    void queueScript(const KVCinemaScriptLine* lines, std::size_t count, const std::string& name);
    template <std::size_t N>
    void queueScript(const KVCinemaScriptLine (&lines)[N], const std::string& name) {
        queueScript(lines, N, name);
    }
    // How the scene goes: the base's pop with a fade (input off unless
    // skipped); the defeat scenes return to the region map instead.
    virtual void leaveScene(bool skipped);

private:
    engine::CCNode* m_animationLayer = nullptr;  // not retained; unused by the title scenes
    int m_loopingSoundId = 0;                    // 0 = none
    bool m_started = false;                      // the title was shown
    bool m_leaving = false;                      // a skip or the end has begun to leave
    std::string m_backdrop;                      // freed from the texture cache at the end
};
