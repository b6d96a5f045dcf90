// D3DXVec3* functions against hand-computed values.
#include <d3dx10math.h>

#include <cmath>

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
  const D3DXMATRIX matrix(2, 0, 0, 0,
                          0, 1, 0, 0,
                          0, 0, 1, 1,
                          1, 2, 3, 1);
  const D3DXVECTOR3 point(1.0f, 2.0f, 3.0f);
  D3DXVECTOR3 result;
  EXPECT_EQ(D3DXVec3TransformCoord(&result, &point, &matrix), &result);
  // (1, 2, 3, 1) * matrix = (3, 4, 6, 4), divided by w = 4.
  expectVectorNear(result, D3DXVECTOR3(0.75f, 1.0f, 1.5f));

  D3DXVECTOR3 inPlace = point;
  D3DXVec3TransformCoord(&inPlace, &inPlace, &matrix);
  expectVectorNear(inPlace, D3DXVECTOR3(0.75f, 1.0f, 1.5f));
}

}  // namespace
