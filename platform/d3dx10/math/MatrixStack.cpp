#include "d3dx10/math/MatrixStack.h"

#include <new>

#include "common/OutPointer.h"

namespace platform {

HRESULT MatrixStack::create(UINT flags, ID3DXMatrixStack** stack) {
  nullOutPointers(stack);
  if (stack == nullptr || flags != 0) return D3DERR_INVALIDCALL;
  auto* created = new (std::nothrow) MatrixStack();
  if (created == nullptr) return E_OUTOFMEMORY;
  *stack = created;
  return S_OK;
}

MatrixStack::MatrixStack() : stack_(1) { D3DXMatrixIdentity(&stack_.back()); }

HRESULT MatrixStack::Pop() {
  if (stack_.size() == 1) return D3DERR_INVALIDCALL;
  stack_.pop_back();
  return S_OK;
}

HRESULT MatrixStack::Push() {
  try {
    const D3DXMATRIX top = stack_.back();
    stack_.push_back(top);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT MatrixStack::LoadIdentity() {
  D3DXMatrixIdentity(&stack_.back());
  return S_OK;
}

HRESULT MatrixStack::LoadMatrix(CONST D3DXMATRIX* pM) {
  if (pM == nullptr) return D3DERR_INVALIDCALL;
  stack_.back() = *pM;
  return S_OK;
}

HRESULT MatrixStack::combine(const D3DXMATRIX& m, bool local) {
  D3DXMATRIX& top = stack_.back();
  top = local ? m * top : top * m;
  return S_OK;
}

HRESULT MatrixStack::MultMatrix(CONST D3DXMATRIX* pM) {
  return pM == nullptr ? D3DERR_INVALIDCALL : combine(*pM, false);
}

HRESULT MatrixStack::MultMatrixLocal(CONST D3DXMATRIX* pM) {
  return pM == nullptr ? D3DERR_INVALIDCALL : combine(*pM, true);
}

HRESULT MatrixStack::RotateAxis(CONST D3DXVECTOR3* pV, FLOAT Angle) {
  if (pV == nullptr) return D3DERR_INVALIDCALL;
  D3DXMATRIX rotation;
  return combine(*D3DXMatrixRotationAxis(&rotation, pV, Angle), false);
}

HRESULT MatrixStack::RotateAxisLocal(CONST D3DXVECTOR3* pV, FLOAT Angle) {
  if (pV == nullptr) return D3DERR_INVALIDCALL;
  D3DXMATRIX rotation;
  return combine(*D3DXMatrixRotationAxis(&rotation, pV, Angle), true);
}

HRESULT MatrixStack::RotateYawPitchRoll(FLOAT Yaw, FLOAT Pitch, FLOAT Roll) {
  D3DXMATRIX rotation;
  return combine(*D3DXMatrixRotationYawPitchRoll(&rotation, Yaw, Pitch, Roll), false);
}

HRESULT MatrixStack::RotateYawPitchRollLocal(FLOAT Yaw, FLOAT Pitch, FLOAT Roll) {
  D3DXMATRIX rotation;
  return combine(*D3DXMatrixRotationYawPitchRoll(&rotation, Yaw, Pitch, Roll), true);
}

HRESULT MatrixStack::Scale(FLOAT x, FLOAT y, FLOAT z) {
  D3DXMATRIX scaling;
  return combine(*D3DXMatrixScaling(&scaling, x, y, z), false);
}

HRESULT MatrixStack::ScaleLocal(FLOAT x, FLOAT y, FLOAT z) {
  D3DXMATRIX scaling;
  return combine(*D3DXMatrixScaling(&scaling, x, y, z), true);
}

HRESULT MatrixStack::Translate(FLOAT x, FLOAT y, FLOAT z) {
  D3DXMATRIX translation;
  return combine(*D3DXMatrixTranslation(&translation, x, y, z), false);
}

HRESULT MatrixStack::TranslateLocal(FLOAT x, FLOAT y, FLOAT z) {
  D3DXMATRIX translation;
  return combine(*D3DXMatrixTranslation(&translation, x, y, z), true);
}

}  // namespace platform

HRESULT WINAPI D3DXCreateMatrixStack(UINT Flags, LPD3DXMATRIXSTACK* ppStack) {
  return platform::MatrixStack::create(Flags, ppStack);
}
