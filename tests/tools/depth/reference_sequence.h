#pragma once
// The random sequence written out again from its rules, so that the tests compute the depths
// they expect without the code under test: a subtractive generator (modulus 1000000000, seed
// constant 161803398, a table of 55) re-seeded on every draw, 0 standing for the kept seed.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace strata {

class ReferenceSequence {
  public:
    // The first draw after seeding, as an integer below 1000000000.
    std::int32_t drawInteger(std::int32_t seed) {
        if (seed == 0 && seeded_) seed = kept_;
        seeded_ = true;
        std::int32_t mj = abs32(wrapAdd(abs32(seed), 161803398)) % kModulus;
        table_[55] = mj;
        std::int32_t mk = 1;
        for (int i = 1; i <= 54; ++i) {
            const int ii = (21 * i) % 55;
            table_[ii] = mk;
            mk = mj - mk;
            if (mk < 0) mk += kModulus;
            mj = table_[ii];
        }
        for (int round = 0; round < 4; ++round) {
            for (int i = 1; i <= 55; ++i) {
                table_[i] -= table_[1 + (i + 30) % 55];
                if (table_[i] < 0) table_[i] += kModulus;
            }
        }
        // The first draw after seeding pairs entries 1 and 32.
        mj = table_[1] - table_[32];
        if (mj < 0) mj += kModulus;
        table_[1] = mj;
        const double scaled = mj * 1e-9;
        kept_ = static_cast<std::int32_t>(std::trunc(scaled * 1e6));
        return mj;
    }

    // The draw as the tools get it: × 1e-9, rounded to single precision.
    float draw(std::int32_t seed) { return static_cast<float>(drawInteger(seed) * 1e-9); }

    // A value between zmin and zmax from the next draw.
    double inRange(double zmin, double zmax) {
        return static_cast<double>(draw(0)) * (zmax - zmin) + zmin;
    }

    // The identity order 0 ... n - 1 shuffled forward, seeded from the tick count.
    std::vector<int> shuffled(int n, std::int32_t tick) {
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            order[static_cast<std::size_t>(i)] = i;
        }
        draw(tick);
        for (int i = 1; i < n; ++i) {
            const int r = static_cast<int>(std::trunc(static_cast<double>(draw(0)) * (i + 1)));
            if (r != 0 && r <= i) {
                std::swap(order[static_cast<std::size_t>(i)],
                          order[static_cast<std::size_t>(i - r)]);
            }
        }
        return order;
    }

  private:
    static constexpr std::int32_t kModulus = 1000000000;

    static std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    }
    static std::int32_t abs32(std::int32_t v) {
        return v < 0 ? static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(v)) : v;
    }

    std::int32_t table_[56] = {};
    bool seeded_ = false;
    std::int32_t kept_ = 0;
};

}  // namespace strata
