// escape-trio: the app's entry point.
#include "app/cli.h"

int main(int argc, char** argv) { return et::runApp(argc, argv, nullptr); }
