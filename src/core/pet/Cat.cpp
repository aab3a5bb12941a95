#include "pet/Cat.h"

namespace mewlark {

Cat::Cat(PetPackRef pack, Settings& settings, Random& random, SoundSystem& sounds)
    : pack(std::move(pack)), settings(settings), random_(random), sounds_(sounds) {}

void Cat::teleport(Point to) {
    pos = to;
}

void Cat::update(double, Point mouseNow) {
    pos = mouseNow;
}

} // namespace mewlark
