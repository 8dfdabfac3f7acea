#pragma once

#include "popup/PopupLayer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <map>

namespace game {

// A screen that keeps one current window, as the battle screen does, and notes what it is asked.
class FakeScreen : public Node, public PopupOwner {
public:
    void removePop() override {
        // current is emptied before the window is told to leave, so a repeated call finds nothing
        // to close.
        if (const Handle<PopupLayer> closing = std::exchange(current, nullptr))
            closing->removePopLayer();
    }
    void showSimplePop(std::string_view text, float /*delay*/) override { notices.emplace_back(text); }
    bool enterDungeonScene() override {
        // Counted before the user data decides, so refused entries are included.
        ++dungeonEntries;
        return user.enterDungeon();
    }
    void sceneEndProcess() override { ++dungeonExits; }
    // An unknown kind is entered as false. References into a std::map stay valid when other keys
    // are added.
    bool& heroAutoFlag(int heroKind) override { return heroFlags[heroKind]; }
    bool& magicAutoFlag(int magicRow) override { return magicFlags[magicRow]; }

    Handle<PopupLayer> current;
    std::vector<std::string> notices;
    int dungeonEntries = 0;
    int dungeonExits = 0;
    std::map<int, bool> heroFlags;
    std::map<int, bool> magicFlags;
    UserData& user = *UserData::getInstance();
};

class PopupTest : public support::GameTest {
protected:
    static constexpr float kSlide = 0.55f; // Long enough for a window to come or go.
    static constexpr Vec2 kBesideTheWindow{10, 1120};

    PopupLayer& open(const Handle<PopupLayer>& window) {
        screen.removePop();
        screen.current = screen.addChild(window);
        window->setPosition(director().getDesignSize().centre());
        window->ownerScene = &screen;
        return *window;
    }

    PopupLayer& openAndWait(const Handle<PopupLayer>& window) {
        open(window);
        run(kSlide);
        return *window;
    }

    // Every node of a type on the screen, in drawing order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        collect(screen, found);
        return found;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const Label* label : all<Label>())
            shown.push_back(label->getString());
        return shown;
    }

    // Needs the exact text and returns the first match; without one, first() throws and the test
    // fails.
    Label& label(std::string_view text) const {
        return first<Label>(text, [](const Label& each) { return each.getString(); });
    }
    Sprite& sprite(std::string_view image) const {
        return first<Sprite>(image, [](const Sprite& each) { return each.getSpriteFrame()->name; });
    }

    // The tap goes to a place on the screen, so whatever lies on top there receives it, not
    // necessarily this node.
    void tapOn(const Node& node) { tap(node.centreOnScreen()); }

    // The callback keeps a reference, so the counter must outlive the window.
    static MenuCallback counting(int& presses) {
        return [&presses](MenuItem*) { ++presses; };
    }

    FakeScreen& screen = *scene().addChild(make<FakeScreen>());

private:
    template <class T>
    static void collect(Node& node, std::vector<T*>& found) {
        // A node comes before its children, and the cast also accepts types derived from T.
        if (auto* wanted = dynamic_cast<T*>(&node))
            found.push_back(wanted);
        for (const Handle<Node>& child : node.getChildren())
            collect(*child, found);
    }

    template <class T, class NameOf>
    T& first(std::string_view name, NameOf nameOf) const {
        for (T* each : all<T>())
            if (nameOf(*each) == name)
                return *each;
        throw std::runtime_error("not on the screen: " + std::string(name));
    }
};

} // namespace game
