#include "d3dx10/ReflectionType.h"

#include <string>

namespace platform {

ReflectionType* ReflectionType::invalid() {
  static ReflectionType type(nullptr);
  return &type;
}

HRESULT ReflectionType::GetDesc(D3D11_SHADER_TYPE_DESC* pDesc) {
  if (pDesc == nullptr || variable_ == nullptr) return E_FAIL;
  pDesc->Class = static_cast<D3D_SHADER_VARIABLE_CLASS>(variable_->variableClass);
  pDesc->Type = static_cast<D3D_SHADER_VARIABLE_TYPE>(variable_->variableType);
  pDesc->Rows = variable_->rows;
  pDesc->Columns = variable_->columns;
  pDesc->Elements = variable_->elements;
  pDesc->Members = variable_->members;
  pDesc->Offset = 0;
  pDesc->Name = variable_->typeName.c_str();
  return S_OK;
}

// Types are equal when they describe the same type, wherever they come from.
HRESULT ReflectionType::IsEqual(ID3D11ShaderReflectionType* pType) {
  D3D11_SHADER_TYPE_DESC mine{}, theirs{};
  if (pType == nullptr || FAILED(GetDesc(&mine)) || FAILED(pType->GetDesc(&theirs))) return S_FALSE;
  const bool same = mine.Class == theirs.Class && mine.Type == theirs.Type && mine.Rows == theirs.Rows &&
                    mine.Columns == theirs.Columns && mine.Elements == theirs.Elements &&
                    mine.Members == theirs.Members && std::string(mine.Name) == theirs.Name;
  return same ? S_OK : S_FALSE;
}

HRESULT ReflectionType::TenFace::GetDesc(D3D10_SHADER_TYPE_DESC* pDesc) {
  D3D11_SHADER_TYPE_DESC desc{};
  if (pDesc == nullptr || FAILED(type_.GetDesc(&desc))) return E_FAIL;
  *pDesc = {desc.Class, desc.Type, desc.Rows, desc.Columns, desc.Elements, desc.Members, desc.Offset};
  return S_OK;
}

}  // namespace platform
