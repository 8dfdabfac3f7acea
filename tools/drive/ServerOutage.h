#pragma once

#include "engine/host/Http.h"

#include <utility>
#include <vector>

namespace drive {

// The machine's network, with a game server that a script can stop: while it is down, every request fails as one to a
// server that does not answer, before the next frame.
class ServerOutage final : public engine::HttpClient {
public:
    explicit ServerOutage(engine::HttpClient& machineNetwork) : network(machineNetwork) {}

    void get(std::string url, Callback callback) override {
        if (isDown)
            unanswered.push_back(std::move(callback));
        else
            network.get(std::move(url), std::move(callback));
    }
    void deliverResponses() override {
        network.deliverResponses();
        for (const Callback& callback : std::exchange(unanswered, {}))
            callback({});
    }

    bool isDown = false;

private:
    engine::HttpClient& network;
    std::vector<Callback> unanswered;
};

} // namespace drive
