#include "d3dx10/FileInclude.h"

#include "common/OutPointer.h"
#include "d3dx10/hlsl/FileIncludeResolver.h"

namespace platform {

HRESULT FileInclude::Open(D3D10_INCLUDE_TYPE IncludeType, LPCSTR pFileName, LPCVOID pParentData, LPCVOID* ppData,
                          UINT* pBytes) {
  nullOutPointers(ppData);
  if (pFileName == nullptr || ppData == nullptr || pBytes == nullptr) return E_INVALIDARG;
  *pBytes = 0;
  // The parent is one of the files handed out, or else the root.
  SourceFile parent;
  parent.path = rootPath_;
  for (const SourceFile& file : open_) {
    if (pParentData != nullptr && file.text.data() == pParentData) parent.path = file.path;
  }
  SourceFile file;
  FileIncludeResolver resolver;
  if (!resolver.open(IncludeType == D3D10_INCLUDE_SYSTEM, pFileName, parent, file)) return E_FAIL;
  open_.push_back(std::move(file));
  *ppData = open_.back().text.data();
  *pBytes = static_cast<UINT>(open_.back().text.size());
  return S_OK;
}

HRESULT FileInclude::Close(LPCVOID pData) {
  for (auto file = open_.begin(); file != open_.end(); ++file) {
    if (file->text.data() == pData) {
      open_.erase(file);
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

}  // namespace platform
