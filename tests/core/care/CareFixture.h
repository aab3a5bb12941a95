#pragma once

#include "CaseName.h"

#include "FakeClock.h"
#include "ScopedTimeZone.h"
#include "TempFolder.h"
#include "UtcTime.h"
#include "care/CareFile.h"
#include "care/CareModel.h"
#include "care/CareStateJson.h"
#include "platform/LocalCalendar.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace mewlark {

// Failing comparisons show the state as its file text.
inline void PrintTo(const CareState& state, std::ostream* out) {
    *out << CareStateJson::encode(state);
}

namespace test {

using namespace std::chrono;
using namespace std::chrono_literals;

// A pet "tabby" with its care file in a temporary user folder, on a clock in UTC.
class CareFixture : public testing::Test {
  protected:
    ScopedTimeZone zone{"UTC0"};
    FakeClock clock;
    TempFolder user;

    CareDate now() const { return careDate(clock.wall); }
    std::filesystem::path careFile(const std::string& petID = "tabby") const {
        return *CareFile::path(user.path(), petID);
    }
    void store(const CareState& state, const std::string& petID = "tabby") const {
        ASSERT_TRUE(CareFile::save(careFile(petID), state));
    }
    std::optional<CareState> stored(const std::string& petID = "tabby") const {
        return CareFile::load(careFile(petID), now());
    }
    std::unique_ptr<CareModel> open(const std::string& petID = "tabby") const {
        return std::make_unique<CareModel>(petID, clock, user.path());
    }
    // A model holding exactly this state, past its creation's catch-up and bonus.
    std::unique_ptr<CareModel> modelWith(CareState state) const {
        auto model = open();
        model->setState(std::move(state));
        model->setLastMessage("");
        return model;
    }
    // The fresh state of today, with today's bonus already taken.
    CareState today() const {
        CareState state = CareState::createdAt(now());
        state.lastBonusDay = LocalCalendar::dayStamp(clock.wall);
        return state;
    }
};

} // namespace test
} // namespace mewlark
