#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Job {
    /// Names the job if it fails.
    std::string subject;
    std::function<void()> run;
};

/// Runs the jobs on every core. The first failure stops the rest and is thrown to the caller.
void runInParallel(const std::vector<Job>& jobs);

} // namespace assetgen
