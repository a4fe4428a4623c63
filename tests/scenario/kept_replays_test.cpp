// Games recorded by an earlier build (tests/scenario/data/replays) still play pass for pass to
// their recorded end: a change to how the code is arranged must not change a game. A change
// that alters play on purpose records these again (see the folder's README).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> KeptReplays() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(QUORVANE_SOURCE_DIR) / "tests/scenario/data/replays"))
        if (entry.path().extension() == ".rpl") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(KeptReplays, EveryRecordedGameStillEndsAsRecorded) {
    const std::vector<fs::path> replays = KeptReplays();
    ASSERT_GE(replays.size(), 4u);
    ScratchDir dir;
    dir.LinkGameData();
    for (const fs::path& replay : replays) {
        std::string errors;
        EXPECT_EQ(RunGameBinary("--headless --replay " + replay.string() + " --verify", &errors), 0)
            << replay.filename() << ": " << errors;
    }
    EXPECT_FALSE(fs::exists("scoreNote.dat"));
}

}  // namespace
