// Which builder makes a generic mission of a rolled type. The template
// families fill in their entries as they are written; a type with no
// builder gets the default template, the secret message (type 1).
#pragma once

class KVMissionFactory;

class KVMissionTemplateTable {
public:
    using Builder = void (*)(KVMissionFactory& factory, int missionType);
    // The family builder of the type; null when it has none.
    static Builder builderFor(int missionType);
};
