// Writes the sample content set into the folder named on the command line.
#include "samples/sample_level.h"
#include "samples/sample_writer.h"

#include <iostream>

using namespace samples;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sample_generator <folder>\n";
        return 2;
    }
    const bool ok = SampleWriter::Write(argv[1], std::cerr);
    return ok && SampleLevel::Write(std::filesystem::path(argv[1]) / "editor", std::cerr) ? 0 : 1;
}
