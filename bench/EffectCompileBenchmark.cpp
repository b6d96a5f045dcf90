// Creating a large effect (tests' skinning.fx: 255 bone matrices, a tbuffer, eight
// techniques, stream output from a vertex shader) on a device under a private Xvfb: cold, with
// an empty shader cache, and warm, from the cache the cold creation wrote. The compile server
// runs as a program's main() starts it. Prints name=value lines; each figure is the median of
// the runs (--runs N, 5 by default). Only the layer's own cache is emptied between runs.
#include <d3d10.h>
#include <d3dx10.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Xvfb.h"
#include "d3dx10/shader/GlslangCompiler.h"

namespace {


double createMilliseconds(ID3D10Device* device, const wchar_t* path) {
  const auto start = std::chrono::steady_clock::now();
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  const HRESULT result = D3DX10CreateEffectFromFileW(path, nullptr, nullptr, "fx_4_0", 0, 0, device, nullptr,
                                                     nullptr, &effect, &errors, nullptr);
  const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (FAILED(result)) {
    std::fprintf(stderr, "the effect was not created: %s\n",
                 errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "no messages");
    std::exit(1);
  }
  if (errors != nullptr) errors->Release();
  effect->Release();
  return elapsed;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
  platform::GlslangCompiler::startServer();
  tavrin::test::Xvfb server;
  if (!server.start(640, 480)) {
    std::fprintf(stderr, "cannot start Xvfb: %s\n", server.error().c_str());
    return 1;
  }
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const std::filesystem::path cache = std::filesystem::temp_directory_path() / "tavrin-effect-compile-benchmark";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);

  ID3D10Device* device = nullptr;
  if (FAILED(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device))) {
    std::fprintf(stderr, "no device\n");
    return 1;
  }
  const std::wstring path = std::filesystem::path(TAVRIN_LARGE_EFFECT).wstring();
  std::vector<double> cold;
  std::vector<double> warm;
  for (int run = 0; run < runs; ++run) {
    std::filesystem::remove_all(cache / "tavrin");
    cold.push_back(createMilliseconds(device, path.c_str()));
    warm.push_back(createMilliseconds(device, path.c_str()));
  }
  std::filesystem::remove_all(cache);
  device->Release();
  std::printf("large_effect_cold_ms=%.1f\n", median(cold));
  std::printf("large_effect_warm_ms=%.1f\n", median(warm));
  std::printf("large_effect_warm_over_cold=%.3f\n", median(warm) / median(cold));
  return 0;
}
