/*
 * Reads the command line and runs one of three things: a whole playthrough, a series of single
 * battles, or a search for the strength at which a team breaks even. Failures anywhere below come
 * up as exceptions and end in one message and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "campaign/player.h"
#include "campaign/trial.h"
#include "drive/temp_dir.h"
#include "platform/system.h"

namespace {

void PlayThrough(drive::Options options, const campaign::Habits& habits) {
    // Declared before the device, so it is destroyed after it and the folder outlasts the game
    // that writes there.
    const drive::TempDir saves;
    // A folder given by the user is used for the save; the temporary one steps in only when none
    // was named.
    options.dataDir = platform::PrepareDataDir(options.dataDir.empty() ? saves.path() : options.dataDir).path;
    drive::Device device(options);
    campaign::Player(device, habits).Play();
    device.Quit();
}

void RunTrials(drive::Options options, campaign::Trial trial, const std::vector<int>& stages, int repeats) {
    for (const int stage : stages) {
        trial.stage = stage;
        // The seed runs on across stages. From seed 10, with stages 3 and 5 and two repeats, stage
        // 3 gets 10 and 11, and stage 5 gets 12 and 13.
        for (int repeat = 0; repeat < repeats; ++repeat, ++options.seed) {
            const auto battle = campaign::Run(trial, options);
            fmt::print("stage {} {} in wave {} after {}\n", stage, battle.won ? "won" : "lost", battle.wave,
                       campaign::Minutes(battle.seconds));
        }
    }
}

void PrintLimits(const drive::Options& options, campaign::Trial trial, const std::vector<int>& stages) {
    // FindLimit works on copies, so each stage's search starts from the same seed and strength,
    // whatever the one before it did.
    for (const int stage : stages) {
        trial.stage = stage;
        fmt::print("stage {} limit {:.3f}\n", stage, campaign::FindLimit(trial, options));
    }
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    campaign::Habits habits;
    CLI::App app("Plays the campaign from a new save by touches alone, and prints how each stage went.");
    app.add_option("--assets", options.assetsDir, "The game's assets");
    app.add_option("--data-dir", options.dataDir, "An empty folder in which to leave the save");
    app.add_option("--seed", options.seed);
    app.add_option("--stages", habits.stages, "Stop after winning this many");
    app.add_option("--patience", habits.patience, "Give up after losing one stage for this many days");
    // The leading "!" makes the flag store false, so a habit stays on unless its flag is given.
    app.add_flag("!--no-soldiers", habits.placesSoldiers, "Place no soldier after the tutorial");
    app.add_flag("!--no-upgrades", habits.upgrades, "Upgrade no soldier and no building after the tutorial");

    campaign::Trial trial;
    std::vector<int> stages;
    int repeats = 1;
    // A reference, because the app owns its subcommand. What is required here is demanded only
    // when "trial" is used.
    CLI::App& trials = *app.add_subcommand("trial", "Fight chosen stages with a chosen team instead");
    trials.add_option("stages", stages, "Their numbers, from 1")->required();
    trials.add_option("--team", trial.team, "Fighter:7,Archer:6")->required()->delimiter(',');
    trials.add_option("--player", trial.playerLevel, "The player's level");
    trials.add_option("--base", trial.baseLevel, "The level of the main house and of the class houses");
    trials.add_option("--repeats", repeats, "Battles for each stage, each with the next seed");
    trials.add_option("--strength", trial.strength, "Multiplies the enemies' health and damage");
    bool limit = false;
    trials.add_flag("--limit", limit, "Find the strength at which the team wins every other time");
    // On a bad argument or a call for help, this macro prints the message and returns from main.
    CLI11_PARSE(app, argc, argv);

    try {
        options.assetsDir = platform::FindAssetsDir(options.assetsDir);
        // Tested before the plain trial, since --limit belongs to that subcommand and both
        // conditions then hold. The search ignores --repeats.
        if (limit) {
            PrintLimits(options, trial, stages);
        } else if (trials.parsed()) {
            RunTrials(options, trial, stages, repeats);
        } else {
            PlayThrough(options, habits);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        return 1;
    }
}
