// The detail pane of one story objective in the mission list: its title,
// where it points (a contact, a zone or a quadrant), its deadline, summary,
// the rumors known at its place and the two course buttons. The mission
// list keeps it as a child (the buttons' target) and shows its content in
// the list's pane.
#pragma once

#include <string>
#include <vector>

#include "game/status/KVQuestLocation.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

class KVELinearLayer;
class KVEQuestLog2Model;
class KVMapOverlayDelegate;
class KVRegionMap;

class KVStatusQuestStepList : public KVLayer, public KVMapGameActivity {
public:
    // ---- Creation: the entry of the quest state type; null when the
    // entry cannot be read.
    static KVStatusQuestStepList* create(int preState, KVRegionMap* regionMap);
    virtual bool init(int preState, KVRegionMap* regionMap);
    ~KVStatusQuestStepList() override;

    // ---- What the host sets
    void setOverlayDelegate(KVMapOverlayDelegate* delegate) { m_overlayDelegate = delegate; }
    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }

    // ---- Queries
    KVEQuestLog2Model* getQuest() { return m_quest; }
    const KVQuestLocation& getLocation() const { return m_location; }
    const std::vector<std::string>& paneTexts() const { return m_texts; }
    // "Unknown", "Very Soon" or the short time left.
    static std::string deadlineText(int gameTurn, int currentTurn);

    // ---- The pane's content, wrapped at width.
    KVELinearLayer* buildContent(float width);

    // ---- Commands: plot the course, or plot it and set out.
    void plotRoute(engine::CCObject* sender);
    void navigate(engine::CCObject* sender);
    void keyBackClicked() override {}

protected:
    KVStatusQuestStepList() = default;

private:
    void addText(KVELinearLayer* pane, const std::string& text, const char* font, int style, const char* icon,
                 float width);
    void addRumors(KVELinearLayer* pane, float width);
    // Plans the course; the quadrant count, or 0 when nothing was planned.
    int planCourse(bool go);

    KVMapOverlayDelegate* m_overlayDelegate = nullptr;  // not retained; null = none
    int m_mode = 1;
    KVEQuestLog2Model* m_quest = nullptr;  // retained
    KVQuestLocation m_location;            // its contact and zone are retained
    std::vector<std::string> m_texts;
};
