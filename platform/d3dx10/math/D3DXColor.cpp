// D3DXCOLOR: four float channels with componentwise arithmetic, and 0xAARRGGBB.
#include <d3dx10math.h>

#include "d3dx10/math/VectorTemplates.h"

namespace {

constexpr FLOAT channelOf(DWORD argb, int shift) { return static_cast<FLOAT>((argb >> shift) & 0xffu) / 255.0f; }

DWORD byteOf(FLOAT channel, int shift) {
  const FLOAT clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
  return static_cast<DWORD>(clamped * 255.0f + 0.5f) << shift;
}

}  // namespace

D3DXCOLOR::D3DXCOLOR(DWORD argb)
    : r(channelOf(argb, 16)), g(channelOf(argb, 8)), b(channelOf(argb, 0)), a(channelOf(argb, 24)) {}

D3DXCOLOR::operator DWORD() const { return byteOf(a, 24) | byteOf(r, 16) | byteOf(g, 8) | byteOf(b, 0); }

D3DXCOLOR::D3DXCOLOR(CONST FLOAT* values) : r(values[0]), g(values[1]), b(values[2]), a(values[3]) {}

D3DXCOLOR::D3DXCOLOR(CONST D3DXFLOAT16* values) { D3DXFloat16To32Array(&r, values, 4); }

D3DXCOLOR::D3DXCOLOR(FLOAT rValue, FLOAT gValue, FLOAT bValue, FLOAT aValue)
    : r(rValue), g(gValue), b(bValue), a(aValue) {}

D3DXCOLOR::operator FLOAT*() { return &r; }

D3DXCOLOR::operator CONST FLOAT*() const { return &r; }

D3DXCOLOR& D3DXCOLOR::operator*=(FLOAT factor) { return *platform::scale(this, *this, factor); }

D3DXCOLOR& D3DXCOLOR::operator/=(FLOAT divisor) { return *platform::scale(this, *this, 1.0f / divisor); }

D3DXCOLOR D3DXCOLOR::operator+() const { return *this; }

D3DXCOLOR D3DXCOLOR::operator-() const { return *this * -1.0f; }

D3DXCOLOR D3DXCOLOR::operator*(FLOAT factor) const { return D3DXCOLOR(*this) *= factor; }

D3DXCOLOR D3DXCOLOR::operator/(FLOAT divisor) const { return D3DXCOLOR(*this) /= divisor; }

BOOL D3DXCOLOR::operator==(CONST D3DXCOLOR& other) const { return platform::equal(*this, other); }

BOOL D3DXCOLOR::operator!=(CONST D3DXCOLOR& other) const { return !(*this == other); }

D3DXCOLOR& D3DXCOLOR::operator+=(CONST D3DXCOLOR& other) {
  return *platform::componentwise(this, *this, other, std::plus<FLOAT>());
}

D3DXCOLOR& D3DXCOLOR::operator-=(CONST D3DXCOLOR& other) {
  return *platform::componentwise(this, *this, other, std::minus<FLOAT>());
}

D3DXCOLOR D3DXCOLOR::operator+(CONST D3DXCOLOR& other) const { return D3DXCOLOR(*this) += other; }

D3DXCOLOR D3DXCOLOR::operator-(CONST D3DXCOLOR& other) const { return D3DXCOLOR(*this) -= other; }

D3DXCOLOR operator*(FLOAT factor, CONST D3DXCOLOR& color) { return color * factor; }
