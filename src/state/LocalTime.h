#pragma once

#include "state/Game.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// Times are seconds since 1970, and texts are "YYYY-MM-DD HH:MM:SS" in the local time zone.
namespace game {

// Spans of time, in seconds.
inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

std::tm localTimeOf(std::int64_t time);

// Nothing unless the text has exactly that form and names a real date and time of day.
std::optional<std::int64_t> string_to_time_t(std::string_view text);

std::string time_t_to_string(std::int64_t time);

// The same time of day so many calendar days later. Empty when the text is no time.
std::string add_expires_date(std::string_view text, int days);

} // namespace game
