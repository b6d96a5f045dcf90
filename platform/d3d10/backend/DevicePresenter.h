// The device's side of common/Presenter: how a swap chain presents, resizes and resolves
// through the device's GL context and pipeline.
#pragma once

namespace platform {

class Device;

// Gives a new device its presenter.
void attachPresenter(Device& device);

}  // namespace platform
