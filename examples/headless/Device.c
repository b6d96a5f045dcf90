#include "Device.h"

#include <tchar.h>

#include "Console.h"

ID3D10Device1* createDevice(void) {
  const D3D10_FEATURE_LEVEL1 levels[] = {D3D10_FEATURE_LEVEL_10_1, D3D10_FEATURE_LEVEL_10_0};
  ID3D10Device1* device = NULL;
  HRESULT result = E_FAIL;
  size_t level;

  for (level = 0; level < sizeof levels / sizeof levels[0] && device == NULL; ++level) {
    result = D3D10CreateDevice1(NULL, D3D10_DRIVER_TYPE_HARDWARE, NULL, 0, levels[level], D3D10_1_SDK_VERSION, &device);
  }
  return succeeded(result, _T("D3D10CreateDevice1")) ? device : NULL;
}
