#pragma once

#include <cstdint>

namespace eng {

// Uniform unsigned 32-bit numbers in place of the system's arc4random, which cannot be seeded.
// Deterministic for a given seed, so tests and host scripts replay the same game.
class Random {
public:
    static uint32_t next();
    static void seed(uint64_t seed);
};

} // namespace eng
