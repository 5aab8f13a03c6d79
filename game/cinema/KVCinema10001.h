// The public address on the coalition plaza, in three variants chosen by
// the save's story flags: the election result (flag 96), where the newly
// elected leader speaks and influence shifts from the loser's faction to
// the winner's; the report (flag 95), where the two councilors denounce the
// arbiter; and the founding, where the arbiter announces the coalition's
// first naval forces. The election's effects (influence and the follow-up
// block 210 turns later, by its story rule, and the captain's log) are
// applied once per save.
#pragma once

#include "game/cinema/KVCinemaDialogueScene.h"
#include "game/world/KVCinemaStories.h"

class KVRegionMapBase;

class KVCinema10001 : public KVCinemaDialogueScene {
public:
    static KVCinema10001* create(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story, as it is built.
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::plazaAddress;

    void buildScript() override;
    std::string titleText() override;

    // Properties.
    virtual bool isReportSpeech() { return m_reportSpeech; }
    virtual void setReportSpeech(bool report) { m_reportSpeech = report; }
    virtual bool isElectionResult() { return m_electionResult; }
    virtual void setElectionResult(bool result) { m_electionResult = result; }
    virtual bool isDeValtosWinner() { return m_deValtosWinner; }
    virtual void setDeValtosWinner(bool winner) { m_deValtosWinner = winner; }

protected:
    KVCinema10001();
    void openingStep() override;

private:
    void writeElectionLog();
    void queueElectionLines();
    void queueReportLines();
    void queueFoundingLines();

    bool m_reportSpeech = false;    // story flag 95 was present
    bool m_electionResult = false;  // story flag 96 was present
    bool m_deValtosWinner = true;   // the Ve Vuviri councilor won the election
    bool m_appliesEffects = false;  // this play applies the election's effects
};
