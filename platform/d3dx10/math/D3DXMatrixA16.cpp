// D3DXMATRIXA16: a D3DXMATRIX whose storage, on the heap too, starts on a 16-byte boundary.
#include <d3dx10math.h>

#include <new>

D3DXMATRIXA16::_D3DXMATRIXA16(CONST FLOAT* values) : D3DXMATRIX(values) {}

D3DXMATRIXA16::_D3DXMATRIXA16(CONST D3DMATRIX& matrix) : D3DXMATRIX(matrix) {}

D3DXMATRIXA16::_D3DXMATRIXA16(CONST D3DXFLOAT16* values) : D3DXMATRIX(values) {}

D3DXMATRIXA16::_D3DXMATRIXA16(FLOAT m11, FLOAT m12, FLOAT m13, FLOAT m14,
                              FLOAT m21, FLOAT m22, FLOAT m23, FLOAT m24,
                              FLOAT m31, FLOAT m32, FLOAT m33, FLOAT m34,
                              FLOAT m41, FLOAT m42, FLOAT m43, FLOAT m44)
    : D3DXMATRIX(m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44) {}

void* D3DXMATRIXA16::operator new(SIZE_T size) { return ::operator new(size, std::align_val_t{16}); }

void* D3DXMATRIXA16::operator new[](SIZE_T size) { return ::operator new[](size, std::align_val_t{16}); }

void D3DXMATRIXA16::operator delete(void* pointer) { ::operator delete(pointer, std::align_val_t{16}); }

void D3DXMATRIXA16::operator delete[](void* pointer) { ::operator delete[](pointer, std::align_val_t{16}); }

D3DXMATRIXA16& D3DXMATRIXA16::operator=(CONST D3DXMATRIX& matrix) {
  D3DXMATRIX::operator=(matrix);
  return *this;
}
