/*
 * Command line program that bakes a folder of authored content into the files that the game loads.
 * Run compares a stamp of the content and of the program with the one kept from the last run, and
 * stops early if they agree. Otherwise it bakes, checks, reports problems and writes the files,
 * then the stamp. Lists of unused components and contact sheets come after that, while drawing
 * icons is a separate job that touches no content.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/canvas/Svg.h"
#include "bake/sheets/ContactSheet.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/render/Snapshot.h"

namespace fs = std::filesystem;

namespace {

// Holds the defaults for whatever the command line leaves out. An empty `sheet` or `icon` means
// that none was asked for.
struct Options {
    fs::path source = ProjectFolder() / "content";
    fs::path out = Folders::Content();
    fs::path cache = Folders::Program() / "bake-cache";
    bool keepGoing = false;
    bool quiet = false;
    bool listUnused = false;
    std::vector<std::string> sheet;
    std::vector<fs::path> icon;
};

/// Changes whenever the content or this program does.
std::string Stamp(const Options& options) {
    // Starts from the time at which the running executable was last written, so a rebuilt program
    // bakes anew. Each file then adds its path and its contents to the hash so far, which makes a
    // renamed file count as a change.
    uint64_t hash = HashText(fmt::format("{}", fs::last_write_time("/proc/self/exe").time_since_epoch().count()));
    for (const fs::path& file : FilesAt(options.source)) {
        hash = HashText(ReadFile(file), HashText(file.string(), hash));
    }
    return fmt::format("{:016x}\n", hash);
}

// Prints when `done` enters a new step: one percent on a terminal, where the line overwrites
// itself, and ten percent elsewhere, on lines of their own. Of 50 sources in a log, the fifth
// prints 10% and the fourth nothing. `done` must be at least 1, since one is subtracted from an
// unsigned number.
void ShowProgress(size_t done, size_t total) {
    const size_t steps = isatty(STDERR_FILENO) ? 100 : 10;
    if (done * steps / total != (done - 1) * steps / total) {
        fmt::print(stderr, "Baking content: {}%{}", done * 100 / total, steps == 100 && done < total ? '\r' : '\n');
    }
}

/// Draws a square picture at each size that desktops look for, as FOLDER/SIZExSIZE/apps/NAME.png.
void DrawIcons(const fs::path& picture, const fs::path& folder) {
    constexpr int sizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
    const std::string document = ReadFile(picture);
    // Drawn once at scale 1 to learn its width. A picture 64 wide is then drawn at 0.25 for the
    // size 16 and at 8 for 512.
    const float units = static_cast<float>(DrawSvg(document, 1).size.x);
    for (const int size : sizes) {
        const Raster raster = DrawSvg(document, static_cast<float>(size) / units);
        // The raster is premultiplied and bottom row first; a file is neither.
        Snapshot png(raster.size, Color::Clear());
        for (int y = 0; y < raster.size.y; ++y) {
            for (int x = 0; x < raster.size.x; ++x) {
                const uint8_t* pixel = &raster.pixels[4 * (static_cast<size_t>(y) * raster.size.x + x)];
                const float alpha = pixel[3] / 255.0f;
                // Divides the alpha out again: a half-covered white pixel holds 128 in all four
                // bytes and comes back as 1. Clear pixels would divide by zero, so they become
                // black.
                const Vec3 colour = alpha > 0 ? Vec3(pixel[0], pixel[1], pixel[2]) / (255.0f * alpha) : Vec3(0);
                png.pixels[static_cast<size_t>(raster.size.y - 1 - y) * raster.size.x + x] =
                    Color{colour.r, colour.g, colour.b, alpha};
            }
        }
        const fs::path place = folder / fmt::format("{0}x{0}", size) / "apps";
        fs::create_directories(place);
        png.SavePng((place / picture.stem()).string() + ".png");
    }
}

// Returns the exit code: 1 if problems kept the files from being written, otherwise 0.
int Run(const Options& options) {
    if (!options.icon.empty()) {
        DrawIcons(options.icon[0], options.icon[1]);
        return 0;
    }
    const fs::path stampFile = options.out.string() + ".stamp";
    const std::string stamp = Stamp(options);
    // The output itself must exist too, so deleting it is enough to have it baked again.
    const bool upToDate = fs::exists(options.out) && fs::exists(stampFile) && ReadFile(stampFile) == stamp;
    // The list and the sheet need the steps below even when the files are fresh.
    if (upToDate && !options.listUnused && options.sheet.empty()) {
        return 0;
    }

    const BundlePlan plan = BundlePlan::Read(options.source);
    SourceLibrary library;
    library.AddFolder(options.source);
    Bakery bakery(library, options.cache);
    bakery.Bake([&](size_t done) {
        if (!options.quiet && !upToDate) {
            ShowProgress(done, library.Sources().size());
        }
    });
    bakery.Check(plan);
    for (const std::string& problem : bakery.problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    // Leaves before anything is written, so the former output and stamp stay and the next run
    // tries again.
    if (!bakery.problems.empty() && !options.keepGoing) {
        return 1;
    }
    if (!upToDate) {
        bakery.Write(plan, options.out);
        // Written after the files, so a failed write leaves no new stamp. With problems it is
        // empty, which matches no stamp, and the next run bakes again.
        WriteFile(stampFile, bakery.problems.empty() ? stamp : "");
    }

    if (options.listUnused) {
        for (const std::string& name : bakery.UnusedComponents()) {
            fmt::print("{}\n", name);
        }
    }
    // Draws from the files in `out`, so it must follow the writing. The last value is the picture
    // to write, the ones before it are names.
    if (!options.sheet.empty()) {
        Resources::Open(options.out);
        for (const std::string& bundle : plan.All()) {
            if (bundle != plan.FileOf(bundle)) {
                Bundle::Open(options.out / plan.FileOf(bundle));
            }
        }
        DrawContactSheet(std::span(options.sheet).first(options.sheet.size() - 1), options.sheet.back());
    }
    return 0;
}

}  // namespace

// The try covers the whole body, so an exception from any step ends as one line on stderr and exit
// code 1. CLI11_PARSE returns by itself for help and for wrong arguments.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Turns Wildtrail's authored content into the files that the game loads.");
    app.add_option("--source", options.source, "The folder of authored content");
    app.add_option("--out", options.out, "Where the baked files go");
    app.add_option("--cache", options.cache, "Where slow results are kept between runs")
        ->envname("WILDTRAIL_BAKE_CACHE");
    app.add_flag("--keep-going", options.keepGoing, "Write what can be baked, in spite of problems");
    app.add_flag("--quiet", options.quiet, "Show no progress");
    app.add_flag("--unused", options.listUnused, "List the component classes that no scene or template uses");
    app.add_option("--sheet", options.sheet, "NAME... OUT.png: draw a contact sheet of models, templates or clips")
        ->expected(2, 64);
    app.add_option("--icon", options.icon, "PICTURE.svg FOLDER: draw the desktop icon at its usual sizes")->expected(2);
    CLI11_PARSE(app, argc, argv);
    return Run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
