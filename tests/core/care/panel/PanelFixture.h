/*
 * Gives panel tests a care model, a pet pack and a view built over both, with callbacks that only
 * count or list what they are told. A test changes the model through with(), takes the view's rows
 * from content() and looks one up by id.
 */
#pragma once

#include "../CareFixture.h"
#include "PackFixture.h"
#include "care/Catalog.h"
#include "care/panel/CarePanelView.h"

#include <locale>
#include <vector>

namespace mewlark::test {

// A care model for the pet "Tabby" and a panel view over it that records the feeding and play
// it asks the shell for.
class PanelFixture : public CareFixture {
  protected:
    std::unique_ptr<CareModel> care = modelWith(today());
    PetPackRef pet = herPack();
    std::vector<std::string> fed;
    int played = 0;
    int changes = 0;
    CareActions actions{[this](const Food& food) { fed.push_back(food.id); }, [this] { ++played; }};
    // Members are initialised in the order declared, so the view has to stay below the model, the
    // pet and the actions it is built from.
    std::unique_ptr<CarePanelView> view = viewOf(*care);

    static PetPackRef herPack() {
        SpriteBank sprites;
        sprites.set(Pose::idle, petPicture(100, 80));
        return std::make_shared<const PetPack>("tabby", "/packs/tabby",
                                               PetInfo{"Tabby", "cat", "she", std::nullopt},
                                               std::move(sprites), std::nullopt);
    }
    std::unique_ptr<CarePanelView> viewOf(CareModel& model) {
        return std::make_unique<CarePanelView>(model, pet, actions, std::locale::classic(),
                                               [this] { ++changes; });
    }
    // Edits a copy and hands it back whole, so the model gets one setState() however many fields
    // the change touches.
    void with(const std::function<void(CareState&)>& change) {
        CareState state = care->state();
        change(state);
        care->setState(state);
    }
    CarePanelContent content() { return view->content(); }
    // The returned row lives inside the content passed in, so hold that content in a variable
    // while using the row. An unknown id throws, which fails the test at the lookup.
    static const FoodRow& row(const CarePanelContent& content, const std::string& foodID) {
        for (const FoodRow& row : content.foods)
            if (row.food.id == foodID)
                return row;
        throw std::out_of_range(foodID);
    }
    static const ExtraRow& row(const ExtrasList& list, const std::string& extraID) {
        for (const ExtraRow& row : list.rows)
            if (row.extra.id == extraID)
                return row;
        throw std::out_of_range(extraID);
    }
};

} // namespace mewlark::test
