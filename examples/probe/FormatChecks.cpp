// What CheckFormatSupport and CheckMultisampleQualityLevels say of formats every Direct3D 10
// device supports, each for the uses Direct3D 10 requires of it.
#include "Checks.h"

#include <cstdio>
#include <string>

namespace {

struct Required {
  const char* name;
  DXGI_FORMAT format;
  UINT support;
};

const Required requirements[] = {
    {"format_support_r8g8b8a8_unorm", DXGI_FORMAT_R8G8B8A8_UNORM,
     D3D10_FORMAT_SUPPORT_BUFFER | D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER | D3D10_FORMAT_SUPPORT_TEXTURE2D |
         D3D10_FORMAT_SUPPORT_TEXTURECUBE | D3D10_FORMAT_SUPPORT_SHADER_LOAD | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE |
         D3D10_FORMAT_SUPPORT_MIP | D3D10_FORMAT_SUPPORT_MIP_AUTOGEN | D3D10_FORMAT_SUPPORT_RENDER_TARGET |
         D3D10_FORMAT_SUPPORT_BLENDABLE | D3D10_FORMAT_SUPPORT_CPU_LOCKABLE | D3D10_FORMAT_SUPPORT_DISPLAY},
    {"format_support_r16g16b16a16_float", DXGI_FORMAT_R16G16B16A16_FLOAT,
     D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER | D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE |
         D3D10_FORMAT_SUPPORT_RENDER_TARGET | D3D10_FORMAT_SUPPORT_BLENDABLE},
    {"format_support_r32g32b32_float", DXGI_FORMAT_R32G32B32_FLOAT,
     D3D10_FORMAT_SUPPORT_BUFFER | D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER},
    {"format_support_r32_float", DXGI_FORMAT_R32_FLOAT,
     D3D10_FORMAT_SUPPORT_IA_VERTEX_BUFFER | D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_SHADER_LOAD |
         D3D10_FORMAT_SUPPORT_RENDER_TARGET},
    {"format_support_r16_uint", DXGI_FORMAT_R16_UINT, D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER},
    {"format_support_r32_uint", DXGI_FORMAT_R32_UINT, D3D10_FORMAT_SUPPORT_IA_INDEX_BUFFER},
    {"format_support_d24_unorm_s8_uint", DXGI_FORMAT_D24_UNORM_S8_UINT,
     D3D10_FORMAT_SUPPORT_TEXTURE2D | D3D10_FORMAT_SUPPORT_DEPTH_STENCIL},
    {"format_support_r24_unorm_x8_typeless", DXGI_FORMAT_R24_UNORM_X8_TYPELESS,
     D3D10_FORMAT_SUPPORT_SHADER_LOAD | D3D10_FORMAT_SUPPORT_SHADER_SAMPLE |
         D3D10_FORMAT_SUPPORT_SHADER_SAMPLE_COMPARISON},
};

std::string hex(UINT bits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", bits);
  return text;
}

std::string supports(ID3D10Device* device, const Required& required) {
  UINT support = 0;
  const HRESULT result = device->CheckFormatSupport(required.format, &support);
  if (FAILED(result)) return failedCall("CheckFormatSupport", result);
  const UINT missing = required.support & ~support;
  if (missing != 0) return "support " + hex(support) + " lacks " + hex(missing);
  return {};
}

std::string singleSampled(ID3D10Device* device) {
  UINT levels = 0;
  const HRESULT result = device->CheckMultisampleQualityLevels(DXGI_FORMAT_R8G8B8A8_UNORM, 1, &levels);
  if (FAILED(result)) return failedCall("CheckMultisampleQualityLevels", result);
  return levels >= 1 ? std::string() : "one sample has " + std::to_string(levels) + " quality levels";
}

}  // namespace

void checkFormatSupport(const Probe& probe) {
  for (const Required& required : requirements) probe.report.record(required.name, supports(probe.device, required));
  probe.report.record("multisample_quality_levels_one_sample", singleSampled(probe.device));
}
