// What the vector functions of every size share: componentwise operations, the curves, and
// the walk through strided arrays. Each vector type is N floats in a row.
#pragma once

#include <d3dx10math.h>

#include <cmath>
#include <cstdint>
#include <functional>

namespace platform {

template <class Vector>
constexpr UINT componentCount = sizeof(Vector) / sizeof(FLOAT);

template <class Vector>
FLOAT dot(const Vector& first, const Vector& second) {
  const FLOAT* a = first;
  const FLOAT* b = second;
  FLOAT sum = 0.0f;
  for (UINT index = 0; index < componentCount<Vector>; ++index) sum += a[index] * b[index];
  return sum;
}

template <class Vector>
FLOAT length(const Vector& vector) {
  return std::sqrt(dot(vector, vector));
}

template <class Vector, class Choose>
Vector* componentwise(Vector* out, const Vector& first, const Vector& second, Choose choose) {
  const Vector firstCopy = first;
  const Vector secondCopy = second;
  const FLOAT* a = firstCopy;
  const FLOAT* b = secondCopy;
  FLOAT* result = *out;
  for (UINT index = 0; index < componentCount<Vector>; ++index) result[index] = choose(a[index], b[index]);
  return out;
}

template <class Vector>
Vector* scale(Vector* out, const Vector& vector, FLOAT factor) {
  const FLOAT* in = vector;
  FLOAT* result = *out;
  for (UINT index = 0; index < componentCount<Vector>; ++index) result[index] = in[index] * factor;
  return out;
}

template <class Vector>
bool equal(const Vector& first, const Vector& second) {
  const FLOAT* a = first;
  const FLOAT* b = second;
  for (UINT index = 0; index < componentCount<Vector>; ++index)
    if (a[index] != b[index]) return false;
  return true;
}

template <class Vector>
Vector* minimize(Vector* out, const Vector& first, const Vector& second) {
  return componentwise(out, first, second, [](FLOAT a, FLOAT b) { return a < b ? a : b; });
}

template <class Vector>
Vector* maximize(Vector* out, const Vector& first, const Vector& second) {
  return componentwise(out, first, second, [](FLOAT a, FLOAT b) { return a > b ? a : b; });
}

// A zero vector stays zero rather than becoming NaN.
template <class Vector>
Vector* normalize(Vector* out, const Vector& vector) {
  const FLOAT size = length(vector);
  *out = size > 0.0f ? vector / size : vector * 0.0f;
  return out;
}

template <class Vector>
Vector* lerp(Vector* out, const Vector& first, const Vector& second, FLOAT s) {
  *out = first + (second - first) * s;
  return out;
}

template <class Vector>
Vector* hermite(Vector* out, const Vector& v1, const Vector& t1, const Vector& v2, const Vector& t2, FLOAT s) {
  const FLOAT s2 = s * s;
  const FLOAT s3 = s2 * s;
  *out = v1 * (2.0f * s3 - 3.0f * s2 + 1.0f) + t1 * (s3 - 2.0f * s2 + s) + v2 * (-2.0f * s3 + 3.0f * s2) +
         t2 * (s3 - s2);
  return out;
}

template <class Vector>
Vector* catmullRom(Vector* out, const Vector& v0, const Vector& v1, const Vector& v2, const Vector& v3, FLOAT s) {
  const FLOAT s2 = s * s;
  const FLOAT s3 = s2 * s;
  *out = (v1 * 2.0f + (v2 - v0) * s + (v0 * 2.0f - v1 * 5.0f + v2 * 4.0f - v3) * s2 +
          (v1 * 3.0f - v0 - v2 * 3.0f + v3) * s3) *
         0.5f;
  return out;
}

template <class Vector>
Vector* baryCentric(Vector* out, const Vector& v1, const Vector& v2, const Vector& v3, FLOAT f, FLOAT g) {
  *out = v1 + (v2 - v1) * f + (v3 - v1) * g;
  return out;
}

// (x, y, z, w) as a row vector times the matrix.
inline D3DXVECTOR4 rowTimesMatrix(FLOAT x, FLOAT y, FLOAT z, FLOAT w, const D3DXMATRIX& m) {
  return D3DXVECTOR4(x * m._11 + y * m._21 + z * m._31 + w * m._41, x * m._12 + y * m._22 + z * m._32 + w * m._42,
                     x * m._13 + y * m._23 + z * m._33 + w * m._43, x * m._14 + y * m._24 + z * m._34 + w * m._44);
}

// Applies transform to n inputs spaced inStride bytes apart, writing outputs spaced outStride
// bytes apart.
template <class Out, class In, class Transform>
Out* transformArray(Out* out, UINT outStride, const In* in, UINT inStride, UINT n, Transform transform) {
  auto* target = reinterpret_cast<std::uint8_t*>(out);
  const auto* source = reinterpret_cast<const std::uint8_t*>(in);
  for (UINT index = 0; index < n; ++index) {
    transform(reinterpret_cast<Out*>(target + std::size_t{index} * outStride),
              reinterpret_cast<const In*>(source + std::size_t{index} * inStride));
  }
  return out;
}

}  // namespace platform
