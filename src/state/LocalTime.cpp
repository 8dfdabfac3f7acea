/*
 * Converts between seconds since 1970 and a fixed text form in local time, and moves such a text
 * by calendar days. Texts pass through one strict parser before mktime sees them, because mktime
 * would accept impossible dates and quietly shift them.
 */
#include "state/LocalTime.h"

#include "engine/core/Saturate.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace game {

namespace {

constexpr int kFirstYear = 1900; // Of std::tm.

std::optional<std::tm> parse(std::string_view text) {
    constexpr std::string_view kForm = "####-##-## ##:##:##";
    const auto fits = [](char form, char given) { return form == '#' ? given >= '0' && given <= '9' : given == form; };
    // The comparison covers the length too, so the substr and stoi calls below can count on digits
    // at their places.
    if (!std::ranges::equal(kForm, text, fits))
        return std::nullopt;

    const auto number = [&](std::size_t at, std::size_t digits) {
        return std::stoi(std::string(text.substr(at, digits)));
    };
    const int year = number(0, 4);
    const int month = number(5, 2);

    std::tm time{};
    time.tm_year = year - kFirstYear;
    time.tm_mon = month - 1;
    time.tm_mday = number(8, 2);
    time.tm_hour = number(11, 2);
    time.tm_min = number(14, 2);
    time.tm_sec = number(17, 2);
    // A negative value has mktime work out whether daylight saving time applies on that date.
    time.tm_isdst = -1;

    // Without this check 2023-02-29 would pass as the first of March.
    const bool isDate = (std::chrono::year(year) / month / time.tm_mday).ok();
    const bool isTimeOfDay = time.tm_hour < 24 && time.tm_min < 60 && time.tm_sec < 60;
    return isDate && isTimeOfDay ? std::optional(time) : std::nullopt;
}

} // namespace

std::tm localTimeOf(std::int64_t time) {
    const auto seconds = saturate<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::optional<std::int64_t> string_to_time_t(std::string_view text) {
    std::optional<std::tm> time = parse(text);
    if (!time)
        return std::nullopt;
    return std::mktime(&*time);
}

std::string time_t_to_string(std::int64_t time) {
    const std::tm local = localTimeOf(time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + kFirstYear, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string add_expires_date(std::string_view text, int days) {
    std::optional<std::tm> time = parse(text);
    if (!time)
        return {};
    // The day may run past the end of the month, as mktime carries it over: January 30 plus 3 days
    // is day 33, which becomes February 2. Counting days and not seconds keeps the time of day
    // across a clock change.
    time->tm_mday = saturatingAdd(time->tm_mday, days);
    return time_t_to_string(std::mktime(&*time));
}

} // namespace game
