// Writes the sample content set into the folder named on the command line.
#include "samples/sample_writer.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sample_generator <folder>\n";
        return 2;
    }
    return SampleWriter::Write(argv[1], std::cerr) ? 0 : 1;
}
