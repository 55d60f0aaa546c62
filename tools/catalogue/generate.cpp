// Writes the shipped enemy catalogue, resources/enemy_list.json, from the
// authored tables tools/catalogue/enemies-a.tsv and enemies-b.tsv.
//
// Regenerate it (from the repository root) with the one command
//
//     bash tools/catalogue/regenerate
//
// which builds this program and runs it as
//
//     generate_catalogue tools/catalogue/enemies-a.tsv tools/catalogue/enemies-b.tsv resources/enemy_list.json
//
// Every rule break is reported as file:line on standard error, and nothing is
// written then; the exit status is 1. --partial accepts fewer than the 230
// enemies (for checking tables that are still being written). "-" as the
// output writes to standard output.

#include "Catalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int usage()
{
    std::cerr << "usage: generate_catalogue [--partial] TABLE... OUTPUT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool partial = false;
    std::vector<std::filesystem::path> args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--partial") {
            partial = true;
        } else if (a.starts_with("--")) {
            return usage();
        } else {
            args.emplace_back(a);
        }
    }
    if (args.size() < 2) return usage();
    const std::filesystem::path output = args.back();
    args.pop_back();

    std::string list;
    try {
        list = catalogue::generate(args, partial);
    } catch (const catalogue::CatalogueError& e) {
        for (const std::string& p : e.problems()) std::cerr << p << "\n";
        std::cerr << "generate_catalogue: " << e.problems().size() << " problem(s); nothing written\n";
        return 1;
    }

    if (output == "-") {
        std::cout << list << std::flush;
        return std::cout ? 0 : 1;
    }
    // Written beside the target and renamed over it, so a failed write never
    // leaves a half-written catalogue behind.
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << list;
        out.close();
        if (!out) {
            std::cerr << "generate_catalogue: cannot write " << temporary.string() << "\n";
            std::filesystem::remove(temporary);
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, output, ec);
    if (ec) {
        std::cerr << "generate_catalogue: cannot replace " << output.string() << ": " << ec.message() << "\n";
        std::filesystem::remove(temporary);
        return 1;
    }
    return 0;
}
