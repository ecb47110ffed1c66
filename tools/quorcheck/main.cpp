// quorcheck: command-line host. Loads the plug-in with dlopen as the real
// host does, calls its exported functions by name and checks declaration
// files.
#include "tools/quorcheck/cli.h"

int main(int argc, char** argv) {
    return quorcheck::run(argc, argv);
}
