// The Attributes sub-screen of the template editor: six sliders that spread
// the attribute points of the record's Attributes priority over Strength,
// Quickness, Fortitude, Charisma, Wisdom and Resilience, each between the
// priority's base and 30. Every movement is written into the wizard's
// new-captain record at once; the priority list judges the result.
#pragma once

#include "game/newgame/KVNewGameSliderScreen.h"

class KVNewGameAttributes : public KVNewGameSliderScreen {
public:
    // Creation with the wizard's record holder; null when the layer fails.
    static KVNewGameAttributes* create(KVNewGameDelegate* delegate);
    virtual bool initWithDelegate(KVNewGameDelegate* delegate);

    // Queries: the points and base copied when the screen was built.
    int getAttributePoints() const { return m_attributePoints; }
    int getAttributeBase() const { return m_attributeBase; }

    // Changes: a slider moved (its tag is the attribute id); Reset.
    void onAttributeChanged(engine::CCObject* sender, engine::extension::CCControlEvent event);
    void onReset(engine::CCObject* sender);

protected:
    KVNewGameAttributes() = default;

private:
    void refreshHeader();
    std::string headerLine();

    int m_attributePoints = 0;  // points of the priority
    int m_attributeBase = 0;    // base of every attribute
};
