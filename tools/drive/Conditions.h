#pragma once

#include "drive/Words.h"

#include <map>

namespace drive {

class Session;

// Values kept by `remember`, under their names.
using Memory = std::map<std::string, std::string, std::less<>>;

struct Verdict {
    bool holds;
    std::string found; // What was there instead, for the message.
};

// Takes one condition from the words and tests it. README.md lists the forms.
Verdict testCondition(Words& words, Session& session, const Memory& memory);

} // namespace drive
