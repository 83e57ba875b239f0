// zibble-autoplay: has the scripted player play the game, and says whether it got to the end.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <limits>
#include <span>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include "support/album.h"
#include "support/frame_meter.h"
#include "support/playthrough.h"

namespace support {
namespace {

constexpr const char* usage = R"(Usage: zibble-autoplay [OPTION]...
  --device NAME    tablet (the default), phone or phone-low
  --stage N        finish only this stage, from a save file; the default is the whole story
  --seed N         the game's clock and the noise
  --runs N         that many runs, with consecutive seeds
  --noise SECONDS  that much random input in each step of a stage
  --shots DIR      write a PNG of each screen and mission
  --draw           draw every frame in a window, flat out, and print how long frames take
)";

constexpr double framesPerSecond = 60;

struct Options {
  Script script;
  int runs = 1;
  std::optional<std::filesystem::path> shots;
  bool draw = false;
};

// Takes the whole text or nothing. For "5s" from_chars reads 5, but end then falls short of the
// end of the text, and that is refused just as an empty text, an overflow or a number outside
// least to most is.
int numberIn(std::string_view text, int least, int most = std::numeric_limits<int>::max()) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < least || number > most) {
    throw std::invalid_argument("Not a possible number: " + std::string(text));
  }
  return number;
}

desktop::Device deviceNamed(std::string_view name) {
  const auto* found = std::ranges::find(desktop::devices, name, &desktop::Device::name);
  if (found == desktop::devices.end()) {
    throw std::invalid_argument("No such device: " + std::string(name));
  }
  return *found;
}

Options parse(std::span<char*> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string option = *next++;
    // Moves the loop's own iterator on, so it must be called once for an option that has a value
    // and not at all for the others. Whatever comes next is taken, even another option: in
    // "--stage --seed 4" the stage is "--seed", which numberIn refuses.
    const auto value = [&]() -> std::string_view {
      if (next == arguments.end()) throw std::invalid_argument(option + " needs a value");
      return *next++;
    };
    if (option == "--device") {
      options.script.device = deviceNamed(value());
    } else if (option == "--stage") {
      options.script.stage = numberIn(value(), zibble::firstStage, zibble::lastStage);
    } else if (option == "--seed") {
      options.script.seed = numberIn(value(), 0);
    } else if (option == "--runs") {
      options.runs = numberIn(value(), 1);
    } else if (option == "--noise") {
      options.script.noiseSeconds = numberIn(value(), 0, 100000);
    } else if (option == "--shots") {
      options.shots = value();
    } else if (option == "--draw") {
      options.draw = true;
    } else {
      throw std::invalid_argument("No such option: " + option);
    }
  }
  // A picture belongs to the renderer that drew it first.
  if (options.shots && options.draw) throw std::invalid_argument("Choose --shots or --draw");
  return options;
}

// Global because a signal handler is given nothing but the signal's number. Null between runs,
// when a failure is reported at frame 0.
const Playthrough* currentRun = nullptr;
long currentSeed = 0;

// Allocates nothing, since it also serves a run that has crashed.
void reportFailure(const char* reason) {
  using namespace zibble;
  std::array<char, 512> line{};
  // The reason is cut at 300 characters, which leaves the rest of the line room enough in the 512.
  // So length, which would otherwise count characters that didn't fit, stays within the array for
  // the write below.
  const int length = std::snprintf(
      line.data(), line.size(),
      "seed %ld failed in stage %d, step %d, mission %d, mode %d%s, at frame %ld: %.300s\n",
      currentSeed, gl_iGame_Stage, static_cast<int>(gl_iScene_Step), gl_iMission,
      static_cast<int>(gl_iBgScroll_Mode), gl_isEarthquake ? ", in an earthquake" : "",
      currentRun ? currentRun->frames() : 0, reason);
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, line.data(), length);
}

// Lets a crash name its seed and place before the process dies. The default action is put back
// before the signal is raised again, so the process still ends by that signal and whoever started
// it can tell.
void reportCrashes() {
  const auto onSignal = [](int signal) {
    reportFailure("crashed");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  };
  std::signal(SIGABRT, onSignal);
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_set_death_callback([] { reportFailure("stopped by a sanitizer"); });
#else
  // With the address sanitizer these are left to it, and its death callback makes the report
  // instead.
  for (const int signal : {SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, onSignal);
#endif
}

// frames counts failed runs as well, up to where they stopped; finished doesn't.
struct Tally {
  int finished = 0;
  long frames = 0;
};

// Plays one seed. An exception from the play is reported and goes no further, so that the next
// seeds still get their turn.
void playOnce(const Script& script, const Options& options, FrameMeter* meter, Tally& tally) {
  currentSeed = script.seed;
  Playthrough run(script);
  HeadlessHost& host = run.host();
  std::optional<Album> album;
  if (options.shots) {
    // Several runs get a directory each: --shots out --seed 5 --runs 3 writes to out/5, out/6 and
    // out/7.
    album.emplace(options.runs == 1 ? *options.shots
                                    : *options.shots / std::to_string(script.seed));
    host.afterFrame.emplace_back([&] { album->look(host); });
  }
  if (meter) meter->watch(host);

  currentRun = &run;
  try {
    run.play();
    if (meter) requireNoneMissing(meter->unusableAssets());
    // Reached only if neither the play nor the check for missing assets has thrown.
    ++tally.finished;
  } catch (const std::exception& failure) {
    reportFailure(failure.what());
    if (album) album->take(host, "failure");
  }
  currentRun = nullptr;
  tally.frames += run.frames();
}

// Linux gives ru_maxrss in kilobytes.
double peakMegabytes() {
  rusage resources{};
  getrusage(RUSAGE_SELF, &resources);
  return static_cast<double>(resources.ru_maxrss) / 1024;
}

// What the process holds now: after many runs, it shows whether anything stays that should have
// gone.
double residentMegabytes() {
  // statm counts in pages, and its second number is the resident ones: 5120 pages of 4096 bytes
  // make 20 MB. If it can't be read, the result is 0.
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

bool playAll(const Options& options) {
  reportCrashes();
  const auto meter = options.draw ? std::make_unique<FrameMeter>(options.script.device) : nullptr;
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  Script script = options.script;
  for (int run = 0; run < options.runs; ++run, ++script.seed) {
    playOnce(script, options, meter.get(), tally);
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  if (meter) meter->printFigures();
  std::printf("peak memory %.1f MB, %.1f MB at the end\n", peakMegabytes(), residentMegabytes());
  // Game time over time taken: 36000 frames are 600 seconds of play, so 10 seconds of work print
  // as 60 times.
  std::printf("finished %d of %d, %ld frames, %.0f times real time\n", tally.finished, options.runs,
              tally.frames, static_cast<double>(tally.frames) / framesPerSecond / taken.count());
  return tally.finished == options.runs;
}

}  // namespace
}  // namespace support

// Exits with 0 if every run finished, 1 if one failed or something else went wrong, and 2 for a
// mistake in the arguments. invalid_argument must be caught first, since the handler for
// std::exception would take it too.
int main(int argc, char** argv) {
  try {
    return support::playAll(support::parse(std::span(argv, argc).subspan(1))) ? 0 : 1;
  } catch (const std::invalid_argument& mistake) {
    std::fprintf(stderr, "%s\n%s", mistake.what(), support::usage);
    return 2;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
