// ID3DX10ThreadPump: work items loaded and processed by a pool of threads, their device
// objects made on the caller's thread when it asks. Every thread takes either phase: the pool
// has as many threads as the I/O and processing counts together.
#pragma once

#include <d3dx10core.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "common/ComObject.h"

PLATFORM_INTERFACE(ID3DX10ThreadPump, IUnknown);

namespace platform {

class ThreadPump : public ComObject<ID3DX10ThreadPump> {
 public:
  static HRESULT create(UINT ioThreads, UINT processThreads, ID3DX10ThreadPump** pump);

  HRESULT STDMETHODCALLTYPE AddWorkItem(ID3DX10DataLoader* pDataLoader, ID3DX10DataProcessor* pDataProcessor,
                                        HRESULT* pHResult, void** ppDeviceObject) override;
  UINT STDMETHODCALLTYPE GetWorkItemCount() override;
  HRESULT STDMETHODCALLTYPE WaitForAllItems() override;
  HRESULT STDMETHODCALLTYPE ProcessDeviceWorkItems(UINT iWorkItemCount) override;
  // Items not yet delivered end with *pHResult E_FAIL and no device object.
  HRESULT STDMETHODCALLTYPE PurgeAllItems() override;
  HRESULT STDMETHODCALLTYPE GetQueueStatus(UINT* pIoQueue, UINT* pProcessQueue, UINT* pDeviceQueue) override;

 private:
  struct Item {
    ID3DX10DataLoader* loader;
    ID3DX10DataProcessor* processor;
    HRESULT* result;
    void** object;
    HRESULT status;
  };

  ThreadPump() = default;
  ~ThreadPump() override;

  void work();
  // Makes the item's device object when it got that far, reports and destroys it.
  static void deliver(Item& item, bool makeObject);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  std::deque<Item> waiting_;
  UINT loading_ = 0;
  UINT processing_ = 0;
  std::deque<Item> ready_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
