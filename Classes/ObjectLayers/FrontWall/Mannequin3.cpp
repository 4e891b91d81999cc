/*
 * Supplies PictureView with this close-up's layout and its fish area.
 */
#include "ObjectLayers/FrontWall/Mannequin3.h"

Mannequin3* Mannequin3::create()
{
    return eng::createObject<Mannequin3>();
}

Mannequin3::Mannequin3() : PictureView(LAYER_NAME, FishSchool{{200.0f, 555.0f, 400.0f, 300.0f}, 2.0f, 0.5f})
{
}
