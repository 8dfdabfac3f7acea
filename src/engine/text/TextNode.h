#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

// A node that shows UTF-8 text, anchored at its centre. Setting the text it already has costs a comparison.
class TextNode : public Node {
public:
    const std::string& getString() const { return text; }
    void setString(std::string_view newText) {
        if (text == newText)
            return;
        text = newText;
        textChanged();
    }

protected:
    TextNode() { setAnchorPoint(kCentre); }
    virtual void textChanged() = 0;

private:
    std::string text;
};

} // namespace engine
