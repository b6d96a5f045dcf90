#include "render/Camera.h"

namespace {

// The single-precision value nearest to pi / 180.
const float radiansPerDegree = 0.017453292f;

}  // namespace

// The view matrix starts as the identity so that a copy before the first update is defined.
Camera::Camera()
    : positionX_(0.0f), positionY_(0.0f), positionZ_(0.0f), rotationX_(0.0f), rotationY_(0.0f), rotationZ_(0.0f) {
  D3DXMatrixIdentity(&viewMatrix_);
}

Camera::~Camera() {}

void Camera::setPosition(float x, float y, float z) {
  positionX_ = x;
  positionY_ = y;
  positionZ_ = z;
}

void Camera::setRotation(float x, float y, float z) {
  rotationX_ = x;
  rotationY_ = y;
  rotationZ_ = z;
}

Vector3 Camera::position() const { return Vector3(positionX_, positionY_, positionZ_); }

Vector3 Camera::rotation() const { return Vector3(rotationX_, rotationY_, rotationZ_); }

void Camera::updateViewMatrix() {
  Vector3 up(0.0f, 1.0f, 0.0f);
  Vector3 position(positionX_, positionY_, positionZ_);
  Vector3 lookAt(0.0f, 0.0f, 1.0f);

  const float pitch = rotationX_ * radiansPerDegree;
  const float yaw = rotationY_ * radiansPerDegree;
  const float roll = rotationZ_ * radiansPerDegree;
  Matrix4x4 rotationMatrix;
  D3DXMatrixRotationYawPitchRoll(&rotationMatrix, yaw, pitch, roll);

  // The up vector turns with the view direction, so the two never become parallel.
  D3DXVec3TransformCoord(&lookAt, &lookAt, &rotationMatrix);
  D3DXVec3TransformCoord(&up, &up, &rotationMatrix);

  lookAt = position + lookAt;
  D3DXMatrixLookAtLH(&viewMatrix_, &position, &lookAt, &up);
}

void Camera::copyViewMatrix(Matrix4x4& matrix) const { matrix = viewMatrix_; }
