#include "dxgi/DisplayFormats.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

const DXGI_FORMAT displayFormats[] = {
    DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, DXGI_FORMAT_B8G8R8A8_UNORM,
    DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, DXGI_FORMAT_R10G10B10A2_UNORM, DXGI_FORMAT_R16G16B16A16_FLOAT,
};

}  // namespace

bool isDisplayFormat(DXGI_FORMAT format) {
  return std::find(std::begin(displayFormats), std::end(displayFormats), format) != std::end(displayFormats);
}

}  // namespace platform
