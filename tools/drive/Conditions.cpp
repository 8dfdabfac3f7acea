/*
 * Tests one scripted condition against the running game and answers with a verdict and a message.
 * The first word picks the test: some subjects look at the nodes on show, and one that is not
 * recognised is read as a path into the dump and compared with a wanted value. Words are consumed
 * as a test reads them, so their order in the script is the order of the calls.
 */
#include "drive/Conditions.h"

#include "drive/Dump.h"
#include "drive/Session.h"
#include "drive/Survey.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

namespace drive {

namespace {

// "$name", "$name+5" and "$name-5" stand for what was remembered.
std::string resolve(const std::string& word, const Memory& memory) {
    if (!word.starts_with('$'))
        return word;
    // Without a sign the name runs to the end of the word, so a name can hold neither "+" nor "-".
    // In "$hp+5" the sign is at 3 and the name is the two characters from 1.
    const std::size_t sign = std::min(word.find_first_of("+-"), word.size());
    const auto entry = memory.find(word.substr(1, sign - 1));
    if (entry == memory.end())
        throw std::runtime_error("nothing is remembered as " + word);
    if (sign == word.size())
        return entry->second;
    // A plus is skipped but a minus stays with its number, so with 20 remembered, "-5" is added as
    // a negative change and gives 15.
    const double change = Words(word.substr(word[sign] == '+' ? sign + 1 : sign)).takeNumber();
    return fmt::format("{}", Words(entry->second).takeNumber() + change);
}

bool compare(const std::string& found, std::string_view relation, const std::string& wanted) {
    if (relation == "has")
        return found.find(wanted) != std::string::npos;
    const std::optional<double> left = asNumber(found);
    const std::optional<double> right = asNumber(wanted);
    const bool numbers = left && right;
    // Comparing with the relation's name turns the result round for the opposite relation. Unless
    // both sides are numbers, the texts must match exactly.
    if (relation == "==" || relation == "!=")
        return (numbers ? *left == *right : found == wanted) == (relation == "==");
    // Without two numbers an order and its opposite both fail, so "not <" is not the same as ">="
    // for text.
    if (relation == "<" || relation == ">=")
        return numbers && (*left < *right) == (relation == "<");
    if (relation == ">" || relation == "<=")
        return numbers && (*left > *right) == (relation == ">");
    throw std::runtime_error(fmt::format("\"{}\" is no comparison", relation));
}

Verdict labelShows(std::string_view text) {
    for (const TextNode* label : shownNodes<TextNode>()) {
        if (label->getOpacity() > 0 && isOnScreen(*label) && label->getString().find(text) != std::string::npos)
            return {true, fmt::format("a label reads \"{}\"", label->getString())};
    }
    return {false, "no label on screen has that text"};
}

Verdict spriteShows(std::string_view frame, Words& words) {
    std::optional<Vec2> point;
    // The point is optional. Braces evaluate from left to right, so the first number is x.
    if (!words.empty())
        point = Vec2{static_cast<float>(words.takeNumber()), static_cast<float>(words.takeNumber())};
    for (const Sprite* sprite : shownNodes<Sprite>()) {
        if (sprite->getOpacity() > 0 && sprite->getSpriteFrame()->name == frame &&
            (point ? sprite->containsScreenPoint(*point) : isOnScreen(*sprite)))
            return {true, "it is there"};
    }
    return {false, "no sprite there shows that picture"};
}

// Unlike labelShows, this also judges labels that are transparent or off screen.
Verdict textsFit() {
    for (const Label* label : shownNodes<Label>()) {
        const bool lacksGlyph = label->lacksGlyph();
        if (lacksGlyph || label->overflowsBox())
            return {false, fmt::format("\"{}\" {}", label->getString(), lacksGlyph ? "lacks a glyph" : "overflows")};
    }
    return {true, "every text fits"};
}

} // namespace

Verdict testCondition(Words& words, Session& session, const Memory& memory) {
    const std::string subject = words.take();
    if (subject == "not") {
        // Only the result is turned round: the message stays, and an exception still passes
        // through.
        Verdict verdict = testCondition(words, session, memory);
        verdict.holds = !verdict.holds;
        return verdict;
    }
    if (subject == "label")
        return labelShows(words.take());
    if (subject == "sprite")
        return spriteShows(words.take(), words);
    if (subject == "texts-fit")
        return textsFit();
    if (subject == "quit")
        return {session.hasQuit(), session.hasQuit() ? "the game has quit" : "the game is still running"};
    if (subject == "button") {
        const std::size_t count = findButtons(words.take()).size();
        return {count > 0, fmt::format("{} such buttons are enabled and on screen", count)};
    }

    const std::string found = subject == "plays" ? std::to_string(session.machine().audio.timesPlayed(words.take()))
                                                 : lookUp(session, subject);
    // Separate statements fix the order in which the words are taken, which function arguments
    // would not.
    const std::string relation = words.take();
    const std::string wanted = resolve(words.take(), memory);
    return {compare(found, relation, wanted), fmt::format("it is {}, against {}", found, wanted)};
}

} // namespace drive
