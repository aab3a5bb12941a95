#include "director/Mischief.h"

#include "director/Spots.h"
#include "pet/CatMath.h"
#include "platform/DebugLog.h"

#include <cstdlib>

namespace mewlark {

namespace {

constexpr double runToSceneBeyond = 380;
constexpr double setOutGap = 85;
constexpr double presentGap = 70;
constexpr double treeGap = 110;
constexpr double letterGap = 110;
constexpr Vector presentFromTree{-75, -6};

// The prop a scene sets out at its spot before the pet arrives.
std::optional<PropKind> setOutFor(Activity activity) {
    switch (activity) {
    case Activity::knockGlass:
        return PropKind::glass();
    case Activity::chew:
        return PropKind::slipper();
    case Activity::knockPen:
        return PropKind::pen();
    case Activity::knockPlant:
        return PropKind::plant();
    case Activity::shredRoll:
        return PropKind::roll();
    case Activity::stealSock:
        return PropKind::sock();
    default:
        return std::nullopt;
    }
}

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
    Scene scene = candidates.at(platform_.random.uniformInt(0, int(candidates.size()) - 1));
    if (debugLogEnabled())
        if (const char* forced = std::getenv("MEWLARK_MISCHIEF"))
            scene = Scenes::named(forced);
    dlog("mischief: " + std::string(Scenes::name(scene)));
    stage(scene, randomSpot());
}

Point Mischief::randomSpot() {
    return Spots::randomSpot(Spots::visibleFrameHolding(platform_.desktop, cat_.pos()), cat_.pos(),
                             platform_.random);
}

void Mischief::stage(Scene scene, Point spot) {
    if (!scene) {
        zoomies(spot);
        return;
    }
    const Activity deed = *scene;
    const auto tree = christmas_.tree();
    if (const auto kind = setOutFor(deed)) {
        prop_ = props_.add(*kind, spot);
        approach(spot, deed, setOutGap);
    } else if (deed == Activity::unwrap && tree) {
        const Point at = tree->pos + presentFromTree;
        prop_ = props_.add(PropKind::present(), at);
        approach(at, deed, presentGap);
    } else if (deed == Activity::batBauble && tree) {
        approach(tree->pos, deed, treeGap);
    } else if (deed == Activity::bark) {
        const Point at =
            Spots::letterSpot(Spots::visibleFrameHolding(platform_.desktop, cat_.pos()), cat_.pos(),
                              platform_.random);
        prop_ = props_.add(PropKind::letter(), at);
        approach(at, deed, letterGap);
    } else {
        cat_.go(spot, length(spot - cat_.pos()) > runToSceneBeyond,
                [this, deed] { cat_.perform(deed); });
    }
}

void Mischief::zoomies(Point spot) {
    const Point second = randomSpot();
    const Point third = randomSpot();
    cat_.go(second, true, [this, third, spot] {
        cat_.go(third, true, [this, spot] { cat_.go(spot, true, [this] { cat_.bubble("!!"); }); });
    });
}

void Mischief::approach(Point target, Activity activity, double gap) {
    double side = Spots::sideTowards(target, cat_.pos());
    if (activity == Activity::bark) {
        // The dog barks towards the edge the letter lies on, wherever it stands now.
        const auto main = platform_.desktop.mainScreen();
        side = target.x > (main ? main->frame.midX() : 0) ? 1 : -1;
    }
    side_ = side;
    const Point stand = Spots::standPoint(target, side, gap, settings_.size());
    const bool run = length(stand - cat_.pos()) > runToSceneBeyond || activity == Activity::bark;
    cat_.goAndDo(stand, run, side, [this, activity] { cat_.perform(activity); });
}

void Mischief::deedDone(Activity activity) {
    dlog("event: " + std::string(Activities::name(activity)));
    const double s = settings_.size();
    const double facing = cat_.look().facing;
    const bool towardsRight = side_ > 0;
    const auto prop = prop_ ? props_.prop(*prop_) : std::nullopt;
    const auto changeProp = [&](PropKind kind) {
        if (prop)
            props_.change(prop->id, kind);
    };
    switch (activity) {
    case Activity::knockGlass:
        if (prop) {
            changeProp(PropKind::glassTipped(towardsRight));
            props_.add(PropKind::puddle(), prop->pos + Vector{55 * side_ * s, -4});
        }
        break;
    case Activity::toilet:
        props_.add(PropKind::poop(), cat_.pos() + Vector{-75 * facing * s, 0});
        break;
    case Activity::chew:
        changeProp(PropKind::slipperChewed());
        break;
    case Activity::dig:
        props_.add(PropKind::hole(), cat_.pos() + Vector{45 * facing * s, -2});
        break;
    case Activity::knockPen:
        changeProp(PropKind::penDropped(towardsRight));
        break;
    case Activity::knockPlant:
        if (prop) {
            changeProp(PropKind::plantTipped(towardsRight));
            props_.add(PropKind::soil(), prop->pos + Vector{70 * side_ * s, -4});
        }
        break;
    case Activity::shredRoll:
        changeProp(PropKind::paperBits(false));
        break;
    case Activity::stealSock:
        carried_ = prop_;
        break;
    case Activity::bark:
        changeProp(PropKind::letterChewed());
        break;
    case Activity::batBauble:
        if (const auto tree = christmas_.tree())
            props_.add(PropKind::bauble(towardsRight), tree->pos + Vector{-10 * side_, 20});
        break;
    case Activity::unwrap:
        changeProp(PropKind::paperBits(true));
        break;
    case Activity::tailChase:
    case Activity::eat:
        break;
    }
}

void Mischief::ended(Activity activity) {
    if (debugLogEnabled()) {
        std::string kinds;
        for (const Prop& prop : props_.props) {
            if (!kinds.empty())
                kinds += ", ";
            kinds += prop.kind.name();
        }
        dlog("finished: " + std::string(Activities::name(activity)) + " · props now: [" + kinds +
             "]");
    }
    switch (activity) {
    case Activity::knockGlass:
    case Activity::knockPen:
    case Activity::knockPlant:
        cat_.bubble("😼");
        break;
    case Activity::batBauble:
        cat_.bubble("🎄😼");
        break;
    case Activity::unwrap:
        cat_.bubble("for me?");
        break;
    case Activity::stealSock:
        runOffWithSock();
        break;
    default:
        break;
    }
    prop_.reset();
}

void Mischief::runOffWithSock() {
    cat_.go(randomSpot(), true, [this] {
        dlog("sock dropped");
        carried_.reset();
        cat_.bubble("🧦!");
    });
}

void Mischief::carryProp() {
    if (!carried_)
        return;
    if (!cat_.goal() && cat_.state() != CatState::mischief) {
        carried_.reset();
        return;
    }
    const double s = settings_.size();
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
