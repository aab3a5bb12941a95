// petsound: synthesises a pet's voice into a short WAV file.
// Usage: petsound <mew|woof> <out.wav>

#include "Voices.h"
#include "Wav.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: petsound <mew|woof> <out.wav>\n";
        return 2;
    }
    const auto samples = petsound::synthesise(argv[1]);
    if (samples.empty()) {
        std::cerr << "petsound: unknown voice '" << argv[1] << "'\n";
        return 2;
    }
    if (!petsound::writeWav(argv[2], samples, petsound::sampleRate)) {
        std::cerr << "petsound: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
