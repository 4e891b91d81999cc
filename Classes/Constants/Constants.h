#pragma once

#include <array>
#include <string>

// Names shared by several classes: layout files and node names per screen, pictures, particle files
// and the resource folders. Every value is a compile-time constant, so any static initialiser of any
// translation unit may read it.
namespace Constants {

namespace TitleScene {
inline constexpr char NAME[] = "TitleScene.csb";
inline constexpr char TITLE_NAME[] = "name";
inline constexpr char TITLE_CHANGE[] = "titleChange";
inline constexpr char FADE[] = "fade";
inline constexpr char CHALLENGE[] = "challenge";
} // namespace TitleScene

namespace GameScene {
inline constexpr char NAME[] = "GameScene.csb";
inline constexpr char BACK[] = "back";
inline constexpr char LEFT[] = "left";
inline constexpr char RIGHT[] = "right";
inline constexpr char FOOTER[] = "footer";
inline constexpr char HEADER[] = "header";
inline constexpr char LAYER[] = "layer";
} // namespace GameScene

namespace ClearScene {
inline constexpr char NAME[] = "ClearScene.csb";
inline constexpr char TITLE[] = "title";
inline constexpr char FRAME[] = "frame";
inline constexpr char REVIEW[] = "review";
inline constexpr char GINGER[] = "ginger";
inline constexpr char BACKGROUND[] = "clear_back";
inline constexpr char SENTENCE[] = "sentence";
inline constexpr char LABEL[] = "label";
} // namespace ClearScene

namespace MenuLayer {
inline constexpr char NAME[] = "MenuLayer.csb";
inline constexpr char CLOSE[] = "close";
inline constexpr char BACK[] = "back";
inline constexpr char HINT[] = "hint";
inline constexpr char ABOUT_AS[] = "aboutAs";
inline constexpr char OTHER_APP[] = "otherApp";
inline constexpr char SHARE[] = "share";
inline constexpr char REVIEW[] = "review";
inline constexpr char RETRY[] = "retry";
inline constexpr char HELP[] = "help";
inline constexpr char SETTING[] = "setting";
inline constexpr char MEMO[] = "memo";
} // namespace MenuLayer

namespace SettingLayer {
inline constexpr char NAME[] = "SettingLayer.csb";
inline constexpr char CLOSE[] = "close";
inline constexpr char SE[] = "se";
inline constexpr char BGM[] = "bgm";
inline constexpr char LABEL[] = "label";
inline constexpr char BLACK[] = "black";
} // namespace SettingLayer

namespace ItemListLayer {
inline constexpr char NAME[] = "ItemListLayer.csb";
inline constexpr char ITEMLIST[] = "itemList";
inline constexpr char MENU[] = "menu";
inline constexpr char IMAGE[] = "itemImage";
// "item" followed by n in decimal: n = 1 to 6 name the slots of the item bar.
std::string ITEM(int n);
} // namespace ItemListLayer

namespace ItemViewLayer {
inline constexpr char NAME[] = "ItemViewLayer.csb";
inline constexpr char LAYER[] = "itemViewLayer";
inline constexpr char CLOSE[] = "close";
// The item's picture or interactive widget in the frame.
inline constexpr char ITEM[] = "item";
} // namespace ItemViewLayer

namespace HintViewLayer {
inline constexpr char NAME[] = "HintViewLayer.csb";
inline constexpr char TEXT[] = "hintText";
inline constexpr char TEXTURE[] = "hintTexture";
inline constexpr char CLOSE[] = "close";
} // namespace HintViewLayer

namespace TutorialLayer {
inline constexpr char NAME[] = "TutorialLayer.csb";
inline constexpr char TAP[] = "tap";
inline constexpr char PRESS_HOLD[] = "press_hold";
inline constexpr char SWIPE[] = "swipe";
inline constexpr char MUSIC[] = "music";
inline constexpr char HINT[] = "hint";
inline constexpr char MEMO[] = "memo";
} // namespace TutorialLayer

namespace BonusListLayer {
inline constexpr char NAME[] = "BonusListLayer.csb";
inline constexpr char LAYER[] = "layer";
inline constexpr char LABEL[] = "label";
// "number_" followed by n in decimal and ".png": the counter picture that shows n.
std::string NUMBER(int n);
} // namespace BonusListLayer

namespace FrameLayer {
inline constexpr char NAME[] = "FrameLayer.csb";
inline constexpr char FRAME[] = "frame";
inline constexpr char TEXT[] = "text";
inline constexpr char IMAGE[] = "image";
} // namespace FrameLayer

namespace ImageFileName {
// The picture the item bar puts into a slot it empties.
inline constexpr char CLEAR[] = "clear.png";
} // namespace ImageFileName

namespace Particle {
inline constexpr char FUSE[] = "spark.plist";
inline constexpr char SMOKE[] = "smoke.plist";
} // namespace Particle

namespace SearchPath {
// The resource folders that start-up adds to the search path, earlier folders searched first.
inline constexpr std::array<const char*, 38> LIST{
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Bonus/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
} // namespace SearchPath

} // namespace Constants
