// The camera's view matrix for the program's own placement, the zero placement and turned views.
#include "render/Camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "MathExpectations.h"

namespace {

Matrix4x4 viewOf(Camera& camera) {
  camera.updateViewMatrix();
  Matrix4x4 view;
  camera.copyViewMatrix(view);
  return view;
}

Matrix4x4 identity() {
  Matrix4x4 matrix;
  D3DXMatrixIdentity(&matrix);
  return matrix;
}

// The world directions of the view's axes are the matrix's first three columns.
Vector3 viewAxis(const Matrix4x4& view, UINT column) {
  return Vector3(view(0, column), view(1, column), view(2, column));
}

TEST(Camera, ProgramsPlacementOnlyMovesDepthByTen) {
  Camera camera;
  camera.setPosition(0.0f, 0.0f, -10.0f);
  const Matrix4x4 view = viewOf(camera);
  expectMatrixNear(view, Matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 10, 1));

  Vector3 point(37.0f, -12.0f, 0.0f);
  D3DXVec3TransformCoord(&point, &point, &view);
  expectVectorNear(point, Vector3(37.0f, -12.0f, 10.0f));
}

TEST(Camera, ZeroPlacementGivesTheIdentity) {
  Camera camera;
  expectMatrixNear(viewOf(camera), identity());
}

struct TurnCase {
  const char* name;
  float pitch, yaw, roll;
  Vector3 viewDirection, up;
};

class TurnedCamera : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnedCamera, ViewFollowsTheAngles) {
  const TurnCase& c = GetParam();
  Camera camera;
  camera.setPosition(1.0f, 2.0f, 3.0f);
  camera.setRotation(c.pitch, c.yaw, c.roll);
  const Matrix4x4 view = viewOf(camera);
  expectVectorNear(viewAxis(view, 2), c.viewDirection);
  expectVectorNear(viewAxis(view, 1), c.up);

  // Well formed: the eye maps to the origin and a point one unit ahead to depth 1.
  Vector3 eye(1.0f, 2.0f, 3.0f);
  Vector3 ahead = eye + c.viewDirection;
  D3DXVec3TransformCoord(&eye, &eye, &view);
  D3DXVec3TransformCoord(&ahead, &ahead, &view);
  expectVectorNear(eye, Vector3(0.0f, 0.0f, 0.0f));
  expectVectorNear(ahead, Vector3(0.0f, 0.0f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedCamera,
                         testing::Values(TurnCase{"yaw 90", 0.0f, 90.0f, 0.0f, {1, 0, 0}, {0, 1, 0}},
                                         TurnCase{"pitch 90", 90.0f, 0.0f, 0.0f, {0, -1, 0}, {0, 0, 1}},
                                         TurnCase{"roll 90", 0.0f, 0.0f, 90.0f, {0, 0, 1}, {-1, 0, 0}}),
                         tavrin::test::caseName<TurnCase>);

TEST(Camera, CopyWithoutUpdateReturnsThePreviousMatrix) {
  Camera camera;
  Matrix4x4 beforeAnyUpdate;
  camera.copyViewMatrix(beforeAnyUpdate);
  EXPECT_TRUE(beforeAnyUpdate == identity());

  camera.setPosition(0.0f, 0.0f, -10.0f);
  const Matrix4x4 previous = viewOf(camera);

  camera.setPosition(5.0f, 6.0f, 7.0f);
  camera.setRotation(10.0f, 20.0f, 30.0f);
  Matrix4x4 copied;
  camera.copyViewMatrix(copied);
  EXPECT_TRUE(copied == previous);

  EXPECT_FALSE(viewOf(camera) == previous);
}

TEST(Camera, PositionAndRotationReturnWhatWasStored) {
  Camera camera;
  EXPECT_TRUE(camera.position() == Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(camera.rotation() == Vector3(0.0f, 0.0f, 0.0f));

  camera.setPosition(-1.25f, 2.5f, -10.0f);
  camera.setRotation(45.5f, -90.0f, 720.0f);
  EXPECT_TRUE(camera.position() == Vector3(-1.25f, 2.5f, -10.0f));
  EXPECT_TRUE(camera.rotation() == Vector3(45.5f, -90.0f, 720.0f));
  camera.updateViewMatrix();
  EXPECT_TRUE(camera.rotation() == Vector3(45.5f, -90.0f, 720.0f));
}

}  // namespace
