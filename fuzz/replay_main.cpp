// SPDX-License-Identifier: MIT
// Runs a fuzz harness once on each input it is given, a file or every file in a directory, as
// libFuzzer does with -runs=0, but without libFuzzer: the tests replay the corpora with it under
// any compiler. An argument that names no input at all is an error, so a moved corpus cannot
// pass unnoticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(const fs::path& argument)
{
    std::vector<fs::path> inputs;
    if (fs::is_directory(argument)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(argument))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        // Directory order differs between file systems; the runs should not.
        std::sort(inputs.begin(), inputs.end());
    } else if (fs::is_regular_file(argument)) {
        inputs.push_back(argument);
    }
    if (inputs.empty())
        throw std::runtime_error("no input in " + argument.string());
    return inputs;
}

std::vector<uint8_t> Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s INPUT_FILE_OR_DIRECTORY...\n", argv[0]);
        return 2;
    }
    try {
        size_t runs = 0;
        for (int i = 1; i < argc; ++i) {
            for (const fs::path& input : InputsOf(argv[i])) {
                std::vector<uint8_t> data = Contents(input);
                std::printf("Running %s (%zu bytes)\n", input.string().c_str(), data.size());
                std::fflush(stdout);
                // libFuzzer never hands over a null pointer, even for an empty input.
                data.reserve(1);
                LLVMFuzzerTestOneInput(data.data(), data.size());
                ++runs;
            }
        }
        std::printf("Executed %zu inputs\n", runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 2;
    }
    return 0;
}
