// D3DXVec2/3/4 functions against hand-computed values and their documented formulas.
#include <d3d10.h>
#include <d3dx10math.h>

#include <cmath>
#include <cstring>
#include <string>

#include "MathExpectations.h"

namespace {

TEST(VectorFunctions, DotCrossAndLength) {
  const D3DXVECTOR3 a(1.0f, 2.0f, 3.0f);
  const D3DXVECTOR3 b(4.0f, -5.0f, 6.0f);
  EXPECT_FLOAT_EQ(D3DXVec3Dot(&a, &b), 12.0f);
  EXPECT_FLOAT_EQ(D3DXVec3Length(&b), std::sqrt(77.0f));

  D3DXVECTOR3 cross;
  EXPECT_EQ(D3DXVec3Cross(&cross, &a, &b), &cross);
  expectVectorNear(cross, D3DXVECTOR3(27.0f, 6.0f, -13.0f));

  // Left-handed basis: x cross y is z.
  const D3DXVECTOR3 x(1.0f, 0.0f, 0.0f), y(0.0f, 1.0f, 0.0f);
  expectVectorNear(*D3DXVec3Cross(&cross, &x, &y), D3DXVECTOR3(0.0f, 0.0f, 1.0f));

  // The output may be one of the inputs.
  D3DXVECTOR3 inPlace = a;
  D3DXVec3Cross(&inPlace, &inPlace, &b);
  expectVectorNear(inPlace, D3DXVECTOR3(27.0f, 6.0f, -13.0f));
}

TEST(VectorFunctions, NormalizeGivesUnitLengthAndZeroStaysZero) {
  D3DXVECTOR3 vector(3.0f, 0.0f, -4.0f);
  EXPECT_EQ(D3DXVec3Normalize(&vector, &vector), &vector);
  expectVectorNear(vector, D3DXVECTOR3(0.6f, 0.0f, -0.8f));

  const D3DXVECTOR3 zero(0.0f, 0.0f, 0.0f);
  D3DXVECTOR3 normalized(9.0f, 9.0f, 9.0f);
  D3DXVec3Normalize(&normalized, &zero);
  EXPECT_TRUE(normalized == zero);
}

TEST(VectorFunctions, TransformCoordMultipliesTheRowVectorAndDividesByW) {
  // Rows: scale x by 2, translate by (1, 2, 3), and w picks up z.
  const D3DXMATRIX matrix(2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 2, 3, 1);
  const D3DXVECTOR3 point(1.0f, 2.0f, 3.0f);
  D3DXVECTOR3 result;
  EXPECT_EQ(D3DXVec3TransformCoord(&result, &point, &matrix), &result);
  // (1, 2, 3, 1) * matrix = (3, 4, 6, 4), divided by w = 4.
  expectVectorNear(result, D3DXVECTOR3(0.75f, 1.0f, 1.5f));

  D3DXVECTOR3 inPlace = point;
  D3DXVec3TransformCoord(&inPlace, &inPlace, &matrix);
  expectVectorNear(inPlace, D3DXVECTOR3(0.75f, 1.0f, 1.5f));
}

// The curves are the same formula at every size: each size is run on the same numbers, with
// its first components those of the 4D case.
template <class Vector>
class VectorCurves : public testing::Test {};
using VectorSizes = testing::Types<D3DXVECTOR2, D3DXVECTOR3, D3DXVECTOR4>;
// Named by size, which also gives the macro's optional name generator, as clang's pedantic mode wants.
class SizeNames {
 public:
  template <class Vector>
  static std::string GetName(int) {
    return std::to_string(sizeof(Vector) / sizeof(FLOAT)) + "D";
  }
};
TYPED_TEST_SUITE(VectorCurves, VectorSizes, SizeNames);

template <class Vector>
Vector make(float x, float y, float z, float w) {
  const float values[4] = {x, y, z, w};
  return Vector(values);
}

D3DXVECTOR2* hermite(D3DXVECTOR2* o, const D3DXVECTOR2* a, const D3DXVECTOR2* b, const D3DXVECTOR2* c,
                     const D3DXVECTOR2* d, float s) {
  return D3DXVec2Hermite(o, a, b, c, d, s);
}
D3DXVECTOR3* hermite(D3DXVECTOR3* o, const D3DXVECTOR3* a, const D3DXVECTOR3* b, const D3DXVECTOR3* c,
                     const D3DXVECTOR3* d, float s) {
  return D3DXVec3Hermite(o, a, b, c, d, s);
}
D3DXVECTOR4* hermite(D3DXVECTOR4* o, const D3DXVECTOR4* a, const D3DXVECTOR4* b, const D3DXVECTOR4* c,
                     const D3DXVECTOR4* d, float s) {
  return D3DXVec4Hermite(o, a, b, c, d, s);
}
D3DXVECTOR2* catmullRom(D3DXVECTOR2* o, const D3DXVECTOR2* a, const D3DXVECTOR2* b, const D3DXVECTOR2* c,
                        const D3DXVECTOR2* d, float s) {
  return D3DXVec2CatmullRom(o, a, b, c, d, s);
}
D3DXVECTOR3* catmullRom(D3DXVECTOR3* o, const D3DXVECTOR3* a, const D3DXVECTOR3* b, const D3DXVECTOR3* c,
                        const D3DXVECTOR3* d, float s) {
  return D3DXVec3CatmullRom(o, a, b, c, d, s);
}
D3DXVECTOR4* catmullRom(D3DXVECTOR4* o, const D3DXVECTOR4* a, const D3DXVECTOR4* b, const D3DXVECTOR4* c,
                        const D3DXVECTOR4* d, float s) {
  return D3DXVec4CatmullRom(o, a, b, c, d, s);
}
D3DXVECTOR2* baryCentric(D3DXVECTOR2* o, const D3DXVECTOR2* a, const D3DXVECTOR2* b, const D3DXVECTOR2* c, float f,
                         float g) {
  return D3DXVec2BaryCentric(o, a, b, c, f, g);
}
D3DXVECTOR3* baryCentric(D3DXVECTOR3* o, const D3DXVECTOR3* a, const D3DXVECTOR3* b, const D3DXVECTOR3* c, float f,
                         float g) {
  return D3DXVec3BaryCentric(o, a, b, c, f, g);
}
D3DXVECTOR4* baryCentric(D3DXVECTOR4* o, const D3DXVECTOR4* a, const D3DXVECTOR4* b, const D3DXVECTOR4* c, float f,
                         float g) {
  return D3DXVec4BaryCentric(o, a, b, c, f, g);
}
D3DXVECTOR2* lerp(D3DXVECTOR2* o, const D3DXVECTOR2* a, const D3DXVECTOR2* b, float s) {
  return D3DXVec2Lerp(o, a, b, s);
}
D3DXVECTOR3* lerp(D3DXVECTOR3* o, const D3DXVECTOR3* a, const D3DXVECTOR3* b, float s) {
  return D3DXVec3Lerp(o, a, b, s);
}
D3DXVECTOR4* lerp(D3DXVECTOR4* o, const D3DXVECTOR4* a, const D3DXVECTOR4* b, float s) {
  return D3DXVec4Lerp(o, a, b, s);
}
D3DXVECTOR2* minimize(D3DXVECTOR2* o, const D3DXVECTOR2* a, const D3DXVECTOR2* b) { return D3DXVec2Minimize(o, a, b); }
D3DXVECTOR3* minimize(D3DXVECTOR3* o, const D3DXVECTOR3* a, const D3DXVECTOR3* b) { return D3DXVec3Minimize(o, a, b); }
D3DXVECTOR4* minimize(D3DXVECTOR4* o, const D3DXVECTOR4* a, const D3DXVECTOR4* b) { return D3DXVec4Minimize(o, a, b); }
D3DXVECTOR2* maximize(D3DXVECTOR2* o, const D3DXVECTOR2* a, const D3DXVECTOR2* b) { return D3DXVec2Maximize(o, a, b); }
D3DXVECTOR3* maximize(D3DXVECTOR3* o, const D3DXVECTOR3* a, const D3DXVECTOR3* b) { return D3DXVec3Maximize(o, a, b); }
D3DXVECTOR4* maximize(D3DXVECTOR4* o, const D3DXVECTOR4* a, const D3DXVECTOR4* b) { return D3DXVec4Maximize(o, a, b); }

TYPED_TEST(VectorCurves, FollowTheirFormulas) {
  using V = TypeParam;
  const V v0 = make<V>(1, -2, 3, 0.5f), v1 = make<V>(4, 0, -1, 2), v2 = make<V>(-3, 5, 2, 1), v3 = make<V>(0, 1, 1, -4);
  const float s = 0.3f, s2 = s * s, s3 = s2 * s;
  V out;
  EXPECT_EQ(hermite(&out, &v0, &v1, &v2, &v3, s), &out);
  expectNear(out, v0 * (2 * s3 - 3 * s2 + 1) + v1 * (s3 - 2 * s2 + s) + v2 * (-2 * s3 + 3 * s2) + v3 * (s3 - s2));
  catmullRom(&out, &v0, &v1, &v2, &v3, s);
  expectNear(out,
             (v1 * 2 + (v2 - v0) * s + (v0 * 2 - v1 * 5 + v2 * 4 - v3) * s2 + (v1 * 3 - v0 - v2 * 3 + v3) * s3) * 0.5f);
  // Catmull-Rom passes through its middle points.
  expectNear(*catmullRom(&out, &v0, &v1, &v2, &v3, 0.0f), v1);
  expectNear(*catmullRom(&out, &v0, &v1, &v2, &v3, 1.0f), v2);
  expectNear(*baryCentric(&out, &v0, &v1, &v2, 0.2f, 0.5f), v0 + (v1 - v0) * 0.2f + (v2 - v0) * 0.5f);
  expectNear(*lerp(&out, &v0, &v1, 0.25f), v0 * 0.75f + v1 * 0.25f);
  expectNear(*minimize(&out, &v0, &v1), make<V>(1, -2, -1, 0.5f));
  expectNear(*maximize(&out, &v0, &v1), make<V>(4, 0, 3, 2));
  // In place, through an input.
  out = v0;
  expectNear(*minimize(&out, &out, &v1), make<V>(1, -2, -1, 0.5f));
}

TEST(VectorFunctions, TwoAndFourDimensionalBasics) {
  const D3DXVECTOR2 a(3, 4), b(-1, 2);
  EXPECT_FLOAT_EQ(D3DXVec2Length(&a), 5.0f);
  EXPECT_FLOAT_EQ(D3DXVec2LengthSq(&a), 25.0f);
  EXPECT_FLOAT_EQ(D3DXVec2Dot(&a, &b), 5.0f);
  EXPECT_FLOAT_EQ(D3DXVec2CCW(&a, &b), 10.0f);
  D3DXVECTOR2 out2;
  expectNear(*D3DXVec2Normalize(&out2, &a), D3DXVECTOR2(0.6f, 0.8f));
  expectNear(*D3DXVec2Add(&out2, &a, &b), D3DXVECTOR2(2, 6));
  expectNear(*D3DXVec2Subtract(&out2, &a, &b), D3DXVECTOR2(4, 2));
  expectNear(*D3DXVec2Scale(&out2, &a, -2), D3DXVECTOR2(-6, -8));

  const D3DXVECTOR4 p(1, 2, 2, 4), q(0, 1, 0, 1);
  EXPECT_FLOAT_EQ(D3DXVec4Length(&p), 5.0f);
  EXPECT_FLOAT_EQ(D3DXVec4LengthSq(&p), 25.0f);
  EXPECT_FLOAT_EQ(D3DXVec4Dot(&p, &q), 6.0f);
  D3DXVECTOR4 out4;
  expectNear(*D3DXVec4Normalize(&out4, &p), p / 5.0f);
  expectNear(*D3DXVec4Add(&out4, &p, &q), D3DXVECTOR4(1, 3, 2, 5));
  expectNear(*D3DXVec4Subtract(&out4, &p, &q), D3DXVECTOR4(1, 1, 2, 3));
  expectNear(*D3DXVec4Scale(&out4, &q, 3), D3DXVECTOR4(0, 3, 0, 3));

  const D3DXVECTOR3 c(1, 2, 3), d(-2, 0, 1);
  D3DXVECTOR3 out3;
  EXPECT_FLOAT_EQ(D3DXVec3LengthSq(&c), 14.0f);
  expectVectorNear(*D3DXVec3Add(&out3, &c, &d), D3DXVECTOR3(-1, 2, 4));
  expectVectorNear(*D3DXVec3Subtract(&out3, &c, &d), D3DXVECTOR3(3, 2, 2));
  expectVectorNear(*D3DXVec3Scale(&out3, &c, 2), D3DXVECTOR3(2, 4, 6));
}

TEST(VectorFunctions, FourDimensionalCrossIsPerpendicularToAllThree) {
  const D3DXVECTOR4 a(1, 2, 0, -1), b(0, 1, 3, 2), c(2, -1, 1, 0);
  D3DXVECTOR4 cross;
  EXPECT_EQ(D3DXVec4Cross(&cross, &a, &b, &c), &cross);
  for (const D3DXVECTOR4& v : {a, b, c}) EXPECT_NEAR(D3DXVec4Dot(&cross, &v), 0.0f, mathTolerance);
  // The unit axes: x, y, z give w (the sign of the 4x4 determinant's cofactor).
  const D3DXVECTOR4 x(1, 0, 0, 0), y(0, 1, 0, 0), z(0, 0, 1, 0);
  expectNear(*D3DXVec4Cross(&cross, &x, &y, &z), D3DXVECTOR4(0, 0, 0, -1));
}

TEST(VectorFunctions, TransformsOfEachSize) {
  const D3DXMATRIX m(2, 0, 0, 0, 0, 3, 0, 1, 0, 0, 4, 0, 1, 2, 3, 1);
  D3DXVECTOR4 out4;
  const D3DXVECTOR2 v2(1, 1);
  expectNear(*D3DXVec2Transform(&out4, &v2, &m), D3DXVECTOR4(3, 5, 3, 2));
  D3DXVECTOR2 out2;
  expectNear(*D3DXVec2TransformCoord(&out2, &v2, &m), D3DXVECTOR2(1.5f, 2.5f));
  expectNear(*D3DXVec2TransformNormal(&out2, &v2, &m), D3DXVECTOR2(2, 3));
  const D3DXVECTOR3 v3(1, 1, 1);
  expectNear(*D3DXVec3Transform(&out4, &v3, &m), D3DXVECTOR4(3, 5, 7, 2));
  D3DXVECTOR3 out3;
  expectVectorNear(*D3DXVec3TransformNormal(&out3, &v3, &m), D3DXVECTOR3(2, 3, 4));
  const D3DXVECTOR4 v4(1, 1, 1, 0);
  expectNear(*D3DXVec4Transform(&out4, &v4, &m), D3DXVECTOR4(2, 3, 4, 1));
}

// Points interleaved with other data, written into a wider record: the strides say where each is.
TEST(VectorFunctions, ArrayTransformsStepByTheirStrides) {
  struct Input {
    D3DXVECTOR3 position;
    float padding;
  };
  struct Output {
    float before;
    D3DXVECTOR3 position;
    float after[2];
  };
  const Input inputs[3] = {{{1, 0, 0}, -1}, {{0, 1, 0}, -1}, {{0, 0, 1}, -1}};
  Output outputs[4];
  std::memset(static_cast<void*>(outputs), 0, sizeof(outputs));
  D3DXMATRIX m;
  D3DXMatrixTranslation(&m, 10, 20, 30);
  EXPECT_EQ(
      D3DXVec3TransformCoordArray(&outputs[0].position, sizeof(Output), &inputs[0].position, sizeof(Input), &m, 3),
      &outputs[0].position);
  expectVectorNear(outputs[0].position, D3DXVECTOR3(11, 20, 30));
  expectVectorNear(outputs[1].position, D3DXVECTOR3(10, 21, 30));
  expectVectorNear(outputs[2].position, D3DXVECTOR3(10, 20, 31));
  expectVectorNear(outputs[3].position, D3DXVECTOR3(0, 0, 0));  // past n: untouched
  for (const Output& output : outputs) EXPECT_EQ(output.before, 0.0f);

  D3DXVec3TransformNormalArray(&outputs[0].position, sizeof(Output), &inputs[0].position, sizeof(Input), &m, 2);
  expectVectorNear(outputs[1].position, D3DXVECTOR3(0, 1, 0));
  D3DXVECTOR4 wide[3];
  D3DXVec3TransformArray(wide, sizeof(D3DXVECTOR4), &inputs[0].position, sizeof(Input), &m, 3);
  expectNear(wide[2], D3DXVECTOR4(10, 20, 31, 1));

  const D3DXVECTOR2 flat[2] = {{1, 2}, {3, 4}};
  D3DXVECTOR2 flatOut[2];
  D3DXVec2TransformCoordArray(flatOut, sizeof(D3DXVECTOR2), flat, sizeof(D3DXVECTOR2), &m, 2);
  expectNear(flatOut[1], D3DXVECTOR2(13, 24));
  D3DXVec2TransformNormalArray(flatOut, sizeof(D3DXVECTOR2), flat, sizeof(D3DXVECTOR2), &m, 2);
  expectNear(flatOut[1], D3DXVECTOR2(3, 4));
  D3DXVec2TransformArray(wide, sizeof(D3DXVECTOR4), flat, sizeof(D3DXVECTOR2), &m, 2);
  expectNear(wide[0], D3DXVECTOR4(11, 22, 30, 1));
  const D3DXVECTOR4 homogeneous[2] = {{1, 0, 0, 0}, {0, 0, 0, 2}};
  D3DXVec4TransformArray(wide, sizeof(D3DXVECTOR4), homogeneous, sizeof(D3DXVECTOR4), &m, 2);
  expectNear(wide[1], D3DXVECTOR4(20, 40, 60, 2));
  // n = 0 touches nothing.
  EXPECT_EQ(D3DXVec3TransformCoordArray(nullptr, 0, nullptr, 0, &m, 0), nullptr);
}

TEST(VectorFunctions, ProjectAndUnprojectThroughAViewport) {
  const D3D10_VIEWPORT viewport = {10, 20, 200, 100, 0.0f, 1.0f};
  D3DXMATRIX projection, view, world;
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 2, 2.0f, 1.0f, 11.0f);
  const D3DXVECTOR3 eye(0, 0, -5), at(0, 0, 0), up(0, 1, 0);
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  D3DXMatrixTranslation(&world, 0, 0, -4);
  // The world moves the point to (0, 0, -4), one unit in front of the eye: the near plane, centre.
  const D3DXVECTOR3 point(0, 0, 0);
  D3DXVECTOR3 screen;
  EXPECT_EQ(D3DXVec3Project(&screen, &point, &viewport, &projection, &view, &world), &screen);
  expectVectorNear(screen, D3DXVECTOR3(110, 70, 0));
  // The far plane, 11 in front of the eye, is 44 wide and 22 high: its top-right corner.
  const D3DXVECTOR3 corner(22, 11, 10);
  expectVectorNear(*D3DXVec3Project(&screen, &corner, &viewport, &projection, &view, &world), D3DXVECTOR3(210, 20, 1));
  D3DXVECTOR3 back;
  expectVectorNear(*D3DXVec3Unproject(&back, &screen, &viewport, &projection, &view, &world), corner);
  // NULL matrices are the identity: clip space straight to the viewport.
  const D3DXVECTOR3 clip(-1, -1, 0.5f);
  expectVectorNear(*D3DXVec3Project(&screen, &clip, &viewport, nullptr, nullptr, nullptr), D3DXVECTOR3(10, 120, 0.5f));
  D3DXVECTOR3 many[2];
  const D3DXVECTOR3 inputs[2] = {point, corner};
  D3DXVec3ProjectArray(many, sizeof(D3DXVECTOR3), inputs, sizeof(D3DXVECTOR3), &viewport, &projection, &view, &world,
                       2);
  expectVectorNear(many[1], D3DXVECTOR3(210, 20, 1));
  D3DXVec3UnprojectArray(many, sizeof(D3DXVECTOR3), many, sizeof(D3DXVECTOR3), &viewport, &projection, &view, &world,
                         2);
  expectVectorNear(many[0], point);
  expectVectorNear(many[1], corner);
}

}  // namespace
