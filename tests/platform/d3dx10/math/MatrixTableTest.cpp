// Every D3DXMatrix builder against the matrix its documentation writes out, one row per call.
#include <d3dx10core.h>
#include <d3dx10math.h>

#include <cmath>
#include <functional>

#include "MathExpectations.h"

namespace {

struct MatrixCase {
  const char* name;
  std::function<D3DXMATRIX*(D3DXMATRIX*)> build;
  D3DXMATRIX expected;
};

void PrintTo(const MatrixCase& matrixCase, std::ostream* out) { *out << matrixCase.name; }

class MatrixTable : public testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixTable, BuildsTheDocumentedMatrix) {
  D3DXMATRIX result(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  EXPECT_EQ(GetParam().build(&result), &result);
  expectMatrixNear(result, GetParam().expected);
}

const float cosHalf = std::cos(0.5f), sinHalf = std::sin(0.5f);  // half a radian
const D3DXMATRIX counting(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
// An invertible matrix; its determinant is -49 and its inverse has the 49ths below.
const D3DXMATRIX invertible(2, 0, 0, 1, 1, 3, 0, 0, 0, 1, 4, 0, 0, 0, 1, -2);
const D3DXQUATERNION halfTurnZ(0, 0, 1, 0);                                 // 180 degrees about z
const D3DXQUATERNION quarterTurnY(0, std::sqrt(0.5f), 0, std::sqrt(0.5f));  // 90 degrees about y
const D3DXVECTOR3 eye(1, 2, 3), at(1, 2, 4), up(0, 1, 0);

// The projections are written as the documentation gives them, for these bounds.
const float left = -2, right = 4, bottom = -1, top = 3, zn = 1, zf = 5;

INSTANTIATE_TEST_SUITE_P(
    Builders, MatrixTable,
    testing::Values(
        MatrixCase{"Scaling", [](D3DXMATRIX* m) { return D3DXMatrixScaling(m, 2, 3, 4); },
                   D3DXMATRIX(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1)},
        MatrixCase{"Translation", [](D3DXMATRIX* m) { return D3DXMatrixTranslation(m, 5, 6, 7); },
                   D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1)},
        MatrixCase{"RotationX", [](D3DXMATRIX* m) { return D3DXMatrixRotationX(m, 0.5f); },
                   D3DXMATRIX(1, 0, 0, 0, 0, cosHalf, sinHalf, 0, 0, -sinHalf, cosHalf, 0, 0, 0, 0, 1)},
        MatrixCase{"RotationY", [](D3DXMATRIX* m) { return D3DXMatrixRotationY(m, 0.5f); },
                   D3DXMATRIX(cosHalf, 0, -sinHalf, 0, 0, 1, 0, 0, sinHalf, 0, cosHalf, 0, 0, 0, 0, 1)},
        MatrixCase{"RotationZ", [](D3DXMATRIX* m) { return D3DXMatrixRotationZ(m, 0.5f); },
                   D3DXMATRIX(cosHalf, sinHalf, 0, 0, -sinHalf, cosHalf, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
        MatrixCase{"RotationAxisUnnormalisedX",
                   [](D3DXMATRIX* m) {
                     const D3DXVECTOR3 axis(3, 0, 0);
                     return D3DXMatrixRotationAxis(m, &axis, 0.5f);
                   },
                   D3DXMATRIX(1, 0, 0, 0, 0, cosHalf, sinHalf, 0, 0, -sinHalf, cosHalf, 0, 0, 0, 0, 1)},
        MatrixCase{"RotationAxisDiagonal",
                   [](D3DXMATRIX* m) {
                     // A third of a turn about (1, 1, 1) cycles the axes: x to y, y to z, z to x.
                     const D3DXVECTOR3 axis(1, 1, 1);
                     return D3DXMatrixRotationAxis(m, &axis, 2.0f * D3DX_PI / 3.0f);
                   },
                   D3DXMATRIX(0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1)},
        MatrixCase{"RotationQuaternion", [](D3DXMATRIX* m) { return D3DXMatrixRotationQuaternion(m, &quarterTurnY); },
                   D3DXMATRIX(0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1)},
        MatrixCase{"MultiplyTranspose",
                   [](D3DXMATRIX* m) { return D3DXMatrixMultiplyTranspose(m, &counting, &invertible); },
                   D3DXMATRIX(4, 16, 28, 40, 9, 25, 41, 57, 16, 36, 56, 76, -7, -11, -15, -19)},
        MatrixCase{"Inverse", [](D3DXMATRIX* m) { return D3DXMatrixInverse(m, nullptr, &invertible); },
                   D3DXMATRIX(24, 1, -3, 12, -8, 16, 1, -4, 2, -4, 12, 1, 1, -2, 6, -24) / 49.0f},
        MatrixCase{"LookAtLH", [](D3DXMATRIX* m) { return D3DXMatrixLookAtLH(m, &eye, &at, &up); },
                   D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, -3, 1)},
        MatrixCase{"LookAtRH", [](D3DXMATRIX* m) { return D3DXMatrixLookAtRH(m, &eye, &at, &up); },
                   D3DXMATRIX(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 1, -2, 3, 1)},
        MatrixCase{"PerspectiveLH", [](D3DXMATRIX* m) { return D3DXMatrixPerspectiveLH(m, 4, 2, zn, zf); },
                   D3DXMATRIX(2 * zn / 4, 0, 0, 0, 0, 2 * zn / 2, 0, 0, 0, 0, zf / (zf - zn), 1, 0, 0,
                              zn * zf / (zn - zf), 0)},
        MatrixCase{"PerspectiveRH", [](D3DXMATRIX* m) { return D3DXMatrixPerspectiveRH(m, 4, 2, zn, zf); },
                   D3DXMATRIX(2 * zn / 4, 0, 0, 0, 0, 2 * zn / 2, 0, 0, 0, 0, zf / (zn - zf), -1, 0, 0,
                              zn * zf / (zn - zf), 0)},
        MatrixCase{"PerspectiveFovLH",
                   [](D3DXMATRIX* m) { return D3DXMatrixPerspectiveFovLH(m, D3DX_PI / 3, 1.5f, zn, zf); },
                   D3DXMATRIX(std::sqrt(3.0f) / 1.5f, 0, 0, 0, 0, std::sqrt(3.0f), 0, 0, 0, 0, zf / (zf - zn), 1, 0,
                              0, -zn * zf / (zf - zn), 0)},
        MatrixCase{"PerspectiveFovRH",
                   [](D3DXMATRIX* m) { return D3DXMatrixPerspectiveFovRH(m, D3DX_PI / 3, 1.5f, zn, zf); },
                   D3DXMATRIX(std::sqrt(3.0f) / 1.5f, 0, 0, 0, 0, std::sqrt(3.0f), 0, 0, 0, 0, zf / (zn - zf), -1, 0,
                              0, zn * zf / (zn - zf), 0)},
        MatrixCase{"PerspectiveOffCenterLH",
                   [](D3DXMATRIX* m) { return D3DXMatrixPerspectiveOffCenterLH(m, left, right, bottom, top, zn, zf); },
                   D3DXMATRIX(2 * zn / (right - left), 0, 0, 0, 0, 2 * zn / (top - bottom), 0, 0, (left + right) / (left - right),
                              (top + bottom) / (bottom - top), zf / (zf - zn), 1, 0, 0, zn * zf / (zn - zf), 0)},
        MatrixCase{"PerspectiveOffCenterRH",
                   [](D3DXMATRIX* m) { return D3DXMatrixPerspectiveOffCenterRH(m, left, right, bottom, top, zn, zf); },
                   D3DXMATRIX(2 * zn / (right - left), 0, 0, 0, 0, 2 * zn / (top - bottom), 0, 0, (left + right) / (right - left),
                              (top + bottom) / (top - bottom), zf / (zn - zf), -1, 0, 0, zn * zf / (zn - zf), 0)},
        MatrixCase{"OrthoRH", [](D3DXMATRIX* m) { return D3DXMatrixOrthoRH(m, 4, 2, zn, zf); },
                   D3DXMATRIX(0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 / (zn - zf), 0, 0, 0, zn / (zn - zf), 1)},
        MatrixCase{"OrthoOffCenterLH",
                   [](D3DXMATRIX* m) { return D3DXMatrixOrthoOffCenterLH(m, left, right, bottom, top, zn, zf); },
                   D3DXMATRIX(2 / (right - left), 0, 0, 0, 0, 2 / (top - bottom), 0, 0, 0, 0, 1 / (zf - zn), 0, (left + right) / (left - right),
                              (top + bottom) / (bottom - top), zn / (zn - zf), 1)},
        MatrixCase{"OrthoOffCenterRH",
                   [](D3DXMATRIX* m) { return D3DXMatrixOrthoOffCenterRH(m, left, right, bottom, top, zn, zf); },
                   D3DXMATRIX(2 / (right - left), 0, 0, 0, 0, 2 / (top - bottom), 0, 0, 0, 0, 1 / (zn - zf), 0, (left + right) / (left - right),
                              (top + bottom) / (bottom - top), zn / (zn - zf), 1)},
        MatrixCase{"ShadowOfPointLightOnGround",
                   [](D3DXMATRIX* m) {
                     // The plane y = 0 given unnormalised; P = (0, 1, 0, 0), L = (0, 4, 0, 1), d = 4.
                     const D3DXPLANE ground(0, 2, 0, 0);
                     const D3DXVECTOR4 light(0, 4, 0, 1);
                     return D3DXMatrixShadow(m, &light, &ground);
                   },
                   D3DXMATRIX(4, 0, 0, 0, 0, 0, 0, -1, 0, 0, 4, 0, 0, 0, 0, 4)},
        MatrixCase{"ReflectInThePlaneXEqualsTwo",
                   [](D3DXMATRIX* m) {
                     const D3DXPLANE plane(-3, 0, 0, 6);
                     return D3DXMatrixReflect(m, &plane);
                   },
                   D3DXMATRIX(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1)},
        MatrixCase{"TransformationAllParts",
                   [](D3DXMATRIX* m) {
                     // Scale x by 2 about (1, 0, 0) along axes turned a quarter about y (so it
                     // scales z), half a turn about z through (0, 1, 0), then a move by (0, 0, 5).
                     const D3DXVECTOR3 scalingCenter(1, 0, 0), scaling(2, 1, 1), rotationCenter(0, 1, 0),
                         offset(0, 0, 5);
                     return D3DXMatrixTransformation(m, &scalingCenter, &quarterTurnY, &scaling, &rotationCenter,
                                                     &halfTurnZ, &offset);
                   },
                   D3DXMATRIX(-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 2, 0, 0, 2, 5, 1)},
        MatrixCase{"TransformationNothing",
                   [](D3DXMATRIX* m) {
                     return D3DXMatrixTransformation(m, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                   },
                   D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
        MatrixCase{"Transformation2D",
                   [](D3DXMATRIX* m) {
                     const D3DXVECTOR2 scalingCenter(1, 1), scaling(2, 3), rotationCenter(1, 0), offset(4, 5);
                     return D3DXMatrixTransformation2D(m, &scalingCenter, 0.0f, &scaling, &rotationCenter,
                                                       D3DX_PI / 2, &offset);
                   },
                   // (x, y) -> (2x - 1, 3y - 2), then a quarter turn about (1, 0), then + (4, 5).
                   D3DXMATRIX(0, 2, 0, 0, -3, 0, 0, 0, 0, 0, 1, 0, 7, 3, 0, 1)},
        MatrixCase{"AffineTransformation",
                   [](D3DXMATRIX* m) {
                     const D3DXVECTOR3 rotationCenter(0, 1, 0), offset(1, 1, 1);
                     return D3DXMatrixAffineTransformation(m, 3, &rotationCenter, &halfTurnZ, &offset);
                   },
                   D3DXMATRIX(-3, 0, 0, 0, 0, -3, 0, 0, 0, 0, 3, 0, 1, 3, 1, 1)},
        MatrixCase{"AffineTransformation2D",
                   [](D3DXMATRIX* m) {
                     const D3DXVECTOR2 rotationCenter(0, 1), offset(1, 1);
                     return D3DXMatrixAffineTransformation2D(m, 3, &rotationCenter, D3DX_PI, &offset);
                   },
                   D3DXMATRIX(-3, 0, 0, 0, 0, -3, 0, 0, 0, 0, 1, 0, 1, 3, 0, 1)}),
    [](const testing::TestParamInfo<MatrixCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MatrixFunctions, InverseTimesTheMatrixIsTheIdentityAndGivesTheDeterminant) {
  D3DXMATRIX rotation, inverse;
  D3DXMatrixRotationYawPitchRoll(&rotation, 0.3f, -0.7f, 1.2f);
  const D3DXMATRIX matrix = rotation * D3DXMATRIX(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1);
  FLOAT determinant = 0.0f;
  ASSERT_EQ(D3DXMatrixInverse(&inverse, &determinant, &matrix), &inverse);
  EXPECT_NEAR(determinant, 24.0f, 1e-4f);
  EXPECT_NEAR(D3DXMatrixDeterminant(&invertible), -49.0f, mathTolerance);
  D3DXMATRIX identity;
  expectMatrixNear(inverse * matrix, *D3DXMatrixIdentity(&identity));
  EXPECT_TRUE(D3DXMatrixIsIdentity(&identity));
  EXPECT_FALSE(D3DXMatrixIsIdentity(&matrix));

  // In place.
  D3DXMATRIX inPlace = matrix;
  D3DXMatrixInverse(&inPlace, nullptr, &inPlace);
  expectMatrixNear(inPlace, inverse);
}

TEST(MatrixFunctions, SingularMatricesHaveNoInverse) {
  const D3DXMATRIX singular[] = {
      counting,  // rows in arithmetic progression
      D3DXMATRIX(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 5, 6, 7, 1),  // a zero scale
      D3DXMATRIX(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 0, 0, 0, 1, 0),  // two rows proportional
  };
  for (const D3DXMATRIX& matrix : singular) {
    D3DXMATRIX out = invertible;
    FLOAT determinant = 7.0f;
    EXPECT_EQ(D3DXMatrixInverse(&out, &determinant, &matrix), nullptr);
    EXPECT_EQ(determinant, 0.0f);
    EXPECT_TRUE(out == invertible) << "a failed inverse leaves the output alone";
    EXPECT_EQ(D3DXMatrixInverse(&out, nullptr, &matrix), nullptr);
  }
}

TEST(MatrixFunctions, DecomposeRecoversScaleRotationAndTranslation) {
  D3DXQUATERNION rotation;
  const D3DXVECTOR3 axis(1, 2, -1);
  D3DXQuaternionRotationAxis(&rotation, &axis, 0.8f);
  const D3DXVECTOR3 scaling(2, 0.5f, 3), offset(-4, 5, 6);
  D3DXMATRIX matrix;
  D3DXMatrixTransformation(&matrix, nullptr, nullptr, &scaling, nullptr, &rotation, &offset);

  D3DXVECTOR3 scale, translation;
  D3DXQUATERNION recovered;
  ASSERT_EQ(D3DXMatrixDecompose(&scale, &recovered, &translation, &matrix), S_OK);
  expectVectorNear(scale, scaling);
  expectNear(recovered, rotation);
  expectVectorNear(translation, offset);

  const D3DXMATRIX flat(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_EQ(D3DXMatrixDecompose(&scale, &recovered, &translation, &flat), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXMatrixDecompose(nullptr, &recovered, &translation, &matrix), D3DERR_INVALIDCALL);
}

TEST(MatrixFunctions, ShadowAndReflectionPutPointsWhereTheyBelong) {
  const D3DXPLANE plane(1, 2, 2, -3);  // unnormalised; distance 1 from the origin
  D3DXPLANE unit;
  D3DXPlaneNormalize(&unit, &plane);
  const D3DXVECTOR3 point(4, -1, 2);
  for (const D3DXVECTOR4& light : {D3DXVECTOR4(1, 5, 7, 1), D3DXVECTOR4(0.2f, 1, 0.5f, 0)}) {
    D3DXMATRIX shadow;
    D3DXMatrixShadow(&shadow, &light, &plane);
    D3DXVECTOR3 flattened;
    D3DXVec3TransformCoord(&flattened, &point, &shadow);
    EXPECT_NEAR(D3DXPlaneDotCoord(&unit, &flattened), 0.0f, 1e-4f) << "the shadow lies on the plane";
  }
  D3DXMATRIX reflect;
  D3DXMatrixReflect(&reflect, &plane);
  D3DXVECTOR3 mirrored;
  D3DXVec3TransformCoord(&mirrored, &point, &reflect);
  EXPECT_NEAR(D3DXPlaneDotCoord(&unit, &mirrored), -D3DXPlaneDotCoord(&unit, &point), mathTolerance);
  const D3DXVECTOR3 midpoint = (mirrored + point) / 2.0f;
  EXPECT_NEAR(D3DXPlaneDotCoord(&unit, &midpoint), 0.0f, mathTolerance);
}

}  // namespace
