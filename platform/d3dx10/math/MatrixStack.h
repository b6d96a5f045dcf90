// ID3DXMatrixStack: matrices pushed and popped, the top combined with others in place.
#pragma once

#include <d3dx10core.h>
#include <d3dx10math.h>

#include <vector>

#include "common/ComObject.h"

PLATFORM_INTERFACE(ID3DXMatrixStack, IUnknown);

namespace platform {

class MatrixStack : public ComObject<ID3DXMatrixStack> {
 public:
  static HRESULT create(UINT flags, ID3DXMatrixStack** stack);

  HRESULT STDMETHODCALLTYPE Pop() override;
  HRESULT STDMETHODCALLTYPE Push() override;
  HRESULT STDMETHODCALLTYPE LoadIdentity() override;
  HRESULT STDMETHODCALLTYPE LoadMatrix(CONST D3DXMATRIX* pM) override;
  HRESULT STDMETHODCALLTYPE MultMatrix(CONST D3DXMATRIX* pM) override;
  HRESULT STDMETHODCALLTYPE MultMatrixLocal(CONST D3DXMATRIX* pM) override;
  HRESULT STDMETHODCALLTYPE RotateAxis(CONST D3DXVECTOR3* pV, FLOAT Angle) override;
  HRESULT STDMETHODCALLTYPE RotateAxisLocal(CONST D3DXVECTOR3* pV, FLOAT Angle) override;
  HRESULT STDMETHODCALLTYPE RotateYawPitchRoll(FLOAT Yaw, FLOAT Pitch, FLOAT Roll) override;
  HRESULT STDMETHODCALLTYPE RotateYawPitchRollLocal(FLOAT Yaw, FLOAT Pitch, FLOAT Roll) override;
  HRESULT STDMETHODCALLTYPE Scale(FLOAT x, FLOAT y, FLOAT z) override;
  HRESULT STDMETHODCALLTYPE ScaleLocal(FLOAT x, FLOAT y, FLOAT z) override;
  HRESULT STDMETHODCALLTYPE Translate(FLOAT x, FLOAT y, FLOAT z) override;
  HRESULT STDMETHODCALLTYPE TranslateLocal(FLOAT x, FLOAT y, FLOAT z) override;
  D3DXMATRIX* STDMETHODCALLTYPE GetTop() override { return &stack_.back(); }

 private:
  MatrixStack();

  // top * m, or with `local` m * top.
  HRESULT combine(const D3DXMATRIX& m, bool local);

  std::vector<D3DXMATRIX> stack_;
};

}  // namespace platform
