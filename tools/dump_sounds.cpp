// Writes every synthesised sound as <dir>/<class>.wav, so the library can be
// heard and measured (sox file.wav -n stats), and prints how long the
// synthesis took.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sound_synth.h"
#include "platform/sound_wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const et::SoundBank bank = et::synthesiseSounds();
    // The music is made as it plays; here one loop of it is made at once.
    std::vector<et::PcmSound> sounds = bank.effects();
    et::PcmSound& music = sounds.emplace_back(et::PcmSound{bank.music().name, {}, 1});
    music.samples.resize(bank.music().frames);
    bank.music().make_source()->render(0, music.samples);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("synthesised %zu sounds in %.1f ms\n", sounds.size(),
                std::chrono::duration<double, std::milli>(took).count());

    int failures = 0;
    for (const et::PcmSound& sound : sounds) {
        const std::string path = std::string(argv[1]) + "/" + sound.name + ".wav";
        if (const et::Status s = et::writeWav(sound, path); !s) {
            std::fprintf(stderr, "%s\n", s.error().c_str());
            ++failures;
            continue;
        }
        std::printf("%-8s %8.1f ms  %s\n", sound.name.c_str(), sound.duration_ms(), path.c_str());
    }
    return failures == 0 ? 0 : 1;
}
