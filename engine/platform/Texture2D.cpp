/*
 * Builds a texture from two strings without opening the file; init succeeds for an empty path too,
 * which makes a placeholder.
 */
#include "engine/platform/Texture2D.h"

namespace eng {

Texture2D* Texture2D::create(const std::string& fileName, const std::string& fullPath)
{
    auto* texture = new Texture2D();
    return autoreleaseIfInitialised(texture, texture->init(fileName, fullPath));
}

bool Texture2D::init(const std::string& fileName, const std::string& fullPath)
{
    fileName_ = fileName;
    path_ = fullPath;
    return true;
}

} // namespace eng
