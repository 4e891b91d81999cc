#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng::ui {

// A nine-slice picture that stretches to its content size; used as the background of an edit box. It
// keeps its file name, whether or not such a file exists. Anchor (0.5, 0.5).
class Scale9Sprite : public Node {
public:
    Scale9Sprite();
    static Scale9Sprite* create(const std::string& file);
    using Node::init;
    bool init(const std::string& file);

    const std::string& getFile() const { return file_; }

private:
    std::string file_;
};

} // namespace eng::ui
