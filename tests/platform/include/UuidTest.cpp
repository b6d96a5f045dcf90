#include <d3d10.h>
#include <dxgi.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// A program's own interface, given its identifier the way GCC programs give it.
struct IProgramInterface : public IUnknown {};
}  // namespace
__CRT_UUID_DECL(IProgramInterface, 0x12345678, 0x9abc, 0xdef0, 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef)

namespace {

// Declared as the SDK's headers declare interfaces; the GUID reaches __uuidof through
// __CRT_UUID_DECL, the specifiers GCC has take effect.
MIDL_INTERFACE("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0") IDeclared : public IUnknown {};
struct __declspec(align(32)) Aligned {
  int value;
};
static_assert(alignof(Aligned) == 32, "__declspec(align) aligns");

TEST(Uuidof, OfATypeIsItsIdentifier) {
  EXPECT_TRUE(IsEqualGUID(__uuidof(ID3D10Device), IID_ID3D10Device));
  EXPECT_TRUE(IsEqualGUID(__uuidof(IDXGISwapChain), IID_IDXGISwapChain));
  EXPECT_TRUE(IsEqualGUID(__uuidof(IUnknown), IID_IUnknown));
  EXPECT_EQ(__uuidof(IProgramInterface).Data1, 0x12345678u);
  EXPECT_EQ(__uuidof(IProgramInterface).Data4[7], 0xef);
}

TEST(Uuidof, OfAnExpressionIsItsTypesIdentifier) {
  ID3D10Texture2D* texture = nullptr;
  const IDXGIFactory* const factory = nullptr;
  ID3D10Buffer* buffers[2] = {nullptr, nullptr};
  EXPECT_TRUE(IsEqualGUID(__uuidof(texture), IID_ID3D10Texture2D));
  EXPECT_TRUE(IsEqualGUID(__uuidof(*texture), IID_ID3D10Texture2D));
  EXPECT_TRUE(IsEqualGUID(__uuidof(factory), IID_IDXGIFactory));
  EXPECT_TRUE(IsEqualGUID(__uuidof(buffers), IID_ID3D10Buffer));
}

// The out-pointer's own type picks the identifier, as a query through IID_PPV_ARGS expects.
HRESULT recordQuery(REFIID riid, void** ppv, const IID** asked, void*** pointer) {
  *asked = &riid;
  *pointer = ppv;
  return S_OK;
}

TEST(IidPpvArgs, GivesTheIdentifierAndTheOutPointer) {
  IDXGIOutput* output = nullptr;
  const IID* asked = nullptr;
  void** pointer = nullptr;
  EXPECT_EQ(recordQuery(IID_PPV_ARGS(&output), &asked, &pointer), S_OK);
  EXPECT_TRUE(IsEqualGUID(*asked, IID_IDXGIOutput));
  EXPECT_EQ(pointer, reinterpret_cast<void**>(&output));
}

}  // namespace
