// The macros COM interfaces are declared with. One declaration gives a C++ abstract class and,
// compiled as C, the struct of a vtable pointer with the vtable of function pointers that
// `p->lpVtbl->Method(p, ...)` calls. An interface lists its base interfaces' methods first, in
// their order, so that both layouts agree. The interface's name is declared beforehand, as
// `typedef struct IExample IExample;` (C and C++ alike):
//   #undef INTERFACE
//   #define INTERFACE IExample
//   DECLARE_INTERFACE_(IExample, IUnknown) {
//     STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
//     STDMETHOD_(ULONG, AddRef)(THIS) PURE;
//     STDMETHOD_(ULONG, Release)(THIS) PURE;
//     STDMETHOD(Method)(THIS_ UINT value) PURE;
//   };
#pragma once

// The layer's own sources use `interface` as a name; programs get the SDK's keyword.
#if !defined(interface) && !defined(PLATFORM_NO_INTERFACE_KEYWORD)
#define interface struct
#endif

#ifdef __cplusplus

#define PURE = 0
#define THIS_
#define THIS void
#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define STDMETHODV(method) virtual HRESULT STDMETHODVCALLTYPE method
#define STDMETHODV_(type, method) virtual type STDMETHODVCALLTYPE method
#define DECLARE_INTERFACE(iface) struct iface
#define DECLARE_INTERFACE_(iface, baseiface) struct iface : public baseiface

#else

#define PURE
#define THIS_ INTERFACE* This,
#define THIS INTERFACE* This
#define STDMETHOD(method) HRESULT(STDMETHODCALLTYPE* method)
#define STDMETHOD_(type, method) type(STDMETHODCALLTYPE* method)
#define STDMETHODV(method) HRESULT(STDMETHODVCALLTYPE* method)
#define STDMETHODV_(type, method) type(STDMETHODVCALLTYPE* method)
#define DECLARE_INTERFACE(iface)                     \
  struct iface { const struct iface##Vtbl* lpVtbl; }; \
  typedef struct iface##Vtbl iface##Vtbl;             \
  struct iface##Vtbl
#define DECLARE_INTERFACE_(iface, baseiface) DECLARE_INTERFACE(iface)

#endif

#define DECLSPEC_UUID(guid) __declspec(uuid(guid))
#define DECLSPEC_NOVTABLE __declspec(novtable)
#define MIDL_INTERFACE(guid) struct DECLSPEC_UUID(guid) DECLSPEC_NOVTABLE

#ifdef __cplusplus
#include <type_traits>

// __uuidof(x) of a type or of an expression of that type (through pointers, references and
// arrays). GCC cannot attach a GUID to a type through __declspec(uuid), so an interface's
// header (or a program, for its own interfaces) gives it with __CRT_UUID_DECL at global scope.
template <typename Interface>
struct __uuidof_traits;
template <typename T>
using __uuidof_subject =
    std::remove_cv_t<std::remove_pointer_t<std::remove_all_extents_t<std::remove_reference_t<T>>>>;
#define __uuidof(x) (__uuidof_traits<__uuidof_subject<__typeof__(x)>>::value)
#define __CRT_UUID_DECL(type, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)                \
  template <>                                                                          \
  struct __uuidof_traits<type> {                                                       \
    static constexpr GUID value = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};       \
  };
#endif
