#pragma once

#include <QList>

#include <cstdint>
#include <random>

namespace Kestrio::Soak {

//! The soak's dice: one stream per part of the run, each drawn from the run's seed and the part's
//! own number, so that a part drawing more or less does not change what the others draw.
class SoakRandom {
public:
    //! Streams of one seed start far apart: the stream's number is spread by the golden ratio.
    SoakRandom(std::uint64_t seed, std::uint64_t stream) : m_engine(seed + stream * 0x9E3779B97F4A7C15ULL) { }

    //! A whole number from `low` to `high`, both included.
    [[nodiscard]] int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    //! True with the given probability (0…1).
    [[nodiscard]] bool happens(double probability) { return std::bernoulli_distribution(probability)(m_engine); }
    //! A number in 0…1.
    [[nodiscard]] double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    //! One of the values; the list must not be empty.
    template<typename T>
    [[nodiscard]] const T &pick(const QList<T> &values)
    {
        return values.at(between(0, static_cast<int>(values.size()) - 1));
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace Kestrio::Soak
