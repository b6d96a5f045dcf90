// The macros COM interfaces are declared with. One declaration gives a C++ abstract class and,
// compiled as C, the struct of a vtable pointer with the vtable of function pointers that
// `p->lpVtbl->Method(p, ...)` calls. An interface lists its base interfaces' methods first, in
// their order, so that both layouts agree:
//   #undef INTERFACE
//   #define INTERFACE IExample
//   DECLARE_INTERFACE_(IExample, IUnknown) {
//     STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
//     STDMETHOD_(ULONG, AddRef)(THIS) PURE;
//     STDMETHOD_(ULONG, Release)(THIS) PURE;
//     STDMETHOD(Method)(THIS_ UINT value) PURE;
//   };
#pragma once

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
#define DECLARE_INTERFACE(iface)                                  \
  typedef struct iface { const struct iface##Vtbl* lpVtbl; } iface; \
  typedef const struct iface##Vtbl iface##Vtbl;                  \
  const struct iface##Vtbl
#define DECLARE_INTERFACE_(iface, baseiface) DECLARE_INTERFACE(iface)

#endif
