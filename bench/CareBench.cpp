#include "AllocationCounter.h"

#include "FakeClock.h"
#include "TempFolder.h"
#include "care/CareModel.h"
#include "care/CareSnapshot.h"
#include "care/Catalog.h"

#include <benchmark/benchmark.h>

namespace mewlark {
namespace {

// The watchdog's copy of the care state, taken as the main loop goes quiet after a care step
// that changed the needs (once a second), with every food in stock and every extra unlocked: the
// copy keeps its storage from one take to the next. (The inventory's keys are made anew at each
// copy, which allocates only for an id longer than the string's own 15 bytes: none of the
// catalog's.)
void CareSnapshotTake(benchmark::State& state) {
    test::FakeClock clock;
    test::TempFolder user;
    CareModel model("tabby", clock, user.path());
    CareState full = model.state();
    for (const Food& food : Catalog::foods())
        full.inventory[food.id] = 2;
    for (const Extra& extra : Catalog::extras())
        full.unlocked.push_back(extra.id);
    full.goal = Catalog::extras().back().id;
    model.setState(full);
    CareSnapshot snapshot(model);
    snapshot.take();
    std::size_t allocated = 0;
    for (auto _ : state) {
        clock.advance(1);
        model.catchUp(false);
        const std::size_t before = bench::allocations();
        snapshot.take();
        allocated += bench::allocations() - before;
    }
    state.counters["allocs/take"] = double(allocated) / double(state.iterations());
}
BENCHMARK(CareSnapshotTake);

} // namespace
} // namespace mewlark
