// The loading picture: a map of the journey, with the coming stage picked out and the hero rocking
// on it.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class LoadingLayer : public Layer {
 public:
  static std::shared_ptr<LoadingLayer> create();

 private:
  void onEnter() override;

  int pictureIndex = 0;
};

}  // namespace zibble
