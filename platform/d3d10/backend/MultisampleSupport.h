// Which sample counts the driver gives each format the layer holds: asked of GL once per format
// and remembered, so CheckMultisampleQualityLevels and texture creation cost no GL queries after.
#pragma once

#include <array>
#include <cstdint>

#include <d3d10.h>

namespace platform {

class GlContext;
struct TextureFormat;

class MultisampleSupport {
 public:
  explicit MultisampleSupport(GlContext& context) : context_(context) {}

  // The quality levels of `count` samples of `format`: 1 when the layer can make such a
  // texture, 0 when not. The context is current; `count` is 1 to 32.
  UINT qualityLevels(DXGI_FORMAT format, UINT count);

 private:
  // Bit n - 1 stands for n samples.
  std::uint32_t askDriver(const TextureFormat& format) const;

  GlContext& context_;
  // Indexed by format; `asked` marks an entry filled in.
  static constexpr std::uint64_t asked = std::uint64_t{1} << 32;
  std::array<std::uint64_t, 128> counts_{};
};

}  // namespace platform
