// The data loaders of asynchronous work: a file read whole at Load, or bytes the caller holds.
#pragma once

#include <d3dx10core.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class FileLoader final : public ID3DX10DataLoader {
 public:
  explicit FileLoader(std::string path) : path_(std::move(path)) {}

  HRESULT STDMETHODCALLTYPE Load() override;
  HRESULT STDMETHODCALLTYPE Decompress(void** ppData, SIZE_T* pcBytes) override;
  HRESULT STDMETHODCALLTYPE Destroy() override;

 private:
  std::string path_;
  std::vector<std::uint8_t> bytes_;
};

class MemoryLoader final : public ID3DX10DataLoader {
 public:
  MemoryLoader(const void* data, SIZE_T size) : data_(data), size_(size) {}

  HRESULT STDMETHODCALLTYPE Load() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Decompress(void** ppData, SIZE_T* pcBytes) override;
  HRESULT STDMETHODCALLTYPE Destroy() override;

 private:
  const void* data_;
  SIZE_T size_;
};

}  // namespace platform
