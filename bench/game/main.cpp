// escape-trio-benchgame: the app with the framework's benchmark game in
// slots 1 (instant style) and 2 (faded style), for the windowed measurements.
#include "app/cli.h"
#include "bench_game.h"

int main(int argc, char** argv) { return et::runApp(argc, argv, &et::bench::benchGames()); }
