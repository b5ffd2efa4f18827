#pragma once
// Plays one scenario script of tests/scenarios line by line on a fresh headless
// app, so that a test can look at the game wherever the script has settled
// (a wait ran out, a tap was answered) rather than mid-animation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/script_runner.h"
#include "platform/temp_dir.h"

namespace et::testing {

// `after(app, line_number)` runs after each line; it returns false to stop there.
inline void playLineByLine(const std::string& scenario, const std::function<bool(App&, int)>& after) {
    const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() / "scenarios" / scenario;
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    TempDir dir;
    Log log;
    log.setCapture(true);
    App app{AppConfig{.data_dir = dir.path(), .headless = true}, log};
    app.start();
    std::ostringstream out, err;
    ScriptRunner runner(app, out);
    std::istringstream script(text.str());
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        ASSERT_TRUE(runner.run(line, scenario + ":" + std::to_string(number), err)) << err.str();
        if (app.ended() || !after(app, number)) return;
    }
}

}  // namespace et::testing
