/*
 * Builds picture views that keep just a file name; creation and later loading both go through
 * loadTexture, so an empty name never erases one already set.
 */
#include "engine/ui/ImageView.h"

namespace eng::ui {

ImageView* ImageView::create()
{
    return createObject<ImageView>();
}

ImageView* ImageView::create(const std::string& file)
{
    return createObject<ImageView>(file);
}

bool ImageView::init(const std::string& file)
{
    if (!init())
        return false;
    loadTexture(file);
    return true;
}

void ImageView::loadTexture(const std::string& file)
{
    if (file.empty())
        return;
    textureFile_ = file;
}

} // namespace eng::ui
