// The viewer: a position and three angles in degrees, turned into a left-handed view matrix.
#pragma once

#include "render/MathTypes.h"

class Camera {
 public:
  Camera();
  ~Camera();

  void setPosition(float x, float y, float z);
  void setRotation(float x, float y, float z);
  Vector3 position() const;
  Vector3 rotation() const;

  // Rebuilds the view matrix from the current position and rotation; nothing else does.
  void updateViewMatrix();
  void copyViewMatrix(Matrix4x4& matrix) const;

 private:
  float positionX_;
  float positionY_;
  float positionZ_;
  float rotationX_;  // pitch, about x
  float rotationY_;  // yaw, about y
  float rotationZ_;  // roll, about z
  Matrix4x4 viewMatrix_;
};
