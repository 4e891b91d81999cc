/*
 * Supplies the child names that layout lookups ask for; the dialog in LineAt.cpp and the box in
 * Box.cpp take theirs from here. A value has to equal the node's name in the layout, because a
 * lookup that misses returns null and those two classes then fail to initialise.
 */
#pragma once

// Node names that the room views look up in their layouts. Compile-time constants, safe in any static
// initialiser.
namespace ObjectConstants::ObjectName {

inline constexpr char FRONT[] = "front";
inline constexpr char RIGHT[] = "right";
inline constexpr char BACK[] = "back";
inline constexpr char LEFT[] = "left";
inline constexpr char ACTION_[] = "action_";
inline constexpr char BLACK[] = "black";
inline constexpr char LABEL[] = "label";
inline constexpr char DOOR[] = "door";
inline constexpr char TRASH[] = "trash";
inline constexpr char OPEN[] = "open";
// Separate from the equal "close" values in Constants, so a changed node name has to be followed
// in both places.
inline constexpr char CLOSE[] = "close";
inline constexpr char ITEM[] = "item";
inline constexpr char INPUT[] = "input";
// LineAt looks this up under its frame, as an ImageView.
inline constexpr char IMAGE[] = "image";
// In "Box.csb" this is the panel holding the second set of bars 1 to 3.
inline constexpr char OBJ[] = "obj";
inline constexpr char BONUS[] = "bonus";
inline constexpr char TV[] = "tv";
inline constexpr char PARTICLE[] = "particle";
inline constexpr char TOUCH[] = "touch";
inline constexpr char WHITE[] = "white";
inline constexpr char ANIMAL[] = "animal";
inline constexpr char BLUE[] = "blue";
inline constexpr char BOX[] = "box";
inline constexpr char FISH[] = "fish";
inline constexpr char RABBIT[] = "rabbit";
inline constexpr char BOTTLE[] = "bottle";
inline constexpr char DRAWER[] = "drawer";
inline constexpr char GREEN[] = "green";
inline constexpr char SHARK[] = "shark";
inline constexpr char BOAT[] = "boat";
inline constexpr char ARROW[] = "arrow";
inline constexpr char SAND[] = "sand";
inline constexpr char POOL[] = "pool";
inline constexpr char HANDLE[] = "handle";
inline constexpr char WATER[] = "water";
inline constexpr char MOON[] = "moon";
inline constexpr char FORK[] = "fork";
inline constexpr char EYE[] = "eye";
inline constexpr char BATTERY[] = "battery";
inline constexpr char BULLET[] = "bullet";
inline constexpr char WHALE[] = "whale";
inline constexpr char BEAR[] = "bear";
inline constexpr char DOOROPEN[] = "dooropen";

} // namespace ObjectConstants::ObjectName
