// The main of the test build's replay program, fuzz_replay <target>
// <folder or file>...: feeds every file of the folders (and every file) named
// after the target to the target's entry point, in name order, and fails
// when there was none or the target is unknown. A fault ends the process
// through the sanitizers or the target's own checks.

#include "FuzzReplayTargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

FuzzReplayEntryPoint entryOf(const char *name)
{
    for (std::size_t i = 0; i < fuzzReplayTargetCount; ++i) {
        if (std::strcmp(fuzzReplayTargets[i].name, name) == 0)
            return fuzzReplayTargets[i].entry;
    }
    return nullptr;
}

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path &argument)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(argument)) {
        for (const auto &entry : std::filesystem::directory_iterator(argument)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
        std::sort(inputs.begin(), inputs.end());
    } else if (std::filesystem::is_regular_file(argument)) {
        inputs.push_back(argument);
    }
    return inputs;
}

} // namespace

int main(int argc, char *argv[])
{
    const FuzzReplayEntryPoint entry = argc > 1 ? entryOf(argv[1]) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "usage: %s <target> <folder or file>...; targets:", argv[0]);
        for (std::size_t i = 0; i < fuzzReplayTargetCount; ++i)
            std::fprintf(stderr, " %s", fuzzReplayTargets[i].name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        for (const std::filesystem::path &input : inputsOf(argv[i])) {
            std::ifstream file(input, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (!file.good() && !file.eof()) {
                std::fprintf(stderr, "cannot read %s\n", input.c_str());
                return 1;
            }
            std::fprintf(stderr, "replaying %s (%zu bytes)\n", input.c_str(), bytes.size());
            entry(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
