/*
 * Reads the command line into a Job and passes it to the one baker that was asked for. An
 * exception from any baker ends up in the handler around main, which prints it and returns 1, so
 * that a calling build notices the failure.
 */
#include "bake/sound/BakeSound.h"
#include "bake/sprites/BakeSprites.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <map>

int main(int argc, char** argv) try {
    using namespace kestrune::bake;
    // The keys are also the accepted values of "kind", so a new entry here is enough to offer
    // another baker.
    const std::map<std::string, void (*)(const Job&)> bakers{
        {"sprites", BakeSprites}, {"sounds", BakeSounds}, {"music", BakeMusic}};

    CLI::App app("Turns the text sources of Kestrune's art and sound into the files the game loads.");
    std::string kind;
    Job job;
    app.add_option("kind", kind, "What to bake")->required()->check(CLI::IsMember(bakers));
    app.add_option("--art", job.art, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", job.out, "The asset folder to write into")->required();
    app.add_option("--sheets", job.sheets, "Also write enlarged, labelled contact sheets to this folder");
    app.add_option("--only", job.only, "Write sheets only for the sources whose path contains this text");
    // Returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // The lookup cannot miss, because parsing has already checked the kind against the same map.
    bakers.at(kind)(job);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
