// Layout and operators of D3DXMATRIX and D3DXVECTOR2/3/4. The header comes first so this file
// also proves it compiles on its own.
#include <d3dx10math.h>

#include <cstddef>
#include <type_traits>

#include "MathExpectations.h"

namespace {

// A matrix whose every element differs, so swapped rows or columns show.
const D3DXMATRIX counting(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);

TEST(MathTypes, MatrixHasTheDocumentedLayout) {
  static_assert(sizeof(D3DMATRIX) == 64 && sizeof(D3DXMATRIX) == 64);
  static_assert(std::is_base_of_v<D3DMATRIX, D3DXMATRIX>);
  static_assert(std::is_trivially_copyable_v<D3DXMATRIX>);
  // Default construction sets nothing, as documented.
  static_assert(std::is_trivially_default_constructible_v<D3DXMATRIX>);
  static_assert(offsetof(D3DMATRIX, _12) == 4 && offsetof(D3DMATRIX, _21) == 16 && offsetof(D3DMATRIX, _44) == 60);

  D3DXMATRIX matrix = counting;
  EXPECT_EQ(&matrix._23, &matrix.m[1][2]);
  EXPECT_EQ(&matrix(3, 0), &matrix._41);
  const FLOAT* elements = matrix;
  for (int index = 0; index < 16; ++index) EXPECT_EQ(elements[index], static_cast<float>(index + 1));
  matrix(2, 1) = -1.0f;
  EXPECT_EQ(matrix._32, -1.0f);
}

TEST(MathTypes, VectorsHaveTheDocumentedLayout) {
  static_assert(sizeof(D3DXVECTOR2) == 8 && sizeof(D3DXVECTOR3) == 12 && sizeof(D3DXVECTOR4) == 16);
  static_assert(std::is_base_of_v<D3DVECTOR, D3DXVECTOR3>);
  static_assert(std::is_trivially_default_constructible_v<D3DXVECTOR2> &&
                std::is_trivially_default_constructible_v<D3DXVECTOR3> &&
                std::is_trivially_default_constructible_v<D3DXVECTOR4>);
  static_assert(offsetof(D3DXVECTOR4, w) == 12);

  D3DXVECTOR3 vector(1.0f, 2.0f, 3.0f);
  FLOAT* components = vector;
  EXPECT_EQ(components, &vector.x);
  EXPECT_EQ(components[2], 3.0f);
}

TEST(MathTypes, MatrixConstructorsAgree) {
  const float values[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_TRUE(D3DXMATRIX(values) == counting);
  D3DMATRIX plain = counting;
  EXPECT_TRUE(D3DXMATRIX(plain) == counting);
  EXPECT_EQ(counting(0, 3), 4.0f);
  EXPECT_EQ(counting(3, 0), 13.0f);
  EXPECT_EQ(counting._34, 12.0f);
}

TEST(MathTypes, VectorConstructorsAgree) {
  const float values[4] = {1.5f, -2.5f, 3.5f, -4.5f};
  EXPECT_TRUE(D3DXVECTOR2(values) == D3DXVECTOR2(1.5f, -2.5f));
  EXPECT_TRUE(D3DXVECTOR3(values) == D3DXVECTOR3(1.5f, -2.5f, 3.5f));
  EXPECT_TRUE(D3DXVECTOR4(values) == D3DXVECTOR4(1.5f, -2.5f, 3.5f, -4.5f));

  D3DVECTOR plain;
  plain.x = 7.0f;
  plain.y = 8.0f;
  plain.z = 9.0f;
  EXPECT_TRUE(D3DXVECTOR3(plain) == D3DXVECTOR3(7.0f, 8.0f, 9.0f));
  EXPECT_TRUE(D3DXVECTOR4(plain, 1.0f) == D3DXVECTOR4(7.0f, 8.0f, 9.0f, 1.0f));
}

TEST(MathTypes, MatrixProductIsRowsTimesColumns) {
  // Worked by hand: row 1 of counting times each column of the second matrix, and so on.
  const D3DXMATRIX second(1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 1, 1, 1, 1);
  const D3DXMATRIX expected(5, 8, 13, 4, 13, 20, 29, 8, 21, 32, 45, 12, 29, 44, 61, 16);
  EXPECT_TRUE(counting * second == expected);

  D3DXMATRIX accumulated = counting;
  accumulated *= second;
  EXPECT_TRUE(accumulated == expected);
  EXPECT_FALSE(second * counting == expected);
}

TEST(MathTypes, MatrixElementwiseOperators) {
  const D3DXMATRIX twice(2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32);
  EXPECT_TRUE(counting + counting == twice);
  EXPECT_TRUE(twice - counting == counting);
  EXPECT_TRUE(counting * 2.0f == twice);
  EXPECT_TRUE(2.0f * counting == twice);
  EXPECT_TRUE(twice / 2.0f == counting);
  EXPECT_TRUE(-counting == counting * -1.0f);
  EXPECT_TRUE(+counting == counting);

  D3DXMATRIX changed = counting;
  changed += counting;
  EXPECT_TRUE(changed == twice);
  changed -= counting;
  EXPECT_TRUE(changed == counting);
  changed *= 2.0f;
  EXPECT_TRUE(changed == twice);
  changed /= 2.0f;
  EXPECT_TRUE(changed == counting);

  changed._43 = 0.0f;
  EXPECT_TRUE(changed != counting);
  EXPECT_FALSE(changed == counting);
}

TEST(MathTypes, VectorOperators) {
  const D3DXVECTOR3 a(1.0f, 2.0f, 3.0f);
  const D3DXVECTOR3 b(4.0f, -6.0f, 8.0f);
  EXPECT_TRUE(a + b == D3DXVECTOR3(5.0f, -4.0f, 11.0f));
  EXPECT_TRUE(a - b == D3DXVECTOR3(-3.0f, 8.0f, -5.0f));
  EXPECT_TRUE(a * 2.0f == D3DXVECTOR3(2.0f, 4.0f, 6.0f));
  EXPECT_TRUE(2.0f * a == D3DXVECTOR3(2.0f, 4.0f, 6.0f));
  EXPECT_TRUE(b / 2.0f == D3DXVECTOR3(2.0f, -3.0f, 4.0f));
  EXPECT_TRUE(-a == D3DXVECTOR3(-1.0f, -2.0f, -3.0f));
  EXPECT_TRUE(+a == a);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a != D3DXVECTOR3(1.0f, 2.0f, 4.0f));

  D3DXVECTOR3 changed = a;
  changed += b;
  changed -= a;
  EXPECT_TRUE(changed == b);
  changed *= 0.5f;
  changed /= 2.0f;
  EXPECT_TRUE(changed == D3DXVECTOR3(1.0f, -1.5f, 2.0f));

  const D3DXVECTOR2 p(1.0f, 2.0f);
  const D3DXVECTOR2 q(3.0f, 5.0f);
  EXPECT_TRUE(p + q == D3DXVECTOR2(4.0f, 7.0f));
  EXPECT_TRUE(q - p == D3DXVECTOR2(2.0f, 3.0f));
  EXPECT_TRUE(3.0f * p == D3DXVECTOR2(3.0f, 6.0f));
  EXPECT_TRUE(-(q / 2.0f) == D3DXVECTOR2(-1.5f, -2.5f));
  D3DXVECTOR2 sum = p;
  sum += q;
  sum -= D3DXVECTOR2(0.0f, 1.0f);
  sum *= 2.0f;
  sum /= 4.0f;
  EXPECT_TRUE(sum == D3DXVECTOR2(2.0f, 3.0f));
  EXPECT_TRUE(p != D3DXVECTOR2(1.0f, 3.0f));

  const D3DXVECTOR4 r(1.0f, 2.0f, 3.0f, 4.0f);
  const D3DXVECTOR4 s(4.0f, 3.0f, 2.0f, 1.0f);
  EXPECT_TRUE(r + s == D3DXVECTOR4(5.0f, 5.0f, 5.0f, 5.0f));
  EXPECT_TRUE(r - s == D3DXVECTOR4(-3.0f, -1.0f, 1.0f, 3.0f));
  EXPECT_TRUE(2.0f * r / 4.0f == D3DXVECTOR4(0.5f, 1.0f, 1.5f, 2.0f));
  EXPECT_TRUE(-r == r * -1.0f);
  D3DXVECTOR4 mixed = r;
  mixed += s;
  mixed -= r;
  mixed *= 3.0f;
  mixed /= 3.0f;
  EXPECT_TRUE(mixed == s);
  EXPECT_TRUE(r != D3DXVECTOR4(1.0f, 2.0f, 3.0f, 5.0f));
}

TEST(MathTypes, PiIsTheSinglePrecisionPi) {
  EXPECT_FLOAT_EQ(D3DX_PI, 3.14159265f);
  static_assert(std::is_same_v<decltype(D3DX_PI), FLOAT>);
}

}  // namespace
