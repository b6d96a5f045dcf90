// Comparisons shared by the math tests: results are checked to float precision, not bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <d3dx10math.h>

constexpr float mathTolerance = 1e-5f;

inline void expectVectorNear(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected) {
  EXPECT_NEAR(actual.x, expected.x, mathTolerance);
  EXPECT_NEAR(actual.y, expected.y, mathTolerance);
  EXPECT_NEAR(actual.z, expected.z, mathTolerance);
}

inline void expectMatrixNear(const D3DXMATRIX& actual, const D3DXMATRIX& expected) {
  for (UINT row = 0; row < 4; ++row)
    for (UINT column = 0; column < 4; ++column)
      EXPECT_NEAR(actual(row, column), expected(row, column), mathTolerance) << "at row " << row << ", column " << column;
}
