#pragma once

// Texts of the message dialog: Japanese under the plain name, English under the EN_ name.
// Compile-time constants, safe in any static initialiser.
namespace MessageConstants::FrameLayer {

inline constexpr char ITEM_MAX[] = "アイテムがいっぱいです。";
inline constexpr char EN_ITEM_MAX[] = "Item is full.";
inline constexpr char NEW_GAME[] = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr char EN_NEW_GAME[] = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr char GINGER[] = "ウサギを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
inline constexpr char EN_GINGER[] = "Let\u2019s find the Rabbits!\n\nGo back to the title, and let\u2019s play!";
inline constexpr char EN_REVIEW[] =
    "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";

} // namespace MessageConstants::FrameLayer
