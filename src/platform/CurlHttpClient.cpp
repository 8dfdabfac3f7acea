/*
 * Fetches URLs with libcurl on one network thread and hands the responses back on the thread that
 * asks for them. submit queues a transfer and wakes the network thread, which opens it, drives it
 * beside the others and moves it to the finished list; deliverResponses empties that list and runs
 * the callbacks. The mutex covers the two lists that pass between the threads, the count of
 * unfinished requests and the stop flag, and is not held during callbacks, so a callback may start
 * another request.
 */
#include "platform/CurlHttpClient.h"

#include <algorithm>
#include <condition_variable>
#include <curl/curl.h>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

struct Transfer {
    std::string url;
    engine::HttpClient::Callback callback;
    std::size_t bodyLimit = 0;
    engine::HttpResponse response = {};
    CURL* handle = nullptr;
};

// Lists, so that a transfer keeps its address while it passes from one thread's list to the other's.
using Transfers = std::list<Transfer>;

std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    auto& transfer = *static_cast<Transfer*>(destination);
    // A body of exactly the limit passes: with 10 bytes allowed and 8 held, a piece of 2 is kept
    // and one of 3 refused.
    if (transfer.response.body.size() + count > transfer.bodyLimit) {
        transfer.response.tooLarge = true;
        return 0; // Fails the transfer.
    }
    transfer.response.body.append(bytes, count);
    return count;
}

} // namespace

class CurlHttpClient::Worker {
public:
    explicit Worker(HttpLimits httpLimits) : limits(httpLimits) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        // run takes its handles off multi before it returns, so multi may be freed only after the
        // join.
        thread.join();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void submit(std::string url, Callback callback) {
        {
            const std::lock_guard lock(mutex);
            waiting.push_back({std::move(url), std::move(callback), limits.bodyBytes});
            ++unfinished;
        }
        curl_multi_wakeup(multi);
    }

    Transfers takeFinished() {
        const std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex);
        // Finished transfers count as done before their callbacks have run, so deliverResponses
        // must still follow.
        becameIdle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void run() {
        while (startWaiting()) {
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int queued = 0;
            // Both arguments are read before finish removes the handle, which invalidates the
            // message.
            while (const CURLMsg* message = curl_multi_info_read(multi, &queued))
                finish(message->easy_handle, message->data.result == CURLE_OK);
            constexpr int kLongestSleepMs = 60000; // Traffic, a time-out or a new request ends it sooner.
            // A wake-up sent before the poll begins ends it at once, so a request queued since
            // startWaiting does not sit out the sleep.
            curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
        }
        for (Transfer& transfer : active)
            close(transfer);
    }

    // False when it is time to stop.
    bool startWaiting() {
        const std::lock_guard lock(mutex);
        // Opened even when stopping, so that run closes them with the rest.
        for (Transfer& transfer : waiting)
            open(transfer);
        active.splice(active.end(), waiting);
        return !stopping;
    }

    void open(Transfer& transfer) const {
        CURL* handle = transfer.handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps libcurl from using signals for time-outs, which do not mix with threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        // Without this, giving up on a request waits for a name look-up that may hang.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_multi_add_handle(multi, handle);
    }

    void close(Transfer& transfer) const {
        curl_multi_remove_handle(multi, transfer.handle);
        curl_easy_cleanup(std::exchange(transfer.handle, nullptr));
    }

    void finish(CURL* handle, bool whole) {
        const auto transfer = std::ranges::find(active, handle, &Transfer::handle);
        long status = 0;
        // A status of 0 marks a failed transfer; an error answer such as 404 is still whole and
        // keeps its body.
        if (whole)
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        else
            transfer->response.body.clear();
        transfer->response.status = static_cast<int>(status);
        // Closed before the hand-over, since the other thread may destroy the transfer as soon as
        // the lock is released.
        close(*transfer);

        const std::lock_guard lock(mutex);
        finished.splice(finished.end(), active, transfer);
        --unfinished;
        becameIdle.notify_all();
    }

    const HttpLimits limits;
    CURLM* multi = nullptr;
    Transfers active; // The network thread's own.

    std::mutex mutex; // Guards the rest.
    std::condition_variable becameIdle;
    Transfers waiting;
    Transfers finished;
    int unfinished = 0;
    bool stopping = false;

    std::thread thread;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : worker(std::make_unique<Worker>(limits)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::get(std::string url, Callback callback) {
    worker->submit(std::move(url), std::move(callback));
}

// Callbacks run in the order in which the transfers finished, not that of the requests.
void CurlHttpClient::deliverResponses() {
    for (const Transfer& transfer : worker->takeFinished())
        transfer.callback(transfer.response);
}

void CurlHttpClient::waitUntilIdle() {
    worker->waitUntilIdle();
}

} // namespace platform
