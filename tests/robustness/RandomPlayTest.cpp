// Long seeded runs of a player who does anything at all, with every rule checked after every event.
// A fixed number of seeds and of steps per seed; each seed plays runs of the program one after the
// other (a new one whenever the last has ended) until its steps are used up. A failing seed prints
// itself and its last steps; FROBBI_RANDOM_PLAY_SEED=<seed> plays only that seed and prints every step.
#include "tests/robustness/PlayWatch.h"
#include "tests/robustness/RandomPlayer.h"
#include "tests/support/GameRig.h"

#include <QCoreApplication>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using robustness::PlayWatch;
using robustness::RandomPlayer;
using robustness::Reached;
using robustness::Step;
using testing_support::GameRig;

namespace {

constexpr int StepsPerSeed = 600;
constexpr uint32_t SeedCount = 32;
constexpr std::size_t RecentSteps = 40;
const char* const ReplaySeed = "FROBBI_RANDOM_PLAY_SEED";

std::vector<uint32_t> seedsToPlay() {
    if (const char* seed = std::getenv(ReplaySeed))
        return {static_cast<uint32_t>(std::strtoul(seed, nullptr, 10))};
    std::vector<uint32_t> seeds;
    for (uint32_t seed = 0; seed < SeedCount; ++seed)
        seeds.push_back(seed);
    return seeds;
}

struct Outcome {
    std::string failure; // empty: every rule held after every step
    Reached reached;
};

void add(Reached& total, const Reached& run) {
    total.hits += run.hits;
    total.levelUps += run.levelUps;
    total.timeOuts += run.timeOuts;
    total.gamesStarted += run.gamesStarted;
    total.countdownsClosed += run.countdownsClosed;
    total.immediateEnds += run.immediateEnds;
    total.naturalEndsWithBox += run.naturalEndsWithBox;
    total.naturalEndsWithoutBox += run.naturalEndsWithoutBox;
    total.sysInfoBoxes += run.sysInfoBoxes;
}

Outcome playSeed(uint32_t seed) {
    const bool tracing = std::getenv(ReplaySeed) != nullptr;
    RandomPlayer player(seed);
    Outcome outcome;
    std::deque<std::string> recent;
    int step = 0;
    for (int run = 1; step < StepsPerSeed; ++run) {
        auto rig = std::make_unique<GameRig>();
        // Ticks due together come in no fixed order: runs take turns.
        rig->clock.setTieOrder((seed + run) % 2
                                   ? testing_support::VirtualClock::TieOrder::LatestStartedFirst
                                   : testing_support::VirtualClock::TieOrder::EarliestStartedFirst);
        PlayWatch watch(*rig);
        Step taken{"start the program; the player is " + player.newRun()};
        watch.before();
        rig->program.start();
        for (;;) {
            // A turn of the event loop between events, as the running program has: deferred deletes.
            QCoreApplication::processEvents();
            std::ostringstream line;
            line << "seed " << seed << " step " << step << " run " << run << " t=" << rig->clock.nowMs()
                 << " ms: " << taken.description;
            if (tracing)
                std::printf("%s\n", line.str().c_str());
            recent.push_back(line.str());
            if (recent.size() > RecentSteps)
                recent.pop_front();
            const std::vector<std::string> broken = watch.after(taken);
            if (!broken.empty()) {
                std::ostringstream failure;
                failure << "seed " << seed << ", step " << step << " broke:\n";
                for (const std::string& rule : broken)
                    failure << "  - " << rule << "\n";
                failure << "the last steps:\n";
                for (const std::string& done : recent)
                    failure << "  " << done << "\n";
                failure << "replay with " << ReplaySeed << "=" << seed << " "
                        << "tests/robustness/test_random_play\n";
                outcome.failure = failure.str();
                return outcome;
            }
            if (rig->program.ended() || step >= StepsPerSeed)
                break;
            watch.before();
            taken = player.play(*rig);
            ++step;
        }
        add(outcome.reached, watch.reached());
    }
    return outcome;
}

class RandomPlay : public testing::TestWithParam<uint32_t> {};

} // namespace

TEST_P(RandomPlay, EveryRuleHoldsAfterEveryEvent) {
    const Outcome outcome = playSeed(GetParam());
    EXPECT_TRUE(outcome.failure.empty()) << outcome.failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::ValuesIn(seedsToPlay()));

// The player is no idle one: across a few seeds it meets every state the rules speak of.
TEST(RandomPlayer, ReachesEveryStateOfTheGame) {
    Reached total;
    for (uint32_t seed = 0; seed < 6; ++seed) {
        const Outcome outcome = playSeed(seed);
        ASSERT_TRUE(outcome.failure.empty()) << outcome.failure;
        add(total, outcome.reached);
    }
    EXPECT_GT(total.gamesStarted, 0);
    EXPECT_GT(total.hits, 0);
    EXPECT_GT(total.levelUps, 0);
    EXPECT_GT(total.timeOuts, 0);
    EXPECT_GT(total.countdownsClosed, 0);
    EXPECT_GT(total.immediateEnds, 0);
    EXPECT_GT(total.naturalEndsWithBox, 0);
    EXPECT_GT(total.naturalEndsWithoutBox, 0);
    EXPECT_GT(total.sysInfoBoxes, 0);
}
