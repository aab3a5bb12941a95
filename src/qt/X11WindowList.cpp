/*
 * Joins the window manager's client list with the root's stack and hands the result to the feed.
 * The constructor reads the root's properties and the clients, then listens; later events update
 * the cached clients and lead to publish(), which rebuilds the whole list. Each client is matched
 * with the root's child that contains it, its frame: the stack gives order and position, the
 * client its size, type and state. Requests for several windows go out together before their
 * answers are read, to save round trips.
 */
#include "X11WindowList.h"

#include "X11Properties.h"

#include <algorithm>
#include <cstring>

namespace mewlark::qt {

namespace {

// Indexes both atomNames and the interned atoms_, so the order here must match the order of the
// strings. The popup types come last, as one run of seven that kindOf() walks from firstPopupType
// to names.
enum Name : std::size_t {
    clientListStacking,
    clientList,
    activeWindow,
    currentDesktop,
    wmState,
    wmDesktop,
    frameExtents,
    windowType,
    stateHidden,
    stateMaximizedVert,
    stateMaximizedHorz,
    stateFullscreen,
    typeDock,
    typeDesktop,
    typeNormal,
    typeDialog,
    typeUtility,
    typeToolbar,
    firstPopupType,
    names = firstPopupType + 7
};

constexpr const char* atomNames[names] = {
    "_NET_CLIENT_LIST_STACKING",
    "_NET_CLIENT_LIST",
    "_NET_ACTIVE_WINDOW",
    "_NET_CURRENT_DESKTOP",
    "_NET_WM_STATE",
    "_NET_WM_DESKTOP",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND",
    "_NET_WM_WINDOW_TYPE_SPLASH",
};

// A window whose desktop property holds this value is shown on every desktop.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;
constexpr std::uint32_t clientEvents =
    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
// Another program sets the extents: no decoration is wider than this.
constexpr std::uint32_t widestDecoration = 1000;
// Bounds the climb in findFrames(), where each level costs a round trip. A window nested deeper
// keeps frame 0, matches no child of the root and is not published.
constexpr int deepestFrame = 8;

std::vector<std::uint32_t> intern(xcb_connection_t* c) {
    std::vector<xcb_intern_atom_cookie_t> asked;
    for (const char* name : atomNames)
        asked.push_back(xcb_intern_atom(c, 0, uint16_t(strlen(name)), name));
    std::vector<std::uint32_t> atoms;
    for (xcb_intern_atom_cookie_t cookie : asked) {
        const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
        // A failed reply still takes its place in the list, or every later atom would sit under
        // the wrong Name.
        atoms.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
    }
    return atoms;
}

bool has(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::ranges::find(values, value) != values.end();
}

std::optional<std::uint32_t> first(const std::optional<std::vector<std::uint32_t>>& values) {
    if (!values || values->empty())
        return std::nullopt;
    return values->front();
}

} // namespace

X11WindowList::X11WindowList(X11RootWatch& watch, DesktopFeed& feed,
                             std::function<Rect(Rect)> toCore)
    : c_(watch.connection()), watch_(watch), feed_(feed), toCore_(std::move(toCore)) {
    // Without an active watch no atoms are interned and no listener is registered, so handle()
    // does not run.
    if (!watch.active())
        return;
    const xcb_setup_t* setup = xcb_get_setup(c_);
    idBase_ = setup->resource_id_base;
    idMask_ = setup->resource_id_mask;
    atoms_ = intern(c_);
    readRoot(atoms_[activeWindow]);
    readRoot(atoms_[currentDesktop]);
    readList();
    publish();
    watch.listen([this](const xcb_generic_event_t& event, X11Stack::Change change) {
        return handle(event, change);
    });
}

void X11WindowList::screensChanged() {
    // The windows stay as they are on the server; publishing again puts their frames through
    // toCore_ anew.
    publish();
}

bool X11WindowList::ours(std::uint32_t id) const {
    // The server gives each connection a base and a mask for the ids it creates. With base
    // 0x400000 and mask 0x1FFFFF, id 0x400007 reduces to 0x400000 and is ours, while 0x600007
    // reduces to 0x600000 and is not.
    return (id & ~idMask_) == idBase_;
}

X11WindowList::Client* X11WindowList::client(std::uint32_t id) {
    const auto found = std::ranges::find(clients_, id, &Client::id);
    return found == clients_.end() ? nullptr : &*found;
}

const X11WindowList::Client* X11WindowList::framedBy(std::uint32_t frame) const {
    // A window without a frame around it is stored as its own frame, so this finds it too.
    const auto found = std::ranges::find(clients_, frame, &Client::frame);
    return found == clients_.end() ? nullptr : &*found;
}

bool X11WindowList::handle(const xcb_generic_event_t& event, X11Stack::Change change) {
    if ((event.response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto& e = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // Qt reads some of the root's properties itself.
        if (e.window == watch_.root()) {
            readRoot(e.atom);
            return false;
        }
        // Property events also come from windows outside the client list, such as Qt's own
        // unlisted ones; those are left to the other listeners and Qt.
        Client* changed = client(e.window);
        if (!changed)
            return false;
        read(*changed, e.atom);
        publish();
        // For a window of another program, the event comes from the mask set in add(), so Qt need
        // not see it; for our own windows Qt listens itself and must get it.
        return !ours(changed->id);
    }
    // Something about the root's children changed, and with it perhaps a frame's position, order
    // or visibility. The cached clients stay valid, so publishing is enough.
    if (change != X11Stack::Change::none) {
        publish();
        return false;
    }
    // The synthetic configure events that window managers send in the root's coordinates fall
    // through too: the frames' own events tell the same.
    switch (event.response_type) {
    case XCB_CONFIGURE_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_DESTROY_NOTIFY:
        break;
    default:
        return false;
    }
    // These events of a window about itself begin alike: the window told, then the window.
    const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
    // Equal ids mean that the window reports about itself; a report from its parent carries the
    // parent's id in the first field.
    Client* own = e.event == e.window ? client(e.window) : nullptr;
    if (!own)
        return false;
    handleOwn(event, *own);
    publish();
    // The id comes from the event because handleOwn() may have erased the client, leaving the
    // pointer dangling.
    return !ours(e.window);
}

void X11WindowList::handleOwn(const xcb_generic_event_t& event, Client& client) {
    switch (event.response_type) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        client.width = e.width;
        client.height = e.height;
        // The position in the event is relative to the parent. When the parent is the frame
        // itself, adding the border gives the offset directly: x 5 with border 1 makes 6.
        if (client.parent == client.frame && client.frame != client.id) {
            client.insideX = e.x + e.border_width;
            client.insideY = e.y + e.border_width;
        } else if (client.frame != client.id) {
            // With windows between the client and its frame, the event's position tells only part
            // of the offset, so it is measured anew. An unframed client needs no offset, as its
            // own entry in the stack has its position.
            findFrames({&client});
        }
        break;
    }
    case XCB_REPARENT_NOTIFY:
        findFrames({&client});
        break;
    default: {
        // Copied because erasing moves other clients into the slot that the reference names, which
        // would change the id while it is being compared.
        const std::uint32_t gone = client.id;
        std::erase_if(clients_, [gone](const Client& c) { return c.id == gone; });
    }
    }
}

void X11WindowList::readRoot(std::uint32_t property) {
    if (property == atoms_[clientListStacking] || property == atoms_[clientList]) {
        readList();
    } else if (property == atoms_[activeWindow]) {
        // Zero is no window's id, so without an answer no client counts as active.
        active_ = first(propertyAnswer(c_, askProperty(c_, watch_.root(), property))).value_or(0);
    } else if (property == atoms_[currentDesktop]) {
        // Left empty without an answer, in which case onCurrentDesktop() lets every client
        // through.
        currentDesktop_ = first(propertyAnswer(c_, askProperty(c_, watch_.root(), property)));
    } else {
        return;
    }
    publish();
}

void X11WindowList::readList() {
    const xcb_window_t root = watch_.root();
    std::optional<std::vector<std::uint32_t>> ids =
        propertyAnswer(c_, askProperty(c_, root, atoms_[clientListStacking]));
    // Either list will do, since only membership matters here: publish() takes the order from the
    // root's children.
    if (!ids)
        ids = propertyAnswer(c_, askProperty(c_, root, atoms_[clientList]));
    listed_ = ids.has_value();
    if (!ids) {
        clients_.clear();
        // Without a client list there is nothing to tell managed windows by. The feed is told so,
        // and publish() stays silent until a list can be read again.
        feed_.forgetWindows();
        return;
    }
    // Known clients keep what was read about them, and only new ones cost requests: with clients
    // 1, 2, 3 and a list of 2, 3, 4, client 1 is dropped and only 4 is added.
    std::erase_if(clients_, [&](const Client& c) { return !has(*ids, c.id); });
    std::erase_if(*ids, [&](std::uint32_t id) { return client(id) != nullptr; });
    add(*ids);
}

void X11WindowList::add(const std::vector<std::uint32_t>& ids) {
    const std::uint32_t read[] = {atoms_[wmState], atoms_[wmDesktop], atoms_[frameExtents],
                                  atoms_[windowType]};
    // Every question about every window first, then the answers: a round trip for them all.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t properties[std::size(read)];
    };
    std::vector<Asked> asked;
    for (std::uint32_t id : ids) {
        Asked& a = asked.emplace_back();
        a.attributes = xcb_get_window_attributes(c_, id);
        for (std::size_t i = 0; i < std::size(read); ++i)
            a.properties[i] = askProperty(c_, id, read[i]);
    }
    const std::size_t before = clients_.size();
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const XReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c_, asked[k].attributes, nullptr));
        // A window that vanished meanwhile still gets an entry; findFrames() then finds no frame
        // for it, so it is not published.
        Client& added = clients_.emplace_back();
        added.id = ids[k];
        for (std::size_t i = 0; i < std::size(read); ++i)
            take(added, read[i], propertyAnswer(c_, asked[k].properties[i]));
        // Qt listens on its own windows already, and a mask set here would replace its own.
        if (attributes && !ours(ids[k])) {
            // Setting a mask replaces this connection's earlier one, so the events already asked
            // for are kept in it.
            const std::uint32_t mask = attributes->your_event_mask | clientEvents;
            xcb_change_window_attributes(c_, ids[k], XCB_CW_EVENT_MASK, &mask);
        }
    }
    // Pointers are taken only now, since adding to the vector may move its elements. No client may
    // be added or erased while findFrames() uses them.
    std::vector<Client*> fresh;
    for (std::size_t k = before; k < clients_.size(); ++k)
        fresh.push_back(&clients_[k]);
    findFrames(fresh);
}

void X11WindowList::findFrames(const std::vector<Client*>& clients) {
    struct Search {
        Client* client;
        xcb_get_geometry_cookie_t geometry;
        std::uint32_t at = 0;
    };
    std::vector<Search> searches;
    for (Client* client : clients) {
        client->frame = 0;
        searches.push_back({client, xcb_get_geometry(c_, client->id), client->id});
    }
    // Up from the window, one level for all of them at a time, to the root's child.
    for (int depth = 0; depth < deepestFrame; ++depth) {
        std::vector<std::pair<Search*, xcb_query_tree_cookie_t>> asked;
        for (Search& search : searches)
            if (!search.client->frame && search.at)
                asked.emplace_back(&search, xcb_query_tree(c_, search.at));
        if (asked.empty())
            break;
        for (auto& [search, cookie] : asked) {
            const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, cookie, nullptr));
            if (!tree) {
                search->at = 0;
                continue;
            }
            if (search->at == search->client->id)
                search->client->parent = tree->parent;
            // The window whose parent is the root is the frame. For client C in wrapper W in frame
            // F, the levels ask about C, W and F in turn, and the third answer names F; for an
            // unframed client the first answer names the client itself.
            if (tree->parent == watch_.root())
                search->client->frame = search->at;
            search->at = tree->parent;
        }
    }
    std::vector<std::pair<Client*, xcb_translate_coordinates_cookie_t>> inside;
    for (Search& search : searches) {
        Client& client = *search.client;
        const XReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c_, search.geometry, nullptr));
        if (geometry) {
            client.width = geometry->width;
            client.height = geometry->height;
        }
        client.insideX = client.insideY = 0;
        // Translating the client's origin into the frame's coordinates covers all the windows
        // between them at once.
        if (client.frame && client.frame != client.id)
            inside.emplace_back(&client,
                                xcb_translate_coordinates(c_, client.id, client.frame, 0, 0));
    }
    for (auto& [client, cookie] : inside) {
        const XReply<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(c_, cookie, nullptr));
        if (at) {
            client->insideX = at->dst_x;
            client->insideY = at->dst_y;
        }
    }
}

void X11WindowList::read(Client& client, std::uint32_t property) {
    if (property == atoms_[wmState] || property == atoms_[wmDesktop] ||
        property == atoms_[frameExtents] || property == atoms_[windowType])
        take(client, property, propertyAnswer(c_, askProperty(c_, client.id, property)));
}

void X11WindowList::take(Client& client, std::uint32_t property,
                         const std::optional<std::vector<std::uint32_t>>& values) const {
    // Missing values reset the field, so that a deleted property does not leave its old state
    // behind.
    if (property == atoms_[wmState]) {
        client.states = values.value_or(std::vector<std::uint32_t>{});
    } else if (property == atoms_[wmDesktop]) {
        client.desktop = first(values);
    } else if (property == atoms_[frameExtents]) {
        client.extents.reset();
        // The four values are left, right, top and bottom; a shorter list counts as no answer, and
        // published() then works them out from the frame.
        if (values && values->size() >= 4) {
            auto& extents = client.extents.emplace();
            for (std::size_t i = 0; i < 4; ++i)
                extents[i] = std::min((*values)[i], widestDecoration);
        }
    } else if (property == atoms_[windowType]) {
        client.kind = kindOf(values.value_or(std::vector<std::uint32_t>{}));
    }
}

WindowKind X11WindowList::kindOf(const std::vector<std::uint32_t>& types) const {
    // The first type this program knows decides, as the list runs from the preferred type down.
    for (std::uint32_t type : types) {
        if (type == atoms_[typeDock])
            return WindowKind::dock;
        if (type == atoms_[typeDesktop])
            return WindowKind::desktop;
        for (std::size_t i = firstPopupType; i < names; ++i)
            if (type == atoms_[i])
                return WindowKind::popup;
        for (Name normal : {typeNormal, typeDialog, typeUtility, typeToolbar})
            if (type == atoms_[normal])
                return WindowKind::normal;
    }
    // A window with no type, or with none of the known ones, counts as a normal window.
    return WindowKind::normal;
}

bool X11WindowList::onCurrentDesktop(const Client& client) const {
    // A window is left out only when both desktops are known and differ, so a window manager that
    // does not set these properties hides nothing.
    return !currentDesktop_ || !client.desktop || *client.desktop == allDesktops ||
           *client.desktop == *currentDesktop_;
}

DesktopWindow X11WindowList::published(const Client& client, const X11Child& frame) const {
    const bool framed = client.frame != client.id;
    // The stack has the outer corner of the frame's border, while the client's contents start
    // further in: frame at 100, border 1 and offset 6 give 107.
    const std::int32_t x = frame.x + frame.border + (framed ? client.insideX : 0);
    const std::int32_t y = frame.y + frame.border + (framed ? client.insideY : 0);
    // Without the window manager's word, the frame around the window is its decoration.
    const auto around = [](std::int32_t outer, std::int32_t offset, std::int32_t size) {
        // What remains of the frame beyond the client: a frame 812 wide with the client 800 wide
        // at offset 6 leaves 6 on the right. A stale size could make this negative, hence the
        // clamp.
        return std::uint32_t(std::clamp(outer - offset - size, 0, std::int32_t(widestDecoration)));
    };
    const std::array<std::uint32_t, 4> extents = client.extents.value_or(
        framed ? std::array<std::uint32_t, 4>{std::uint32_t(std::max(client.insideX, 0)),
                                              around(frame.width, client.insideX, client.width),
                                              std::uint32_t(std::max(client.insideY, 0)),
                                              around(frame.height, client.insideY, client.height)}
               : std::array<std::uint32_t, 4>{});
    const auto [left, right, top, bottom] = extents;
    DesktopWindow window;
    window.id = client.id;
    // The extents widen the contents to the visible window: contents at 107, 800 wide, with 6 on
    // either side, become 101 and 812.
    window.frame =
        toCore_({{double(x) - left, double(y) - top},
                 {double(client.width) + left + right, double(client.height) + top + bottom}});
    window.kind = client.kind;
    window.decorated = left || right || top || bottom;
    // An unmapped frame counts as minimised even when the window manager sets no hidden state.
    window.minimised = !frame.mapped || has(client.states, atoms_[stateHidden]);
    // Maximised in one direction alone does not count.
    window.maximised = has(client.states, atoms_[stateMaximizedVert]) &&
                       has(client.states, atoms_[stateMaximizedHorz]);
    window.fullScreen = has(client.states, atoms_[stateFullscreen]);
    window.active = client.id == active_;
    window.ours = ours(client.id);
    return window;
}

void X11WindowList::publish() {
    // Root events arrive whether or not there is a client list; without one, the feed must not be
    // given a list of popups alone.
    if (!listed_)
        return;
    scratch_.clear();
    // The children run bottom to top, and the feed receives its windows in that same order.
    for (const X11Child& child : watch_.children()) {
        if (const Client* client = framedBy(child.id)) {
            if (onCurrentDesktop(*client))
                scratch_.push_back(published(*client, child));
        } else if (child.mapped && child.overrideRedirect) {
            DesktopWindow window;
            window.id = child.id;
            // The position is already the border's outer corner, but the size is the inside alone,
            // so the border counts twice: 200 wide with border 1 makes 202.
            window.frame = toCore_({{double(child.x), double(child.y)},
                                    {double(child.width) + 2 * child.border,
                                     double(child.height) + 2 * child.border}});
            window.overrideRedirect = true;
            window.ours = ours(child.id);
            scratch_.push_back(window);
        }
    }
    feed_.setWindows(scratch_);
}

} // namespace mewlark::qt
