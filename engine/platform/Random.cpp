#include "engine/platform/Random.h"

namespace eng {
namespace {

constexpr uint64_t DEFAULT_SEED = 0x853c49e6748fea9bULL;
uint64_t state = DEFAULT_SEED;

} // namespace

// splitmix64: every seed gives a full-period, well-mixed sequence.
uint32_t Random::next()
{
    state += 0x9e3779b97f4a7c15ULL;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void Random::seed(uint64_t seed)
{
    state = seed;
}

} // namespace eng
