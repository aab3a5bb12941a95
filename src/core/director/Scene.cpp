/*
 * Lists the scenes that can tempt a pet, and turns scenes into names and back. The list starts
 * from what a dog or a cat does anyway, grows with the extra mischief and a standing tree, and is
 * cut down last when too many messes lie about.
 */
#include "director/Scene.h"

namespace mewlark::Scenes {

namespace {

bool leavesNoMess(Scene scene) {
    return scene == zoomies || scene == Activity::tailChase;
}
} // namespace

std::vector<Scene> candidates(const Temptations& t) {
    std::vector<Scene> list;
    if (t.dog) {
        list = {Activity::tailChase, Activity::chew, Activity::dig, Activity::toilet, zoomies};
        // Bark is listed twice to double its odds in an even draw: without a tree it holds 2 of 9
        // entries.
        if (t.moreMischief)
            list.insert(list.end(),
                        {Activity::shredRoll, Activity::stealSock, Activity::bark, Activity::bark});
        if (t.christmasTree)
            list.push_back(Activity::unwrap);
    } else {
        list = {Activity::knockGlass, Activity::toilet, zoomies};
        if (t.moreMischief)
            list.insert(list.end(),
                        {Activity::knockPen, Activity::knockPlant, Activity::shredRoll});
        if (t.christmasTree)
            list.push_back(Activity::batBauble);
    }
    // At the limit a dog keeps the tail chase and zoomies, a cat zoomies alone, so the list does
    // not end up empty.
    if (t.messes >= messLimit)
        std::erase_if(list, [](Scene scene) { return !leavesNoMess(scene); });
    return list;
}

Scene named(std::string_view text) {
    const auto activity = Activities::named(text);
    // Eating is not a scene.
    if (activity == Activity::eat)
        return zoomies;
    return activity;
}

std::string_view name(Scene scene) {
    return scene == zoomies ? "zoomies" : Activities::name(*scene);
}

} // namespace mewlark::Scenes
