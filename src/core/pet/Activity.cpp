#include "pet/Activity.h"

namespace mewlark::Activities {

double duration(Activity activity) {
    switch (activity) {
    case Activity::knockGlass:
    case Activity::knockPlant:
    case Activity::shredRoll:
    case Activity::unwrap:
        return 3.4;
    case Activity::toilet:
        return 3.6;
    case Activity::tailChase:
    case Activity::chew:
        return 3.2;
    case Activity::dig:
        return 2.8;
    case Activity::knockPen:
    case Activity::batBauble:
        return 3.0;
    case Activity::stealSock:
        return 1.3;
    case Activity::bark:
        return 3.8;
    case Activity::eat:
        break;
    }
    return 3.0;
}

} // namespace mewlark::Activities
