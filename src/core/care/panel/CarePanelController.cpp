/*
 * Keeps one window across shows but builds a new view each time, whose changes come back through
 * refresh().
 */
#include "care/panel/CarePanelController.h"

namespace mewlark {

CarePanelController::CarePanelController(WindowSystem& windows, std::locale locale)
    : windows_(windows), locale_(std::move(locale)) {}

void CarePanelController::show(CareModel& care, PetPackRef pet, CareActions actions) {
    if (!panel)
        panel = windows_.createCarePanel();
    view = std::make_unique<CarePanelView>(care, std::move(pet), std::move(actions), locale_,
                                           [this] { refresh(); });
    panel->setContent(view->content());
    // Tested before present() makes the panel visible, and after setContent() has given the window
    // the size to centre.
    if (!panel->isVisible())
        panel->centre();
    panel->present();
}

void CarePanelController::close() {
    // The view stays and still listens to the model; refresh() ignores its changes until show()
    // replaces it.
    if (panel)
        panel->orderOut();
}

bool CarePanelController::isVisible() const {
    return panel && panel->isVisible();
}

std::optional<Rect> CarePanelController::frame() const {
    if (!isVisible())
        return std::nullopt;
    return panel->frame();
}

void CarePanelController::refresh() {
    // A hidden panel is brought up to date when it is next shown.
    if (isVisible())
        panel->setContent(view->content());
}

} // namespace mewlark
