// Checks the layers of a source tree: layer_check <src folder>.

#include <iostream>

#include "layercheck.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: layer_check <src folder>\n";
        return 2;
    }
    return zq::layers::RunLayerCheck(argv[1], std::cerr);
}
