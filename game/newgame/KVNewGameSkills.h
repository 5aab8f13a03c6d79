// The Skills sub-screen of the template editor: twelve sliders, each with a
// hover that explains the skill, that spread the skill points of the
// record's Skills priority (no skill above 10 at creation). The five ship
// skills without a slider keep whatever the template gave them. Every
// movement is written into the wizard's new-captain record at once.
#pragma once

#include "game/newgame/KVNewGameSliderScreen.h"

class KVNewGameSkills : public KVNewGameSliderScreen {
public:
    // Creation with the wizard's record holder; null when the layer fails.
    static KVNewGameSkills* create(KVNewGameDelegate* delegate);
    virtual bool initWithDelegate(KVNewGameDelegate* delegate);

    // Queries: the points copied when the screen was built.
    int getSkillPoints() const { return m_skillPoints; }

    // Changes: a slider moved (its tag is the skill id); Reset.
    void onSkillChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    void onReset(engine::CCObject* sender);
    // The scroll keys do nothing here.
    void keyReleased(int keyCode) override;

protected:
    KVNewGameSkills() = default;

private:
    int m_skillPoints = 0;  // points of the priority
};
