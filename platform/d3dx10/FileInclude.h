// An include handler that reads includes from disk beside the file that includes them, as the
// loaders resolve a file's includes without a handler of the caller's. Put behind an
// IncludeRecording, it lets the compiled effect of a file keep what the file included.
#pragma once

#include <d3d10.h>

#include <list>
#include <string>
#include <utility>

#include "d3dx10/hlsl/SourceFile.h"

namespace platform {

class FileInclude : public ID3D10Include {
 public:
  // `rootPath` is the file being compiled, beside which its own includes are read.
  explicit FileInclude(std::string rootPath) : rootPath_(std::move(rootPath)) {}

  HRESULT STDMETHODCALLTYPE Open(D3D10_INCLUDE_TYPE IncludeType, LPCSTR pFileName, LPCVOID pParentData,
                                 LPCVOID* ppData, UINT* pBytes) override;
  HRESULT STDMETHODCALLTYPE Close(LPCVOID pData) override;

 private:
  std::string rootPath_;
  // The files handed out and not closed yet; a list, so each text stays where it was given.
  std::list<SourceFile> open_;
};

}  // namespace platform
