/*
 * Takes a scene from choice to aftermath. The scene's place is found, any prop is set out and the
 * pet is sent there; deedDone then changes the props, and ended speaks the comment and forgets the
 * prop. Between these calls prop_ and side_ hold what was set out and which way the deed goes, so
 * deedDone has to come before ended. A carried prop outlives the scene in carried_ and follows the
 * pet frame by frame.
 */
#include "director/Mischief.h"

#include "director/Spots.h"
#include "pet/CatMath.h"
#include "platform/DebugLog.h"

namespace mewlark {

namespace {

constexpr double runToSceneBeyond = 380;
constexpr Vector presentFromTree{-75, -6};

} // namespace

Mischief::Mischief(Platform& platform, Settings& settings, Cat& cat, CareModel& care,
                   PropsLayer& props, const Christmas& christmas)
    : platform_(platform), settings_(settings), cat_(cat), care_(care), props_(props),
      christmas_(christmas) {}

void Mischief::start() {
    const auto candidates =
        Scenes::candidates({.dog = cat_.pack()->isDog(),
                            .moreMischief = care_.has("mischief"),
                            .christmasTree = christmas_.on() && christmas_.tree(),
                            .messes = props_.messCount()});
    // The list holds at least zoomies, which stays in even when the messes reach their limit, so
    // the upper bound does not fall to -1.
    Scene scene = candidates.at(platform_.random.uniformInt(0, int(candidates.size()) - 1));
    if (debugLogEnabled() && forcedScene_)
        scene = Scenes::named(*forcedScene_);
    dlog("mischief: " + std::string(Scenes::name(scene)));
    stage(scene, randomSpot());
}

Point Mischief::randomSpot() {
    return Spots::randomSpot(Spots::visibleFrameHolding(platform_.desktop, cat_.pos()), cat_.pos(),
                             platform_.random);
}

void Mischief::stage(Scene scene, Point spot) {
    // Zoomies has no activity to look up, and an activity without a row is played as zoomies too.
    const Scenes::SceneRow* row = scene == Scenes::zoomies ? nullptr : Scenes::row(*scene);
    if (!row) {
        zoomies(spot);
        return;
    }
    const auto tree = christmas_.tree();
    const bool byTheTree =
        row->place == Scenes::Place::tree || row->place == Scenes::Place::underTree;
    // With no tree standing for a tree scene, or nothing to set out at a plain spot, there is no
    // target to stand beside: the pet goes to the spot itself and does the deed there.
    if ((byTheTree && !tree) || (row->place == Scenes::Place::spot && !row->setOut)) {
        cat_.go(spot, length(spot - cat_.pos()) > runToSceneBeyond,
                [this, deed = row->deed] { cat_.perform(deed); });
        return;
    }
    Point at = spot;
    if (row->place == Scenes::Place::tree)
        at = tree->pos;
    else if (row->place == Scenes::Place::underTree)
        at = tree->pos + presentFromTree;
    else if (row->place == Scenes::Place::letter)
        at = Spots::letterSpot(Spots::visibleFrameHolding(platform_.desktop, cat_.pos()),
                               cat_.pos(), platform_.random);
    if (row->setOut)
        prop_ = props_.add(row->setOut(), at);
    approach(at, *row);
}

// Three runs in a row, each begun from the callback of the one before. Both extra points are drawn
// now, from where the pet stands at the start, and the given spot comes last.
void Mischief::zoomies(Point spot) {
    const Point second = randomSpot();
    const Point third = randomSpot();
    cat_.go(second, true, [this, third, spot] {
        cat_.go(third, true, [this, spot] { cat_.go(spot, true, [this] { cat_.bubble("!!"); }); });
    });
}

void Mischief::approach(Point target, const Scenes::SceneRow& row) {
    const bool atALetter = row.place == Scenes::Place::letter;
    double side = Spots::sideTowards(target, cat_.pos());
    if (atALetter) {
        // The dog barks towards the edge the letter lies on, wherever it stands now.
        const auto main = platform_.desktop.mainScreen();
        // With the main screen's middle at 720, a letter at 1400 gives 1 and one at 40 gives -1;
        // without a main screen, 0 serves as the middle.
        side = target.x > (main ? main->frame.midX() : 0) ? 1 : -1;
    }
    // Kept for deedDone, as the deed happens only after the walk.
    side_ = side;
    const Point stand = Spots::standPoint(target, side, row.gap, settings_.size());
    const bool run = length(stand - cat_.pos()) > runToSceneBeyond || atALetter;
    cat_.goAndDo(stand, run, side, [this, deed = row.deed] { cat_.perform(deed); });
}

void Mischief::deedDone(Activity activity) {
    dlog("event: " + std::string(Activities::name(activity)));
    const Scenes::SceneRow* row = Scenes::row(activity);
    if (!row)
        return;
    const bool towardsRight = side_ > 0;
    // Looked up again by id, since the prop may have been removed in the meantime. Then nothing is
    // changed, and a mess that would lie beside it is not left either.
    const auto prop = prop_ ? props_.prop(*prop_) : std::nullopt;
    if (row->changedTo && prop)
        props_.change(prop->id, row->changedTo(towardsRight));
    // Held apart from prop_, which ended clears while the sock is still on its way.
    if (row->carried)
        carried_ = prop_;
    if (row->mess)
        leaveMess(*row->mess, prop, towardsRight);
}

// The offset is written for a deed towards the right and mirrored by along: a dx of 40 becomes -20
// for side -1 and a scaled mess at size 0.5. Only dx is mirrored or scaled; dy is added as it is.
void Mischief::leaveMess(const Scenes::Mess& mess, const std::optional<Prop>& setOut,
                         bool towardsRight) {
    std::optional<Point> beside;
    double along = side_;
    switch (mess.from) {
    case Scenes::From::setOut:
        if (setOut)
            beside = setOut->pos;
        break;
    case Scenes::From::pet:
        beside = cat_.pos();
        // A mess from the pet itself goes by the way it faces now, not by the scene's side_.
        along = cat_.look().facing;
        break;
    case Scenes::From::tree:
        if (const auto tree = christmas_.tree())
            beside = tree->pos;
        break;
    }
    // What the mess should lie beside is gone, so none is left.
    if (!beside)
        return;
    const double s = mess.scaled ? settings_.size() : 1;
    props_.add(mess.kind(towardsRight),
               *beside + Vector{mess.offset.dx * along * s, mess.offset.dy});
}

void Mischief::ended(Activity activity) {
    if (debugLogEnabled()) {
        std::string kinds;
        for (const Prop& prop : props_.props()) {
            if (!kinds.empty())
                kinds += ", ";
            kinds += prop.kind.name();
        }
        dlog("finished: " + std::string(Activities::name(activity)) + " · props now: [" + kinds +
             "]");
    }
    if (const Scenes::SceneRow* row = Scenes::row(activity)) {
        if (!row->bubble.empty())
            cat_.bubble(row->bubble);
        if (row->carried)
            runOffWithSock();
    }
    // The prop itself stays in the layer; only the scene's hold on it ends.
    prop_.reset();
}

void Mischief::runOffWithSock() {
    cat_.go(randomSpot(), true, [this] {
        dlog("sock dropped");
        // From here carryProp leaves the sock alone, so it lies where it was last moved.
        carried_.reset();
        cat_.bubble("🧦!");
    });
}

void Mischief::carryProp() {
    if (!carried_)
        return;
    // During the deed the state is mischief, and on the run there is a goal. With neither, the run
    // was broken off before its callback, so the sock is let go where it is.
    if (!cat_.goal() && cat_.state() != CatState::mischief) {
        carried_.reset();
        return;
    }
    const double s = settings_.size();
    // At size 1, a pet at 500,100 with facing -1 holds the sock at 430,130.
    props_.move(*carried_, {cat_.pos().x + cat_.look().facing * 70 * s, cat_.pos().y + 30 * s});
}

void Mischief::cleanedUp() {
    const std::int64_t paid = care_.cleanedUp();
    if (paid < 1)
        care_.setLastMessage("All clean!");
    else
        care_.setLastMessage("All clean! +" + std::to_string(paid) + " paw point");
    // The end-to-end tests read the reward here; the pet's own catches pay into the same balance.
    dlog("cleaned up: " + care_.lastMessage());
}

} // namespace mewlark
