// What a crew fight's rules tell whoever shows the fight, at the moment
// each step happens: the words floating over a fighter, the lines of the
// fight's log, a fighter whose numbers or effects changed, the sparks of a
// hit. The crew combat screen listens and draws; the fight runs the same
// with nobody listening (the rules tests and the benchmark): where a hit's
// sparks land and how a machine blows up are drawn by the fight itself and
// handed over here, so a seeded fight makes the same draws shown or not.
#pragma once

#include <string>

class KVEGameCharacterModel;
class KVETalentModel;

class KVCrewFightView {
public:
    // How a floating word reads: bad news for the fighter, or a save.
    enum Tone { Alarm, Praise };
    // Where a hit's sparks land off the target's feet, and a Roviru
    // spitter's acid when the attacker is one.
    struct Scatter {
        int sparkX = 0;
        int sparkY = 0;
        bool acid = false;
        int acidX = 0;
        int acidY = 0;
    };
    // The three blasts of a falling machine, each of one of four kinds (0 to 3).
    struct Blasts {
        int kinds[3] = {};
    };

    virtual ~KVCrewFightView() = default;

    virtual void fighterFloat(KVEGameCharacterModel* /*fighter*/, const std::string& /*text*/, Tone /*tone*/,
                              float /*rise*/) {}
    // A detail line held until the next result line, and a result line
    // (style 0 ours, 2 the enemy's).
    virtual void logDetail(const std::string& /*text*/) {}
    virtual void logLine(const std::string& /*text*/, int /*style*/) {}
    // Health, morale or initiative changed; the effects on the fighter changed.
    virtual void fighterChanged(KVEGameCharacterModel* /*fighter*/) {}
    virtual void effectsChanged(KVEGameCharacterModel* /*fighter*/) {}
    // How an attack's target takes it, as each is known: missed; struck
    // (before its damage); then fallen (a machine with its blasts, anyone
    // else with none) or still standing.
    virtual void targetMissed(KVEGameCharacterModel* /*attacker*/, KVETalentModel* /*talent*/,
                              KVEGameCharacterModel* /*target*/) {}
    virtual void targetStruck(KVEGameCharacterModel* /*target*/) {}
    virtual void targetFell(KVEGameCharacterModel* /*target*/, const Blasts* /*blasts*/) {}
    virtual void targetStood(KVEGameCharacterModel* /*target*/) {}
    // A hit that did damage, after its damage was rolled and before it is dealt.
    virtual void hitLanded(KVEGameCharacterModel* /*attacker*/, KVETalentModel* /*talent*/,
                           KVEGameCharacterModel* /*target*/, const Scatter& /*scatter*/) {}
};
