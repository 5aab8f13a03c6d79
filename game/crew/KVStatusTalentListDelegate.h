// The talent list's own hook: read its rows again and reload its table.
#pragma once

class KVStatusTalentListDelegate {
public:
    virtual ~KVStatusTalentListDelegate() = default;
    virtual void reloadTalents() = 0;
};
