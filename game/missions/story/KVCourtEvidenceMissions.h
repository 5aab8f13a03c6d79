// The prince's court case and its aftermath: courier work for the court
// (5114), a diplomatic tour escorting a negotiator (5115), the inquiry into
// the destroyed orbital (5120) and gun running for the Zudor rebels at the
// court heir's request (5201).
#pragma once

class KVMissionFactory;

class KVCourtEvidenceMissions {
public:
    static void buildAdmissibleEvidence(KVMissionFactory& factory);
    static void buildMountingPressure(KVMissionFactory& factory);
    static void buildConspiracyInMotion(KVMissionFactory& factory);
    static void buildRunningGuns(KVMissionFactory& factory);
};
