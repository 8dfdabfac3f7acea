/*
 * Splits a script line into words once, on construction, then hands them out from the front by
 * moving an index. Each way of taking a word goes through peek(), which throws when none is left;
 * a caller takes its arguments in order and calls finish() last.
 */
#include "drive/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drive {

std::optional<double> asNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that does not fit, so "12s" is refused for ending
    // early. "inf" and "nan" do parse, and the finite test drops them.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

Words::Words(std::string_view line) {
    while (true) {
        // On a line of blanks the search gives npos, which must be clamped, since remove_prefix()
        // may not go past the end.
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        if (line.empty() || line.front() == '#')
            return;
        const bool quoted = line.front() == '"';
        // Only the unquoted end is clamped, so npos below can only mean an open quotation.
        const std::size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t\r#"), line.size());
        if (end == std::string_view::npos)
            throw std::runtime_error("a quotation is not closed");
        // For "a b" in quotes, end is 4: three characters are kept and five removed.
        words.emplace_back(quoted ? line.substr(1, end - 1) : line.substr(0, end));
        line.remove_prefix(quoted ? end + 1 : end);
    }
}

const std::string& Words::peek() const {
    if (empty())
        throw std::runtime_error("an argument is missing");
    return words[position];
}

std::string Words::take() {
    std::string word = peek();
    ++position;
    return word;
}

double Words::takeNumber() {
    const std::string word = take();
    const std::optional<double> number = asNumber(word);
    if (!number)
        throw std::runtime_error('"' + word + "\" is not a number");
    return *number;
}

double Words::takeSeconds() {
    const double seconds = takeNumber();
    if (seconds < 0)
        throw std::runtime_error("time cannot run backward");
    return seconds;
}

Words Words::takeRest() {
    // Copied before the index moves, so the copy starts at the next word.
    Words rest = *this;
    position = words.size();
    return rest;
}

void Words::finish() const {
    if (!empty())
        throw std::runtime_error('"' + peek() + "\" is one argument too many");
}

} // namespace drive
