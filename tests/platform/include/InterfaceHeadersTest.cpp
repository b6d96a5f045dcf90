#include <d3d10.h>
#include <d3dx10.h>
#include <dxgi.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "GuidDefinitions.h"
#include "InterfacesFromC.h"
#include "TestWindow.h"

namespace {

TEST(InterfacesFromC, EveryInterfaceAnswersThroughItsVtableAndItsMacro) {
  tavrin::test::TestWindow window(64, 64);
  const char* failure = callEveryInterfaceFromC(window.handle());
  EXPECT_EQ(failure, nullptr) << failure;
}

TEST(InterfaceIdentifiers, OneDefinitionServesCAndCpp) {
  EXPECT_EQ(deviceIdentifierDefinedInC(), &IID_ID3D10Device);
  EXPECT_EQ(IID_ID3D10Device.Data1, 0x9B7E4C0Fu);
}

}  // namespace
