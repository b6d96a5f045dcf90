#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CaseName.h"
#include "commacros/HelperBlocks.h"
#include "commacros/InterfaceDeclarations.h"

namespace {

const std::string header = R"(// Interface names: written by tools/commacros.
typedef struct IStale IStale;
// End of interface names.
DEFINE_GUID(IID_IBase, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB);
#undef INTERFACE
#define INTERFACE IBase
DECLARE_INTERFACE(IBase) {
  STDMETHOD_(ULONG, Count)(THIS) PURE;
};
#undef INTERFACE
#define INTERFACE IDerived
DECLARE_INTERFACE_(IDerived, IBase) {
  STDMETHOD_(ULONG, Count)(THIS) PURE;
  STDMETHOD(Fill)(THIS_ UINT Slot,
                  const FLOAT Color[4], ID3D10Buffer* const* ppBuffers) PURE;
};
// COM helpers: written by tools/commacros.
old contents
// End of COM helpers.
)";

TEST(InterfaceDeclarations, ReadsInterfacesMethodsParametersAndIdentifiers) {
  const commacros::HeaderDeclarations declarations = commacros::parseHeader("example.h", header);
  ASSERT_EQ(declarations.interfaces.size(), 2u);
  const commacros::Interface& derived = declarations.interfaces[1];
  EXPECT_EQ(derived.name, "IDerived");
  EXPECT_EQ(derived.base, "IBase");
  ASSERT_EQ(derived.methods.size(), 2u);
  EXPECT_TRUE(derived.methods[0].parameters.empty());
  EXPECT_EQ(derived.methods[1].name, "Fill");
  EXPECT_EQ(derived.methods[1].parameters, (std::vector<std::string>{"Slot", "Color", "ppBuffers"}));
  EXPECT_EQ(declarations.guids.at("IBase"), "0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB");
  EXPECT_TRUE(commacros::checkInheritance(declarations.interfaces).empty());
}

TEST(HelperBlocks, RewritesBothBlocksFromTheDeclarations) {
  const std::string rewritten =
      commacros::rewriteBlocks("example.h", header, commacros::parseHeader("example.h", header));
  EXPECT_EQ(rewritten.find("IStale"), std::string::npos);
  EXPECT_EQ(rewritten.find("old contents"), std::string::npos);
  EXPECT_NE(rewritten.find("typedef struct IBase IBase;\ntypedef struct IDerived IDerived;\n// End of interface names."),
            std::string::npos);
  EXPECT_NE(rewritten.find("__CRT_UUID_DECL(IBase, 0x1, 0x2"), std::string::npos);
  EXPECT_EQ(rewritten.find("__CRT_UUID_DECL(IDerived"), std::string::npos);  // it has no IID here
  EXPECT_NE(rewritten.find("#define IDerived_Fill(This, Slot, Color, ppBuffers) "
                           "((This)->lpVtbl->Fill(This, Slot, Color, ppBuffers))\n"),
            std::string::npos);
  EXPECT_NE(rewritten.find("#define IBase_Count(This) ((This)->lpVtbl->Count(This))\n"), std::string::npos);
  // Rewriting is stable: the output is its own fixed point.
  EXPECT_EQ(commacros::rewriteBlocks("example.h", rewritten, commacros::parseHeader("example.h", rewritten)),
            rewritten);
}

TEST(HelperBlocks, AHeaderWithoutTheMarkersIsAnError) {
  const std::string unmarked = header.substr(header.find("DEFINE_GUID"));
  EXPECT_THROW(commacros::rewriteBlocks("example.h", unmarked, commacros::parseHeader("example.h", unmarked)),
               std::runtime_error);
}

TEST(Inheritance, AnInterfaceThatDoesNotRepeatItsBasesMethodsFirstIsReported) {
  const std::string skipped = R"(#define INTERFACE IBase
DECLARE_INTERFACE(IBase) {
  STDMETHOD_(ULONG, Count)(THIS) PURE;
};
#define INTERFACE IDerived
DECLARE_INTERFACE_(IDerived, IBase) {
  STDMETHOD(Fill)(THIS_ UINT Slot) PURE;
};
#define INTERFACE IOrphan
DECLARE_INTERFACE_(IOrphan, IMissing) {
  STDMETHOD(Fill)(THIS_ UINT Slot) PURE;
};
)";
  const auto problems = commacros::checkInheritance(commacros::parseHeader("skipped.h", skipped).interfaces);
  EXPECT_EQ(problems, (std::vector<std::string>{"IDerived does not begin with the methods of IBase",
                                                "IOrphan: its base IMissing is not declared"}));
}

struct MalformedCase {
  const char* name;
  const char* text;
  const char* message;  // part of the error
};

class MalformedDeclaration : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDeclaration, IsAnErrorNamingTheFileAndLine) {
  try {
    commacros::parseHeader("bad.h", GetParam().text);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedDeclaration,
    testing::Values(
        MalformedCase{"WrongInterfaceMacro", "#define INTERFACE IOther\nDECLARE_INTERFACE(IMine) {\n};\n",
                      "bad.h:2: IMine is declared while INTERFACE is IOther"},
        MalformedCase{"NotAMethod", "#define INTERFACE I\nDECLARE_INTERFACE(I) {\n  int x;\n};\n",
                      "bad.h:3: not a method declaration"},
        MalformedCase{"NoThis", "#define INTERFACE I\nDECLARE_INTERFACE(I) {\n  STDMETHOD(M)(UINT a) PURE;\n};\n",
                      "M does not begin with THIS"},
        MalformedCase{"UnnamedParameter",
                      "#define INTERFACE I\nDECLARE_INTERFACE(I) {\n  STDMETHOD(M)(THIS_ UINT) PURE;\n};\n",
                      "a parameter without a name: UINT"},
        MalformedCase{"ParameterNamedAsTheMethod",
                      "#define INTERFACE I\nDECLARE_INTERFACE(I) {\n  STDMETHOD(M)(THIS_ UINT M) PURE;\n};\n",
                      "a parameter named M"},
        MalformedCase{"Unclosed", "#define INTERFACE I\nDECLARE_INTERFACE(I) {\n  STDMETHOD(M)(THIS) PURE;\n",
                      "I is not closed"}),
    tavrin::test::caseName<MalformedCase>);

}  // namespace
