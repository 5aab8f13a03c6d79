// The names of the crew traits a crew member can bear (ids 1 to 219), shown
// on the crew, recruit and log screens beside the trait's own catalogue row.
#pragma once

// "ERROR" outside 1 to 219 and for the few unused ids inside it.
const char* crewTraitName(int trait);
