#pragma once

#include "care/Extra.h"
#include "care/Food.h"

#include <optional>
#include <string_view>
#include <vector>

// Everything the care game sells, in the order the shop lists it.
namespace mewlark::Catalog {

const std::vector<Food>& foods();
const std::vector<Food>& festiveFoods(); // offered only in the Christmas season
const std::vector<Extra>& extras();

// Exact, case-sensitive lookups; festive foods are found in any season.
std::optional<Food> food(std::string_view id);
std::optional<Extra> extra(std::string_view id);

} // namespace mewlark::Catalog
