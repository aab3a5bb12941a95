/*
 * Supplies time and random numbers from the standard library: intervals from the steady clock,
 * which never runs backwards, dates from the system clock, and draws from one randomly seeded
 * engine.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"

#include <random>

namespace mewlark::qt {

class SystemClock : public Clock {
  public:
    double monotonicSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    WallTime now() const override { return std::chrono::system_clock::now(); }
};

class SystemRandom : public Random {
  public:
    double uniform(double a, double b) override {
        // The distribution excludes its upper limit, so the next double above b is passed to let b
        // itself come up.
        return std::uniform_real_distribution<double>(a, std::nextafter(b, b + 1))(engine_);
    }
    int uniformInt(int lo, int hi) override {
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }

  private:
    std::mt19937_64 engine_{std::random_device{}()};
};

} // namespace mewlark::qt
