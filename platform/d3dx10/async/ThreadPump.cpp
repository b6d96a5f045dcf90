#include "d3dx10/async/ThreadPump.h"

#include <new>

#include "common/OutPointer.h"

namespace platform {

HRESULT ThreadPump::create(UINT ioThreads, UINT processThreads, ID3DX10ThreadPump** pump) {
  nullOutPointers(pump);
  if (pump == nullptr) return D3DERR_INVALIDCALL;
  auto* created = new (std::nothrow) ThreadPump();
  if (created == nullptr) return E_OUTOFMEMORY;
  const UINT threads = (ioThreads == 0 ? 1 : ioThreads) + (processThreads == 0 ? 1 : processThreads);
  try {
    for (UINT index = 0; index < threads; ++index) created->threads_.emplace_back([created] { created->work(); });
  } catch (...) {
    created->Release();
    return E_OUTOFMEMORY;
  }
  *pump = created;
  return S_OK;
}

ThreadPump::~ThreadPump() {
  PurgeAllItems();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ThreadPump::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Item item = waiting_.front();
    waiting_.pop_front();
    ++loading_;
    lock.unlock();
    item.status = item.loader->Load();
    void* data = nullptr;
    SIZE_T size = 0;
    if (SUCCEEDED(item.status)) item.status = item.loader->Decompress(&data, &size);
    lock.lock();
    --loading_;
    ++processing_;
    lock.unlock();
    if (SUCCEEDED(item.status)) item.status = item.processor->Process(data, size);
    lock.lock();
    --processing_;
    ready_.push_back(item);
    settled_.notify_all();
  }
}

void ThreadPump::deliver(Item& item, bool makeObject) {
  HRESULT status = makeObject ? item.status : E_FAIL;
  void* object = nullptr;
  if (SUCCEEDED(status)) status = item.processor->CreateDeviceObject(&object);
  if (item.object != nullptr) {
    *item.object = object;
  } else if (object != nullptr) {
    // Nobody asked for the object: it is not kept.
    static_cast<IUnknown*>(object)->Release();
  }
  if (item.result != nullptr) *item.result = status;
  item.loader->Destroy();
  item.processor->Destroy();
}

HRESULT ThreadPump::AddWorkItem(ID3DX10DataLoader* pDataLoader, ID3DX10DataProcessor* pDataProcessor,
                                HRESULT* pHResult, void** ppDeviceObject) {
  if (pDataLoader == nullptr || pDataProcessor == nullptr) return D3DERR_INVALIDCALL;
  if (ppDeviceObject != nullptr) *ppDeviceObject = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back({pDataLoader, pDataProcessor, pHResult, ppDeviceObject, S_OK});
  }
  wake_.notify_one();
  return S_OK;
}

UINT ThreadPump::GetWorkItemCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return UINT(waiting_.size() + loading_ + processing_ + ready_.size());
}

HRESULT ThreadPump::WaitForAllItems() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    settled_.wait(lock, [this] { return waiting_.empty() && loading_ == 0 && processing_ == 0; });
  }
  return ProcessDeviceWorkItems(0xFFFFFFFFu);
}

HRESULT ThreadPump::ProcessDeviceWorkItems(UINT iWorkItemCount) {
  for (UINT done = 0; done < iWorkItemCount; ++done) {
    Item item;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (ready_.empty()) break;
      item = ready_.front();
      ready_.pop_front();
    }
    deliver(item, true);
  }
  return S_OK;
}

HRESULT ThreadPump::PurgeAllItems() {
  std::deque<Item> purged;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    purged.swap(waiting_);
    settled_.wait(lock, [this] { return loading_ == 0 && processing_ == 0; });
    purged.insert(purged.end(), ready_.begin(), ready_.end());
    ready_.clear();
  }
  for (Item& item : purged) deliver(item, false);
  return S_OK;
}

HRESULT ThreadPump::GetQueueStatus(UINT* pIoQueue, UINT* pProcessQueue, UINT* pDeviceQueue) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pIoQueue != nullptr) *pIoQueue = UINT(waiting_.size()) + loading_;
  if (pProcessQueue != nullptr) *pProcessQueue = processing_;
  if (pDeviceQueue != nullptr) *pDeviceQueue = UINT(ready_.size());
  return S_OK;
}

}  // namespace platform
