// ID3DX10ThreadPump with the D3DX10 loaders and processors: images loaded from memory and files
// into textures, views and descriptions; loading and processing on the pump's threads, device
// objects on the caller's; items delivered a few at a time or purged; and bad calls.
#include <d3dx10.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "TextureTarget.h"

namespace graphics_test {
namespace {

using std::chrono::steady_clock;

// What a result holds before the pump sets it.
constexpr HRESULT unset = HRESULT(0x8000000AL);

// Records the thread each step runs on; its device object is a counted blob.
struct Witness {
  std::atomic<std::thread::id> loaded{}, processed{}, created{};
};

class WitnessLoader final : public ID3DX10DataLoader {
 public:
  explicit WitnessLoader(Witness& witness) : witness_(witness) {}
  HRESULT STDMETHODCALLTYPE Load() override {
    witness_.loaded = std::this_thread::get_id();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Decompress(void** data, SIZE_T* size) override {
    *data = bytes_;
    *size = sizeof bytes_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Destroy() override {
    delete this;
    return S_OK;
  }

 private:
  Witness& witness_;
  char bytes_[4] = {1, 2, 3, 4};
};

class WitnessProcessor final : public ID3DX10DataProcessor {
 public:
  explicit WitnessProcessor(Witness& witness) : witness_(witness) {}
  HRESULT STDMETHODCALLTYPE Process(void*, SIZE_T size) override {
    witness_.processed = std::this_thread::get_id();
    return size == 4 ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE CreateDeviceObject(void** object) override {
    witness_.created = std::this_thread::get_id();
    ID3D10Blob* blob = nullptr;
    const HRESULT made = D3D10CreateBlob(8, &blob);
    *object = blob;
    return made;
  }
  HRESULT STDMETHODCALLTYPE Destroy() override {
    delete this;
    return S_OK;
  }

 private:
  Witness& witness_;
};

class ThreadPumpTest : public TextureTargetTest {
 protected:
  void SetUp() override {
    TextureTargetTest::SetUp();
    ASSERT_EQ(D3D10CreateDevice(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION, &device_), S_OK);
    ASSERT_EQ(D3DX10CreateThreadPump(1, 2, &pump_), S_OK);
    keep(pump_);
    // An 8 x 4 PNG to load.
    const std::vector<Rgba> texels(32, Rgba{10, 20, 30, 255});
    const D3D10_SUBRESOURCE_DATA data{texels.data(), 32, 0};
    const D3D10_TEXTURE2D_DESC desc{8, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                    D3D10_BIND_SHADER_RESOURCE, 0, 0};
    ID3D10Texture2D* texture = nullptr;
    ASSERT_EQ(device_->CreateTexture2D(&desc, &data, &texture), S_OK);
    keep(texture);
    ASSERT_EQ(D3DX10SaveTextureToMemory(texture, D3DX10_IFF_PNG, &png_, 0), S_OK);
    keep(png_);
  }

  ID3DX10DataLoader* memoryLoader() {
    ID3DX10DataLoader* loader = nullptr;
    EXPECT_EQ(D3DX10CreateAsyncMemoryLoader(png_->GetBufferPointer(), png_->GetBufferSize(), &loader), S_OK);
    return loader;
  }

  ID3DX10ThreadPump* pump_ = nullptr;
  ID3D10Blob* png_ = nullptr;
};

TEST_F(ThreadPumpTest, LoadsTexturesViewsAndDescriptionsFromMemoryAndFiles) {
  const std::string path = testing::TempDir() + "pumped.png";
  {
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char*>(png_->GetBufferPointer()), std::streamsize(png_->GetBufferSize()));
  }
  ID3DX10DataProcessor* textureProcessor = nullptr;
  ID3DX10DataProcessor* viewProcessor = nullptr;
  ID3DX10DataProcessor* infoProcessor = nullptr;
  D3DX10_IMAGE_INFO info{};
  ASSERT_EQ(D3DX10CreateAsyncTextureProcessor(device_, nullptr, &textureProcessor), S_OK);
  ASSERT_EQ(D3DX10CreateAsyncShaderResourceViewProcessor(device_, nullptr, &viewProcessor), S_OK);
  ASSERT_EQ(D3DX10CreateAsyncTextureInfoProcessor(&info, &infoProcessor), S_OK);
  ID3DX10DataLoader* fileLoader = nullptr;
  ASSERT_EQ(D3DX10CreateAsyncFileLoaderA(path.c_str(), &fileLoader), S_OK);

  HRESULT results[3] = {unset, unset, unset};
  ID3D10Resource* texture = nullptr;
  ID3D10ShaderResourceView* view = nullptr;
  ASSERT_EQ(pump_->AddWorkItem(memoryLoader(), textureProcessor, &results[0], reinterpret_cast<void**>(&texture)),
            S_OK);
  ASSERT_EQ(pump_->AddWorkItem(fileLoader, viewProcessor, &results[1], reinterpret_cast<void**>(&view)), S_OK);
  ASSERT_EQ(pump_->AddWorkItem(memoryLoader(), infoProcessor, &results[2], nullptr), S_OK);
  ASSERT_EQ(pump_->WaitForAllItems(), S_OK);
  EXPECT_EQ(pump_->GetWorkItemCount(), 0u);
  for (HRESULT result : results) EXPECT_EQ(result, S_OK);
  ASSERT_NE(keep(texture), nullptr);
  ASSERT_NE(keep(view), nullptr);
  D3D10_TEXTURE2D_DESC desc{};
  static_cast<ID3D10Texture2D*>(texture)->GetDesc(&desc);
  EXPECT_EQ(desc.Width, 8u);
  EXPECT_EQ(desc.Height, 4u);
  EXPECT_EQ(readTexels(static_cast<ID3D10Texture2D*>(texture), 0)[2], 30);
  EXPECT_EQ(info.Width, 8u);
  EXPECT_EQ(info.ImageFileFormat, D3DX10_IFF_PNG);
  std::remove(path.c_str());
}

TEST_F(ThreadPumpTest, LoadsAndProcessesOnItsThreadsAndMakesDeviceObjectsOnTheCallers) {
  Witness witness;
  HRESULT result = unset;
  ID3D10Blob* object = nullptr;
  ASSERT_EQ(pump_->AddWorkItem(new WitnessLoader(witness), new WitnessProcessor(witness), &result,
                               reinterpret_cast<void**>(&object)),
            S_OK);
  // Loaded and processed without the caller waiting; the device object waits for the caller.
  const auto deadline = steady_clock::now() + std::chrono::seconds(10);
  UINT io = 1, processing = 1, device = 0;
  while (device == 0 && steady_clock::now() < deadline) {
    pump_->GetQueueStatus(&io, &processing, &device);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(io + processing, 0u);
  ASSERT_EQ(device, 1u);
  EXPECT_EQ(result, unset);
  EXPECT_EQ(object, nullptr);
  EXPECT_NE(witness.loaded.load(), std::this_thread::get_id());
  EXPECT_NE(witness.processed.load(), std::this_thread::get_id());

  ASSERT_EQ(pump_->ProcessDeviceWorkItems(1), S_OK);
  EXPECT_EQ(result, S_OK);
  ASSERT_NE(keep(object), nullptr);
  EXPECT_EQ(object->GetBufferSize(), 8u);
  EXPECT_EQ(witness.created.load(), std::this_thread::get_id());
}

TEST_F(ThreadPumpTest, DeliversAsManyItemsAsAskedAndPurgesTheRest) {
  HRESULT results[3] = {unset, unset, unset};
  ID3D10Resource* textures[3] = {};
  for (int item = 0; item < 3; ++item) {
    ID3DX10DataProcessor* processor = nullptr;
    ASSERT_EQ(D3DX10CreateAsyncTextureProcessor(device_, nullptr, &processor), S_OK);
    ASSERT_EQ(pump_->AddWorkItem(memoryLoader(), processor, &results[item], reinterpret_cast<void**>(&textures[item])),
              S_OK);
  }
  const auto deadline = steady_clock::now() + std::chrono::seconds(10);
  UINT device = 0;
  while (device < 3 && steady_clock::now() < deadline) pump_->GetQueueStatus(nullptr, nullptr, &device);
  ASSERT_EQ(device, 3u);
  ASSERT_EQ(pump_->ProcessDeviceWorkItems(1), S_OK);
  EXPECT_EQ(pump_->GetWorkItemCount(), 2u);
  // Items are processed on several threads, so whichever finished first is the one delivered.
  int delivered = -1;
  for (int item = 0; item < 3; ++item) {
    if (results[item] == S_OK) delivered = item;
  }
  ASSERT_NE(delivered, -1);
  EXPECT_NE(keep(textures[delivered]), nullptr);
  ASSERT_EQ(pump_->PurgeAllItems(), S_OK);
  EXPECT_EQ(pump_->GetWorkItemCount(), 0u);
  for (int item = 0; item < 3; ++item) {
    if (item == delivered) continue;
    EXPECT_EQ(results[item], E_FAIL) << "item " << item;
    EXPECT_EQ(textures[item], nullptr) << "item " << item;
  }
}

TEST_F(ThreadPumpTest, FailuresArriveThroughTheResultAndBadCallsAreRefused) {
  ID3DX10DataLoader* missing = nullptr;
  ASSERT_EQ(D3DX10CreateAsyncFileLoaderW(L"/no/such/image.png", &missing), S_OK);
  ID3DX10DataProcessor* processor = nullptr;
  ASSERT_EQ(D3DX10CreateAsyncTextureProcessor(device_, nullptr, &processor), S_OK);
  HRESULT result = S_OK;
  ID3D10Resource* texture = reinterpret_cast<ID3D10Resource*>(this);
  ASSERT_EQ(pump_->AddWorkItem(missing, processor, &result, reinterpret_cast<void**>(&texture)), S_OK);
  ASSERT_EQ(pump_->WaitForAllItems(), S_OK);
  EXPECT_EQ(result, D3D10_ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(texture, nullptr);

  // Bytes that are no image fail in processing.
  const char junk[16] = "not an image";
  ID3DX10DataLoader* junkLoader = nullptr;
  ASSERT_EQ(D3DX10CreateAsyncMemoryLoader(junk, sizeof junk, &junkLoader), S_OK);
  ASSERT_EQ(D3DX10CreateAsyncTextureProcessor(device_, nullptr, &processor), S_OK);
  ASSERT_EQ(pump_->AddWorkItem(junkLoader, processor, &result, nullptr), S_OK);
  ASSERT_EQ(pump_->WaitForAllItems(), S_OK);
  EXPECT_LT(result, 0);

  EXPECT_EQ(pump_->AddWorkItem(nullptr, processor, &result, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateThreadPump(1, 1, nullptr), D3DERR_INVALIDCALL);
  ID3DX10DataLoader* loader = nullptr;
  EXPECT_EQ(D3DX10CreateAsyncFileLoaderA(nullptr, &loader), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateAsyncMemoryLoader(nullptr, 4, &loader), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateAsyncMemoryLoader(junk, 4, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateAsyncTextureProcessor(nullptr, nullptr, &processor), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DX10CreateAsyncTextureInfoProcessor(nullptr, &processor), D3DERR_INVALIDCALL);
  UINT io = 9;
  EXPECT_EQ(pump_->GetQueueStatus(&io, nullptr, nullptr), S_OK);
  EXPECT_EQ(io, 0u);
}

}  // namespace
}  // namespace graphics_test
