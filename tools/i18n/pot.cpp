// partivo-pot [FILE]: writes the translators' template (data/po/partivo.pot)
// to FILE, or to standard output without one.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "text/Texts.h"

int main(int argc, char* argv[]) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: partivo-pot [FILE]\n");
        return 2;
    }
    // The room of a wrapped text is told in lines of the shipped font, which
    // comes from the data folder found from this executable.
    const std::string pot = partivo::MakeTemplate();
    if (argc == 1) {
        std::cout << pot;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << pot;
    out.close();
    if (!out) {
        std::fprintf(stderr, "partivo-pot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
