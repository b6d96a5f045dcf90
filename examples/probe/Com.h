// Holds one reference to a COM object and releases it when it goes.
#pragma once

#include <windows.h>

template <typename Interface>
class Com {
 public:
  Com() = default;
  ~Com() { reset(); }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  Com(Com&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  Com& operator=(Com&& other) noexcept {
    if (this != &other) {
      reset();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // For an out-parameter: what was held is released first.
  Interface** put() {
    reset();
    return &object_;
  }

  // Lets go of the reference and says what Release returned, for the checks of counts.
  ULONG release() {
    const ULONG count = object_->Release();
    object_ = nullptr;
    return count;
  }

  void reset() {
    if (object_ != nullptr) object_->Release();
    object_ = nullptr;
  }

 private:
  Interface* object_ = nullptr;
};
