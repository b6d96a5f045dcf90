// One shader resource view created from an image file: loaded, lent out and released.
#pragma once

#include <d3d10.h>
#include <d3dx10.h>

class Texture {
 public:
  Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Creates the view from the image file with the loader's defaults; false on any failure,
  // which leaves no view held. Called only while no view is held.
  bool load(ID3D10Device* device, const WCHAR* fileName);
  // Releases the held view, if any.
  void release();
  // The held view, or null. Lent: no reference is added, and it is gone after release().
  ID3D10ShaderResourceView* resourceView() const;

 private:
  ID3D10ShaderResourceView* resourceView_;
};
