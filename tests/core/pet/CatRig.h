#pragma once

#include "CatRigAccess.h"
#include "FakeSound.h"
#include "MemoryPreferences.h"
#include "PackFixture.h"
#include "ScriptedRandom.h"
#include "pet/Cat.h"
#include "platform/Settings.h"

#include <memory>

namespace mewlark::test {

struct PackOptions {
    std::optional<std::string> species;
    bool withSound = true;
    std::vector<Pose> poses = allPoses();
};

// A pack built in memory: 100 x 80 pictures for the given poses.
inline PetPackRef memoryPack(const PackOptions& options = {}) {
    SpriteBank sprites;
    for (Pose pose : options.poses)
        sprites.set(pose, petPicture(100, 80));
    PetInfo info{"Tabby", options.species, std::nullopt, std::nullopt};
    std::optional<std::filesystem::path> sound;
    if (options.withSound)
        sound = "/packs/tabby/sound.wav";
    return std::make_shared<const PetPack>("tabby", "/packs/tabby", info, std::move(sprites),
                                           sound);
}

// A pet over in-memory preferences, a scripted random source and a fake sound system.
struct CatRig {
    static constexpr double frame = 1.0 / 60;

    MemoryPreferences preferences;
    Settings settings{preferences};
    ScriptedRandom random;
    FakeSoundSystem sounds;
    std::unique_ptr<Cat> cat;

    explicit CatRig(const PackOptions& options = {}, bool soundOpens = true) {
        sounds.opens = soundOpens;
        cat = std::make_unique<Cat>(memoryPack(options), settings, random, sounds);
    }

    // Puts the pointer at p as it was last frame too, so this frame sees it resting there.
    void pointerRestsAt(Point p) { CatRigAccess::pointerRestsAt(*cat, p); }
    void step(Point mouse, double dt = frame) { cat->update(dt, mouse); }
    void stepStill(double dt = frame) { cat->update(dt, CatRigAccess::pointer(*cat)); }
    void runFrames(int n, double dt = frame) {
        for (int i = 0; i < n; ++i)
            stepStill(dt);
    }
    // Steps with a resting pointer while the pet stays in the given state; returns the frames.
    int runWhile(CatState state, double dt = frame) {
        int n = 0;
        while (cat->state() == state && n < 100000) {
            stepStill(dt);
            ++n;
        }
        return n;
    }
    int countText(const std::string& text) const {
        int n = 0;
        for (const auto& particle : cat->look().particles)
            n += particle.text == text;
        return n;
    }
    // Particles with this text made during the last frame of length dt.
    int countNew(const std::string& text, double dt) const {
        int n = 0;
        for (const auto& particle : cat->look().particles)
            n += particle.text == text && particle.age > 0 && particle.age <= dt;
        return n;
    }
};

} // namespace mewlark::test
