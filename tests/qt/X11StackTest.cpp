/*
 * Builds XCB notify events by hand and applies them to an X11Stack, so its record of the root's
 * children is checked with no event coming from a server. Every test starts from four windows made
 * by create events. Each later event is checked by the Change that apply() returns, by the
 * resulting order written as letters, or by both. The order matters within a test, since each
 * event acts on the stack the earlier ones left.
 */
#include "X11Stack.h"
#include "CaseName.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace mewlark::qt {
namespace {

constexpr std::uint32_t root = 1;

// The root's children as the events made them, from the bottom: "A B C D".
std::string order(const X11Stack& stack) {
    std::string names;
    // Ids count from 10, so 10 reads as A and 13 as D. The space goes in front of every name but
    // the first, which leaves no trailing blank to upset the comparisons.
    for (const X11Child& child : stack.children())
        names += std::string(names.empty() ? "" : " ") + char('A' + child.id - 10);
    return names;
}

// An event as the X server sends it: 32 bytes, whatever its kind.
template <typename Event> xcb_generic_event_t generic(const Event& event) {
    // A larger event would make the memcpy below write past the end of sent.
    static_assert(sizeof(Event) <= sizeof(xcb_generic_event_t));
    // Zeroed first, because a shorter event leaves the tail of the generic one unwritten.
    xcb_generic_event_t sent{};
    std::memcpy(&sent, &event, sizeof event);
    return sent;
}

// The parent is what makes the window one of the root's children; position stays at 0, 0.
xcb_generic_event_t created(std::uint32_t id) {
    xcb_create_notify_event_t e{};
    e.response_type = XCB_CREATE_NOTIFY;
    e.parent = root;
    e.window = id;
    e.width = e.height = 100;
    return generic(e);
}

// The size repeats the one from created(), so only x and the sibling can differ from what the
// stack already holds. With x left at 0 the geometry is unchanged.
xcb_generic_event_t configured(std::uint32_t id, std::uint32_t above, std::int16_t x = 0) {
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = root;
    e.window = id;
    e.above_sibling = above;
    e.x = x;
    e.width = e.height = 100;
    return generic(e);
}

// Four windows A to D (ids 10 to 13), made in that order, so A lies at the bottom.
X11Stack fourWindows() {
    X11Stack stack(nullptr, root);
    // X puts a new window on top of its siblings, so the order of creation is also the stacking
    // order.
    for (std::uint32_t id = 10; id < 14; ++id)
        stack.apply(created(id));
    return stack;
}

// One configure event applied to a fresh A B C D, with the change and the order it must give.
struct RestackCase {
    const char* name;
    std::uint32_t window;
    std::uint32_t above; // 0: to the bottom
    std::int16_t x;
    X11Stack::Change change;
    const char* order;
};

class X11StackRestack : public testing::TestWithParam<RestackCase> {};

TEST_P(X11StackRestack, PutsTheWindowJustAboveItsSibling) {
    X11Stack stack = fourWindows();
    // The expected orders hold only from this start, so the test stops here if it is wrong.
    ASSERT_EQ(order(stack), "A B C D");
    const RestackCase& c = GetParam();
    EXPECT_EQ(stack.apply(configured(c.window, c.above, c.x)), c.change);
    EXPECT_EQ(order(stack), c.order);
}

// To trace a case, take the window out and put it back just above its sibling. For upPastTwo, A
// leaves B C D and goes above C, giving B C A D. In movedInItsPlace C already lies above B, so
// only x, from 0 to 50, has changed. The last case repeats the known state and must report none.
INSTANTIATE_TEST_SUITE_P(Cases, X11StackRestack,
                         testing::Values(RestackCase{.name = "raisedToTheTop",
                                                     .window = 11,
                                                     .above = 13,
                                                     .x = 0,
                                                     .change = X11Stack::Change::stacking,
                                                     .order = "A C D B"},
                                         RestackCase{.name = "loweredToTheBottom",
                                                     .window = 12,
                                                     .above = 0,
                                                     .x = 0,
                                                     .change = X11Stack::Change::stacking,
                                                     .order = "C A B D"},
                                         RestackCase{.name = "downPastTwo",
                                                     .window = 13,
                                                     .above = 10,
                                                     .x = 0,
                                                     .change = X11Stack::Change::stacking,
                                                     .order = "A D B C"},
                                         RestackCase{.name = "upPastTwo",
                                                     .window = 10,
                                                     .above = 12,
                                                     .x = 0,
                                                     .change = X11Stack::Change::stacking,
                                                     .order = "B C A D"},
                                         RestackCase{.name = "movedInItsPlace",
                                                     .window = 12,
                                                     .above = 11,
                                                     .x = 50,
                                                     .change = X11Stack::Change::geometry,
                                                     .order = "A B C D"},
                                         RestackCase{.name = "bottomStaysAtTheBottom",
                                                     .window = 10,
                                                     .above = 0,
                                                     .x = 0,
                                                     .change = X11Stack::Change::none,
                                                     .order = "A B C D"}),
                         test::caseName);

// An event that the root reports about one of its children.
template <typename Event>
xcb_generic_event_t about(std::uint8_t type, std::uint32_t window, void (*more)(Event&) = nullptr) {
    Event event{};
    event.response_type = type;
    // X can report these kinds to the window itself or to its parent; the root here marks the
    // parent's report.
    event.event = root;
    event.window = window;
    // Kinds that need no further field, such as map and destroy, leave the hook null.
    if (more)
        more(event);
    return generic(event);
}

TEST(X11Stack, FollowsMapsCirculationAndDestruction) {
    X11Stack stack = fourWindows();
    const xcb_generic_event_t map = about<xcb_map_notify_event_t>(XCB_MAP_NOTIFY, 11);
    // Mapping counts as a stacking change although the order of the children stays the same.
    // Sending the same event again finds the window mapped and changes nothing.
    EXPECT_EQ(stack.apply(map), X11Stack::Change::stacking);
    EXPECT_TRUE(stack.find(11)->mapped);
    EXPECT_EQ(stack.apply(map), X11Stack::Change::none);

    // The event type is named explicitly, which also lets the generic lambda convert to the plain
    // function pointer that about() takes. D goes from the top to the bottom.
    stack.apply(about<xcb_circulate_notify_event_t>(
        XCB_CIRCULATE_NOTIFY, 13, [](auto& e) { e.place = XCB_PLACE_ON_BOTTOM; }));
    EXPECT_EQ(order(stack), "D A B C");
    stack.apply(about<xcb_destroy_notify_event_t>(XCB_DESTROY_NOTIFY, 10));
    EXPECT_EQ(order(stack), "D B C");
    // A window reparented into a frame leaves the root's children.
    stack.apply(about<xcb_reparent_notify_event_t>(XCB_REPARENT_NOTIFY, 12,
                                                   [](auto& e) { e.parent = 99; }));
    EXPECT_EQ(order(stack), "D B");
    // Events that another window reports about its own children are not the root's.
    xcb_create_notify_event_t elsewhere{};
    // Filled in by hand because created() always names the root as parent.
    elsewhere.response_type = XCB_CREATE_NOTIFY;
    elsewhere.parent = 99;
    elsewhere.window = 20;
    EXPECT_EQ(stack.apply(generic(elsewhere)), X11Stack::Change::none);
    EXPECT_EQ(order(stack), "D B");
}

} // namespace
} // namespace mewlark::qt
