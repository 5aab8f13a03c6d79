// The job list's own hook: read its rows again from the save.
#pragma once

class KVStatusJobListDelegate {
public:
    virtual ~KVStatusJobListDelegate() = default;
    virtual void reloadJobs() = 0;
};
