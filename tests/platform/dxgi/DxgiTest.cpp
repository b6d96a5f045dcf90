// DXGI enumeration against the test-started display: the one adapter, its outputs, their
// real modes, and what the adapter says about itself.
#include "GraphicsFixture.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace graphics_test {
namespace {

class DxgiTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_EQ(CreateDXGIFactory(IID_IDXGIFactory, reinterpret_cast<void**>(&factory_)), S_OK);
    ASSERT_EQ(factory_->EnumAdapters(0, &adapter_), S_OK);
  }
  void TearDown() override {
    if (adapter_ != nullptr) adapter_->Release();
    if (factory_ != nullptr) factory_->Release();
    GraphicsTest::TearDown();
  }
  IDXGIOutput* firstOutput() {
    IDXGIOutput* output = nullptr;
    EXPECT_EQ(adapter_->EnumOutputs(0, &output), S_OK);
    return output;
  }

  IDXGIFactory* factory_ = nullptr;
  IDXGIAdapter* adapter_ = nullptr;
};

TEST_F(DxgiTest, EnumerationEndsWithNotFound) {
  IDXGIAdapter* second = reinterpret_cast<IDXGIAdapter*>(0x1);
  EXPECT_EQ(factory_->EnumAdapters(1, &second), DXGI_ERROR_NOT_FOUND);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(factory_->EnumAdapters(0, nullptr), DXGI_ERROR_INVALID_CALL);

  IDXGIOutput* output = firstOutput();
  ASSERT_NE(output, nullptr);
  output->Release();
  IDXGIOutput* past = reinterpret_cast<IDXGIOutput*>(0x1);
  EXPECT_EQ(adapter_->EnumOutputs(1, &past), DXGI_ERROR_NOT_FOUND);
  EXPECT_EQ(past, nullptr);
  platform::testing::setOutputCount(0);
  EXPECT_EQ(adapter_->EnumOutputs(0, &past), DXGI_ERROR_NOT_FOUND);
  EXPECT_EQ(platform::testing::liveObjects("IDXGIOutput"), 0);
}

TEST_F(DxgiTest, ModeListCountsThenFillsTheDisplaysModes) {
  IDXGIOutput* output = firstOutput();
  ASSERT_NE(output, nullptr);
  UINT count = 0;
  ASSERT_EQ(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_ENUM_MODES_INTERLACED, &count, nullptr), S_OK);
  ASSERT_GT(count, 0u);
  std::vector<DXGI_MODE_DESC> modes(count);
  ASSERT_EQ(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_ENUM_MODES_INTERLACED, &count, modes.data()),
            S_OK);
  EXPECT_EQ(count, modes.size());
  const bool hasScreenSize = std::any_of(modes.begin(), modes.end(), [](const DXGI_MODE_DESC& mode) {
    return mode.Width == 1920 && mode.Height == 1080 && mode.Format == DXGI_FORMAT_R8G8B8A8_UNORM;
  });
  EXPECT_TRUE(hasScreenSize) << "the Xvfb screen is 1920x1080";
  EXPECT_TRUE(std::is_sorted(modes.begin(), modes.end(), [](const DXGI_MODE_DESC& a, const DXGI_MODE_DESC& b) {
    return a.Width * 100000ull + a.Height < b.Width * 100000ull + b.Height;
  }));

  if (count > 1) {
    UINT fewer = 1;
    EXPECT_EQ(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, 0, &fewer, modes.data()), DXGI_ERROR_MORE_DATA);
    EXPECT_EQ(fewer, 1u);
  }
  UINT depthModes = 7;
  EXPECT_EQ(output->GetDisplayModeList(DXGI_FORMAT_D24_UNORM_S8_UINT, 0, &depthModes, nullptr), S_OK);
  EXPECT_EQ(depthModes, 0u);
  EXPECT_EQ(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, 0, nullptr, nullptr), DXGI_ERROR_INVALID_CALL);
  output->Release();
}

// Xvfb's modes carry no refresh rate; each mode reports the one presents and WaitForVBlank keep
// to, so a program that paces itself by the mode runs at the pace the output keeps.
TEST_F(DxgiTest, ModesReportTheRefreshRateTheOutputKeepsTo) {
  IDXGIOutput* output = firstOutput();
  ASSERT_NE(output, nullptr);
  UINT count = 0;
  ASSERT_EQ(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, 0, &count, nullptr), S_OK);
  std::vector<DXGI_MODE_DESC> modes(count);
  ASSERT_EQ(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, 0, &count, modes.data()), S_OK);
  for (const DXGI_MODE_DESC& mode : modes) {
    SCOPED_TRACE(testing::Message() << mode.Width << "x" << mode.Height);
    EXPECT_GT(mode.RefreshRate.Numerator, 0u);
    EXPECT_GT(mode.RefreshRate.Denominator, 0u);
  }
  const DXGI_MODE_DESC wanted{1920, 1080, {0, 0}, DXGI_FORMAT_R8G8B8A8_UNORM,
                              DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED, DXGI_MODE_SCALING_UNSPECIFIED};
  DXGI_MODE_DESC screen{};
  ASSERT_EQ(output->FindClosestMatchingMode(&wanted, &screen, nullptr), S_OK);
  EXPECT_EQ(screen.RefreshRate.Numerator, 60u);
  EXPECT_EQ(screen.RefreshRate.Denominator, 1u);

  const int refreshes = 6;
  ASSERT_EQ(output->WaitForVBlank(), S_OK);
  const auto start = std::chrono::steady_clock::now();
  for (int refresh = 0; refresh < refreshes; ++refresh) ASSERT_EQ(output->WaitForVBlank(), S_OK);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double period = double(screen.RefreshRate.Denominator) / screen.RefreshRate.Numerator;
  // The clock may be read up to a refresh after the first wait returned, and a loaded machine
  // wakes the last wait late: the span lies between one refresh fewer and a few more.
  EXPECT_GT(seconds, (refreshes - 1) * period);
  EXPECT_LT(seconds, (refreshes + 3) * period);
  output->Release();
}

TEST_F(DxgiTest, AdapterDescribesTheRendererAndCanBeOverridden) {
  DXGI_ADAPTER_DESC desc;
  ASSERT_EQ(adapter_->GetDesc(&desc), S_OK);
  EXPECT_NE(desc.Description[0], L'\0');
  EXPECT_NE(std::find(std::begin(desc.Description), std::end(desc.Description), L'\0'), std::end(desc.Description));
  EXPECT_EQ(adapter_->GetDesc(nullptr), E_INVALIDARG);

  platform::testing::setAdapterDescription({L'T', L'e', L's', L't'});
  platform::testing::setDedicatedVideoMemory(256u * 1024 * 1024);
  ASSERT_EQ(adapter_->GetDesc(&desc), S_OK);
  EXPECT_EQ(std::wstring(desc.Description), L"Test");
  EXPECT_EQ(desc.DedicatedVideoMemory, 256u * 1024 * 1024);
}

TEST_F(DxgiTest, ObjectsAnswerTheirInterfaceChainAndParents) {
  IDXGIObject* object = nullptr;
  ASSERT_EQ(adapter_->QueryInterface(IID_IDXGIObject, reinterpret_cast<void**>(&object)), S_OK);
  EXPECT_EQ(object->Release(), 1u);
  void* none = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(adapter_->QueryInterface(IID_ID3D10Device, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  IDXGIFactory* parent = nullptr;
  ASSERT_EQ(adapter_->GetParent(IID_IDXGIFactory, reinterpret_cast<void**>(&parent)), S_OK);
  EXPECT_EQ(parent, factory_);
  parent->Release();

  IDXGIAdapter* wrongKind = reinterpret_cast<IDXGIAdapter*>(0x1);
  EXPECT_EQ(CreateDXGIFactory(IID_IDXGIAdapter, reinterpret_cast<void**>(&wrongKind)), E_NOINTERFACE);
  EXPECT_EQ(wrongKind, nullptr);
  EXPECT_EQ(platform::testing::liveObjects("IDXGIFactory"), 1);
}

// A program reaches DXGI from its device: the device's IDXGIDevice shares its reference count,
// its interfaces and its private data, and leads to the adapter and on to its factory.
TEST_F(DxgiTest, TheDeviceAnswersAsADxgiDeviceThatLeadsToTheAdapter) {
  ID3D10Device* device = nullptr;
  ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device), S_OK);
  IDXGIDevice* dxgi = nullptr;
  ASSERT_EQ(device->QueryInterface(IID_IDXGIDevice, reinterpret_cast<void**>(&dxgi)), S_OK);
  EXPECT_EQ(dxgi->AddRef(), 3u) << "one count for both faces";
  EXPECT_EQ(dxgi->Release(), 2u);
  ID3D10Device* back = nullptr;
  ASSERT_EQ(dxgi->QueryInterface(IID_ID3D10Device, reinterpret_cast<void**>(&back)), S_OK);
  EXPECT_EQ(back, device);
  back->Release();
  IUnknown* identity = nullptr;
  IUnknown* deviceIdentity = nullptr;
  ASSERT_EQ(dxgi->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
  ASSERT_EQ(device->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&deviceIdentity)), S_OK);
  EXPECT_EQ(identity, deviceIdentity);
  identity->Release();
  deviceIdentity->Release();

  const GUID name = {0x1234, 0x5678, 0x9abc, {1, 2, 3, 4, 5, 6, 7, 8}};
  const int stored = 42;
  ASSERT_EQ(dxgi->SetPrivateData(name, sizeof stored, &stored), S_OK);
  int read = 0;
  UINT size = sizeof read;
  ASSERT_EQ(device->GetPrivateData(name, &size, &read), S_OK);
  EXPECT_EQ(read, stored);

  IDXGIAdapter* adapter = nullptr;
  ASSERT_EQ(dxgi->GetAdapter(&adapter), S_OK);
  DXGI_ADAPTER_DESC described{}, listed{};
  ASSERT_EQ(adapter->GetDesc(&described), S_OK);
  ASSERT_EQ(adapter_->GetDesc(&listed), S_OK);
  EXPECT_EQ(std::wstring(described.Description), std::wstring(listed.Description));
  IDXGIFactory* factory = nullptr;
  ASSERT_EQ(adapter->GetParent(IID_IDXGIFactory, reinterpret_cast<void**>(&factory)), S_OK);
  factory->Release();
  adapter->Release();
  IDXGIAdapter* parent = nullptr;
  ASSERT_EQ(dxgi->GetParent(IID_IDXGIAdapter, reinterpret_cast<void**>(&parent)), S_OK);
  parent->Release();

  INT priority = 1;
  EXPECT_EQ(dxgi->GetGPUThreadPriority(&priority), S_OK);
  EXPECT_EQ(priority, 0);
  EXPECT_EQ(dxgi->SetGPUThreadPriority(7), S_OK);
  EXPECT_EQ(dxgi->SetGPUThreadPriority(8), E_INVALIDARG);
  EXPECT_EQ(dxgi->GetGPUThreadPriority(&priority), S_OK);
  EXPECT_EQ(priority, 7);
  IUnknown* resources[1] = {device};
  DXGI_RESIDENCY residency[1] = {};
  EXPECT_EQ(dxgi->QueryResourceResidency(resources, residency, 1), S_OK);
  EXPECT_EQ(residency[0], DXGI_RESIDENCY_FULLY_RESIDENT);
  EXPECT_EQ(dxgi->QueryResourceResidency(nullptr, residency, 1), E_INVALIDARG);

  EXPECT_EQ(dxgi->Release(), 1u);
  EXPECT_EQ(device->Release(), 0u);
}

}  // namespace
}  // namespace graphics_test
