// Conversions between 32-bit floats and IEEE 754 halves, rounding to the nearest half (ties to
// even). Too large a value becomes an infinity, too small a one zero; NaN stays NaN.
#include <d3dx10math.h>

#include <cstdint>
#include <cstring>

namespace {

std::uint16_t toHalf(FLOAT value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  const std::uint16_t sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000u);
  const std::uint32_t exponent = (bits >> 23) & 0xffu;
  std::uint32_t mantissa = bits & 0x7fffffu;
  if (exponent == 0xffu) return sign | 0x7c00u | (mantissa ? 0x200u | (mantissa >> 13) : 0u);
  const int halfExponent = static_cast<int>(exponent) - 127 + 15;
  if (halfExponent >= 31) return sign | 0x7c00u;
  int shift = 13;
  std::uint32_t half;
  if (halfExponent <= 0) {
    if (halfExponent < -10) return sign;
    // Below the normal range: the implicit bit joins the mantissa, shifted down further.
    mantissa |= 0x800000u;
    shift = 14 - halfExponent;
    half = mantissa >> shift;
  } else {
    half = (static_cast<std::uint32_t>(halfExponent) << 10) | (mantissa >> shift);
  }
  const std::uint32_t remainder = mantissa & ((1u << shift) - 1u);
  const std::uint32_t halfway = 1u << (shift - 1);
  // A carry out of the mantissa steps the exponent, up to infinity, as it should.
  if (remainder > halfway || (remainder == halfway && (half & 1u))) ++half;
  return static_cast<std::uint16_t>(sign | half);
}

FLOAT fromHalf(std::uint16_t half) {
  const std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000u) << 16;
  const std::uint32_t exponent = (half >> 10) & 0x1fu;
  std::uint32_t mantissa = half & 0x3ffu;
  std::uint32_t bits;
  if (exponent == 0x1fu) {
    bits = sign | 0x7f800000u | (mantissa << 13);
  } else if (exponent != 0) {
    bits = sign | ((exponent + 127 - 15) << 23) | (mantissa << 13);
  } else if (mantissa == 0) {
    bits = sign;
  } else {
    int normalExponent = 127 - 14;
    while (!(mantissa & 0x400u)) {
      mantissa <<= 1;
      --normalExponent;
    }
    bits = sign | (static_cast<std::uint32_t>(normalExponent) << 23) | ((mantissa & 0x3ffu) << 13);
  }
  FLOAT value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

}  // namespace

// A D3DXFLOAT16 is one WORD; its value is reached as raw storage.
D3DXFLOAT16* WINAPI D3DXFloat32To16Array(D3DXFLOAT16* pOut, CONST FLOAT* pIn, UINT n) {
  for (UINT index = 0; index < n; ++index) {
    const std::uint16_t half = toHalf(pIn[index]);
    std::memcpy(static_cast<void*>(&pOut[index]), &half, sizeof(half));
  }
  return pOut;
}

FLOAT* WINAPI D3DXFloat16To32Array(FLOAT* pOut, CONST D3DXFLOAT16* pIn, UINT n) {
  for (UINT index = 0; index < n; ++index) {
    std::uint16_t half;
    std::memcpy(&half, &pIn[index], sizeof(half));
    pOut[index] = fromHalf(half);
  }
  return pOut;
}
