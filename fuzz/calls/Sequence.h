// One call sequence on a fresh device and swap chain presenting to the fuzzer's window: the
// bytes choose each call and its arguments until they run out, then everything the sequence
// made is released and the oracle's end rules are checked.
#pragma once

#include <type_traits>

#include <d3d10.h>
#include <d3d10effect.h>
#include <dxgi.h>

#include "CallInput.h"
#include "Objects.h"
#include "Oracle.h"

namespace calls {

class Sequence {
 public:
  explicit Sequence(HWND window);
  ~Sequence();
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  // Runs the calls the bytes describe, at most `most` of them.
  void run(CallInput& input, int most);

 private:
  template <typename Call>
  auto call(const char* name, Call&& made) {
    entering(name);
    if constexpr (std::is_void_v<decltype(made())>) {
      made();
      settle();
    } else {
      auto result = made();
      settle();
      return result;
    }
  }
  void settle() {
    if (tracing() && !deviceReleased_) device_->Flush();
    returned(checkedDevice());
  }
  // The device whose GL state the oracle checks: null once the program's reference is gone.
  ID3D10Device* checkedDevice() const { return deviceReleased_ ? nullptr : device_; }

  void oneCall(CallInput& input);

  // ResourceCalls.cpp
  void createBuffer(CallInput& input);
  void createTexture1D(CallInput& input);
  void createTexture2D(CallInput& input);
  void createTexture3D(CallInput& input);
  void createShaderResourceView(CallInput& input);
  void createRenderTargetView(CallInput& input);
  void createDepthStencilView(CallInput& input);
  void mapResource(CallInput& input);
  void updateSubresource(CallInput& input);
  void copy(CallInput& input);
  void resolve(CallInput& input);
  void generateMips(CallInput& input);
  void clearView(CallInput& input);
  void backBuffer(CallInput& input);

  // PipelineCalls.cpp
  void createState(CallInput& input);
  void createShader(CallInput& input);
  void createInputLayout(CallInput& input);
  void createQuery(CallInput& input);
  void bindInputAssembler(CallInput& input);
  void bindShaderStage(CallInput& input);
  void bindOutputMerger(CallInput& input);
  void bindRasterizer(CallInput& input);
  void bindStreamOutput(CallInput& input);
  void draw(CallInput& input);
  void runQuery(CallInput& input);
  void predicate(CallInput& input);
  void getState(CallInput& input);
  void askDevice(CallInput& input);

  // EffectCalls.cpp
  void createEffect(CallInput& input);
  void useEffect(CallInput& input);

  // Sequence.cpp
  void present(CallInput& input);
  void releaseSomething(CallInput& input);

  ID3D10Device* device_ = nullptr;
  IDXGISwapChain* swapChain_ = nullptr;
  bool deviceReleased_ = false;
  ID3D10Buffer* keeper_ = nullptr;
  Objects objects_;
  Pool<ID3D10Effect> effects_;
};

}  // namespace calls
