#pragma once

#include "platform/Random.h"

#include <deque>

namespace mewlark::test {

// Hands out scripted unit values u in [0, 1], mapped onto each requested range as a + u (b - a).
// With the script used up it answers the middle of the range.
class ScriptedRandom : public Random {
  public:
    std::deque<double> script;
    int draws = 0;

    double uniform(double a, double b) override { return a + next() * (b - a); }
    int uniformInt(int lo, int hi) override { return lo + int(next() * (hi - lo) + 0.5); }

  private:
    double next() {
        ++draws;
        if (script.empty())
            return 0.5;
        double u = script.front();
        script.pop_front();
        return u;
    }
};

} // namespace mewlark::test
