/*
 * Sends GET requests to the configured game server and takes the server's time from the replies.
 * Each request carries a kind that comes back with its reply and decides what the time is used
 * for. The reply at load sets the game's clock and starts all that waits for it, while the VIP
 * reply only dates a claim that still waits.
 */
#include "engine/core/Json.h"
#include "engine/host/Http.h"
#include "engine/host/Log.h"
#include "state/GameConfig.h"
#include "state/LocalTime.h"
#include "state/UserData.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kHttpOk = 200;

// The "msg" of a well-formed reply that reports no error.
std::optional<std::string> messageOf(std::string_view body) {
    rapidjson::Document reply;
    if (!json::parse(reply, body).empty() || !reply.IsObject())
        return std::nullopt;

    int error = 0;
    std::string message;
    // Both fields must be there and readable, so a reply without "error" counts as failed too.
    if (!json::read(reply, "error", error) || !json::read(reply, "msg", message) || error != 0)
        return std::nullopt;
    return message;
}

bool isKeptInUrl(char c) {
    constexpr std::string_view kSigns = "@\\-./_:";
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           kSigns.find(c) != std::string_view::npos;
}

} // namespace

std::string UserData::qURLencode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        // The cast keeps bytes above 127 from counting as negative: a space becomes %20 and the
        // byte 0xE9 becomes %e9.
        if (isKeptInUrl(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return encoded;
}

void UserData::HttpSend(std::string_view name, const std::vector<std::string>& params, int kind) {
    const std::string& server = gameConfig().serverAddress;
    std::string url = fmt::format("{}{}{}?", server, server.ends_with('/') ? "" : "/", name);
    // Parameters are named by their position, so "a" and "b c" become name0=a&name1=b%20c, and
    // their order matters.
    for (std::size_t i = 0; i < params.size(); ++i)
        url += fmt::format("{}name{}={}", i == 0 ? "" : "&", i, qURLencode(params[i]));

    http().get(std::move(url), [kind](const HttpResponse& response) { getInstance()->handleReply(response, kind); });
}

void UserData::handleReply(const HttpResponse& response, int kind) {
    if (response.status != kHttpOk) {
        // The battle screen may not be open yet at the start, so the log tells it too; the start asks once.
        if (kind == kReplyTimeAtLoad)
            logger().error(fmt::format("the time server {} does not answer, so the away reward, VIP days and the "
                                       "dungeon's hours wait for it",
                                       gameConfig().serverAddress));
        if (battleScene)
            battleScene->showConnectFailed();
        return;
    }
    if (kind != kReplyTimeAtLoad && kind != kReplyTimeForVip)
        return;

    const std::string message = messageOf(response.body).value_or("");
    const std::optional<std::int64_t> now = string_to_time_t(message);
    // The clock is kept as an int offset from kServerTimeBase, so a time too far from it is
    // dropped here rather than saturated later.
    if (!now || !std::in_range<int>(*now - kServerTimeBase))
        return;

    // A VIP reply that comes after the claim has gone into the ticket is not kept as its start, or
    // the next claim would count from that old time.
    serverMsg = message;
    if (kind == kReplyTimeAtLoad)
        applyServerTime(*now);
    else if (vipDaysClaimed > 0)
        vipClaimAnsweredAt = *now; // The claim that waits counts from it; the clock moves on only by play.
}

} // namespace game
