#include "pet/Cat.h"
#include "pet/SpeechStack.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
constexpr Color heartColour{1, 0.42, 0.62};
constexpr Color letterColour = Color::grey(0.25);
constexpr Color wordColour = Color::grey(0.2);
constexpr Color crumbColour{0.55, 0.33, 0.15};
constexpr Color woofColour{0.75, 0.2, 0.15};

// The list stays short: dust thins out and crumbs stop once it is this full.
constexpr std::size_t dustLimit = 40;
constexpr std::size_t crumbLimit = 30;
} // namespace

void Cat::add(std::string_view text, Color colour, Point offset, Vector velocity, double life,
              double size, double age) {
    particles.push_back({std::string(text), colour, offset, velocity, age, life, size});
}

void Cat::spawnHearts(int n) {
    const double scale = s();
    for (int i = 0; i < n; ++i) {
        const double x = random_.uniform(-40, 40) * scale;
        const double dx = random_.uniform(-18, 18);
        const double dy = random_.uniform(40, 75);
        const double size = random_.uniform(16, 24) * std::max(scale, 0.7);
        add("♥", heartColour, {x, 150 * scale + 4 * i}, {dx, dy}, 1.3, size, -0.12 * i);
    }
}

void Cat::bubble(std::string_view text) {
    const double scale = s();
    SpeechStack::say(particles, {std::string(text),
                                 wordColour,
                                 {30 * facing * scale, 160 * scale},
                                 {0, 14},
                                 0,
                                 2.4,
                                 15 * std::max(scale, 0.8)});
}

void Cat::meow() {
    if (!settings.sound() || !meowSound)
        return;
    meowSound->stop();
    meowSound->setVolume(0.8);
    meowSound->playFromStart();
    // Case-sensitive, unlike PetPack::isDog: a pack whose species is "Dog" still mews.
    const bool woofs = pack_->info.species && *pack_->info.species == "dog";
    const double scale = s();
    SpeechStack::say(particles, {woofs ? "woof" : "mew",
                                 wordColour,
                                 {25 * facing * scale, 165 * scale},
                                 {10 * facing, 22},
                                 0,
                                 1.2,
                                 13 * std::max(scale, 0.8)});
}

void Cat::dust(Color colour, bool behind) {
    if (particles.size() >= dustLimit)
        return;
    const double scale = s();
    const double c = behind ? -facing : facing;
    const double x = c * random_.uniform(30, 70) * scale;
    const double y = random_.uniform(5, 20) * scale;
    const double dx = c * random_.uniform(20, 80);
    const double dy = random_.uniform(20, 70);
    add("•", colour, {x, y}, {dx, dy}, 0.5, 10);
}

void Cat::crumb() {
    if (particles.size() >= crumbLimit)
        return;
    const double scale = s();
    const double x = facing * random_.uniform(50, 80) * scale;
    const double dx = random_.uniformInt(-20, 20);
    const double dy = random_.uniformInt(10, 30);
    add("·", crumbColour, {x, 30 * scale}, {dx, dy}, 0.6, 18);
}

void Cat::woof() {
    const double scale = s();
    SpeechStack::say(particles, {"WOOF!",
                                 woofColour,
                                 {60 * facing * scale, 150 * scale},
                                 {40 * facing, 30},
                                 0,
                                 0.9,
                                 16 * std::max(scale, 0.8)});
}

void Cat::sleepLetters(double dt) {
    zTimer -= dt;
    if (zTimer > 0)
        return;
    zTimer = 1.1;
    const double scale = s();
    add("z", letterColour, {-30 * facing * scale, 85 * scale}, {-14 * facing, 30}, 2.2,
        std::max(15 * std::max(scale, 0.7), smallestLegibleText));
}

void Cat::randomMeowCountdown(double dt) {
    if (state == CatState::sleeping || state == CatState::held)
        return;
    nextRandomMeow -= dt;
    if (nextRandomMeow <= 0) {
        nextRandomMeow = random_.uniform(600, 1500);
        meow();
    }
}

void Cat::moodBubbleCountdown(double dt) {
    if (gameMode || goal || (state != CatState::idle && state != CatState::watching))
        return;
    if (!hungry && !sad && !tired)
        return;
    moodBubbleIn -= dt;
    if (moodBubbleIn <= 0) {
        moodBubbleIn = random_.uniform(35, 70);
        bubble(hungry ? "🍗?" : tired ? "yawn…" : "…");
    }
}

void Cat::stepParticles(double dt) {
    for (Particle& particle : particles) {
        particle.age += dt;
        if (particle.age > 0) {
            // The wobble is a per-frame nudge, deliberately not scaled by dt.
            particle.offset.x += particle.vel.dx * dt + 0.3 * std::sin(5 * particle.age);
            particle.offset.y += particle.vel.dy * dt;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age > particle.life; });
}

} // namespace mewlark
