#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

std::optional<double> asNumber(std::string_view word);

// One line of a script, split at blanks. Double quotes keep a word together, and '#' starts a comment. Taking a word
// that is absent or of the wrong kind throws std::runtime_error.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return position == words.size(); }
    const std::string& peek() const;
    std::string take();
    double takeNumber();
    double takeSeconds();

    // All that is left, which leaves nothing here.
    Words takeRest();

    // Throws when words are left over.
    void finish() const;

private:
    std::vector<std::string> words;
    std::size_t position = 0;
};

} // namespace drive
