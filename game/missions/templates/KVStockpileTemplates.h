// The stockpiles, types 600 to 604, 606 to 611 and 640: a load of one good
// bought wherever it is cheap and stashed in a hidden cache in the
// wilderness for the offering contact (action 9). The contact's motive
// differs by type: arms for a coming fight, drink and spice for black
// markets, supplies for distant bases, equipment for a spy team, xeno
// artifacts for illegal research, medicines against the crimson pox. Each
// stash step pays a bonus on the price of the goods it asks for.
#pragma once

class KVMissionFactory;

class KVStockpileTemplates {
public:
    // Builds the stockpile of the type into the factory's mission; a type
    // with no stockpile of its own (605) builds nothing.
    static void build(KVMissionFactory& factory, int missionType);
};
