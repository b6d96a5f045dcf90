// Creating a large effect (tests' skinning.fx: 255 bone matrices, a tbuffer, eight
// techniques, stream output from a vertex shader) on a device under a private Xvfb, each
// creation in a process of its own, as a program's start makes it: cold, the first start with
// an empty cache folder (the layer's shader cache and the driver's both empty), and warm, the
// second start over the folder the first one filled. The compile server runs as a program's
// main() starts it. Prints name=value lines; each figure is the median of the runs (--runs N,
// 5 by default).
#include <d3d10.h>
#include <d3dx10.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "Xvfb.h"
#include "d3dx10/shader/GlslangCompiler.h"

namespace {

constexpr const char* onceArgument = "--create-once";

// In the child: one device, one creation of the effect; prints its milliseconds.
int createOnce() {
  platform::GlslangCompiler::startServer();
  ID3D10Device* device = nullptr;
  if (FAILED(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device))) {
    std::fprintf(stderr, "no device\n");
    return 1;
  }
  const std::wstring path = std::filesystem::path(TAVRIN_LARGE_EFFECT).wstring();
  const auto start = std::chrono::steady_clock::now();
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  const HRESULT result = D3DX10CreateEffectFromFileW(path.c_str(), nullptr, nullptr, "fx_4_0", 0, 0, device, nullptr,
                                                     nullptr, &effect, &errors, nullptr);
  const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (FAILED(result)) {
    std::fprintf(stderr, "the effect was not created: %s\n",
                 errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "no messages");
    return 1;
  }
  std::printf("create_ms=%.3f\n", elapsed);
  if (errors != nullptr) errors->Release();
  effect->Release();
  device->Release();
  return 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One start of the child over `cache`; its milliseconds, or a negative number when it failed.
double start(const std::string& self, const std::string& display, const std::string& cache) {
  const tavrin::bench::ProcessRun run = tavrin::bench::runProcess(
      {self, onceArgument}, ".", {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"XDG_CACHE_HOME", cache}}, 120);
  if (!run.succeeded()) std::fprintf(stderr, "a creation failed: %s\n", run.errors.c_str());
  const auto figures = run.figures();
  const auto found = figures.find("create_ms");
  return run.succeeded() && found != figures.end() ? found->second : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == onceArgument) return createOnce();
  int runs = 5;
  if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
  tavrin::test::Xvfb server;
  if (!server.start(640, 480)) {
    std::fprintf(stderr, "cannot start Xvfb: %s\n", server.error().c_str());
    return 1;
  }
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  std::vector<double> cold;
  std::vector<double> warm;
  for (int run = 0; run < runs; ++run) {
    std::string folder = (std::filesystem::temp_directory_path() / "tavrin-effect-benchmark-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
    cold.push_back(start(self, server.display(), folder));
    warm.push_back(start(self, server.display(), folder));
    std::filesystem::remove_all(folder);
    if (cold.back() < 0 || warm.back() < 0) return 1;
  }
  std::printf("large_effect_cold_ms=%.1f\n", median(cold));
  std::printf("large_effect_warm_ms=%.1f\n", median(warm));
  std::printf("large_effect_warm_over_cold=%.3f\n", median(warm) / median(cold));
  return 0;
}
