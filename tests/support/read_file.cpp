/*
 * Reads a whole file in binary mode into a string.
 */
#include "support/read_file.h"

#include <fstream>
#include <sstream>

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
