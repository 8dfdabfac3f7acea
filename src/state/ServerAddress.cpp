#include "state/ServerAddress.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace game {

namespace {

// As RFC 3986 has them, besides letters, digits and percent escapes.
constexpr std::string_view kUserSigns = "-._~!$&'()*+,;=:";
constexpr std::string_view kPathSigns = "-._~!$&'()*+,;=:@/";
constexpr std::string_view kHostSigns = "-_";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters, digits, the signs given and, where they may be, percent escapes.
bool hasOnly(std::string_view text, std::string_view signs, bool escapes = true) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (escapes && text[i] == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]))
            i += 2;
        else if (!isLetterOrDigit(text[i]) && signs.find(text[i]) == std::string_view::npos)
            return false;
    }
    return true;
}

// A number of at most `digits` digits from `least` to `most`.
bool isNumber(std::string_view text, std::size_t digits, int least, int most) {
    int value = 0;
    return !text.empty() && text.size() <= digits && std::ranges::all_of(text, isDigit) &&
           std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() && value >= least &&
           value <= most;
}

// Four numbers from 0 to 255, with no leading zero, which some would read as octal.
bool isIpv4(std::string_view text) {
    for (int part = 0; part < 4; ++part) {
        const std::size_t end = part < 3 ? text.find('.') : text.size();
        const std::string_view number = text.substr(0, end);
        if (end == std::string_view::npos || !isNumber(number, 3, 0, 255) || (number.size() > 1 && number[0] == '0'))
            return false;
        text.remove_prefix(part < 3 ? end + 1 : end);
    }
    return true;
}

// How many 16-bit groups colon-separated hexadecimal groups make, where the last may be an IPv4 address; -1 when they
// are none such.
int ipv6Groups(std::string_view text, bool mayEndInIpv4) {
    if (text.empty())
        return 0;
    int groups = 0;
    while (true) {
        const std::size_t end = text.find(':');
        const std::string_view group = text.substr(0, end);
        if (end == std::string_view::npos && mayEndInIpv4 && group.find('.') != std::string_view::npos)
            return isIpv4(group) ? groups + 2 : -1;
        if (group.empty() || group.size() > 4 || !std::ranges::all_of(group, isHexDigit))
            return -1;
        ++groups;
        if (end == std::string_view::npos)
            return groups;
        text.remove_prefix(end + 1);
    }
}

// Eight groups, or fewer with one "::" for the zero groups between.
bool isIpv6(std::string_view text) {
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos)
        return ipv6Groups(text, true) == 8;
    if (text.find("::", gap + 1) != std::string_view::npos)
        return false;
    const int before = ipv6Groups(text.substr(0, gap), false);
    const int after = ipv6Groups(text.substr(gap + 2), true);
    return before >= 0 && after >= 0 && before + after <= 7;
}

// Labels of letters, digits, hyphens and underscores, joined by dots and perhaps ended by one. A name whose last label
// is a number is meant as an IPv4 address.
bool isHostName(std::string_view name) {
    if (name.ends_with('.'))
        name.remove_suffix(1);
    constexpr std::size_t kLongestName = 253;
    constexpr std::size_t kLongestLabel = 63;
    if (name.empty() || name.size() > kLongestName)
        return false;
    const std::string_view lastLabel = name.substr(name.rfind('.') + 1);
    if (!lastLabel.empty() && std::ranges::all_of(lastLabel, isDigit))
        return isIpv4(name);
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('.', start), name.size());
        const std::string_view label = name.substr(start, end - start);
        if (label.empty() || label.size() > kLongestLabel || !hasOnly(label, kHostSigns, false))
            return false;
        start = end + 1;
    }
    return true;
}

bool startsWithCaseless(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

std::size_t authorityStart(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    return schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
}

} // namespace

bool isServerAddress(std::string_view url) {
    if (!startsWithCaseless(url, "http://") && !startsWithCaseless(url, "https://"))
        return false;
    url.remove_prefix(authorityStart(url));
    const std::size_t pathStart = std::min(url.find('/'), url.size());
    if (!hasOnly(url.substr(pathStart), kPathSigns))
        return false;

    std::string_view host = url.substr(0, pathStart);
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) {
        const std::string_view user = host.substr(0, at);
        if (user.empty() || !hasOnly(user, kUserSigns))
            return false;
        host.remove_prefix(at + 1);
    }
    const std::size_t portStart = host.find(':', host.starts_with('[') ? host.find(']') : 0);
    if (portStart != std::string_view::npos && !isNumber(host.substr(portStart + 1), 5, 1, 65535))
        return false;
    host = host.substr(0, portStart);
    if (host.starts_with('[') && host.ends_with(']'))
        return isIpv6(host.substr(1, host.size() - 2));
    return isHostName(host);
}

std::string withoutPassword(std::string_view url) {
    const std::size_t start = authorityStart(url);
    // In a server address the user part is in the authority, before the path, which may hold an "@" of its own.
    const std::size_t end = isServerAddress(url) ? url.find('/', start) : std::string_view::npos;
    const std::size_t at = url.substr(0, end).rfind('@');
    const std::size_t colon = url.find(':', start);
    if (at == std::string_view::npos || at < start || colon > at)
        return std::string(url);
    return fmt::format("{}:***{}", url.substr(0, colon), url.substr(at));
}

} // namespace game
