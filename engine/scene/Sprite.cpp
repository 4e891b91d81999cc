#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Texture2D.h"

namespace eng {

Sprite* Sprite::create()
{
    return createObject<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName)
{
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(fileName));
}

bool Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName)
{
    if (!init())
        return false;
    setTexture(fileName);
    return true;
}

Sprite::~Sprite()
{
    if (texture_ != nullptr)
        texture_->release();
}

void Sprite::setTexture(const std::string& fileName)
{
    if (fileName.empty()) {
        log("Sprite::setTexture: empty file name on %s", quote(getName()).c_str());
        return;
    }
    Texture2D* texture = Director::getInstance().getTextureCache().addImage(fileName);
    texture->retain();
    if (texture_ != nullptr)
        texture_->release();
    texture_ = texture;
}

const std::string& Sprite::getTextureFileName() const
{
    static const std::string none;
    return texture_ != nullptr ? texture_->getFileName() : none;
}

} // namespace eng
