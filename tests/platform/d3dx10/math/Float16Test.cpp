// Half floats: the conversions, rounding and limits, and the types built on them.
#include <d3dx10math.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "MathExpectations.h"

namespace {

std::uint16_t bitsOf(const D3DXFLOAT16& half) {
  std::uint16_t bits;
  std::memcpy(&bits, &half, sizeof(bits));
  return bits;
}

struct HalfCase {
  float value;
  std::uint16_t bits;
  float back;  // the value the half holds
};

class Float16Conversion : public testing::TestWithParam<HalfCase> {};

TEST_P(Float16Conversion, RoundsToTheNearestHalfAndBack) {
  const HalfCase& c = GetParam();
  D3DXFLOAT16 half;
  EXPECT_EQ(D3DXFloat32To16Array(&half, &c.value, 1), &half);
  EXPECT_EQ(bitsOf(half), c.bits);
  float back = 0;
  EXPECT_EQ(D3DXFloat16To32Array(&back, &half, 1), &back);
  if (std::isnan(c.back)) {
    EXPECT_TRUE(std::isnan(back));
  } else {
    EXPECT_EQ(back, c.back);
  }
}

const float infinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, Float16Conversion,
    testing::Values(HalfCase{0.0f, 0x0000, 0.0f}, HalfCase{-0.0f, 0x8000, -0.0f}, HalfCase{1.0f, 0x3c00, 1.0f},
                    HalfCase{-2.0f, 0xc000, -2.0f}, HalfCase{0.5f, 0x3800, 0.5f},
                    HalfCase{65504.0f, 0x7bff, 65504.0f},                            // D3DX_16F_MAX
                    HalfCase{6.1035156e-5f, 0x0400, 6.1035156e-5f},                  // D3DX_16F_MIN
                    HalfCase{5.9604645e-8f, 0x0001, 5.9604645e-8f},                  // smallest subnormal
                    HalfCase{1.0f + 1.0f / 2048.0f, 0x3c00, 1.0f},                   // tie to even, down
                    HalfCase{1.0f + 3.0f / 2048.0f, 0x3c02, 1.0f + 2.0f / 1024.0f},  // tie to even, up
                    HalfCase{1.0f + 1.5f / 2048.0f, 0x3c01, 1.0f + 1.0f / 1024.0f},  // above the tie
                    HalfCase{1e6f, 0x7c00, infinity}, HalfCase{-infinity, 0xfc00, -infinity},
                    HalfCase{1e-9f, 0x0000, 0.0f},
                    HalfCase{std::numeric_limits<float>::quiet_NaN(), 0x7e00,
                             std::numeric_limits<float>::quiet_NaN()}));

TEST(Float16, ArraysAndTypes) {
  const float values[4] = {1.0f, -0.25f, 3.0f, 100.0f};
  D3DXFLOAT16 halves[4];
  D3DXFloat32To16Array(halves, values, 4);
  float back[4];
  D3DXFloat16To32Array(back, halves, 4);
  expectFloatsNear(back, values, 4);

  D3DXFLOAT16 single(0.5f);
  EXPECT_EQ(bitsOf(single), 0x3800);
  EXPECT_EQ(static_cast<FLOAT>(single), 0.5f);
  EXPECT_TRUE(single == D3DXFLOAT16(0.5f));
  EXPECT_TRUE(single != D3DXFLOAT16(0.25f));

  const D3DXVECTOR4_16F wide(values);
  EXPECT_TRUE(wide == D3DXVECTOR4_16F(halves));
  EXPECT_TRUE(D3DXVECTOR4(halves) == D3DXVECTOR4(values));
  const D3DXVECTOR3_16F three(D3DXVECTOR3(1.0f, -0.25f, 3.0f));
  EXPECT_TRUE(D3DXVECTOR4_16F(three, halves[3]) == wide);
  EXPECT_TRUE(D3DXVECTOR3(halves) == D3DXVECTOR3(1.0f, -0.25f, 3.0f));
  EXPECT_TRUE(D3DXVECTOR2_16F(halves[0], halves[1]) == D3DXVECTOR2_16F(values));
  EXPECT_TRUE(D3DXVECTOR2_16F(halves) != D3DXVECTOR2_16F(halves + 1));
  EXPECT_TRUE(D3DXVECTOR2(halves) == D3DXVECTOR2(1.0f, -0.25f));
  const D3DXFLOAT16* components = wide;
  EXPECT_EQ(bitsOf(components[3]), bitsOf(halves[3]));
  EXPECT_TRUE(D3DXQUATERNION(halves) == D3DXQUATERNION(values));
  EXPECT_TRUE(D3DXPLANE(halves) == D3DXPLANE(values));
  EXPECT_TRUE(D3DXCOLOR(halves) == D3DXCOLOR(values));

  D3DXFLOAT16 sixteen[16];
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  D3DXFloat32To16Array(sixteen, identity, 16);
  const D3DXMATRIX matrix(sixteen);
  EXPECT_TRUE(D3DXMatrixIsIdentity(&matrix));
  static_assert(sizeof(D3DXFLOAT16) == 2 && sizeof(D3DXVECTOR3_16F) == 6 && sizeof(D3DXVECTOR4_16F) == 8);
}

}  // namespace
