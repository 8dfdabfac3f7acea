#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0; // 0 when no whole response came.
    std::string body;
    // A response came, with a body larger than the client takes. The client keeps none of it, and the status is 0.
    bool tooLarge = false;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Returns at once. The call-back runs on the main thread, between frames.
    virtual void get(std::string url, Callback callback) = 0;

    // Runs the call-backs of the requests that have ended. The engine calls it before every frame.
    virtual void deliverResponses() = 0;
};

HttpClient& http();

} // namespace engine
