#include "kernel/random_sequence.h"

#include <utility>

namespace strata {

namespace {

constexpr std::int32_t kModulus = 1000000000;
constexpr std::int32_t kSeedConstant = 161803398;

// Two's-complement 32-bit arithmetic that wraps: done on unsigned values, where a wrap is
// defined, and converted back.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The most negative value is its own absolute value.
std::int32_t wrappingAbs(std::int32_t v) {
    return v < 0 ? wrappingSub(0, v) : v;
}

// a - b, plus the modulus when that is negative.
std::int32_t subtractModulo(std::int32_t a, std::int32_t b) {
    const std::int32_t d = wrappingSub(a, b);
    return d < 0 ? wrappingAdd(d, kModulus) : d;
}

void seedTable(RandomSequence& s, std::int32_t seed) {
    std::int32_t mj = wrappingAbs(wrappingAdd(wrappingAbs(seed), kSeedConstant)) % kModulus;
    s.table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
        const int ii = (21 * i) % 55;
        s.table[ii] = mk;
        mk = subtractModulo(mj, mk);
        mj = s.table[ii];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= 55; ++i) {
            s.table[i] = subtractModulo(s.table[i], s.table[1 + (i + 30) % 55]);
        }
    }
    s.inext = 0;
    s.inextp = 31;
}

std::int32_t nextDraw(RandomSequence& s) {
    if (++s.inext == 56) s.inext = 1;
    if (++s.inextp == 56) s.inextp = 1;
    const std::int32_t mj = subtractModulo(s.table[s.inext], s.table[s.inextp]);
    s.table[s.inext] = mj;
    return mj;
}

// The plug-in's sequence: internal to this copy of the kernel, so modules never share it.
RandomSequence pluginSequence;

}  // namespace

std::int32_t drawInteger(RandomSequence& sequence, std::int32_t seed) {
    if (seed == 0 && sequence.initialised) seed = sequence.keptSeed;
    sequence.initialised = true;
    seedTable(sequence, seed);
    const std::int32_t mj = nextDraw(sequence);
    const double unit = static_cast<double>(mj) * 1e-9;
    sequence.keptSeed = static_cast<std::int32_t>(unit * 1e6);
    return mj;
}

float drawRandom(std::int32_t seed) {
    return static_cast<float>(static_cast<double>(drawInteger(pluginSequence, seed)) * 1e-9);
}

int shufflePartner(float draw, int i) {
    const int r = static_cast<int>(static_cast<double>(draw) * (i + 1));
    return r > i ? i : i - r;
}

void shuffleIndices(IndexArray& indices, std::int32_t seed) {
    drawRandom(seed);
    const int n = indices.count();
    for (int i = 1; i < n; ++i) {
        const int partner = shufflePartner(drawRandom(0), i);
        if (partner != i) std::swap(indices.item(i), indices.item(partner));
    }
}

}  // namespace strata
