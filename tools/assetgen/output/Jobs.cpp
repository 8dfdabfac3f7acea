/*
 * Worker threads take job numbers from one shared counter until none are left, so a long job holds
 * up only its own worker.
 */
#include "assetgen/output/Jobs.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace assetgen {

void runInParallel(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index].run();
            } catch (const std::exception& error) {
                // Moving the counter past the end stops new jobs from starting; those already
                // running still finish.
                next = jobs.size();
                throw std::runtime_error(jobs[index].subject + ": " + error.what());
            }
        }
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}

} // namespace assetgen
