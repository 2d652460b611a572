// zandrel_soundgen OUTDIR: writes the game's eight wave files into OUTDIR.

#include "sounds.h"
#include "wave_file.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zandrel_soundgen OUTDIR\n";
        // Exit codes are 2 for usage, 1 for a failed write and 0 for success.
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    // The error code stops create_directories from throwing; a missing directory shows up as the
    // first failed write.
    std::filesystem::create_directories(out, error);
    for (const auto& sound : AllSounds()) {
        const auto path = (out / sound.FileName).string();
        // Stops at the first failure, so later files are not written.
        if (!WriteWaveFile(path, sound.Make())) {
            std::cerr << "zandrel_soundgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
