#pragma once
// The random sequence: a subtractive generator (modulus 1000000000, seed constant 161803398,
// a table of 55) that is re-seeded on every call and returns its first draw. A caller seeds
// once (the tools with the tick count) and then passes 0 for each further value: 0 re-seeds with
// the kept seed, the previous draw × 1000000, so the whole sequence follows from the first seed.

#include <cstdint>

#include "kernel/grow_array.h"

namespace strata {

// The generator's state. Each plug-in has its own (the one drawRandom uses: every module links
// its own copy of the kernel); tests may make their own.
struct RandomSequence {
    std::int32_t table[56] = {};  // entries 1 to 55 are used
    int inext = 0;
    int inextp = 0;
    bool initialised = false;
    std::int32_t keptSeed = 0;
};

// Re-seeds the sequence and returns its first draw, an integer in [0, 1000000000). A seed of 0
// after the first call stands for the kept seed. Integer arithmetic wraps at 32 bits.
std::int32_t drawInteger(RandomSequence& sequence, std::int32_t seed);

// drawInteger on the plug-in's sequence, × 1e-9 in double precision and rounded to single
// precision: a value in [0, 1]. A draw of 999999971 or more rounds to exactly 1.
float drawRandom(std::int32_t seed);

// The partner of element i in a shuffle step for a draw in [0, 1]: i - trunc(draw × (i + 1)),
// uniform over 0 to i. A draw of exactly 1 would point below 0; it takes the partner i.
int shufflePartner(float draw, int i);

// Permutes the elements in place (forward Fisher-Yates): seeds the plug-in's sequence with
// seed, then for i = 1 to count - 1 swaps element i with its partner for drawRandom(0).
void shuffleIndices(IndexArray& indices, std::int32_t seed);

}  // namespace strata
