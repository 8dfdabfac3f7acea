#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {

// The root of what is on screen. The name is for tools.
class Scene : public Layer {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    // A scene whose only child is a new, initialised Content. It stays empty when that fails.
    template <class Content>
    static Handle<Scene> holding(std::string name) {
        Handle<Scene> scene = make<Scene>(std::move(name));
        if (const Handle<Content> content = create<Content>())
            scene->addChild(content);
        return scene;
    }

    const std::string name;
};

} // namespace engine
