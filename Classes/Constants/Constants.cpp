/*
 * Builds numbered names without zero padding: 3 gives "item3" and "number_3.png".
 */
#include "Constants/Constants.h"

namespace Constants {

std::string ItemListLayer::ITEM(int n)
{
    return "item" + std::to_string(n);
}

std::string BonusListLayer::NUMBER(int n)
{
    return "number_" + std::to_string(n) + ".png";
}

} // namespace Constants
