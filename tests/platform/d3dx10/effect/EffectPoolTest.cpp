// Effect pools and their child effects: a child's shared variables are the pool's, in its
// draws too; a child holds its pool; children that do not match their pool are refused.
#include <gtest/gtest.h>

#include <d3dx10.h>

#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectDevice.h"
#include "EffectSources.h"

namespace effects::test {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

const char* const solidChild = R"(
shared cbuffer cbShared { float4 tint; float2 shift; };
float4 Place(float3 position : POSITION) : SV_Position { return float4(position.xy + shift, position.z, 1); }
float4 Paint() : SV_Target { return tint; }
technique10 Solid { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
                             SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)";

std::string text(ID3D10Blob* blob) {
  return blob != nullptr ? std::string(static_cast<const char*>(blob->GetBufferPointer())) : std::string();
}

class EffectPools : public EffectDeviceTest {
 protected:
  ID3D10EffectPool* pool() {
    ID3D10EffectPool* made = nullptr;
    ID3D10Blob* errors = nullptr;
    EXPECT_EQ(D3DX10CreateEffectPoolFromFileW(wide(dataPath("pool.fx")).c_str(), nullptr, nullptr, "fx_4_0", 0, 0,
                                              device_, nullptr, &made, &errors, nullptr),
              S_OK)
        << text(errors);
    if (errors != nullptr) errors->Release();
    return made;
  }

  // A child from text; `errors` gets the messages of a failure.
  HRESULT child(const std::string& source, ID3D10EffectPool* pool, ID3D10Effect** effect, std::string& errors,
                UINT fxFlags = D3D10_EFFECT_COMPILE_CHILD_EFFECT) {
    ID3D10Blob* blob = nullptr;
    const HRESULT result = D3DX10CreateEffectFromMemory(source.data(), source.size(), "child.fx", nullptr, nullptr,
                                                        "fx_4_0", 0, fxFlags, device_, pool, nullptr, effect, &blob,
                                                        nullptr);
    errors = text(blob);
    if (blob != nullptr) blob->Release();
    return result;
  }

  ID3D10Effect* texturedChild(ID3D10EffectPool* pool) {
    ID3D10Effect* effect = nullptr;
    ID3D10Blob* errors = nullptr;
    EXPECT_EQ(D3DX10CreateEffectFromFileA(dataPath("pool-child.fx").c_str(), nullptr, nullptr, "fx_4_0", 0,
                                          D3D10_EFFECT_COMPILE_CHILD_EFFECT, device_, pool, nullptr, &effect, &errors,
                                          nullptr),
              S_OK)
        << text(errors);
    if (errors != nullptr) errors->Release();
    return effect;
  }
};

void expectNear(const Pixel& actual, const Pixel& expected, const std::string& where) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 2) << where << " channel " << c;
}

TEST_F(EffectPools, BothChildrenDrawWithTheValuesSetOnceThroughThePool) {
  ID3D10EffectPool* shared = pool();
  ASSERT_NE(shared, nullptr);
  ID3D10Effect* solid = nullptr;
  std::string errors;
  ASSERT_EQ(child(solidChild, shared, &solid, errors), S_OK) << errors;
  ID3D10Effect* textured = texturedChild(shared);
  ASSERT_NE(textured, nullptr);
  ID3D10Effect* poolEffect = shared->AsEffect();

  std::vector<std::uint8_t> greyTexels;
  for (int texel = 0; texel < 4; ++texel) greyTexels.insert(greyTexels.end(), {128, 128, 128, 255});
  ID3D10ShaderResourceView* grey = texture(2, 2, greyTexels);
  ASSERT_NE(grey, nullptr);
  ASSERT_EQ(poolEffect->GetVariableByName("picture")->AsShaderResource()->SetResource(grey), S_OK);
  grey->Release();

  const auto drawBoth = [&] {
    clearTarget();
    draw(solid->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 0, -1, 0.5f));
    draw(textured->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(0, 1, 1, -1, 0.5f));
  };
  // The children declare the tint without a value: the pool's initial value is theirs.
  drawBoth();
  expectNear(pixel(16, 32), {0, 0, 255, 255}, "solid child, the pool's initial tint");
  expectNear(pixel(48, 32), {0, 0, 128, 255}, "textured child, the pool's initial tint");

  struct TintCase {
    float tint[4];
    Pixel solid;
    Pixel textured;
  };
  for (TintCase c : {TintCase{{1, 0, 0, 1}, {255, 0, 0, 255}, {128, 0, 0, 255}},
                     TintCase{{0, 1, 0.5f, 1}, {0, 255, 128, 255}, {0, 128, 64, 255}}}) {
    ASSERT_EQ(poolEffect->GetVariableByName("tint")->AsVector()->SetFloatVector(c.tint), S_OK);
    drawBoth();
    expectNear(pixel(16, 32), c.solid, "solid child");
    expectNear(pixel(48, 32), c.textured, "textured child");
  }

  // One device buffer for the shared cbuffer, whichever effect is asked.
  ID3D10Buffer* buffers[3] = {};
  ID3D10Effect* effects[3] = {poolEffect, solid, textured};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(effects[i]->GetConstantBufferByName("cbShared")->GetConstantBuffer(&buffers[i]), S_OK);
    ASSERT_NE(buffers[i], nullptr);
  }
  EXPECT_EQ(buffers[1], buffers[0]);
  EXPECT_EQ(buffers[2], buffers[0]);
  for (ID3D10Buffer* buffer : buffers) buffer->Release();

  textured->Release();
  solid->Release();
  shared->Release();
}

TEST_F(EffectPools, AChildsSharedVariablesAreThePoolsAndSaySo) {
  ID3D10EffectPool* shared = pool();
  ASSERT_NE(shared, nullptr);
  ID3D10Effect* textured = texturedChild(shared);
  ASSERT_NE(textured, nullptr);
  ID3D10Effect* poolEffect = shared->AsEffect();

  ID3D10EffectVariable* tint = textured->GetVariableByName("tint");
  ASSERT_TRUE(tint->IsValid());
  EXPECT_EQ(tint, poolEffect->GetVariableByName("tint"));
  float written[4] = {0.25f, 0.5f, 0.75f, 1};
  ASSERT_EQ(tint->AsVector()->SetFloatVector(written), S_OK);
  float read[4] = {};
  ASSERT_EQ(poolEffect->GetVariableByName("tint")->AsVector()->GetFloatVector(read), S_OK);
  EXPECT_EQ(std::vector<float>(read, read + 4), std::vector<float>(written, written + 4));
  EXPECT_EQ(tint->GetParentConstantBuffer(), textured->GetConstantBufferByName("cbShared"));

  struct FlagCase {
    ID3D10Effect* effect;
    const char* name;
    UINT flags;
  };
  for (const FlagCase& c : {FlagCase{textured, "tint", D3D10_EFFECT_VARIABLE_POOLED},
                            FlagCase{textured, "picture", D3D10_EFFECT_VARIABLE_POOLED},
                            FlagCase{textured, "weight", 0}, FlagCase{poolEffect, "shift", D3D10_EFFECT_VARIABLE_POOLED},
                            FlagCase{poolEffect, "unshared", 0}}) {
    D3D10_EFFECT_VARIABLE_DESC desc{};
    ASSERT_EQ(c.effect->GetVariableByName(c.name)->GetDesc(&desc), S_OK) << c.name;
    EXPECT_EQ(desc.Flags, c.flags) << c.name;
  }
  D3D10_EFFECT_VARIABLE_DESC bufferDesc{};
  ASSERT_EQ(textured->GetConstantBufferByName("cbShared")->GetDesc(&bufferDesc), S_OK);
  EXPECT_EQ(bufferDesc.Flags, static_cast<UINT>(D3D10_EFFECT_VARIABLE_POOLED));
  EXPECT_FALSE(textured->GetVariableByName("unshared")->IsValid()) << "the child does not declare it";

  struct DescCase {
    ID3D10Effect* effect;
    BOOL isPool;
    D3D10_EFFECT_DESC desc;
  };
  // The child's own: $Globals with weight, and weight and Nearest; the pool's own: unshared.
  for (const DescCase& c : {DescCase{textured, FALSE, {TRUE, 1, 1, 2, 3, 1}},
                            DescCase{poolEffect, TRUE, {FALSE, 1, 1, 1, 3, 0}}}) {
    EXPECT_EQ(c.effect->IsPool(), c.isPool);
    D3D10_EFFECT_DESC desc{};
    ASSERT_EQ(c.effect->GetDesc(&desc), S_OK);
    EXPECT_EQ(desc.IsChildEffect, c.desc.IsChildEffect);
    EXPECT_EQ(desc.ConstantBuffers, c.desc.ConstantBuffers);
    EXPECT_EQ(desc.SharedConstantBuffers, c.desc.SharedConstantBuffers);
    EXPECT_EQ(desc.GlobalVariables, c.desc.GlobalVariables);
    EXPECT_EQ(desc.SharedGlobalVariables, c.desc.SharedGlobalVariables);
    EXPECT_EQ(desc.Techniques, c.desc.Techniques);
  }
  EXPECT_FALSE(poolEffect->GetTechniqueByIndex(0)->IsValid());

  textured->Release();
  shared->Release();
}

TEST_F(EffectPools, ASharedStateReadsThePoolsVariablesWhicheverChildBindsIt) {
  const std::string poolSource = R"(
shared cbuffer cbShared { float4 tint = float4(0.25, 0.25, 0.25, 1); int blendChoice = 0; };
shared BlendState Mix { BlendEnable[0] = blendChoice > 0; SrcBlend = ONE; DestBlend = ONE; };
)";
  ID3D10EffectPool* shared = nullptr;
  ID3D10Blob* errors = nullptr;
  ASSERT_EQ(D3DX10CreateEffectPoolFromMemory(poolSource.data(), poolSource.size(), "pool.fx", nullptr, nullptr, "fx_4_0",
                                             0, 0, device_, nullptr, &shared, &errors, nullptr),
            S_OK)
      << text(errors);
  // The child's own variable comes first, so its variables are numbered unlike the pool's.
  ID3D10Effect* blended = nullptr;
  std::string messages;
  ASSERT_EQ(child(R"(
float4 own = float4(1, 1, 1, 1);
shared cbuffer cbShared { float4 tint; int blendChoice; };
shared BlendState Mix;
float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Paint() : SV_Target { return tint * own; }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
                         SetPixelShader(CompileShader(ps_4_0, Paint()));
                         SetBlendState(Mix, float4(0, 0, 0, 0), 0xFFFFFFFF); } }
)",
                  shared, &blended, messages),
            S_OK)
      << messages;
  ID3D10EffectPass* pass = blended->GetTechniqueByIndex(0)->GetPassByIndex(0);
  for (int choice : {0, 1, 0}) {
    ASSERT_EQ(shared->AsEffect()->GetVariableByName("blendChoice")->AsScalar()->SetInt(choice), S_OK);
    clearTarget({0, 0.5f, 0, 0});
    draw(pass, rectangle(-1, 1, 1, -1, 0.5f));
    expectNear(pixel(32, 32), choice > 0 ? Pixel{64, 191, 64, 255} : Pixel{64, 64, 64, 255},
               "blend choice " + std::to_string(choice));
  }
  blended->Release();
  shared->Release();
}

TEST_F(EffectPools, AChildHoldsItsPoolAlive) {
  ID3D10EffectPool* shared = pool();
  ASSERT_NE(shared, nullptr);
  const int pools = platform::testing::liveObjects("ID3D10EffectPool");
  ID3D10Effect* solid = nullptr;
  std::string errors;
  ASSERT_EQ(child(solidChild, shared, &solid, errors), S_OK) << errors;
  EXPECT_EQ(shared->Release(), 1u) << "the child's reference";
  EXPECT_EQ(platform::testing::liveObjects("ID3D10EffectPool"), pools);

  float red[4] = {1, 0, 0, 1};
  ASSERT_EQ(solid->GetVariableByName("tint")->AsVector()->SetFloatVector(red), S_OK);
  clearTarget();
  draw(solid->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  EXPECT_EQ(pixel(32, 32), (Pixel{255, 0, 0, 255}));
  solid->Release();
  EXPECT_EQ(platform::testing::liveObjects("ID3D10EffectPool"), pools - 1);
}

TEST_F(EffectPools, APoolGivenWithoutTheChildFlagIsNotUsed) {
  ID3D10EffectPool* shared = pool();
  ASSERT_NE(shared, nullptr);
  ID3D10Effect* alone = nullptr;
  std::string errors;
  ASSERT_EQ(child(solidChild, shared, &alone, errors, 0), S_OK) << errors;
  D3D10_EFFECT_DESC desc{};
  ASSERT_EQ(alone->GetDesc(&desc), S_OK);
  EXPECT_FALSE(desc.IsChildEffect);
  EXPECT_NE(alone->GetVariableByName("tint"), shared->AsEffect()->GetVariableByName("tint"));
  EXPECT_EQ(shared->Release(), 0u) << "the effect holds no reference to the pool";
  alone->Release();
}

struct ChildErrorCase {
  const char* name;
  const char* source;
  bool withPool;
  HRESULT result;
  const char* message;  // the first line of the errors blob; empty: no blob
};

class ChildErrors : public EffectPools, public ::testing::WithParamInterface<ChildErrorCase> {};

TEST_P(ChildErrors, AreRefused) {
  ID3D10EffectPool* shared = pool();
  ASSERT_NE(shared, nullptr);
  ID3D10Effect* effect = reinterpret_cast<ID3D10Effect*>(0x1);
  std::string errors;
  EXPECT_EQ(child(GetParam().source, GetParam().withPool ? shared : nullptr, &effect, errors), GetParam().result);
  EXPECT_EQ(effect, nullptr);
  EXPECT_EQ(lines(errors).empty() ? std::string() : lines(errors)[0], GetParam().message);
  shared->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildErrors,
    ::testing::Values(
        ChildErrorCase{"no pool", solidChild, false, E_INVALIDARG, ""},
        ChildErrorCase{"variable the pool lacks", "shared Texture2D missing;", true, E_FAIL,
                       "child.fx(1,18): error X3000: the effect pool has no shared variable 'missing'"},
        ChildErrorCase{"variable the pool does not share", "shared Texture2D unshared;", true, E_FAIL,
                       "child.fx(1,18): error X3000: the effect pool has no shared variable 'unshared'"},
        ChildErrorCase{"variable of another type", "shared Texture3D picture;", true, E_FAIL,
                       "child.fx(1,18): error X3000: shared variable 'picture' is not declared as in the effect pool"},
        ChildErrorCase{"buffer the pool lacks", "shared cbuffer cbOther { float4 tint; };", true, E_FAIL,
                       "child.fx(1,8): error X3000: the effect pool has no shared buffer 'cbOther'"},
        ChildErrorCase{"buffer of another size", "shared cbuffer cbShared { float4 tint; };", true, E_FAIL,
                       "child.fx(1,8): error X3000: shared buffer 'cbShared' is not declared as in the effect pool"},
        ChildErrorCase{"member of another type", "shared cbuffer cbShared { float4 tint; float4 shift; };", true,
                       E_FAIL,
                       "child.fx(1,47): error X3000: shared variable 'shift' is not declared as in the effect pool"},
        ChildErrorCase{"member in another place", "shared cbuffer cbShared { float2 shift; float4 tint; };", true,
                       E_FAIL,
                       "child.fx(1,34): error X3000: shared variable 'shift' is not declared as in the effect pool"}),
    tavrin::test::caseName<ChildErrorCase>);

struct PoolErrorCase {
  const char* name;
  const char* source;
  UINT fxFlags;
  bool withDevice;
  bool withOut;
  HRESULT result;
};

class PoolErrors : public EffectDeviceTest, public ::testing::WithParamInterface<PoolErrorCase> {};

TEST_P(PoolErrors, AreRefusedAndLeaveNothing) {
  const std::string source = GetParam().source;
  ID3D10EffectPool* made = reinterpret_cast<ID3D10EffectPool*>(0x1);
  ID3D10Blob* errors = nullptr;
  HRESULT status = S_OK;
  EXPECT_EQ(D3DX10CreateEffectPoolFromMemory(source.data(), source.size(), "pool.fx", nullptr, nullptr, "fx_4_0", 0,
                                             GetParam().fxFlags, GetParam().withDevice ? device_ : nullptr, nullptr,
                                             GetParam().withOut ? &made : nullptr, &errors, &status),
            GetParam().result);
  EXPECT_EQ(status, GetParam().result);
  if (GetParam().withOut) {
    EXPECT_EQ(made, nullptr);
  }
  EXPECT_EQ(errors != nullptr, GetParam().result == E_FAIL);
  if (errors != nullptr) errors->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolErrors,
    ::testing::Values(
        PoolErrorCase{"child effect", "shared Texture2D picture;", D3D10_EFFECT_COMPILE_CHILD_EFFECT, true, true,
                      E_INVALIDARG},
        PoolErrorCase{"no device", "shared Texture2D picture;", 0, false, true, E_INVALIDARG},
        PoolErrorCase{"no out pointer", "shared Texture2D picture;", 0, true, false, E_INVALIDARG},
        PoolErrorCase{"shared loose number", "shared float4 loose;", 0, true, true, E_FAIL}),
    tavrin::test::caseName<PoolErrorCase>);

ID3D10Blob* compiled(const std::string& source, UINT fxFlags, ID3D10Include* include = nullptr,
                     const D3D10_SHADER_MACRO* defines = nullptr) {
  ID3D10Blob* made = nullptr;
  ID3D10Blob* errors = nullptr;
  EXPECT_EQ(D3D10CompileEffectFromMemory(const_cast<char*>(source.data()), source.size(), "compiled.fx", defines,
                                         include, 0, fxFlags, &made, &errors),
            S_OK)
      << text(errors);
  if (errors != nullptr) errors->Release();
  return made;
}

TEST_F(EffectPools, CompiledEffectsMakeAPoolAndChildrenThatNeedNothingElse) {
  ID3D10Blob* poolBlob = compiled(readFile(dataPath("pool.fx")), 0);
  ASSERT_NE(poolBlob, nullptr);
  MemoryInclude include;
  include.files["tint.fxh"] = "shared cbuffer cbShared { float4 tint; float2 shift; };\n";
  const D3D10_SHADER_MACRO defines[] = {{"WEIGHT", "0.5"}, {nullptr, nullptr}};
  ID3D10Blob* childBlob = compiled(R"(
#include "tint.fxh"
float4 Place(float3 position : POSITION) : SV_Position { return float4(position, 1); }
float4 Paint() : SV_Target { return tint * WEIGHT; }
technique10 Solid { pass P { SetVertexShader(CompileShader(vs_4_0, Place())); SetGeometryShader(NULL);
                             SetPixelShader(CompileShader(ps_4_0, Paint())); } }
)",
                                   D3D10_EFFECT_COMPILE_CHILD_EFFECT, &include, defines);
  ASSERT_NE(childBlob, nullptr);
  EXPECT_EQ(include.open, 0);
  // The compiled child carries what it included: the handler is not asked again.
  include.files.clear();

  ID3D10EffectPool* shared = nullptr;
  ASSERT_EQ(D3D10CreateEffectPoolFromMemory(poolBlob->GetBufferPointer(), poolBlob->GetBufferSize(), 0, device_, &shared),
            S_OK);
  ID3D10Effect* solid = nullptr;
  ASSERT_EQ(D3D10CreateEffectFromMemory(childBlob->GetBufferPointer(), childBlob->GetBufferSize(), 0, device_, shared,
                                        &solid),
            S_OK);
  D3D10_EFFECT_DESC desc{};
  ASSERT_EQ(solid->GetDesc(&desc), S_OK);
  EXPECT_TRUE(desc.IsChildEffect);
  float green[4] = {0, 1, 0, 1};
  ASSERT_EQ(shared->AsEffect()->GetVariableByName("tint")->AsVector()->SetFloatVector(green), S_OK);
  clearTarget();
  draw(solid->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
  expectNear(pixel(32, 32), {0, 128, 0, 128}, "the pool's tint, weighted by the child's macro");

  solid->Release();
  shared->Release();
  childBlob->Release();
  poolBlob->Release();
}

// A compiled pool, the pool made from it, and a compiled child of it.
class CompiledPool : public EffectPools {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectPools::SetUp());
    poolBlob_ = compiled(readFile(dataPath("pool.fx")), 0);
    childBlob_ = compiled(solidChild, D3D10_EFFECT_COMPILE_CHILD_EFFECT);
    ASSERT_NE(poolBlob_, nullptr);
    ASSERT_NE(childBlob_, nullptr);
    ASSERT_EQ(D3D10CreateEffectPoolFromMemory(poolBlob_->GetBufferPointer(), poolBlob_->GetBufferSize(), 0, device_,
                                              &shared_),
              S_OK);
  }

  void TearDown() override {
    for (IUnknown* object : std::initializer_list<IUnknown*>{shared_, childBlob_, poolBlob_}) {
      if (object != nullptr) object->Release();
    }
    EffectPools::TearDown();
  }

  ID3D10Blob* poolBlob_ = nullptr;
  ID3D10Blob* childBlob_ = nullptr;
  ID3D10EffectPool* shared_ = nullptr;
};

// What a refused creation is given in place of a whole compiled effect.
enum class Given { CompiledChild, CutShort, Damaged, Source };

struct RefusedCompiledCase {
  const char* name;
  Given given;
  bool pool;      // make a pool rather than an effect
  bool withPool;  // the effect made with the pool
};

class RefusedCompiledEffect : public CompiledPool, public ::testing::WithParamInterface<RefusedCompiledCase> {
 protected:
  std::vector<char> bytes(Given given) const {
    const auto* child = static_cast<const char*>(childBlob_->GetBufferPointer());
    std::vector<char> whole(child, child + childBlob_->GetBufferSize());
    switch (given) {
      case Given::CompiledChild:
        break;
      case Given::CutShort:
        whole.pop_back();
        break;
      case Given::Damaged:
        whole[0] ^= 0x7F;
        break;
      case Given::Source:
        return std::vector<char>(solidChild, solidChild + std::strlen(solidChild));
    }
    return whole;
  }
};

TEST_P(RefusedCompiledEffect, IsRefused) {
  const RefusedCompiledCase& c = GetParam();
  std::vector<char> data = bytes(c.given);
  if (c.pool) {
    ID3D10EffectPool* made = reinterpret_cast<ID3D10EffectPool*>(0x1);
    EXPECT_EQ(D3D10CreateEffectPoolFromMemory(data.data(), data.size(), 0, device_, &made), E_INVALIDARG);
    EXPECT_EQ(made, nullptr);
  } else {
    ID3D10Effect* made = reinterpret_cast<ID3D10Effect*>(0x1);
    EXPECT_EQ(D3D10CreateEffectFromMemory(data.data(), data.size(), 0, device_, c.withPool ? shared_ : nullptr, &made),
              E_INVALIDARG);
    EXPECT_EQ(made, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCompiledEffect,
    ::testing::Values(RefusedCompiledCase{"child without its pool", Given::CompiledChild, false, false},
                      RefusedCompiledCase{"pool from a child", Given::CompiledChild, true, false},
                      RefusedCompiledCase{"cut short", Given::CutShort, false, true},
                      RefusedCompiledCase{"damaged", Given::Damaged, false, true},
                      RefusedCompiledCase{"source rather than a compiled effect", Given::Source, false, true},
                      RefusedCompiledCase{"source rather than a compiled pool", Given::Source, true, false}),
    tavrin::test::caseName<RefusedCompiledCase>);

TEST_F(CompiledPool, SourcesThatDoNotCompileAndEffectsWithoutADeviceAreRefused) {
  ID3D10Blob* result = reinterpret_cast<ID3D10Blob*>(0x1);
  ID3D10Blob* errors = nullptr;
  const std::string broken = "float4 colour = ;";
  EXPECT_EQ(D3D10CompileEffectFromMemory(const_cast<char*>(broken.data()), broken.size(), "broken.fx", nullptr, nullptr,
                                         0, 0, &result, &errors),
            E_FAIL);
  EXPECT_EQ(result, nullptr);
  ASSERT_NE(errors, nullptr);
  EXPECT_EQ(text(errors).rfind("broken.fx(1,", 0), 0u) << text(errors);
  errors->Release();
  EXPECT_EQ(D3D10CompileEffectFromMemory(nullptr, 0, "none.fx", nullptr, nullptr, 0, 0, &result, nullptr), E_INVALIDARG);
  ID3D10Effect* made = nullptr;
  EXPECT_EQ(D3D10CreateEffectFromMemory(childBlob_->GetBufferPointer(), childBlob_->GetBufferSize(), 0, nullptr, shared_,
                                        &made),
            E_INVALIDARG);
}

}  // namespace
}  // namespace effects::test
