#pragma once

#include "engine/host/Http.h"

#include <chrono>
#include <memory>

namespace platform {

struct HttpLimits {
    std::chrono::milliseconds connectTime{5000};
    std::chrono::milliseconds totalTime{10000};
    std::size_t bodyBytes = std::size_t{64} * 1024;
};

// Makes its requests side by side on a network thread. Destroying it abandons those under way without waiting.
class CurlHttpClient : public engine::HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    ~CurlHttpClient() override;

    void get(std::string url, Callback callback) override;
    void deliverResponses() override;

    // Blocks until every request has been answered or has failed, for runs that must be repeatable.
    void waitUntilIdle();

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

} // namespace platform
