#include "tests/support/GameRig.h"

#include <gtest/gtest.h>

using testing_support::GameRig;

namespace {

// What the status panel must show after `hits` hits in one game: the level and the creatures
// still missing, from the quotas 10, 15, 20, ...
struct Expected {
    int level = 1;
    int missing = 10;
};

Expected afterHits(int hits) {
    Expected e;
    while (hits >= e.missing) {
        hits -= e.missing;
        ++e.level;
        e.missing = 5 * e.level + 5;
    }
    e.missing -= hits;
    return e;
}

} // namespace

TEST(WholeGame, APlayerWhoHitsEveryCreature) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    int hits = 0;
    int levelUps = 0;
    int64_t lastLevelUp = rig.clock.nowMs();
    std::string previousClock = rig.board.Lblsec.Caption();
    while (rig.board.Lblsec.Caption() != "0") {
        ASSERT_LT(rig.clock.nowMs(), 3'600'000) << "the game never ends";
        rig.clock.advance(100);
        for (int16_t slot : rig.shownSlots()) {
            const int levelBefore = afterHits(hits).level;
            rig.click(slot);
            ++hits;
            if (afterHits(hits).level != levelBefore) {
                ++levelUps;
                lastLevelUp = rig.clock.nowMs();
                EXPECT_EQ(rig.board.Lblliv.Caption(), "Livello " + std::to_string(afterHits(hits).level));
            }
        }
        // Every step: the panel tells the state, and a slot is clickable exactly while shown.
        const Expected e = afterHits(hits);
        ASSERT_EQ(rig.board.Lblpoint.Caption(), std::to_string(10 * hits));
        ASSERT_EQ(rig.board.Lbllevel.Caption(), std::to_string(e.level));
        ASSERT_EQ(rig.board.lblfrobb.Caption(), std::to_string(e.missing));
        for (int16_t i = 0; i < 8; ++i)
            ASSERT_EQ(rig.board.Picture1(i).Visible(), rig.board.Picture1(i).Enabled());
        const int64_t sinceLevelUp = rig.clock.nowMs() - lastLevelUp;
        ASSERT_EQ(rig.board.Lblliv.Caption() != " ", levelUps > 0 && sinceLevelUp < 2500)
            << rig.clock.nowMs();
        // The clock moves by one a second and only on its ticks, which keep their phase.
        const std::string clock = rig.board.Lblsec.Caption();
        if (clock != previousClock) {
            EXPECT_EQ((rig.clock.nowMs() - 4500) % 1000, 0);
            EXPECT_TRUE(std::stoi(clock) == std::stoi(previousClock) - 1 || clock == "59") << clock;
        }
        previousClock = clock;
    }
    EXPECT_GT(levelUps, 5) << "a perfect player gets far";
    EXPECT_GE(rig.clock.nowMs() - lastLevelUp, 59000);
    EXPECT_TRUE(rig.shownSlots().empty());
    EXPECT_EQ(rig.clock.activeTimers(), 0u);
    EXPECT_EQ(rig.board.Lblliv.Caption(), " ");
}
