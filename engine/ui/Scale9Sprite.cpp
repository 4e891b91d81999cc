/*
 * Builds a node that stores its picture's name; base initialisation runs first, and its failure
 * leaves the name unset.
 */
#include "engine/ui/Scale9Sprite.h"

namespace eng::ui {

Scale9Sprite::Scale9Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    return createObject<Scale9Sprite>(file);
}

bool Scale9Sprite::init(const std::string& file)
{
    if (!Node::init())
        return false;
    file_ = file;
    return true;
}

} // namespace eng::ui
