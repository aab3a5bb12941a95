#include "app/AppDelegate.h"

#include "app/DebugLog.h"
#include "care/Catalog.h"
#include "director/Spots.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cctype>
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

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

void AppDelegate::startMischief() {
    const auto candidates = Scenes::candidates({.dog = pack->isDog(),
                                                .moreMischief = has("mischief"),
                                                .christmasTree = christmasOn && treeID,
                                                .messes = props->messCount()});
    Scene scene = candidates.at(platform.random.uniformInt(0, int(candidates.size()) - 1));
    if (debugLogEnabled())
        if (const char* forced = std::getenv("MEWLARK_MISCHIEF"))
            scene = Scenes::named(forced);
    dlog("mischief: " + std::string(Scenes::name(scene)));
    stage(scene, randomSpot());
}

void AppDelegate::stage(Scene scene, Point spot) {
    if (!scene) {
        zoomies(spot);
        return;
    }
    const Activity deed = *scene;
    const auto tree = treeID ? props->prop(*treeID) : std::nullopt;
    if (const auto kind = setOutFor(deed)) {
        mischiefProp = props->add(*kind, spot);
        approach(spot, deed, setOutGap);
    } else if (deed == Activity::unwrap && tree) {
        const Point at = tree->pos + presentFromTree;
        mischiefProp = props->add(PropKind::present(), at);
        approach(at, deed, presentGap);
    } else if (deed == Activity::batBauble && tree) {
        approach(tree->pos, deed, treeGap);
    } else if (deed == Activity::bark) {
        const Point at = Spots::letterSpot(Spots::visibleFrameHolding(platform.desktop, cat->pos),
                                           cat->pos, platform.random);
        mischiefProp = props->add(PropKind::letter(), at);
        approach(at, deed, letterGap);
    } else {
        cat->go(spot, length(spot - cat->pos) > runToSceneBeyond,
                [this, deed] { cat->perform(deed); });
    }
}

void AppDelegate::zoomies(Point spot) {
    const Point second = randomSpot();
    const Point third = randomSpot();
    cat->go(second, true, [this, third, spot] {
        cat->go(third, true, [this, spot] { cat->go(spot, true, [this] { cat->bubble("!!"); }); });
    });
}

void AppDelegate::approach(Point target, Activity activity, double gap) {
    double side = Spots::sideTowards(target, cat->pos);
    if (activity == Activity::bark) {
        // The dog barks towards the edge the letter lies on, wherever it stands now.
        const auto main = platform.desktop.mainScreen();
        side = target.x > (main ? main->frame.midX() : 0) ? 1 : -1;
    }
    mischiefSide = side;
    const Point stand = Spots::standPoint(target, side, gap, settings.size());
    const bool run = length(stand - cat->pos) > runToSceneBeyond || activity == Activity::bark;
    goAndDo(stand, run, side, [this, activity] { cat->perform(activity); });
}

void AppDelegate::activityEvent(Activity activity) {
    dlog("event: " + std::string(Activities::name(activity)));
    const double s = settings.size();
    const double facing = cat->facing;
    const bool towardsRight = mischiefSide > 0;
    const auto prop = mischiefProp ? props->prop(*mischiefProp) : std::nullopt;
    const auto changeProp = [&](PropKind kind) {
        if (prop)
            props->change(prop->id, kind);
    };
    switch (activity) {
    case Activity::knockGlass:
        if (prop) {
            changeProp(PropKind::glassTipped(towardsRight));
            props->add(PropKind::puddle(), prop->pos + Vector{55 * mischiefSide * s, -4});
        }
        break;
    case Activity::toilet:
        props->add(PropKind::poop(), cat->pos + Vector{-75 * facing * s, 0});
        break;
    case Activity::chew:
        changeProp(PropKind::slipperChewed());
        break;
    case Activity::dig:
        props->add(PropKind::hole(), cat->pos + Vector{45 * facing * s, -2});
        break;
    case Activity::knockPen:
        changeProp(PropKind::penDropped(towardsRight));
        break;
    case Activity::knockPlant:
        if (prop) {
            changeProp(PropKind::plantTipped(towardsRight));
            props->add(PropKind::soil(), prop->pos + Vector{70 * mischiefSide * s, -4});
        }
        break;
    case Activity::shredRoll:
        changeProp(PropKind::paperBits(false));
        break;
    case Activity::stealSock:
        carriedProp = mischiefProp;
        break;
    case Activity::bark:
        changeProp(PropKind::letterChewed());
        break;
    case Activity::batBauble:
        if (const auto tree = treeID ? props->prop(*treeID) : std::nullopt)
            props->add(PropKind::bauble(towardsRight), tree->pos + Vector{-10 * mischiefSide, 20});
        break;
    case Activity::unwrap:
        changeProp(PropKind::paperBits(true));
        break;
    case Activity::tailChase:
    case Activity::eat:
        break;
    }
}

void AppDelegate::activityEnded(Activity activity) {
    if (debugLogEnabled()) {
        std::string kinds;
        for (const Prop& prop : props->props) {
            if (!kinds.empty())
                kinds += ", ";
            kinds += prop.kind.name();
        }
        dlog("finished: " + std::string(Activities::name(activity)) + " · props now: [" + kinds +
             "]");
    }
    switch (activity) {
    case Activity::eat:
        finishMeal();
        break;
    case Activity::knockGlass:
    case Activity::knockPen:
    case Activity::knockPlant:
        cat->bubble("😼");
        break;
    case Activity::batBauble:
        cat->bubble("🎄😼");
        break;
    case Activity::unwrap:
        cat->bubble("for me?");
        break;
    case Activity::stealSock:
        runOffWithSock();
        break;
    default:
        break;
    }
    mischiefProp.reset();
}

void AppDelegate::finishMeal() {
    const auto bowl = props->bowl();
    if (!bowl)
        return;
    props->remove(bowl->id);
    if (const auto food = Catalog::food(bowl->kind.foodID)) {
        care->ate(*food);
        care->setLastMessage(pack->name() + " loved the " + lowerCase(food->name) + ".");
        if (food->id == "turkey")
            cat->bubble("best Christmas ever!");
    }
    buildMenu();
}

void AppDelegate::runOffWithSock() {
    cat->go(randomSpot(), true, [this] {
        dlog("sock dropped");
        carriedProp.reset();
        cat->bubble("🧦!");
    });
}

} // namespace mewlark
