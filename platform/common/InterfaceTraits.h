// Compile-time facts about a COM interface: its IID, its name (the kind under which live
// objects are counted) and its base interface, so QueryInterface can walk the chain.
#pragma once

#include <type_traits>

#include <unknwn.h>

namespace platform {

template <typename Interface>
struct InterfaceTraits;

template <>
struct InterfaceTraits<IUnknown> {
  using Base = void;
  static constexpr const char* name = "IUnknown";
  static const IID& iid() { return IID_IUnknown; }
};

// True when `riid` names Interface or one of the interfaces it derives from.
template <typename Interface>
bool interfaceChainContains(REFIID riid) {
  if (riid == InterfaceTraits<Interface>::iid()) return true;
  using Base = typename InterfaceTraits<Interface>::Base;
  if constexpr (std::is_void_v<Base>) {
    return false;
  } else {
    return interfaceChainContains<Base>(riid);
  }
}

}  // namespace platform

// Declares the traits of `Interface`, whose IID is IID_<Interface>, deriving from `BaseInterface`.
#define PLATFORM_INTERFACE(Interface, BaseInterface)                    \
  template <>                                                          \
  struct platform::InterfaceTraits<Interface> {                        \
    using Base = BaseInterface;                                        \
    static constexpr const char* name = #Interface;                    \
    static const IID& iid() { return IID_##Interface; }                \
  }

// Declares the traits of `Interface`, a later version of `BaseInterface` with methods added
// (ID3D10Device1 of ID3D10Device): its objects are counted as the base's kind, which they are too.
#define PLATFORM_EXTENDED_INTERFACE(Interface, BaseInterface)                      \
  template <>                                                                     \
  struct platform::InterfaceTraits<Interface> {                                   \
    using Base = BaseInterface;                                                   \
    static constexpr const char* name = platform::InterfaceTraits<BaseInterface>::name; \
    static const IID& iid() { return IID_##Interface; }                           \
  }
