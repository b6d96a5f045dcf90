// Geometry shaders written as real effects write them, each form in an effect of its own in
// data/, made on the device, drawn and read back: the output stream handed to helper functions
// (a TriangleStream drawn, a PointStream streamed out), the input array written to and appended,
// an array member with a semantic carried element by element through every stage, and helper
// functions that take the whole input array.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectDevice.h"
#include "EffectSources.h"

namespace effects::test {
namespace {

struct Probe {
  int x, y;
  std::array<int, 3> rgb;
  int tolerance;
};

struct GeometryForm {
  const char* name;
  const char* file;
  std::vector<std::string> techniques;  // all of the effect's, in order
  const char* technique;                // the one drawn
  const char* pass;
  std::vector<Probe> probes;
};

class GeometryForms : public EffectDeviceTest, public ::testing::WithParamInterface<GeometryForm> {};

std::vector<std::string> techniqueNames(ID3D10Effect* effect) {
  D3D10_EFFECT_DESC desc{};
  EXPECT_EQ(effect->GetDesc(&desc), S_OK);
  std::vector<std::string> names;
  for (UINT t = 0; t < desc.Techniques; ++t) {
    D3D10_TECHNIQUE_DESC technique{};
    EXPECT_EQ(effect->GetTechniqueByIndex(t)->GetDesc(&technique), S_OK);
    names.push_back(technique.Name);
  }
  return names;
}

TEST_P(GeometryForms, ReportTheirTechniquesAndDrawWhatTheyShould) {
  const GeometryForm& form = GetParam();
  ID3D10Effect* effect = load(dataPath(form.file));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(techniqueNames(effect), form.techniques);
  ID3D10EffectPass* pass = effect->GetTechniqueByName(form.technique)->GetPassByIndex(0);
  D3D10_PASS_DESC desc{};
  ASSERT_EQ(pass->GetDesc(&desc), S_OK);
  EXPECT_STREQ(desc.Name, form.pass);
  clearTarget();
  draw(pass, rectangle(-1, 1, 1, -1, 0.5f));
  for (const Probe& probe : form.probes) {
    const std::array<std::uint8_t, 4> found = pixel(probe.x, probe.y);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(found[c], probe.rgb[c], probe.tolerance) << "pixel " << probe.x << "," << probe.y << " channel " << c;
    }
  }
  effect->Release();
}

const std::vector<std::string> streamTechniques = {"Sparks", "Smoke", "Corners"};

INSTANTIATE_TEST_SUITE_P(
    Effects, GeometryForms,
    ::testing::Values(
        GeometryForm{"stream through helpers", "gs_stream_helpers.fx", streamTechniques, "Sparks", "Expand",
                     {{32, 32, {255, 0, 0}, 0}}},
        GeometryForm{"stream through other helpers", "gs_stream_helpers.fx", streamTechniques, "Smoke", "Expand",
                     {{32, 32, {0, 0, 255}, 0}}},
        // Each triangle's first, second and third corners are red, green and blue; the rectangle's
        // triangles are (top left, bottom right, bottom left) and (top left, top right, bottom right).
        GeometryForm{"writes to the input array",
                     "gs_input_writes.fx",
                     {"Wireframe"},
                     "Wireframe",
                     "Mark",
                     {{1, 4, {255, 0, 0}, 24}, {62, 1, {0, 255, 0}, 24}, {1, 62, {0, 0, 255}, 24}}},
        // normals[k] is (k/8, 0.5, 1 - k/8); the geometry shader reverses them and the pixel shader
        // shows normals[0].x, normals[2].y and normals[5].z.
        GeometryForm{"array member through a geometry shader",
                     "gs_array_members.fx",
                     {"Reversed", "Direct"},
                     "Reversed",
                     "P0",
                     {{32, 40, {159, 128, 255}, 1}}},
        GeometryForm{"array member without a geometry shader",
                     "gs_array_members.fx",
                     {"Reversed", "Direct"},
                     "Direct",
                     "P0",
                     {{32, 40, {0, 128, 96}, 1}}},
        // Each triangle shrunk halfway to its centre: the first triangle's centre is green, its
        // bottom-left corner left clear.
        GeometryForm{"helpers taking the input array",
                     "gs_input_helpers.fx",
                     {"Shrinking"},
                     "Shrinking",
                     "Shrink",
                     {{21, 42, {0, 255, 0}, 0}, {1, 62, {0, 0, 0}, 0}}}),
    tavrin::test::caseName<GeometryForm>);

class GeometryStreamOut : public EffectDeviceTest {};

// The Corners pass streams out each triangle's second corner scaled by its size (u + 1):
// the rectangle's bottom-right and top-right corners, both at u = 1.
TEST_F(GeometryStreamOut, APointStreamHandedToAHelperStreamsOutItsPoints) {
  ID3D10Effect* effect = load(dataPath("gs_stream_helpers.fx"));
  ASSERT_NE(effect, nullptr);
  constexpr UINT bytes = 8 * sizeof(float);
  const D3D10_BUFFER_DESC outDesc{bytes, D3D10_USAGE_DEFAULT, D3D10_BIND_STREAM_OUTPUT | D3D10_BIND_VERTEX_BUFFER, 0,
                                  0};
  const D3D10_BUFFER_DESC stagingDesc{bytes, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
  ID3D10Buffer* output = nullptr;
  ID3D10Buffer* staging = nullptr;
  ASSERT_EQ(device_->CreateBuffer(&outDesc, nullptr, &output), S_OK);
  ASSERT_EQ(device_->CreateBuffer(&stagingDesc, nullptr, &staging), S_OK);
  const UINT offset = 0;
  device_->SOSetTargets(1, &output, &offset);
  draw(effect->GetTechniqueByName("Corners")->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  device_->SOSetTargets(0, nullptr, nullptr);
  device_->CopyResource(staging, output);
  void* mapped = nullptr;
  ASSERT_EQ(staging->Map(D3D10_MAP_READ, 0, &mapped), S_OK);
  std::array<float, 8> points{};
  std::memcpy(points.data(), mapped, bytes);
  staging->Unmap();
  EXPECT_EQ(points, (std::array<float, 8>{2, -2, 0, 1, 2, 2, 0, 1}));
  staging->Release();
  output->Release();
  effect->Release();
}

}  // namespace
}  // namespace effects::test
