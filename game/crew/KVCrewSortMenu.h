// The sort drop-down of the crew lists that choose members for a task (a
// crew fight's team, a craft's crew): fighters first, name A-Z and Z-A, job,
// recruitment and salary, in two rows, each item carrying its sort key for
// the list's onSortItem.
#pragma once

namespace engine {
class CCNode;
}  // namespace engine

class KVLayerHalfTableBase;

engine::CCNode* crewSortMenu(KVLayerHalfTableBase* list);
