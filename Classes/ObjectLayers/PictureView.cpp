/*
 * Builds a view from the layout named at construction and, in loadLayer, lays the fish school if
 * one was given.
 */
#include "ObjectLayers/PictureView.h"

#include <utility>

PictureView::PictureView(std::string layoutFile, std::optional<FishSchool> fishSchool)
    : pictureLayout(std::move(layoutFile)), fish(fishSchool)
{
}

bool PictureView::init()
{
    if (!initWithLayout(pictureLayout))
        return false;
    finishInit();
    return true;
}

void PictureView::loadLayer()
{
    if (fish)
        layFish(*fish);
}
