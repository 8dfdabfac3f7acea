#pragma once

namespace platform {

// While SDL tries one sound or display driver after another, their libraries complain at length on standard error.
// That goes nowhere for as long as this object lives, so that the player sees only the game's own line.
class HushedLibraries {
public:
    HushedLibraries();
    HushedLibraries(const HushedLibraries&) = delete;
    HushedLibraries& operator=(const HushedLibraries&) = delete;
    ~HushedLibraries();

private:
    int standardError;
};

} // namespace platform
