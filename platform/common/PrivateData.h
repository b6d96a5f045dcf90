// Application data attached to an object by GUID (SetPrivateData / GetPrivateData /
// SetPrivateDataInterface), with the documented size negotiation.
#pragma once

#include <cstdint>
#include <vector>

#include <dxgitype.h>

namespace platform {

class PrivateData {
 public:
  PrivateData() = default;
  PrivateData(const PrivateData&) = delete;
  PrivateData& operator=(const PrivateData&) = delete;
  ~PrivateData();

  HRESULT set(REFGUID guid, UINT size, const void* data);
  HRESULT setInterface(REFGUID guid, const IUnknown* object);
  HRESULT get(REFGUID guid, UINT* size, void* data) const;

 private:
  struct Entry {
    GUID guid;
    std::vector<std::uint8_t> bytes;
    IUnknown* object = nullptr;
  };
  void erase(REFGUID guid);

  std::vector<Entry> entries_;
};

}  // namespace platform
