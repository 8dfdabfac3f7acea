#pragma once

#include "drive/Conditions.h"
#include "drive/Monkey.h"
#include "drive/Session.h"
#include "drive/autoplay/Autoplayer.h"

#include <iosfwd>

namespace drive {

// Runs the commands that README.md lists.
class Script {
public:
    // With `isStrict`, the game's quitting is a failure unless the last line waited for it.
    Script(Session& game, bool isStrict) : session(game), strict(isStrict) {}

    // Both throw std::runtime_error with the script's name, the line and the reason.
    void runFile(const std::filesystem::path& path);
    void run(std::istream& lines, const std::filesystem::path& name);

private:
    void execute(Words words);

    void wait(Words& words);
    void tap(Words& words);
    void drag(Words& words);
    void back(Words& words);
    void background(Words& words);
    void foreground(Words& words);
    void shot(Words& words);
    void dumpAll(Words& words);
    void autoplay(Words& words);

    void press(Words& words);
    void fingerDown(Words& words);
    void fingerMove(Words& words);
    void fingerUp(Words& words);
    void repeat(Words& words);
    void include(Words& words);
    void playMonkey(Words& words);
    void recover(Words& words);
    void tripCheck(Words& words);

    void expect(Words& words);
    void until(Words& words);
    void tapUntil(Words& words);
    void remember(Words& words);
    void print(Words& words);

    void set(Words& words);
    void setting(Words& words);
    void save(Words& words);
    void disk(Words& words);
    void server(Words& words);
    void restart(Words& words);

    void keepOn(Words& words, const std::function<void()>& step);

    Session& session;
    bool strict;
    Memory memory;
    Monkey monkey{session};
    autoplay::Autoplayer autoplayer{session};
    std::filesystem::path folder; // Of the script that is running.
};

} // namespace drive
