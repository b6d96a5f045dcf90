// The program's own code against a lean raw SDL2 + OpenGL 3.3 program doing the same work,
// one after the other on a private 1920x1080 Xvfb, with the same llvmpipe thread count:
// start-up, frame time, frame rate, peak memory, heap allocations and driver calls per
// steady frame, and their ratios; the same again for a picture that moves one pixel a frame
// ("moving_"). Then the program as it ships (sync interval 1): its frame rate against the
// output's refresh rate and its CPU time, and its CPU time against the raw program's showing
// the same still picture at the same rate ("still_"). Start-up is also taken cold and warm
// ("startup_cold_", "startup_warm_"): a first start with every cache empty, and a second over
// the caches it filled. Prints name=value lines.
//
// Usage: frame_comparison [--frames N] [--runs N] [--threads N]
// Each figure is the median over the runs. Exits 1 when the display or a program fails.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "FrameRecorder.h"
#include "ProcessRun.h"
#include "StillScene.h"
#include "Xvfb.h"

namespace {

constexpr int width = 1920;
constexpr int height = 1080;
constexpr int timeoutSeconds = 300;

using Figures = std::map<std::string, double>;

struct Options {
  int frames = 600;
  int runs = 5;
  int threads = static_cast<int>(std::thread::hardware_concurrency());
};

bool parse(int argc, char** argv, Options& options) {
  for (int index = 1; index + 1 < argc; index += 2) {
    const int value = std::atoi(argv[index + 1]);
    if (std::strcmp(argv[index], "--frames") == 0 && value >= 2) {
      options.frames = value;
    } else if (std::strcmp(argv[index], "--runs") == 0 && value >= 1) {
      options.runs = value;
    } else if (std::strcmp(argv[index], "--threads") == 0 && value >= 0) {
      options.threads = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

struct Subject {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<Figures> runs;
};

// One run of a program; false (having said why) when it failed or printed no figures.
bool measure(Subject& subject, const std::map<std::string, std::string>& environment) {
  const tavrin::bench::ProcessRun run = tavrin::bench::runProcess(subject.arguments, TAVRIN_PROGRAM_DIRECTORY,
                                                                  environment, timeoutSeconds);
  Figures figures = run.figures();
  if (!run.succeeded() || figures.count("frame_ms_median") == 0) {
    std::fprintf(stderr, "%s failed (%s %d)%s%s\n", subject.name, run.timedOut ? "timed out," : "exit code",
                 run.exitCode, run.errors.empty() ? "" : ":\n", run.errors.c_str());
    return false;
  }
  figures["peak_rss_mb"] = run.peakRssMb;
  subject.runs.push_back(figures);
  return true;
}

double median(const Subject& subject, const std::string& name) {
  std::vector<double> values;
  for (const Figures& figures : subject.runs) {
    const auto found = figures.find(name);
    if (found != figures.end()) values.push_back(found->second);
  }
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

const char* const reported[] = {"startup_ms", "frame_ms_median", "fps", "peak_rss_mb", "cpu_ms_per_frame",
                                "heap_allocations_per_frame", "cxx_allocations_per_frame", "gl_calls_per_frame"};

double ratio(const Subject& program, const Subject& raw, const char* name) {
  const double base = median(raw, name);
  return base > 0.0 ? median(program, name) / base : 0.0;
}

// Both programs `runs` times; the order swaps from run to run, so a drift in the machine's load
// favours neither.
bool compare(Subject& raw, Subject& program, const std::map<std::string, std::string>& environment, int runs) {
  for (int run = 0; run < runs; ++run) {
    Subject& first = run % 2 == 0 ? raw : program;
    Subject& second = run % 2 == 0 ? program : raw;
    if (!measure(first, environment) || !measure(second, environment)) return false;
  }
  return true;
}

// The subjects' figures under their names, then the ratios under `prefix`.
void print(const Subject& raw, const Subject& program, const std::string& prefix) {
  for (const Subject* subject : {&raw, &program}) {
    for (const char* name : reported) std::printf("%s_%s=%.4g\n", subject->name, name, median(*subject, name));
  }
  std::printf("%sframe_ratio=%.3f\n", prefix.c_str(), ratio(program, raw, "frame_ms_median"));
  std::printf("%scpu_ratio=%.3f\n", prefix.c_str(), ratio(program, raw, "cpu_ms_per_frame"));
  std::printf("%sstartup_ratio=%.3f\n", prefix.c_str(), ratio(program, raw, "startup_ms"));
  std::printf("%smemory_ratio=%.3f\n", prefix.c_str(), ratio(program, raw, "peak_rss_mb"));
  std::printf("%sgl_calls_over_raw=%+.0f\n", prefix.c_str(),
              median(program, "gl_calls_per_frame") - median(raw, "gl_calls_per_frame"));
}

// A new empty folder for XDG_CACHE_HOME, where the layer's shader cache and the GL driver's
// live; empty when none can be made.
std::string emptyCacheFolder() {
  std::string folder = "/tmp/tavrin-frame-comparison-XXXXXX";
  return mkdtemp(folder.data()) != nullptr ? folder : std::string();
}

// A first start over an empty cache folder, then a second over what the first left there.
bool startTwice(Subject& cold, Subject& warm, std::map<std::string, std::string> environment) {
  const std::string folder = emptyCacheFolder();
  if (folder.empty()) return false;
  environment["XDG_CACHE_HOME"] = folder;
  const bool measured = measure(cold, environment) && measure(warm, environment);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return measured;
}

// Start-up from the program's exec to its first present, cold (a first start, every cache
// empty) and warm (a second start over the caches the first filled), for both programs, each
// with cache folders of its own; the order swaps from run to run.
bool startUps(const Subject& raw, const Subject& program, std::map<std::string, std::string> environment, int runs) {
  Subject coldRaw{"cold_raw", raw.arguments, {}}, warmRaw{"warm_raw", raw.arguments, {}};
  Subject coldProgram{"cold_tavrin", program.arguments, {}}, warmProgram{"warm_tavrin", program.arguments, {}};
  environment[tavrin::bench::frameCountVariable] = "2";
  for (int run = 0; run < runs; ++run) {
    const bool rawFirst = run % 2 == 0;
    if (!startTwice(rawFirst ? coldRaw : coldProgram, rawFirst ? warmRaw : warmProgram, environment) ||
        !startTwice(rawFirst ? coldProgram : coldRaw, rawFirst ? warmProgram : warmRaw, environment)) {
      return false;
    }
  }
  for (const Subject* subject : {&coldRaw, &coldProgram, &warmRaw, &warmProgram}) {
    std::printf("startup_%s_ms=%.4g\n", subject->name, median(*subject, "startup_ms"));
  }
  std::printf("startup_cold_ratio=%.3f\n", ratio(coldProgram, coldRaw, "startup_ms"));
  std::printf("startup_warm_ratio=%.3f\n", ratio(warmProgram, warmRaw, "startup_ms"));
  return true;
}

// Other work on the machine slows both programs, unevenly: the figures say what they ran beside.
double loadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0.0;
  file >> load;
  return load;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: frame_comparison [--frames N] [--runs N] [--threads N]\n");
    return 2;
  }
  tavrin::test::Xvfb server;
  if (!server.start(width, height)) {
    std::fprintf(stderr, "frame_comparison: cannot start Xvfb: %s\n", server.error().c_str());
    return 1;
  }
  std::map<std::string, std::string> environment = {
      {"DISPLAY", server.display()},
      {"SDL_VIDEODRIVER", "x11"},
      {"LP_NUM_THREADS", std::to_string(options.threads)},
      {tavrin::bench::frameCountVariable, std::to_string(options.frames)},
  };
  unsetenv("WAYLAND_DISPLAY");
  // The other scenes start over a cache folder of their own, warm from their second start on.
  const std::string cache = emptyCacheFolder();
  if (cache.empty()) return 1;
  environment["XDG_CACHE_HOME"] = cache;

  Subject raw{"raw", {TAVRIN_RAW_GL_PROGRAM, TAVRIN_IMAGE_FILE}, {}};
  Subject program{"tavrin", {TAVRIN_PROGRAM_NO_VSYNC}, {}};
  if (!compare(raw, program, environment, options.runs)) return 1;
  std::printf("resolution=%dx%d\nlp_num_threads=%d\nframes=%d\nruns=%d\nload_average=%.2f\n", width, height,
              options.threads, options.frames, options.runs, loadAverage());
  print(raw, program, "");
  if (!startUps(raw, program, environment, options.runs)) return 1;

  Subject movingRaw{"moving_raw", {TAVRIN_RAW_GL_PROGRAM, TAVRIN_IMAGE_FILE, "--move"}, {}};
  Subject movingProgram{"moving_tavrin", {TAVRIN_PROGRAM_MOVING}, {}};
  if (!compare(movingRaw, movingProgram, environment, options.runs)) return 1;
  print(movingRaw, movingProgram, "moving_");

  // As shipped: presents wait for the output's refresh.
  Subject paced{"vsync_tavrin", {TAVRIN_PROGRAM_VSYNC}, {}};
  environment[tavrin::bench::frameCountVariable] = std::to_string(std::min(options.frames, 300));
  if (!measure(paced, environment)) return 1;
  const double refresh = median(paced, "output_refresh_hz");
  std::printf("vsync_output_refresh_hz=%.4g\n", refresh);
  std::printf("vsync_tavrin_fps=%.4g\n", median(paced, "fps"));
  std::printf("vsync_tavrin_fps_over_refresh=%.4f\n", refresh > 0.0 ? median(paced, "fps") / refresh : 0.0);
  std::printf("vsync_tavrin_cpu_ms_per_frame=%.4g\n", median(paced, "cpu_ms_per_frame"));
  std::printf("vsync_tavrin_cpu_percent_of_one_core=%.4g\n", median(paced, "cpu_percent_of_one_core"));
  // The same frames drawn by the raw program, at the refresh rate: what the work itself costs.
  std::printf("vsync_raw_work_cpu_percent_of_one_core=%.4g\n", median(raw, "cpu_ms_per_frame") * refresh / 10.0);

  environment.erase(tavrin::bench::frameCountVariable);
  const tavrin::bench::StillScene still{{TAVRIN_PROGRAM_VSYNC},
                                        {TAVRIN_RAW_GL_PROGRAM, TAVRIN_IMAGE_FILE, "--vsync"},
                                        TAVRIN_PROGRAM_DIRECTORY,
                                        environment,
                                        options.runs};
  const bool stillRan = tavrin::bench::runStillScene(still);
  std::error_code ignored;
  std::filesystem::remove_all(cache, ignored);
  return stillRan ? 0 : 1;
}
