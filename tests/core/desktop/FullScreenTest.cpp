/*
 * Runs screenCovered over a table of window stacks, asking for each of two neighbouring screens.
 * The builders start from a plain decorated window and alter a copy, so a row shows only what sets
 * it apart. Together the rows pin which windows cover a screen, which ones lying above a film are
 * looked past, and which take the screen back from it.
 */
#include "desktop/FullScreen.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Two screens side by side, the second one taller; y up from the main screen's bottom.
constexpr Rect left{{0, 0}, {1440, 900}};
// Starts 180 below the main screen's bottom, so its top is at -180 + 1080 = 900, level with the
// left one. A window over both must therefore start at y -180 and be 1440 + 1920 = 3360 wide.
constexpr Rect right{{1440, -180}, {1920, 1080}};

DesktopWindow window(std::uint64_t id, Rect frame) {
    DesktopWindow w;
    w.id = id;
    w.frame = frame;
    // With a frame around it, a window does not cover by size alone, so a row that wants cover has
    // to set fullScreen or drop the decoration.
    w.decorated = true;
    return w;
}

// Takes the window by value, so a change never reaches the window it was built from.
template <typename Change> DesktopWindow with(DesktopWindow w, Change change) {
    change(w);
    return w;
}

// Not active by itself: a film covers without the keyboard, and rows where focus matters wrap it
// in active().
DesktopWindow film(Rect screen) {
    return with(window(1, screen), [](DesktopWindow& w) {
        w.fullScreen = true;
        w.decorated = false;
    });
}
// Focus decides what an ordinary window above a film means. An active editor over the film on the
// same screen ends the cover, since the user works there; an inactive one over an active film does
// not, nor does an active one on the other screen.
DesktopWindow active(DesktopWindow w) {
    w.active = true;
    return w;
}
// The default frame lies wholly on the left screen; rows that need the editor on the right one
// pass a frame starting at x 1500.
DesktopWindow editor(Rect frame = {{100, 100}, {600, 400}}) {
    return window(2, frame);
}

struct CoverCase {
    const char* name;
    std::vector<DesktopWindow> windows; // bottom to top
    bool leftCovered;
    // Rows about the left screen may leave this out, but the right screen is still checked for
    // them and must come out uncovered.
    bool rightCovered = false;
};

class ScreenCovered : public testing::TestWithParam<CoverCase> {};

TEST_P(ScreenCovered, ByWhatTheUserWatches) {
    // Both calls get the same full list, so screenCovered itself has to tell which windows matter
    // to the screen it is asked about.
    EXPECT_EQ(screenCovered(left, GetParam().windows), GetParam().leftCovered);
    EXPECT_EQ(screenCovered(right, GetParam().windows), GetParam().rightCovered);
}

// A strip 30 high along the left screen's bottom edge. Its dock kind lets it lie above a film
// without ending the cover.
const DesktopWindow panel = with(window(3, {{0, 0}, {1440, 30}}), [](DesktopWindow& w) {
    w.kind = WindowKind::dock;
    w.decorated = false;
});

// The last two rows fence the tolerance. A film reaching from 0.6 to 1439.6 across and 899.5 up
// still covers the 1440 x 900 screen, while one that starts at x 2 leaves too wide a gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenCovered,
    testing::Values(
        CoverCase{.name = "noWindows", .windows = {}, .leftCovered = false},
        CoverCase{.name = "normalWindows",
                  .windows = {editor(), active(editor({{1500, 0}, {800, 600}}))},
                  .leftCovered = false},
        CoverCase{.name = "filmOnTop", .windows = {editor(), film(left)}, .leftCovered = true},
        CoverCase{
            .name = "activeFilm", .windows = {editor(), active(film(left))}, .leftCovered = true},
        CoverCase{.name = "filmOnTheOtherScreen",
                  .windows = {film(right)},
                  .leftCovered = false,
                  .rightCovered = true},
        CoverCase{.name = "filmSpanningBothScreens",
                  .windows = {film({{0, -180}, {3360, 1080}})},
                  .leftCovered = true,
                  .rightCovered = true},
        // The user went on working in a window raised above the film, on the film's screen.
        CoverCase{.name = "normalWindowRaisedAboveTheFilm",
                  .windows = {film(left), active(editor())},
                  .leftCovered = false},
        // A note kept above, or a picture-in-picture player, over the film that has the keyboard.
        CoverCase{.name = "smallWindowAboveTheActiveFilm",
                  .windows = {active(film(left)), editor()},
                  .leftCovered = true},
        // The user types on the other screen while the film plays on.
        CoverCase{.name = "userWorksOnTheOtherScreen",
                  .windows = {film(left), active(editor({{1500, 0}, {800, 600}}))},
                  .leftCovered = true},
        CoverCase{
            .name = "minimisedFilm",
            .windows = {with(active(film(left)), [](DesktopWindow& w) { w.minimised = true; })},
            .leftCovered = false},
        CoverCase{.name = "panelAboveTheFilm", .windows = {film(left), panel}, .leftCovered = true},
        CoverCase{
            .name = "notificationAboveTheFilm",
            .windows = {film(left), with(editor({{1100, 700}, {300, 80}}),
                                         [](DesktopWindow& w) { w.kind = WindowKind::popup; })},
            .leftCovered = true},
        CoverCase{.name = "menuPastTheWindowManagerAboveTheFilm",
                  .windows = {film(left),
                              with(editor(), [](DesktopWindow& w) { w.overrideRedirect = true; })},
                  .leftCovered = true},
        // A game that sizes itself to the screen without asking for full-screen.
        CoverCase{.name = "undecoratedScreenSizedWindow",
                  .windows = {editor(),
                              with(window(4, left), [](DesktopWindow& w) { w.decorated = false; })},
                  .leftCovered = true},
        CoverCase{.name = "desktopBackground",
                  .windows = {with(window(5, left),
                                   [](DesktopWindow& w) {
                                       // The kind is what counts here: the undecorated window of a
                                       // game has the same frame and does cover.
                                       w.kind = WindowKind::desktop;
                                       w.decorated = false;
                                   }),
                              panel},
                  .leftCovered = false},
        // Maximised on a screen without panels: the user works in it.
        CoverCase{
            .name = "decoratedScreenSizedWindowOverTheFilm",
            .windows = {film(left), with(window(6, left),
                                         [](DesktopWindow& w) { w.maximised = w.active = true; })},
            .leftCovered = false},
        CoverCase{.name = "lockScreenPastTheWindowManager",
                  .windows = {active(editor()), with(window(7, {{-10, -10}, {1460, 920}}),
                                                     [](DesktopWindow& w) {
                                                         // Windows past the window manager are looked past
                                                         // when small, as with the menu, but cover when they
                                                         // fill the screen. This one reaches from -10 to 1450
                                                         // across and -10 to 910 up, so the frame has to
                                                         // contain the screen, not match it; the 10 points on
                                                         // the right screen do not cover that one.
                                                         w.overrideRedirect = true;
                                                         w.decorated = false;
                                                     })},
                  .leftCovered = true},
        // The props window spans both screens above everything.
        CoverCase{.name = "ourOwnWindowOverEverything",
                  .windows = {editor(), with(window(8, {{0, -180}, {3360, 1080}}),
                                             [](DesktopWindow& w) {
                                                 // This frame would cover both screens if the window
                                                 // belonged to another program; ours is what rules it
                                                 // out.
                                                 w.overrideRedirect = w.ours = true;
                                                 w.decorated = false;
                                             })},
                  .leftCovered = false},
        CoverCase{.name = "ourCarePanelAboveTheFilm",
                  .windows = {film(left),
                              with(editor(), [](DesktopWindow& w) { w.ours = w.active = true; })},
                  .leftCovered = true},
        // Full-screen in name while the window manager has not yet grown it.
        CoverCase{
            .name = "fullScreenStateOnASmallFrame",
            .windows = {active(with(editor(), [](DesktopWindow& w) { w.fullScreen = true; }))},
            .leftCovered = false},
        CoverCase{.name = "filmShortOfTheScreenByARoundedPixel",
                  .windows = {film({{0.6, 0}, {1439, 899.5}})},
                  .leftCovered = true},
        CoverCase{.name = "filmTwoPixelsShort",
                  .windows = {film({{2, 0}, {1438, 900}})},
                  .leftCovered = false}),
    test::caseName);

} // namespace
} // namespace mewlark
