// escape-trio-testgame: the app with the framework's test game in slots 1
// (instant style) and 2 (faded style), for the test game's scenario scripts.
#include "app/cli.h"
#include "test_game.h"

int main(int argc, char** argv) { return et::runApp(argc, argv, &et::testGames()); }
