#pragma once

namespace mewlark {

class Random {
  public:
    virtual ~Random() = default;
    // A fresh draw from the closed range [a, b].
    virtual double uniform(double a, double b) = 0;
    // A fresh whole number from the closed range [lo, hi].
    virtual int uniformInt(int lo, int hi) = 0;
};

} // namespace mewlark
