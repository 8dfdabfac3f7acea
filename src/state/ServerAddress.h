#pragma once

#include <string>
#include <string_view>

namespace game {

// What a time server's address must be, as the command line and the configuration say it.
inline constexpr std::string_view kServerAddressForm = "a time server's http or https URL, such as http://127.0.0.1:83";

// Whether the text can be the base of the game's requests, which add to its end: "http://" or "https://", perhaps a
// user and password and "@", a host name, an IPv4 address or an IPv6 one in brackets, perhaps ":" and a port from 1 to
// 65535, and perhaps a path; no query, no fragment, and nothing that a URL must not hold bare, such as a space or a
// control character.
bool isServerAddress(std::string_view url);

// The text with any password in its user part replaced by ***, for a line that shows it. Where the text is no server
// address, what runs from the first ":" after the scheme to the last "@" may be meant as a password, and is hidden.
std::string withoutPassword(std::string_view url);

} // namespace game
