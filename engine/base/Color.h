/*
 * Plain colour values in byte and float form, opaque white by default, with exact comparison and
 * named constants.
 */
#pragma once

#include <cstdint>

namespace eng {

// Colours: three or four bytes, or four floats in 0..1.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    constexpr bool operator!=(const Color3B& other) const { return !(*this == other); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    // A list that stops after three channels, such as {10, 20, 30}, takes this default and is
    // opaque.
    uint8_t a = 255;

    constexpr bool operator==(const Color4B& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Nothing here clamps the channels, so a value outside 0..1 is stored as given.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color4F& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

// The constants are defined after the structs because a constexpr object needs its class to be
// complete. inline lets the header be included in several source files. The values follow field
// order, so reordering the fields would change the colours.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace eng
