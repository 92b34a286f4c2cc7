#pragma once
// The source of chance, seedable so that tests see the same sequence every run.

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }
    // A whole number from low to high, both included. Bounds may come in either order and may be
    // fractions; with no whole number between them, or a bound beyond the whole numbers read from outside
    // (kWholeNumberLimit, logged), the result is low itself.
    double between(double low, double high);
    // A real number in [0, 1).
    double unit();

    // The source in force for the process.
    static Random& current();
    static void install(std::shared_ptr<Random> random);

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
